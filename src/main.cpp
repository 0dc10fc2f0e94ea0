#include "farbfuchs.h"
#include "qtdialoge.h"
#include "schriften.h"
#include "uhrzufall.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Farbfuchs"));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setDesktopFileName(QStringLiteral("de.qlogikbau.Farbfuchs"));
    QApplication::setFont(farbfuchs::Standardschrift());

    QIcon icon;
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/bilder/icons/%1.png").arg(groesse));
    icon.addFile(QStringLiteral(":/bilder/Schachtelbild.png"));
    QApplication::setWindowIcon(icon);

    farbfuchs::QtDialoge dialoge;
    farbfuchs::Uhrzufall zufall;
    farbfuchs::Umgebung umgebung{dialoge, zufall, &farbfuchs::Uhrzeit};
    farbfuchs::Farbfuchs brett(umgebung);
    brett.Starten();
    return QApplication::exec();
}
