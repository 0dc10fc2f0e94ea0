#pragma once

#include "typen.h"

#include <array>
#include <string_view>

namespace farbfuchs {

// One of the eight colours: its code "1" to "8", its German name, the caption of its picker
// button (with the accelerator marked by "&") and its colour value.
struct Farbe
{
    std::string_view code;
    std::string_view name;
    std::string_view beschriftung;
    std::uint32_t wert;
};

inline constexpr std::array<Farbe, 8> Farbtabelle{{
    {"1", "rot", "&rot", 0x0000FF},
    {"2", "blau", "&blau", 0xFF0000},
    {"3", "braun", "br&aun", 0x0040C0},
    {"4", "gelb", "&gelb", 0x00FFFF},
    {"5", "weiss", "&weiss", 0xFFFFFF},
    {"6", "grau", "gra&u", 0x808080},
    {"7", "rosa", "r&osa", 0xFF80FF},
    {"8", "grün", "grü&n", 0x00C000},
}};

// The table entry of a code, or nullptr when the text is no colour code (empty, "0", "9", ...).
const Farbe *FarbeZumCode(std::string_view code);
// The table entry of a colour value, or nullptr for any other colour (the black of an empty peg).
const Farbe *FarbeZumWert(std::uint32_t wert);
// The table entry of code 1 to 8 as a number, or nullptr for any other number (0: no colour).
const Farbe *FarbeZurNummer(int code);

} // namespace farbfuchs
