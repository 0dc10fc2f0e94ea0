#pragma once

#include "spielumgebung.h"

#include <QString>

namespace farbfuchs {

// The program's title, shown by boxes that bring no title of their own.
inline const QString Programmtitel = QStringLiteral("Farbfuchs");

// Modal boxes and the end of the program. The game talks to the player through this alone,
// so tests can script the answers and never wait on a real modal box.
class Dialoge
{
public:
    enum class Eingabe { Offen, Verdeckt };

    virtual ~Dialoge() = default;

    // Shows the prompt with the style's buttons and icon and waits for the answer
    // (MsgAntwort). An empty title shows the program's title.
    virtual int MsgBox(const QString &prompt, int stil, const QString &titel = {}) = 0;
    // Asks for a line of text under the program's title; Cancel answers the empty text.
    virtual QString InputBox(const QString &prompt, Eingabe art = Eingabe::Offen) = 0;
    // Closes every window and ends the program. The caller must return right after it.
    virtual void End() = 0;
};

} // namespace farbfuchs
