#include "farbmarke.h"

#include "farbtabelle.h"
#include "masse.h"
#include "schriften.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace farbfuchs {

namespace {

// sRGB channel to linear light.
double linear(double kanal)
{
    const double c = kanal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double leuchtdichte(const QColor &farbe)
{
    return 0.2126 * linear(farbe.red()) + 0.7152 * linear(farbe.green()) + 0.0722 * linear(farbe.blue());
}

} // namespace

QColor Kontrastfarbe(const QColor &farbe)
{
    const double l = leuchtdichte(farbe);
    // Contrast ratios against black (luminance 0) and white (luminance 1).
    const double gegenSchwarz = (l + 0.05) / 0.05;
    const double gegenWeiss = 1.05 / (l + 0.05);
    return gegenSchwarz >= gegenWeiss ? QColor(Qt::black) : QColor(Qt::white);
}

std::optional<Farbmarke> FarbmarkeFuer(std::uint32_t bbggrr)
{
    for (const Farbe &farbe : Farbtabelle) {
        if (farbe.wert == bbggrr)
            return Farbmarke{QText(farbe.code), Kontrastfarbe(ZuQColor(bbggrr))};
    }
    return std::nullopt;
}

void FarbmarkeMalen(QPainter &p, const QRect &feld, std::uint32_t bbggrr)
{
    const std::optional<Farbmarke> symbol = FarbmarkeFuer(bbggrr);
    if (!symbol)
        return;
    // A bold 16-pixel digit stands 11 to 12 pixels tall: large enough to read on a peg of
    // 25 pixels, small enough to leave a ring of the colour around it.
    static const QFont schrift = Schrift(Schriftart::Arial, 12, true);
    p.save();
    p.setFont(schrift);
    p.setPen(symbol->farbe);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // Centre the digit's ink, not its advance box: the digits' side bearings differ.
    const QRectF tinte = QFontMetricsF(schrift, p.device()).tightBoundingRect(symbol->zeichen);
    const QPointF mitte = QRectF(feld).center();
    // Whole logical pixels keep the glyph on the same raster grid at ratio 1 and 2.
    const QPointF grundlinie(std::round(mitte.x() - tinte.center().x()), std::round(mitte.y() - tinte.center().y()));
    p.drawText(grundlinie, symbol->zeichen);
    p.restore();
}

} // namespace farbfuchs
