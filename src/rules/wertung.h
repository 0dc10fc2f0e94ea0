#pragma once

#include "feld.h"
#include "geheimcode.h"

#include <array>
#include <cstdint>
#include <string>

namespace farbfuchs {

// The guess as the picker last counted it: the five column codes and how many columns hold
// each colour.
struct Vorschlagszaehlung
{
    std::string tester;
    std::string tes1, tes2, tes3, tes4, tes5;
    std::int16_t einser = 0;
    std::int16_t zweier = 0;
    std::int16_t dreier = 0;
    std::int16_t vierer = 0;
    std::int16_t fuenfer = 0;
    std::int16_t sechser = 0;
    std::int16_t siebener = 0;
    std::int16_t achter = 0;

    static constexpr std::array<std::int16_t Vorschlagszaehlung::*, 8> Zaehler{
        &Vorschlagszaehlung::einser,  &Vorschlagszaehlung::zweier,  &Vorschlagszaehlung::dreier,
        &Vorschlagszaehlung::vierer,  &Vorschlagszaehlung::fuenfer, &Vorschlagszaehlung::sechser,
        &Vorschlagszaehlung::siebener, &Vorschlagszaehlung::achter};
    static constexpr std::array<std::string Vorschlagszaehlung::*, 5> Spalten{
        &Vorschlagszaehlung::tes1, &Vorschlagszaehlung::tes2, &Vorschlagszaehlung::tes3,
        &Vorschlagszaehlung::tes4, &Vorschlagszaehlung::tes5};

    std::int16_t anzahl(int code) const { return this->*Zaehler.at(static_cast<std::size_t>(code - 1)); }
    const std::string &tes(int spalte) const { return this->*Spalten.at(static_cast<std::size_t>(spalte - 1)); }

    // Recounts from the codes last set per column (empty text: the column never had a colour).
    // Each column that holds a code counts once for that code; an empty one counts for nothing.
    void VorschlagZaehlen(const Feld<std::string, 1, 5> &SpaltenZiffer);
};

// The score of the last evaluated row.
struct Wertung
{
    Feld<std::string, 0, 5> Vorschlag;
    std::int16_t Gesamttreffer = 0;
    std::int16_t RotePunkte = 0;
    std::int16_t WeissePunkte = 0;

    void TrefferZaehlen(const Vorschlagszaehlung &vorschlag, const Geheimcode &geheim);
};

} // namespace farbfuchs
