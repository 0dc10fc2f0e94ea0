// Deterministisches Wertrauschen für die Texturen des Bildmalers.
// Alles ist reine Ganzzahl- bzw. Gleitkommaarithmetik mit festem Startwert,
// damit jeder Lauf des Bildmalers byte-gleiche Bilder schreibt.
#pragma once

#include <cmath>
#include <cstdint>

namespace bildmaler {

// splitmix64: kleiner, gut mischender Hash, unabhängig von der Standardbibliothek.
inline std::uint64_t mische(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Gleichverteilter Wert in [0, 1) für einen Gitterpunkt.
inline double gitterWert(std::uint64_t saat, std::int64_t ix, std::int64_t iy)
{
    const std::uint64_t h = mische(saat ^ mische(static_cast<std::uint64_t>(ix) * 0x632BE59BD9B4E019ULL
                                                 ^ static_cast<std::uint64_t>(iy) * 0x8CB92BA72F3D8DD7ULL));
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

class WertRauschen {
public:
    explicit WertRauschen(std::uint64_t saat) : saat_(saat) {}

    // Glatt interpoliertes Rauschen in [0, 1].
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

    // Mehrere Oktaven übereinander, normiert auf [0, 1].
    double oktaven(double x, double y, int anzahl, double ausdauer = 0.5) const
    {
        double summe = 0.0;
        double gewicht = 1.0;
        double gesamt = 0.0;
        double frequenz = 1.0;
        for (int i = 0; i < anzahl; ++i) {
            // Jede Oktave leicht versetzt, damit sich die Gitter nicht decken.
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
