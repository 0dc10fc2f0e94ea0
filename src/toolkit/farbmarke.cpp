#include "farbmarke.h"

#include "masse.h"
#include "schriften.h"

#include <QPainter>
#include <QPainterPath>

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

void FarbmarkeMalen(QPainter &p, const QRect &feld, const QString &zeichen, std::uint32_t bbggrr)
{
    if (zeichen.isEmpty())
        return;
    // A bold 16-pixel digit stands 11 pixels tall: large enough to read on a peg of 25 pixels,
    // small enough to leave a ring of the colour around it.
    static const QFont schrift = Schrift(Schriftart::Arial, 12, true);
    // The digit as an outline: its ink is centred exactly, whatever the digit's side bearings,
    // and filled at the device's resolution, the same shape at every scale factor.
    QPainterPath pfad;
    pfad.addText(0, 0, schrift, zeichen);
    const QRectF tinte = pfad.boundingRect();
    QPointF ecke = QRectF(feld).center() - QPointF(tinte.width(), tinte.height()) / 2;
    // The ink's top-left corner on a device pixel's corner keeps the straight edges sharp.
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    ecke = QPointF(std::round(ecke.x() * dpr), std::round(ecke.y() * dpr)) / dpr;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(pfad.translated(ecke - tinte.topLeft()), Kontrastfarbe(ZuQColor(bbggrr)));
    p.restore();
}

} // namespace farbfuchs
