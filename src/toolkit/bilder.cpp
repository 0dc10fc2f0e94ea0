#include "bilder.h"

#include <QPixmapCache>
#include <QResource>

#include <array>
#include <cstring>

namespace farbfuchs {

namespace {
QString Pfad(const QString &name)
{
    return QStringLiteral(":/bilder/%1.rgb").arg(name);
}
} // namespace

QImage Rohbild(const QString &name)
{
    // Width, height and QImage format, then the rows, 4 bytes a pixel, without padding.
    using Kopf = std::array<quint32, 4>;
    const QResource datei(Pfad(name));
    if (!datei.isValid() || datei.compressionAlgorithm() != QResource::NoCompression
        || datei.size() < qint64(sizeof(Kopf)))
        return {};
    Kopf kopf;
    std::memcpy(kopf.data(), datei.data(), sizeof kopf);
    const qint64 zeile = qint64(kopf[0]) * 4;
    if (datei.size() != qint64(sizeof kopf) + zeile * kopf[1])
        return {};
    const uchar *pixel = datei.data() + sizeof kopf;
    const QImage bild(pixel, int(kopf[0]), int(kopf[1]), zeile, QImage::Format(kopf[2]));
    // An image reads its pixels in place only from 32-bit aligned memory.
    if (reinterpret_cast<quintptr>(pixel) % alignof(quint32) != 0)
        return bild.copy();
    return bild;
}

QPixmap Bild(const QString &name)
{
    const QString pfad = Pfad(name);
    QPixmap bild;
    if (QPixmapCache::find(pfad, &bild))
        return bild;
    // The raster pixmap keeps an image that is already in its format as it is: no copy.
    bild = QPixmap::fromImage(Rohbild(name));
    if (!bild.isNull())
        QPixmapCache::insert(pfad, bild);
    return bild;
}

QIcon Programmsymbol()
{
    QIcon symbol;
    // The window system gets every size in every window's icon property; the large desktop
    // sizes come from the installed icon theme instead.
    for (int groesse : {16, 24, 32, 48, 64})
        symbol.addPixmap(Bild(QStringLiteral("icons/%1").arg(groesse)));
    symbol.addPixmap(Bild(QStringLiteral("Schachtelbild")));
    return symbol;
}

} // namespace farbfuchs
