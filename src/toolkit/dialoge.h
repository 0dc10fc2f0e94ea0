#pragma once

#include <QString>

namespace farbfuchs {

// Message box styles: buttons + icon + modality, added up.
namespace MsgStil {
inline constexpr int OK = 0;
inline constexpr int JaNein = 4;
inline constexpr int Stopp = 16;
inline constexpr int Frage = 32;
inline constexpr int Warnung = 48;
inline constexpr int Information = 64;
inline constexpr int Systemmodal = 4096;
} // namespace MsgStil

// Answers of a message box.
namespace MsgAntwort {
inline constexpr int OK = 1;
inline constexpr int Ja = 6;
inline constexpr int Nein = 7;
} // namespace MsgAntwort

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
