#pragma once

#include "dialoge.h"

#include <string>

namespace farbfuchs {

// The maker's look at the secret: asks for the password and shows the secret as text.
// Answers false after a wrong password has been warned about; the caller then ends the program.
bool LoesungEnthuellen(Dialoge &dialoge, const std::string &loesungstext);

// Whether the answer is the password, compared exactly (case-sensitive, nothing trimmed).
// Only a slow salted key of the password is built into the program: a check takes about
// 100 ms, which a player does not notice and which makes trying every password take weeks.
bool PasswortStimmt(const QString &antwort);

} // namespace farbfuchs
