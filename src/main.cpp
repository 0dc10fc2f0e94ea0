#include "bilder.h"
#include "farbfuchs.h"
#include "qtdialoge.h"
#include "schriften.h"
#include "uhrzufall.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Farbfuchs"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("de.qlogikbau.Farbfuchs"));
    QApplication::setFont(farbfuchs::Standardschrift());

    QApplication::setWindowIcon(farbfuchs::Programmsymbol());

    farbfuchs::QtDialoge dialoge;
    farbfuchs::Uhrzufall zufall;
    farbfuchs::Umgebung umgebung{dialoge, zufall, &farbfuchs::Uhrzeit};
    farbfuchs::Farbfuchs brett(umgebung);
    brett.Starten();
    return QApplication::exec();
}
