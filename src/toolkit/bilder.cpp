#include "bilder.h"

#include <QPixmapCache>

namespace farbfuchs {

QPixmap Bild(const QString &name)
{
    const QString pfad = QStringLiteral(":/bilder/%1.png").arg(name);
    QPixmap bild;
    if (!QPixmapCache::find(pfad, &bild) && bild.load(pfad))
        QPixmapCache::insert(pfad, bild);
    return bild;
}

QIcon Programmsymbol()
{
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/bilder/icons/%1.png").arg(groesse), QSize(groesse, groesse));
    symbol.addFile(QStringLiteral(":/bilder/Schachtelbild.png"), QSize(106, 136));
    return symbol;
}

} // namespace farbfuchs
