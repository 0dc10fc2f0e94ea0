#pragma once

#include "feld.h"
#include "typen.h"
#include "wertung.h"

#include <array>
#include <cstdint>
#include <string>

namespace farbfuchs {

// Everything the picker knows. It lives for the whole run: hiding the picker window, and even
// destroying it with the close box, leaves it untouched.
struct PickerZustand
{
    // The picker was put away with its own close commands; evaluations are refused meanwhile.
    Flag FensterDicht = Falsch;
    Flag SchonGeladen = Falsch;
    // The row in which colours are set, 1 to 12 while a game runs, 13 after a twelfth evaluation.
    std::int16_t ZahlaktiveReihe = 0;
    // The column the next colour goes to.
    std::int16_t AktiveSpalte = 0;
    // Column k has had a colour since the flags were last cleared.
    Flag S1 = Falsch, S2 = Falsch, S3 = Falsch, S4 = Falsch, S5 = Falsch;
    // The active row may be evaluated.
    Flag AlleGesetzt = Falsch;
    // The colour value being set.
    Farbwert color = 0;
    // The code last set in each column, in any row and game; empty until the first colour.
    Feld<std::string, 1, 5> SpaltenZiffer;
    Flag UebertragLaeuft = Falsch;
    // tester, tes1 to tes5 and the eight guess counters.
    Vorschlagszaehlung vorschlag;

    // What the picker window's controls show. They start from their design values whenever
    // the window is made, which its Load sees to.
    // The chosen column option, 1 to 5 (the option buttons Spalte(0) to Spalte(4)).
    int Spaltenwahl = 1;
    // ButtonUebertrag and MenueUebertrag, which are always enabled together.
    bool UebertragAn = true;
    // The picker window takes input (it is disabled while a won game is shown).
    bool FensterAn = true;

    static constexpr std::array<Flag PickerZustand::*, 5> Spaltenflags{
        &PickerZustand::S1, &PickerZustand::S2, &PickerZustand::S3, &PickerZustand::S4, &PickerZustand::S5};
    Flag &S(int spalte) { return this->*Spaltenflags.at(static_cast<std::size_t>(spalte - 1)); }
    Flag S(int spalte) const { return this->*Spaltenflags.at(static_cast<std::size_t>(spalte - 1)); }
};

} // namespace farbfuchs
