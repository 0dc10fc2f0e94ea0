#pragma once

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPoint>

namespace farbfuchs {

// Draws a one-pixel line over the pixels from a to b, both included, at any device pixel ratio.
// A line between integer points lies on the pixels' edges: at ratio 1 the rasteriser rounds it
// onto the pixels below and to the right, but at ratio 2 its two device pixels straddle the
// edge, half outside the pixel meant. Drawn from centre to centre with square ends it covers
// exactly the pixels from a to b, one logical pixel wide, on every screen.
inline void Pixellinie(QPainter &p, QPoint a, QPoint b, const QColor &farbe)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(farbe, 1, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QLineF(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5)));
    p.restore();
}

} // namespace farbfuchs
