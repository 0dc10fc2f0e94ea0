#pragma once

#include "feld.h"
#include "typen.h"
#include "zufallsquelle.h"

#include <array>
#include <cstdint>
#include <string>

namespace farbfuchs {

// The secret code of the running game and how many of its columns hold each colour.
// Column k (1 to 5) lives at index k + 1 of the two arrays: that is the digit's character
// position in Loesungstext.
class Geheimcode
{
public:
    float Zufallszahl = 0.0f;
    std::string Loesungstext;
    Feld<std::string, 0, 8> Loesungsziffer;
    Feld<Farbwert, 0, 8> Loesungsfarbe;

    std::int16_t eins = 0;
    std::int16_t zwei = 0;
    std::int16_t drei = 0;
    std::int16_t vier = 0;
    std::int16_t fuenf = 0;
    std::int16_t sechs = 0;
    std::int16_t sieben = 0;
    std::int16_t acht = 0;

    // The counters by code 1 to 8, for loops.
    static constexpr std::array<std::int16_t Geheimcode::*, 8> Zaehler{
        &Geheimcode::eins,  &Geheimcode::zwei,  &Geheimcode::drei,   &Geheimcode::vier,
        &Geheimcode::fuenf, &Geheimcode::sechs, &Geheimcode::sieben, &Geheimcode::acht};
    std::int16_t &anzahl(int code) { return this->*Zaehler.at(static_cast<std::size_t>(code - 1)); }
    std::int16_t anzahl(int code) const { return this->*Zaehler.at(static_cast<std::size_t>(code - 1)); }

    // Draws a new secret. The caller must have set the eight counters to 0: they are only
    // ever added to here.
    void NeuerFarbcode(Zufallsquelle &zufall);
    void LoesungsfarbenSetzen();
    void LoesungsfarbenZaehlen();
    void ZaehlerLoeschen();
};

} // namespace farbfuchs
