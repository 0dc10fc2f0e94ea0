/*
 * Builds fonts that must come from exactly the requested family, and measures where text really
 * puts ink by drawing it onto a white scratch sheet and scanning the pixels. tintenRahmen does
 * that measuring. passendeSchrift calls it in loops to search the pixel size and stretch.
 * setzeText and setzeTextAufGrundlinie use it to move the drawing origin so that the ink, not the
 * font metrics, lands at the requested place. pixelRahmen does the pixel scan for any predicate.
 */
#include "schrift.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace bildmaler {

namespace {

// Black text on white keeps its grey level in the green channel; 255 × (1 − 0.3) = 178.5, so green
// ≤ 178 means at least 30 % ink.
constexpr int kDeckungsSchwelle = 178; // grey <= 178 on white means >= 30 % coverage

QImage leeresBlatt(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    return bild;
}

} // namespace

// NoFontMerging stops missing glyphs from being taken from another family. Turning off subpixel
// antialiasing keeps edge pixels grey rather than coloured, which the green-channel threshold
// relies on.
QFont schrift(const SchriftWunsch &wunsch, int pixel, int dehnung)
{
    QFont font(wunsch.familie);
    font.setPixelSize(pixel);
    font.setBold(wunsch.fett);
    font.setItalic(wunsch.kursiv);
    font.setStretch(dehnung);
    font.setKerning(true);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias
                                               | QFont::NoFontMerging));
    const QFontInfo info(font);
    // Qt substitutes a fallback font silently, so the resolved family is compared
    // case-insensitively; any mismatch ends the program with exit code 2.
    if (info.family().compare(wunsch.familie, Qt::CaseInsensitive) != 0) {
        std::fprintf(stderr, "bildmaler: font \"%s\" is missing (got: \"%s\"). "
                             "Please run scripts/install-deps --assets.\n",
                     qPrintable(wunsch.familie), qPrintable(info.family()));
        std::exit(2);
    }
    return font;
}

QRect tintenRahmen(const QString &text, const QFont &font)
{
    const QFontMetrics metrik(font);
    // The margins and the doubled advance leave room for ascenders, descenders and italic
    // overhang. For 15 px: rand 38, baseline at y 68, sheet height 121.
    const int rand = font.pixelSize() * 2 + 8;
    const int breite = metrik.horizontalAdvance(text) * 2 + 2 * rand;
    const int hoehe = font.pixelSize() * 3 + 2 * rand;
    QImage blatt = leeresBlatt(breite, hoehe);
    const QPoint ursprung(rand, rand + font.pixelSize() * 2);
    {
        QPainter maler(&blatt);
        maler.setRenderHint(QPainter::TextAntialiasing);
        maler.setFont(font);
        maler.setPen(Qt::black);
        maler.drawText(ursprung, text);
    }
    const QRect rahmen = pixelRahmen(blatt, blatt.rect(),
                                     [](QRgb p) { return qGreen(p) <= kDeckungsSchwelle; });
    // Shifting by −ursprung makes the box relative to the baseline origin. Text without ink gives
    // an empty rectangle.
    return rahmen.translated(-ursprung);
}

QFont passendeSchrift(const SchriftWunsch &wunsch, const QString &text, int hoehe, int breite)
{
    // With hinting the ink height jumps in whole pixels; without hinting the jumps often
    // fall elsewhere. Try both and prefer the hinted one on a tie.
    QFont beste = schrift(wunsch, 4);
    // The start value is larger than any real error. Because the comparison is strict, the smaller
    // size and the hinted variant win ties, and the search stops at the first exact match.
    int besterFehler = 1 << 20;
    for (int pixel = 4; pixel <= 160 && besterFehler > 0; ++pixel) {
        for (auto hinting : {QFont::PreferDefaultHinting, QFont::PreferNoHinting}) {
            QFont f = schrift(wunsch, pixel);
            f.setHintingPreference(hinting);
            const int fehler = std::abs(tintenRahmen(text, f).height() - hoehe);
            if (fehler < besterFehler) {
                besterFehler = fehler;
                beste = f;
            }
            if (fehler == 0)
                break;
        }
    }
    if (breite <= 0)
        return beste;

    // The width grows monotonically with the stretch; search for the closest stretch.
    QFont gedehnt = beste;
    int besterBreitenFehler = 1 << 20;
    // The whole range 40–250 is scanned, and the strict comparison keeps the smallest stretch
    // among equally close ones.
    for (int dehnung = 40; dehnung <= 250; ++dehnung) {
        QFont f = beste;
        f.setStretch(dehnung);
        const int fehler = std::abs(tintenRahmen(text, f).width() - breite);
        if (fehler < besterBreitenFehler) {
            besterBreitenFehler = fehler;
            gedehnt = f;
        }
    }
    return gedehnt;
}

namespace {

// Draws the text with its baseline origin at ursprung; answers where its ink lands.
QRect zeichneText(QPainter &maler, const QString &text, const QFont &font, const QColor &farbe,
                  const QRect &tinte, QPoint ursprung)
{
    maler.save();
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.setFont(font);
    maler.setPen(farbe);
    maler.drawText(ursprung, text);
    maler.restore();
    return tinte.translated(ursprung);
}

} // namespace

QRect setzeText(QPainter &maler, const QString &text, const QFont &font, const QColor &farbe,
                int links, int oben)
{
    const QRect tinte = tintenRahmen(text, font);
    // Subtracting the ink offset from the origin puts the ink's top-left corner exactly at (links,
    // oben).
    return zeichneText(maler, text, font, farbe, tinte, QPoint(links - tinte.left(), oben - tinte.top()));
}

QRect setzeTextAufGrundlinie(QPainter &maler, const QString &text, const QFont &font,
                             const QColor &farbe, int links, int grundlinie)
{
    const QRect tinte = tintenRahmen(text, font);
    return zeichneText(maler, text, font, farbe, tinte, QPoint(links - tinte.left(), grundlinie));
}

QRect pixelRahmen(const QImage &bild, const QRect &bereich,
                  const std::function<bool(QRgb)> &gehoertDazu)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const QRect b = bereich.intersected(rgb.rect());
    // The bounds start inverted, so if no pixel matches, x1 < x0 stays true and an empty rectangle
    // is returned.
    int x0 = b.right() + 1, y0 = b.bottom() + 1, x1 = b.left() - 1, y1 = b.top() - 1;
    for (int y = b.top(); y <= b.bottom(); ++y) {
        const auto *zeile = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = b.left(); x <= b.right(); ++x) {
            if (gehoertDazu(zeile[x])) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < x0)
        return {};
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

} // namespace bildmaler
