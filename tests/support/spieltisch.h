#pragma once

#include "farbfuchs.h"
#include "fakedialoge.h"
#include "frage.h"
#include "positionsfarbenfenster.h"

#include <memory>

namespace farbfuchs::test {

// A whole game on the offscreen platform with scripted boxes and chosen secrets.
class Spieltisch
{
public:
    // Starts the game with the given secret (five digits 1 to 8), with or without colour symbols.
    explicit Spieltisch(const char *geheimnis = "12345", bool farbsymbole = false);

    Farbfuchs &brett() { return *m_brett; }
    PositionsFarbenfenster &picker() { return *m_brett->PositionsFarbenfensterForm; }
    PickerZustand &zustand() { return m_brett->spiel.picker; }

    // The secret that the next new game draws.
    void naechstesGeheimnis(const char *ziffern) { zufall.brueche.push_back(FakeZufall::BruchFuer(ziffern)); }

    // Chooses column 1..5 and clicks the colour of code 1..8, as the player does.
    void setzen(int spalte, int code);
    // Sets the five columns to the digits of a guess such as "11234".
    void zeileSetzen(const char *ziffern);
    // Clicks an evaluation button.
    void auswerten();
    // Sets a guess and evaluates it.
    void raten(const char *ziffern);

    // The colour a painted item shows.
    static std::uint32_t farbe(const Figur *figur) { return figur->FillColor(); }
    // Runs pending deferred deletions (destroyed windows).
    static void aufraeumen();

    FakeDialoge dialoge;
    FakeZufall zufall;

private:
    std::unique_ptr<Umgebung> m_umgebung;
    std::unique_ptr<Farbfuchs> m_brett;
};

} // namespace farbfuchs::test
