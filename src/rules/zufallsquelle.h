#pragma once

namespace farbfuchs {

// Where the secret code's randomness comes from. The game uses a clock-seeded source; tests
// hand in chosen fractions.
class Zufallsquelle
{
public:
    virtual ~Zufallsquelle() = default;
    // Seeds the source from the clock.
    virtual void Randomize() = 0;
    // A uniformly distributed fraction, at least 0 and below 1.
    virtual double RandomNext() = 0;
};

} // namespace farbfuchs
