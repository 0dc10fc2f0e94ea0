#pragma once

namespace farbfuchs {

class Farbfuchs;

// Names the board's controls for screen readers and lets them read the painted board: every
// guess peg, each row's score, the row numbers with the active row, the solution once shown
// and the two tallies.
void BrettZugaenglichMachen(Farbfuchs &brett);

// Takes the painted board out of the accessible tree again, before the board's state goes.
void BrettZugangAbbauen(Farbfuchs &brett);

} // namespace farbfuchs
