// Fonts and text setting for the picture drawer: fonts are checked strictly
// (if one is missing, the drawer aborts instead of silently taking a fallback font),
// and text is placed by its actual ink, not by font metrics.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class QPainter;

namespace bildmaler {

struct SchriftWunsch {
    QString familie;
    bool fett = false;
    bool kursiv = false;
};

// Returns the font at the given pixel size; aborts if the family is not installed.
QFont schrift(const SchriftWunsch &wunsch, int pixel, int dehnung = 100);

// Bounding box of the ink (30 % coverage or more) relative to the baseline origin.
QRect tintenRahmen(const QString &text, const QFont &font);

// Smallest pixel size whose ink for `text` is exactly `hoehe` rows tall
// (or the closest one). With `breite` > 0 the font is then stretched or squeezed
// horizontally until the ink is that wide.
QFont passendeSchrift(const SchriftWunsch &wunsch, const QString &text, int hoehe, int breite = 0);

// Draws `text` so that the top-left corner of its ink lies at (links, oben).
// Returns the ink's bounding box in the picture.
QRect setzeText(QPainter &maler, const QString &text, const QFont &font, const QColor &farbe,
                int links, int oben);

// Draws `text` on the baseline `grundlinie`, with its ink starting at column `links`.
QRect setzeTextAufGrundlinie(QPainter &maler, const QString &text, const QFont &font,
                             const QColor &farbe, int links, int grundlinie);

// Bounding box of all pixels in `bereich` that satisfy `gehoertDazu` (empty if none).
QRect pixelRahmen(const QImage &bild, const QRect &bereich,
                  const std::function<bool(QRgb)> &gehoertDazu);

} // namespace bildmaler
