#pragma once

#include <cstdint>

namespace farbfuchs {

class Farbfuchs;

// Names the board's controls for screen readers and lets them read the painted board: every
// guess peg, each row's score, the row numbers with the active row, the solution once shown
// and the two tallies.
void BrettZugaenglichMachen(Farbfuchs &brett);

// What a screen reader says as the game goes on, from the board as it is now painted: the
// colour just set, a transferred or cleared row, a row's score, the solution, the tries a
// player is credited with, a new game.
void FarbeGesetztAnsagen(const Farbfuchs &brett, int reihe, int spalte);
void ZeileUebertragenAnsagen(const Farbfuchs &brett, int reihe);
void ZeileGeleertAnsagen(int reihe);
void WertungAnsagen(const Farbfuchs &brett, int reihe);
void LoesungAnsagen(const Farbfuchs &brett);
void VersucheAnsagen(bool blau, std::int64_t neu, std::int64_t summe);
void NeuesSpielAnsagen();

// Takes the painted board out of the accessible tree again, before the board's state goes.
void BrettZugangAbbauen(Farbfuchs &brett);

} // namespace farbfuchs
