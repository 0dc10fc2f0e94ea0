// Deterministic value noise for the picture drawer's textures.
// Everything is plain integer and floating-point arithmetic with a fixed seed,
// so that every run of the drawer writes byte-identical pictures.
#pragma once

#include <cmath>
#include <cstdint>

namespace bildmaler {

// splitmix64: a small, well-mixing hash, independent of the standard library.
inline std::uint64_t mische(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Uniformly distributed value in [0, 1) for a lattice point.
inline double gitterWert(std::uint64_t saat, std::int64_t ix, std::int64_t iy)
{
    const std::uint64_t h = mische(saat ^ mische(static_cast<std::uint64_t>(ix) * 0x632BE59BD9B4E019ULL
                                                 ^ static_cast<std::uint64_t>(iy) * 0x8CB92BA72F3D8DD7ULL));
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

class WertRauschen {
public:
    explicit WertRauschen(std::uint64_t saat) : saat_(saat) {}

    // Smoothly interpolated noise in [0, 1].
    double wert(double x, double y) const
    {
        const double fx = std::floor(x);
        const double fy = std::floor(y);
        const auto ix = static_cast<std::int64_t>(fx);
        const auto iy = static_cast<std::int64_t>(fy);
        const double tx = glaette(x - fx);
        const double ty = glaette(y - fy);
        const double a = gitterWert(saat_, ix, iy);
        const double b = gitterWert(saat_, ix + 1, iy);
        const double c = gitterWert(saat_, ix, iy + 1);
        const double d = gitterWert(saat_, ix + 1, iy + 1);
        const double oben = a + (b - a) * tx;
        const double unten = c + (d - c) * tx;
        return oben + (unten - oben) * ty;
    }

    // Several octaves layered, normalised to [0, 1].
    double oktaven(double x, double y, int anzahl, double ausdauer = 0.5) const
    {
        double summe = 0.0;
        double gewicht = 1.0;
        double gesamt = 0.0;
        double frequenz = 1.0;
        for (int i = 0; i < anzahl; ++i) {
            // Offset each octave slightly so the lattices do not line up.
            summe += gewicht * wert(x * frequenz + 17.31 * i, y * frequenz - 9.17 * i);
            gesamt += gewicht;
            gewicht *= ausdauer;
            frequenz *= 2.0;
        }
        return summe / gesamt;
    }

private:
    static double glaette(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

    std::uint64_t saat_;
};

} // namespace bildmaler
