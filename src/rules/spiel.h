#pragma once

#include "feld.h"
#include "geheimcode.h"
#include "pickerzustand.h"
#include "spielumgebung.h"
#include "typen.h"
#include "wertung.h"
#include "zufallsquelle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace farbfuchs {

// One row of the board: the codes of its five guess pegs and the key pegs of its evaluation.
struct Reihe
{
    // The code (1 to 8) each guess peg shows; 0 while it is empty (black).
    Feld<int, 1, 5> Farben;
    // The key pegs painted: Rot red ones from the left, then Weiss white ones; the rest black.
    std::int16_t Rot = 0;
    std::int16_t Weiss = 0;
    // The row's number is lit: it is the active row.
    bool Hervorgehoben = false;
};

// A dot of a tally bar.
enum class Punkt { Leer, Blau, Rot, Gelb };

// The player-count answer; it outlives the question window.
struct FrageZustand
{
    // One player (-1) or two (0, also while the question was never answered).
    Flag EinSpieler = Falsch;
};

// What one step of the game changed, told to every listener as it happens, in order. The
// windows draw from it and the screen reader's announcements are made from it.
struct Aenderung
{
    enum Art {
        Rateplatz,          // reihe, spalte: a guess peg took the colour being set
        Rateplaetze,        // reihe (0: every row): the guess pegs were cleared
        Uebertragen,        // reihe: a transfer has filled the active row
        Schluessel,         // reihe (0: every row): key pegs painted, or cleared
        Reihennummern,      // which row number is lit
        Loesung,            // the solution row was shown or hidden
        Zaehler,            // leiste (1 blue, 2 red), punkt; leiste 0: both bars cleared
        Gutschrift,         // leiste was credited with versuche tries, now summe in all
        Auswertungsbefehle, // the evaluation commands were enabled or disabled
        Uebertragsbefehle,  // the picker's transfer commands were enabled or disabled
        PickerFreigabe,     // the picker window was enabled or disabled
        PickerFenster,      // the picker's window is about to be changed: it must exist
        Spaltenwahl,        // another column option is chosen
        BrettAktivieren,    // the board window is to be activated
        FrageZeigen,        // the player-count question is to be shown
        NeuesSpiel,         // a new game has begun
    };
    Art art;
    int reihe = 0;
    int spalte = 0;
    int leiste = 0;
    int punkt = 0;
    std::int64_t versuche = 0;
    std::int64_t summe = 0;
};

// The whole state of a running program's game, as values, with the procedures that carry the
// game's rules: the secret, the rows, the score of the last row, the evaluation flags, the
// tallies, the picker's state and the player-count answer. Plain C++: the windows show it and
// call its procedures, and they learn of every change through hoeren.
class Spiel
{
public:
    Spiel(Spielumgebung &umgebung, Zufallsquelle &zufall);
    Spiel(const Spiel &) = delete;
    Spiel &operator=(const Spiel &) = delete;

    using Hoerer = std::function<void(const Aenderung &)>;
    // Adds a listener; the number takes it away again.
    int hoeren(Hoerer hoerer);
    void nichtMehrHoeren(int nummer);

    // ---- The secret and the score ----------------------------------------------------------
    Geheimcode geheim;
    Wertung wertung;
    // Draws a new secret (the counters must be 0, as NeueRunde leaves them).
    void NeuerFarbcode();

    // ---- The board -------------------------------------------------------------------------
    Feld<Reihe, 1, 12> Reihen;
    // The solution row: the codes last shown in it, and whether they are shown.
    Feld<int, 1, 5> Loesung;
    bool LoesungSichtbar = false;
    Feld<Punkt, 1, 30> Zaehler1;
    Feld<Punkt, 1, 30> Zaehler2;
    // GrAuswertButton, AuswertungsButton and MenueFunktionenAuswertungZeile.
    bool AuswertungAn = true;

    Flag AuswertungGesetzt = Falsch;
    Flag SpielGewonnen = Falsch;
    Flag NaechsterBlau = Falsch;
    // Wider than the 16 bits a tally needs at first, so that no series can make them wrap.
    std::int64_t VersucheBlau = 0;
    std::int64_t VersucheRot = 0;
    std::int16_t Spieler = 0;
    std::int16_t Loeschfarbe = 0;

    // Lights row n's number (the start-up's highlight of row 1).
    void ReiheHervorheben(int n);

    // ---- The other windows' state ----------------------------------------------------------
    PickerZustand picker;
    FrageZustand frage;

    // ---- The picker window -----------------------------------------------------------------
    // Its Load, on every creation of the window.
    void PickerLaden();
    // Its own close commands (the window then hides itself).
    void PickerSchliessen();
    // The board's open-picker command, once the picker is shown again.
    void PickerGeoeffnet();
    // A column option chosen (1 to 5).
    void SpalteWaehlen(int spalte);

    // ---- Guess entry -----------------------------------------------------------------------
    // A colour button: code 1 to 8.
    void FarbeSetzen(int code);
    void SpalteErmitteln();
    void FarbeMalen();
    // The transfer command.
    void Uebertrag();
    void LetzteZeileUebertragen();
    void FarbeUebertragen(int code);
    void SpaltenZuruecksetzen();
    void ZeileLoeschen();
    // The reset commands.
    void ResetZeile();

    // ---- Evaluation, games and series ------------------------------------------------------
    void AuswertungStarten();
    void ZeileAuswerten();
    void AuswertungAnzeigen();
    void LoesungZeigen();
    // The new-game commands: the picker window is enabled first.
    void NeuesSpielBefehl();
    void NeuesSpielAnfordern();
    void NeueRunde();
    void VersucheEintragen();

    // Whether a procedure has ended the program.
    bool beendet() const { return m_beendet; }

private:
    void melden(Aenderung aenderung);
    void melden(Aenderung::Art art, int reihe = 0, int spalte = 0);
    void meldung(const std::string &prompt, int stil);
    void beenden();
    void pickerFensterBrauchen();
    void uebertragSchalten(bool an);
    void auswertungSchalten(bool an);
    void nummer(int n, bool hell);

    Spielumgebung &m_umgebung;
    Zufallsquelle &m_zufall;
    std::vector<std::pair<int, Hoerer>> m_hoerer;
    int m_naechsterHoerer = 1;
    bool m_beendet = false;
};

} // namespace farbfuchs
