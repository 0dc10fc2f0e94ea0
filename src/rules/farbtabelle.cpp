/*
 * Looks up entries of the eight-colour table by code text, colour value or number; each lookup
 * answers nullptr when nothing matches.
 */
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

const Farbe *FarbeZumWert(std::uint32_t wert)
{
    for (const Farbe &farbe : Farbtabelle) {
        if (farbe.wert == wert)
            return &farbe;
    }
    return nullptr;
}

const Farbe *FarbeZurNummer(int code)
{
    // Code 1 gives entry 0, and 0 or 9 give nullptr.
    return code >= 1 && code <= int(Farbtabelle.size()) ? &Farbtabelle[std::size_t(code - 1)] : nullptr;
}

} // namespace farbfuchs
