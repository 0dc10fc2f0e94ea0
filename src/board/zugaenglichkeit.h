#pragma once

#include <QString>

namespace farbfuchs {

class Farbfuchs;
class Spiel;
struct Aenderung;

// Names the board's controls for screen readers and lets them read the board from the game's
// state: every guess peg, each row's score, the row numbers with the active row, the solution
// once shown and the two tallies.
void BrettZugaenglichMachen(Farbfuchs &brett);

// What a screen reader is told of a change as the game goes on: a colour set, a transferred or
// cleared row, a row's score, the solution, the tries a player is credited with, a new game.
void AenderungAnsagen(const Spiel &spiel, const Aenderung &aenderung);

// A colour's name by its code (1 to 8), "leer" for an empty peg (0).
QString Farbname(int code);

// Takes the painted board out of the accessible tree again, before the board's state goes.
void BrettZugangAbbauen(Farbfuchs &brett);

} // namespace farbfuchs
