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

} // namespace farbfuchs
