#pragma once

#include "dialoge.h"

#include <string>

namespace farbfuchs {

// The maker's look at the secret: asks for the password and shows the secret as text.
// Answers false after a wrong password has been warned about; the caller then ends the program.
bool LoesungEnthuellen(Dialoge &dialoge, const std::string &loesungstext);

// Whether the answer is the password, compared exactly (case-sensitive, nothing trimmed).
// Only the password's SHA-256 digest is built into the program.
bool PasswortStimmt(const QString &antwort);

} // namespace farbfuchs
