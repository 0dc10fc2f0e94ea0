#pragma once

#include "dialoge.h"

#include <functional>
#include <string>

namespace farbfuchs {

// What a look at the password found: it is the password, it is not, or the check could not run.
enum class Passwortpruefung { Richtig, Falsch, Unmoeglich };

// Whether the answer is the password, compared exactly (case-sensitive, nothing trimmed).
// Only a slow salted key of the password is built into the program: a check takes about
// 100 ms, which a player does not notice and which makes trying every password take weeks.
// It needs 64 MiB of memory; where they are not to be had, or libsodium fails otherwise, the
// answer is Unmoeglich, never Falsch.
Passwortpruefung PasswortPruefen(const QString &antwort);

// The text shown when the check could not run.
extern const QString PruefungUnmoeglichText;

// The maker's look at the secret: asks for the password and shows the secret as text.
// Answers false after a wrong password has been warned about; the caller then ends the program.
// A check that could not run is said so, and the game goes on.
bool LoesungEnthuellen(Dialoge &dialoge, const std::string &loesungstext,
                       const std::function<Passwortpruefung(const QString &)> &pruefen = PasswortPruefen);

} // namespace farbfuchs
