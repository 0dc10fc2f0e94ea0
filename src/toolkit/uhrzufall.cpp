#include "uhrzufall.h"

#include <chrono>
#include <cmath>

namespace farbfuchs {

void Uhrzufall::Randomize()
{
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto zeit = static_cast<std::uint64_t>(jetzt);
    std::seed_seq saat{std::uint32_t(zeit), std::uint32_t(zeit >> 32), std::uint32_t(++m_saatzaehler)};
    m_generator.seed(saat);
}

double Uhrzufall::RandomNext()
{
    // generate_canonical may round up to 1.0; the contract is a fraction below 1.
    const double f = std::generate_canonical<double, 53>(m_generator);
    return f < 1.0 ? f : std::nextafter(1.0, 0.0);
}

} // namespace farbfuchs
