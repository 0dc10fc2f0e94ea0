#pragma once

#include <cstdint>

namespace farbfuchs::brettfarben {

// The board's colours (0xBBGGRR).
inline constexpr std::uint32_t Schwarz = 0x000000;
inline constexpr std::uint32_t Braun = 0x004080;     // row and column numbers, the bracket
inline constexpr std::uint32_t Hellgelb = 0x80FFFF;  // the active row's number
inline constexpr std::uint32_t Dunkelrot = 0x000080; // rims of frames and pegs
inline constexpr std::uint32_t Pfirsich = 0xC0E0FF;  // toolbar strip
inline constexpr std::uint32_t Knopfgrau = 0xE0E0E0; // toolbar buttons
inline constexpr std::uint32_t Rot = 0x0000FF;       // red key peg, red player
inline constexpr std::uint32_t Weiss = 0xFFFFFF;     // white key peg
inline constexpr std::uint32_t Blau = 0xFF0000;      // blue player
inline constexpr std::uint32_t Gelb = 0x00FFFF;      // tally overflow

} // namespace farbfuchs::brettfarben
