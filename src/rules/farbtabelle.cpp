#include "farbtabelle.h"

namespace farbfuchs {

const Farbe *FarbeZumCode(std::string_view code)
{
    for (const Farbe &farbe : Farbtabelle) {
        if (farbe.code == code)
            return &farbe;
    }
    return nullptr;
}

std::string Str(long long zahl)
{
    return zahl < 0 ? std::to_string(zahl) : " " + std::to_string(zahl);
}

} // namespace farbfuchs
