#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace farbfuchs {

// A mark that tells a colour without its hue, for players who cannot tell some colours apart:
// a short text (the game puts the colour's code digit there) in black or in white, whichever
// stands out more against the colour.

// Black or white, whichever contrasts more with the colour (by relative luminance).
QColor Kontrastfarbe(const QColor &farbe);

// Draws the mark centred on the middle of the box on the given colour (0xBBGGRR), in logical
// coordinates, so that it is drawn at the device's resolution. An empty mark draws nothing.
void FarbmarkeMalen(QPainter &p, const QRect &feld, const QString &zeichen, std::uint32_t bbggrr);

} // namespace farbfuchs
