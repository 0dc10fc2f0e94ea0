#pragma once

#include <cstdint>

namespace farbfuchs::farben {

// The colours of the windows (0xBBGGRR), by name.
inline constexpr std::uint32_t Schwarz = 0x000000;
inline constexpr std::uint32_t Weiss = 0xFFFFFF;     // white key peg, light edges
inline constexpr std::uint32_t Rot = 0x0000FF;       // red key peg, red player
inline constexpr std::uint32_t Blau = 0xFF0000;      // blue player
inline constexpr std::uint32_t Gelb = 0x00FFFF;      // tally overflow
inline constexpr std::uint32_t Braun = 0x004080;     // row and column numbers, the bracket
inline constexpr std::uint32_t Rost = 0x0040C0;      // the help window's title
inline constexpr std::uint32_t Hellgelb = 0x80FFFF;  // the active row's number
inline constexpr std::uint32_t Dunkelrot = 0x000080; // rims of frames and pegs
inline constexpr std::uint32_t Pfirsich = 0xC0E0FF;  // toolbar strips, buttons of the side windows
inline constexpr std::uint32_t Hellorange = 0x80C0FF; // the picker's frames, the help window
inline constexpr std::uint32_t Lachs = 0x8080FF;     // the evaluation strip
inline constexpr std::uint32_t Fenstergrau = 0xC0C0C0; // window backgrounds, the reveal button
inline constexpr std::uint32_t Knopfgrau = 0xE0E0E0; // toolbar buttons

} // namespace farbfuchs::farben
