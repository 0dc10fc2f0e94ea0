#include "anwendung.h"
#include "aussehen.h"
#include "befehlszeile.h"
#include "bilder.h"
#include "farbfuchs.h"
#include "fenstersystem.h"
#include "qtdialoge.h"
#include "uhrzufall.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // --help, --version, wrong options and a missing display end here, before Qt needs a screen.
    farbfuchs::Startoptionen optionen;
    if (const std::optional<int> ende = farbfuchs::BefehlszeileAuswerten(argc, argv, optionen))
        return *ende;
    farbfuchs::PlattformWaehlen();
    // A display that does not answer ends here too, in German.
    farbfuchs::PlattformmeldungenAbfangen();
    farbfuchs::Anwendung app(argc, argv);
    farbfuchs::PlattformmeldungenFreigeben();
    QApplication::setApplicationName(QStringLiteral("Farbfuchs"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("de.qlogikbau.Farbfuchs"));
    farbfuchs::AussehenFestlegen();

    // Every text is German, also Qt's own (the text boxes' context menus), whatever the
    // system's language.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    farbfuchs::QtDialoge dialoge;
    farbfuchs::Uhrzufall zufall;
    farbfuchs::Umgebung umgebung{dialoge, zufall, &farbfuchs::Uhrzeit};
    umgebung.farbsymbole = optionen.farbsymbole;
    farbfuchs::Farbfuchs brett(umgebung);
    brett.Starten();
    // The start-up windows have their icon already (Formular); boxes and later windows take this.
    QApplication::setWindowIcon(farbfuchs::Programmsymbol());
    return QApplication::exec();
}
