/*
 * Counts the colours of a guess and scores it against the secret: each colour adds the smaller of
 * its two counts to the total hits, exact column matches become red points, and the hits left over
 * become white points.
 */
#include "wertung.h"

#include "farbtabelle.h"

#include <algorithm>

namespace farbfuchs {

void Vorschlagszaehlung::VorschlagZaehlen(const Feld<std::string, 1, 5> &SpaltenZiffer)
{
    // Every call recounts from scratch, so the counters are zeroed first and nothing from an
    // earlier guess is carried over.
    for (auto zaehler : Zaehler)
        this->*zaehler = 0;
    tester.clear();
    for (int i = 1; i <= 5; ++i)
        tester += SpaltenZiffer(i);
    for (int i = 1; i <= 5; ++i) {
        const std::string &code = SpaltenZiffer(i);
        this->*Spalten.at(static_cast<std::size_t>(i - 1)) = code;
        if (FarbeZumCode(code))
            ++(this->*Zaehler.at(static_cast<std::size_t>(code[0] - '1')));
    }
}

void Wertung::TrefferZaehlen(const Vorschlagszaehlung &vorschlag, const Geheimcode &geheim)
{
    Gesamttreffer = 0;
    RotePunkte = 0;
    WeissePunkte = 0;
    for (int code = 1; code <= 8; ++code)
        Gesamttreffer = static_cast<std::int16_t>(Gesamttreffer + std::min(geheim.anzahl(code), vorschlag.anzahl(code)));
    for (int k = 1; k <= 5; ++k)
        Vorschlag(k) = vorschlag.tes(k);
    for (int k = 1; k <= 5; ++k) {
        // An empty guess code never equals a secret code, which is always a digit.
        if (!Vorschlag(k).empty() && Vorschlag(k) == geheim.Loesungsziffer(k + 1))
            ++RotePunkte;
    }
    WeissePunkte = static_cast<std::int16_t>(Gesamttreffer - RotePunkte);
}

} // namespace farbfuchs
