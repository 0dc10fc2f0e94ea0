// Build step of the game: turns a PNG picture into the form the program shows without decoding
// it, a 16-byte header (width, height, QImage format, 0 as native 32-bit numbers) followed by
// the rows of pixels exactly as QImage holds them in memory (4 bytes a pixel, no padding).
// Opaque pictures become RGB32, pictures with transparent pixels ARGB32_Premultiplied: the
// formats the raster paint engine draws directly.
//
// Usage: rohbild <picture.png> <picture.rgb>
#include <QFile>
#include <QImage>

#include <array>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rohbild <picture.png> <picture.rgb>\n");
        return 2;
    }
    QImage bild(QString::fromLocal8Bit(argv[1]));
    if (bild.isNull()) {
        std::fprintf(stderr, "rohbild: cannot read %s\n", argv[1]);
        return 1;
    }
    bild.convertTo(bild.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const std::array<quint32, 4> kopf{quint32(bild.width()), quint32(bild.height()), quint32(bild.format()), 0};
    QFile ziel(QString::fromLocal8Bit(argv[2]));
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "rohbild: cannot write %s\n", argv[2]);
        return 1;
    }
    ziel.write(reinterpret_cast<const char *>(kopf.data()), sizeof kopf);
    for (int y = 0; y < bild.height(); ++y)
        ziel.write(reinterpret_cast<const char *>(bild.constScanLine(y)), qint64(bild.width()) * 4);
    ziel.close();
    return ziel.error() == QFile::NoError ? 0 : 1;
}
