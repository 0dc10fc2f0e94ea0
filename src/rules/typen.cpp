/*
 * Formats whole numbers as text, with a blank in front of non-negative values.
 */
#include "typen.h"

namespace farbfuchs {

std::string Str(long long zahl)
{
    return zahl < 0 ? std::to_string(zahl) : " " + std::to_string(zahl);
}

} // namespace farbfuchs
