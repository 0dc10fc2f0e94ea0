#pragma once

#include "zufallsquelle.h"

#include <cstdint>
#include <random>

namespace farbfuchs {

// The game's random source: a Mersenne Twister seeded from the high-resolution clock on
// every Randomize, so two draws in the same second still differ.
class Uhrzufall final : public Zufallsquelle
{
public:
    void Randomize() override;
    double RandomNext() override;

private:
    std::mt19937_64 m_generator;
    std::uint64_t m_saatzaehler = 0;
};

} // namespace farbfuchs
