#pragma once

#include <string>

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

// What the game's procedures need of the program while they run: a message box that waits for
// the player's answer, and the end of the program. Texts are UTF-8.
class Spielumgebung
{
public:
    virtual ~Spielumgebung() = default;
    // Shows the prompt with the style's buttons and icon and waits for the answer (MsgAntwort).
    virtual int MsgBox(const std::string &prompt, int stil, const std::string &titel) = 0;
    // Ends the program; the game's procedure that called it returns at once.
    virtual void End() = 0;
};

} // namespace farbfuchs
