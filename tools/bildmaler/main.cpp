// bildmaler: draws all of the game's pictures into src/assets.
//
// Usage: bildmaler <target folder>
// Every run writes the same bytes: all textures use fixed seeds, and neither
// the clock nor system randomness plays any part.
#include "motive.h"
#include "schrift.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace bildmaler;

namespace {

const int kSymbolKanten[] = {16, 24, 32, 48, 64, 128, 256};
// Up to this size the icon shows pegs instead of the box.
constexpr int kGroessteKleineKante = 48;

bool speichere(const QImage &bild, const QString &pfad)
{
    // Opaque RGB with 8 bits per channel: the PNG file gets colour type 2, no alpha channel.
    QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    rgb.setDotsPerMeterX(2835);
    rgb.setDotsPerMeterY(2835);
    if (!rgb.save(pfad, "PNG")) {
        std::fprintf(stderr, "bildmaler: cannot write %s\n", qPrintable(pfad));
        return false;
    }
    return true;
}

void meldeRahmen(const char *was, const QImage &bild, const QRect &bereich,
                 const std::function<bool(QRgb)> &gehoertDazu)
{
    const QRect r = pixelRahmen(bild, bereich, gehoertDazu);
    std::printf("  %-34s columns %3d..%3d  rows %3d..%3d\n", was, r.left(), r.right(), r.top(), r.bottom());
}

// Black text counts as ink from 30 % coverage on: at least 30 % darker than the background.
std::function<bool(QRgb)> schwarzAuf(QRgb grund)
{
    const int schwelle = qGray(grund) * 7 / 10;
    return [schwelle](QRgb p) { return qGray(p) <= schwelle; };
}

// Writes the list of the PNG pictures as a resource file (:/bilder/<name>.png). The game
// carries raw pixels made from them at build time; the test of those raw pictures carries the
// PNG files through this list to compare the two.
bool schreibeRessourcen(const QDir &ziel, const QStringList &namen)
{
    QFile datei(ziel.filePath(QStringLiteral("bilder.qrc")));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream aus(&datei);
    aus << "<!DOCTYPE RCC>\n"
        << "<!-- Written by tools/bildmaler; make changes there. -->\n"
        << "<RCC version=\"1.0\">\n"
        << "  <qresource prefix=\"/bilder\">\n";
    for (const QString &name : namen)
        aus << "    <file>" << name << "</file>\n";
    aus << "  </qresource>\n"
        << "</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: bildmaler <target folder>\n");
        return 1;
    }
    QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "bildmaler: cannot create %s\n", argv[1]);
        return 1;
    }

    const QColor azur(0, 127, 255), gelb(255, 226, 0), himbeer(214, 24, 86);
    const QImage schachtel = schachtelbild();
    std::vector<std::pair<QString, QImage>> bilder = {
        {QStringLiteral("Hintergrund"), hintergrund()},
        {QStringLiteral("Schachtelbild"), schachtel},
        {QStringLiteral("SchachtelbildKlein"),
         schachtel.scaled(64, 82, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)},
        {QStringLiteral("KachelB"), kachel(u'B', QColor(40, 214, 40), QColor(250, 146, 124))},
        {QStringLiteral("KachelA"), kachel(u'A', azur, QColor(255, 240, 0))},
        {QStringLiteral("KachelN"), kachel(u'N', gelb, QColor(214, 186, 255))},
        {QStringLiteral("KachelR"), kachel(u'R', himbeer, QColor(0, 150, 255))},
        {QStringLiteral("KachelI"), kachel(u'I', gelb, QColor(255, 192, 208))},
        {QStringLiteral("KachelH"), kachel(u'H', himbeer, QColor(0, 150, 255))},
        {QStringLiteral("KachelP"), kachel(u'P', azur, QColor(255, 240, 0))},
        {QStringLiteral("KachelF"), kachel(u'F', azur, QColor(255, 240, 0), 26)},
        {QStringLiteral("KachelZ"), kachel(u'Z', azur, QColor(255, 240, 0))},
        {QStringLiteral("Auswertungsstreifen"), auswertungsstreifen()},
        {QStringLiteral("AuswertungsstreifenGedrueckt"), auswertungsstreifenGedrueckt()},
        {QStringLiteral("Infotafel"), infotafel()},
        {QStringLiteral("Herstellerbanner"), herstellerbanner()},
        {QStringLiteral("Herstellerlogo"), herstellerlogo()},
        {QStringLiteral("Fragetafel"), fragetafel()},
    };

    QStringList ressourcen;
    for (const auto &[name, bild] : bilder) {
        const QString datei = name + QStringLiteral(".png");
        if (!speichere(bild, ziel.filePath(datei)))
            return 1;
        ressourcen << datei;
        std::printf("%-30s %4d x %4d\n", qPrintable(datei), bild.width(), bild.height());
    }
    for (int kante : kSymbolKanten) {
        const QString datei = QStringLiteral("icons/%1.png").arg(kante);
        const QImage symbol = kante <= kGroessteKleineKante ? kleinesProgrammsymbol(kante) : programmsymbol(kante);
        if (!speichere(symbol, ziel.filePath(datei)))
            return 1;
        ressourcen << datei;
    }
    if (!schreibeRessourcen(ziel, ressourcen)) {
        std::fprintf(stderr, "bildmaler: cannot write bilder.qrc\n");
        return 1;
    }

    // Print where the text lies, for checking (ink with at least 30 % coverage).
    std::printf("Text positions:\n");
    auto bildVon = [&bilder](const char *name) -> const QImage & {
        for (const auto &[n, b] : bilder)
            if (n == QLatin1String(name))
                return b;
        std::abort();
    };
    const auto dunkel = schwarzAuf(qRgb(0xC0, 0xC0, 0xC0));
    const QImage &info = bildVon("Infotafel");
    meldeRahmen("Infotafel KORVEN", info, QRect(90, 15, 210, 27), dunkel);
    meldeRahmen("Infotafel Farbfuchs Professional", info, QRect(90, 43, 210, 20), dunkel);
    meldeRahmen("Infotafel Version", info, QRect(90, 64, 210, 14), dunkel);
    meldeRahmen("Infotafel copyright", info, QRect(90, 100, 210, 40), dunkel);
    meldeRahmen("Infotafel www", info, QRect(0, 200, 300, 20), dunkel);
    meldeRahmen("Infotafel Mail", info, QRect(0, 220, 300, 25), dunkel);
    const QImage &banner = bildVon("Herstellerbanner");
    const auto aufBlau = schwarzAuf(qRgb(0x00, 0x80, 0xC0));
    meldeRahmen("Banner name", banner, QRect(0, 0, 327, 45), aufBlau);
    meldeRahmen("Banner seal", banner, QRect(100, 45, 100, 45), aufBlau);
    meldeRahmen("Banner red word", banner, QRect(0, 0, 327, 90),
                [](QRgb p) { return qRed(p) > 150 && qBlue(p) < 100; });
    meldeRahmen("Logo ink", bildVon("Herstellerlogo"), QRect(1, 1, 105, 38), schwarzAuf(qRgb(205, 213, 227)));
    meldeRahmen("Fragetafel text", bildVon("Fragetafel"), QRect(0, 0, 314, 291), schwarzAuf(qRgb(164, 115, 58)));
    meldeRahmen("Auswertung letters", bildVon("Auswertungsstreifen"), QRect(0, 0, 54, 545),
                [](QRgb p) { return qGreen(p) < 100; });
    return 0;
}
