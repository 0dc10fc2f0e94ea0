#pragma once

#include "dialoge.h"
#include "zufallsquelle.h"

#include <QString>

#include <functional>

namespace farbfuchs {

// What the game needs from outside: the modal boxes and End, the random source and the time
// of day. The program passes the real ones, tests their fakes. Settings of the run come last.
struct Umgebung
{
    Dialoge &dialoge;
    Zufallsquelle &zufall;
    std::function<QString()> Time;
    // Colour pegs and colour buttons carry the mark of their colour (--farbsymbole).
    bool farbsymbole = false;
};

// The time of day in the user's locale, such as 14:05:09.
QString Uhrzeit();

} // namespace farbfuchs
