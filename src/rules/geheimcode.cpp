#include "geheimcode.h"

#include "farbtabelle.h"

#include <cmath>

namespace farbfuchs {

void Geheimcode::NeuerFarbcode(Zufallsquelle &zufall)
{
    zufall.Randomize();
    for (;;) {
        // Every whole number 1 to 88888 is equally likely; those made of the digits 1 to 8
        // alone are exactly the 8^5 codes, so rejecting the rest keeps the codes uniform.
        Zufallszahl = static_cast<float>(std::floor(zufall.RandomNext() * 88888.0) + 1.0);
        if (Zufallszahl < 11111.0f)
            continue;
        Loesungstext = Str(static_cast<long long>(Zufallszahl));
        bool gueltig = true;
        for (int i = 2; i <= 6 && gueltig; ++i) {
            Loesungsziffer(i) = Loesungstext.substr(static_cast<std::size_t>(i - 1), 1);
            const int ziffer = Loesungsziffer(i)[0] - '0';
            gueltig = ziffer != 0 && ziffer != 9;
        }
        if (gueltig)
            break;
    }
    LoesungsfarbenSetzen();
    LoesungsfarbenZaehlen();
}

void Geheimcode::LoesungsfarbenSetzen()
{
    for (int i = 2; i <= 6; ++i) {
        if (const Farbe *farbe = FarbeZumCode(Loesungsziffer(i)))
            Loesungsfarbe(i) = farbe->wert;
    }
}

void Geheimcode::LoesungsfarbenZaehlen()
{
    for (int k = 1; k <= 5; ++k) {
        const std::string &ziffer = Loesungsziffer(k + 1);
        if (FarbeZumCode(ziffer))
            ++anzahl(ziffer[0] - '0');
    }
}

void Geheimcode::ZaehlerLoeschen()
{
    for (auto zaehler : Zaehler)
        this->*zaehler = 0;
}

} // namespace farbfuchs
