#include "bilder.h"
#include "farbfuchs.h"
#include "qtdialoge.h"
#include "schriften.h"
#include "uhrzufall.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Farbfuchs"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("de.qlogikbau.Farbfuchs"));
    QApplication::setFont(farbfuchs::Standardschrift());

    // Every text is German, also Qt's own (the text boxes' context menus), whatever the
    // system's language.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    QApplication::setWindowIcon(farbfuchs::Programmsymbol());

    farbfuchs::QtDialoge dialoge;
    farbfuchs::Uhrzufall zufall;
    farbfuchs::Umgebung umgebung{dialoge, zufall, &farbfuchs::Uhrzeit};
    farbfuchs::Farbfuchs brett(umgebung);
    brett.Starten();
    return QApplication::exec();
}
