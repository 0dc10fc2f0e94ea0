#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>
#include <optional>

class QPainter;

namespace farbfuchs {

// The mark that tells a colour without its hue, for players who cannot tell some of the
// colours apart: the colour's code digit, in black or in white, whichever stands out more
// against the colour.
struct Farbmarke
{
    QString zeichen;
    QColor farbe;
};

// The mark of one of the eight colours (0xBBGGRR); none for any other colour, such as the
// black of an empty peg.
std::optional<Farbmarke> FarbmarkeFuer(std::uint32_t bbggrr);

// Black or white, whichever contrasts more with the colour (by relative luminance).
QColor Kontrastfarbe(const QColor &farbe);

// Draws the mark of the colour centred on the middle of the box, in logical coordinates, so
// that it is drawn at the device's resolution. Draws nothing for a colour without a mark.
void FarbmarkeMalen(QPainter &p, const QRect &feld, std::uint32_t bbggrr);

} // namespace farbfuchs
