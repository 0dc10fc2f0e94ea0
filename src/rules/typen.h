#pragma once

#include <cstdint>
#include <string>

namespace farbfuchs {

// Flags hold -1 for true and 0 for false, and are usually compared with -1.
using Flag = std::int16_t;
inline constexpr Flag Wahr = -1;
inline constexpr Flag Falsch = 0;

// A colour value laid out as blue * 65536 + green * 256 + red (0xBBGGRR). Variables hold it
// as a whole-numbered double; controls take it as the nearest 32-bit integer.
using Farbwert = double;

// A number made text: a blank and the digits when it is not negative, a minus and the digits
// otherwise (" 31", "-2").
std::string Str(long long zahl);

} // namespace farbfuchs
