#pragma once

#include "typen.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <cmath>
#include <cstdint>

namespace farbfuchs {

// Places and sizes are given in twips, 15 to a pixel at 96 dots per inch.
inline constexpr int TwipsProPixel = 15;

constexpr int Px(int twips)
{
    return twips >= 0 ? (twips * 2 + TwipsProPixel) / (2 * TwipsProPixel)
                      : -((-twips * 2 + TwipsProPixel) / (2 * TwipsProPixel));
}

constexpr QRect TwipsRechteck(int links, int oben, int breite, int hoehe)
{
    return QRect(Px(links), Px(oben), Px(breite), Px(hoehe));
}

// A colour value becomes the nearest 32-bit integer when a control takes it.
inline std::uint32_t Farbzahl(Farbwert wert)
{
    return static_cast<std::uint32_t>(std::llround(wert));
}

// 0xBBGGRR to a QColor.
inline QColor ZuQColor(std::uint32_t bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

inline QColor ZuQColor(Farbwert wert)
{
    return ZuQColor(Farbzahl(wert));
}

inline QString QStr(long long zahl)
{
    return QString::fromStdString(Str(zahl));
}

inline QString QText(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace farbfuchs
