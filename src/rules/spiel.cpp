// The game's procedures: guess entry, evaluation, winning and losing, new games, series and
// the players' tallies. Each step changes the state and tells the listeners at once, so that
// what a message box asks about is already on the board behind it.
#include "spiel.h"

#include "farbtabelle.h"

#include <algorithm>

namespace farbfuchs {

namespace {
const std::string Titel = "Farbfuchs Information";
// The game's messages break their lines with a line feed followed by a carriage return.
const std::string Umbruch = "\n\r";

// Looks the colour value up in the colour table and returns the digit of its code, or 0, the empty
// peg, when the table holds no such value.
int nummerZumWert(Farbwert wert)
{
    const Farbe *farbe = FarbeZumWert(static_cast<std::uint32_t>(wert));
    return farbe ? farbe->code[0] - '0' : 0;
}
} // namespace

// Only references are kept, so the environment and the random source must outlive the game.
Spiel::Spiel(Spielumgebung &umgebung, Zufallsquelle &zufall) : m_umgebung(umgebung), m_zufall(zufall) {}

int Spiel::hoeren(Hoerer hoerer)
{
    // Numbers start at 1 and grow with each listener, so a number handed out earlier cannot be
    // confused with a later one.
    m_hoerer.emplace_back(m_naechsterHoerer, std::move(hoerer));
    return m_naechsterHoerer++;
}

void Spiel::nichtMehrHoeren(int nummer)
{
    std::erase_if(m_hoerer, [nummer](const auto &h) { return h.first == nummer; });
}

void Spiel::melden(Aenderung aenderung)
{
    // A listener may come or go while one is told (a window made or destroyed meanwhile).
    const auto alle = m_hoerer;
    // The loop runs over a copy, and each listener is still looked up in the live list: one
    // removed by an earlier listener during this round is skipped, and one added during it hears
    // only later changes.
    for (const auto &[nummer, hoerer] : alle) {
        const bool noch = std::any_of(m_hoerer.begin(), m_hoerer.end(), [n = nummer](const auto &h) { return h.first == n; });
        if (noch)
            hoerer(aenderung);
    }
}

void Spiel::melden(Aenderung::Art art, int reihe, int spalte)
{
    Aenderung a{art};
    a.reihe = reihe;
    a.spalte = spalte;
    melden(a);
}

void Spiel::meldung(const std::string &prompt, int stil)
{
    m_umgebung.MsgBox(prompt, stil, Titel);
}

// The flag is set before End so that callers checking it return even when End itself comes back,
// as it can under a test environment.
void Spiel::beenden()
{
    m_beendet = true;
    m_umgebung.End();
}

void Spiel::pickerFensterBrauchen()
{
    // A window destroyed by its close box is made anew by the first touch of it, and its Load
    // runs before the change.
    melden(Aenderung::PickerFenster);
}

// The picker window is made sure of first, so it exists when the change notice reaches it.
void Spiel::uebertragSchalten(bool an)
{
    pickerFensterBrauchen();
    picker.UebertragAn = an;
    melden(Aenderung::Uebertragsbefehle);
}

void Spiel::auswertungSchalten(bool an)
{
    AuswertungAn = an;
    melden(Aenderung::Auswertungsbefehle);
}

// Only sets the flag and tells no one; callers change several numbers and then send a single
// Reihennummern notice.
void Spiel::nummer(int n, bool hell)
{
    Reihen(n).Hervorgehoben = hell;
}

void Spiel::NeuerFarbcode()
{
    geheim.NeuerFarbcode(m_zufall);
}

void Spiel::ReiheHervorheben(int n)
{
    nummer(n, true);
    melden(Aenderung::Reihennummern, n);
}

// ---- The picker window -----------------------------------------------------------------------

void Spiel::PickerLaden()
{
    // The new window's option buttons start from their design: column 1 chosen.
    picker.Spaltenwahl = 1;
    melden(Aenderung::Spaltenwahl);
    // Only the first load starts at row 1; a window made again later keeps the current row, so a
    // running game carries on.
    if (picker.SchonGeladen != Wahr)
        picker.ZahlaktiveReihe = 1;
    uebertragSchalten(false);
    picker.FensterDicht = Falsch;
    picker.SchonGeladen = Wahr;
}

void Spiel::PickerSchliessen()
{
    picker.FensterDicht = Wahr;
}

void Spiel::PickerGeoeffnet()
{
    picker.FensterDicht = Falsch;
    uebertragSchalten(false);
}

void Spiel::SpalteWaehlen(int spalte)
{
    // Out-of-range columns and the option already chosen are ignored, so a notice is sent only for
    // a real change.
    if (spalte < 1 || spalte > 5 || spalte == picker.Spaltenwahl)
        return;
    picker.Spaltenwahl = spalte;
    melden(Aenderung::Spaltenwahl);
}

// ---- Guess entry -----------------------------------------------------------------------------

void Spiel::FarbeSetzen(int code)
{
    // at throws when code - 1 lies past the end of the table, and code 0 wraps to a huge index
    // that throws as well.
    const Farbe &farbe = Farbtabelle.at(std::size_t(code - 1));
    melden(Aenderung::BrettAktivieren);
    // This must run before the colour and code are stored, because it decides which column is
    // active.
    SpalteErmitteln();
    picker.color = farbe.wert;
    picker.SpaltenZiffer(picker.AktiveSpalte) = std::string(farbe.code);
    // The recount takes every column's last code, including columns not yet set in this row, which
    // still hold codes from earlier rows.
    picker.vorschlag.VorschlagZaehlen(picker.SpaltenZiffer);
    FarbeMalen();
}

void Spiel::SpalteErmitteln()
{
    PickerZustand &z = picker;
    // The first colour after an evaluation clears the flag; during a transfer it also marks all
    // five columns as set at once.
    if (AuswertungGesetzt == Wahr) {
        AuswertungGesetzt = Falsch;
        if (z.UebertragLaeuft == Wahr) {
            for (int k = 1; k <= 5; ++k)
                z.S(k) = Wahr;
        }
    }
    // One option of the group is always chosen, so exactly one column is taken.
    if (z.UebertragLaeuft != Wahr) {
        // Outside a transfer the chosen option decides the column, while a transfer sets
        // AktiveSpalte itself.
        z.AktiveSpalte = static_cast<std::int16_t>(z.Spaltenwahl);
        z.S(z.Spaltenwahl) = Wahr;
    }
    // AlleGesetzt is only ever set here; SpaltenZuruecksetzen is what clears it.
    if (z.S1 == Wahr && z.S2 == Wahr && z.S3 == Wahr && z.S4 == Wahr && z.S5 == Wahr)
        z.AlleGesetzt = Wahr;
}

void Spiel::FarbeMalen()
{
    const int reihe = picker.ZahlaktiveReihe;
    // Row 13, reached after a twelfth evaluation, has no pegs, so nothing is painted.
    if (reihe < 1 || reihe > 12)
        return;
    Reihen(reihe).Farben(picker.AktiveSpalte) = nummerZumWert(picker.color);
    melden(Aenderung::Rateplatz, reihe, picker.AktiveSpalte);
}

void Spiel::Uebertrag()
{
    // Set before the copy, so the row may be evaluated as soon as the transfer ends.
    picker.AlleGesetzt = Wahr;
    uebertragSchalten(false);
    LetzteZeileUebertragen();
    melden(Aenderung::Uebertragen, picker.ZahlaktiveReihe);
}

void Spiel::LetzteZeileUebertragen()
{
    // While this flag is set, SpalteErmitteln leaves AktiveSpalte alone, so each colour lands in
    // column i and not in the chosen option's column. Example: last codes 3 1 8 3 5 repaint the
    // active row as 3 1 8 3 5.
    picker.UebertragLaeuft = Wahr;
    for (int i = 1; i <= 5; ++i) {
        picker.AktiveSpalte = static_cast<std::int16_t>(i);
        for (int code = 1; code <= 8; ++code) {
            if (picker.SpaltenZiffer(i) == Farbtabelle[std::size_t(code - 1)].code)
                FarbeUebertragen(code);
        }
    }
    picker.UebertragLaeuft = Falsch;
}

// Unlike FarbeSetzen it does not write SpaltenZiffer, because the code was just read from it.
void Spiel::FarbeUebertragen(int code)
{
    melden(Aenderung::BrettAktivieren);
    SpalteErmitteln();
    picker.color = Farbtabelle.at(std::size_t(code - 1)).wert;
    picker.vorschlag.VorschlagZaehlen(picker.SpaltenZiffer);
    FarbeMalen();
}

void Spiel::SpaltenZuruecksetzen()
{
    picker.AlleGesetzt = Falsch;
    for (int k = 1; k <= 5; ++k)
        picker.S(k) = Falsch;
}

void Spiel::ZeileLoeschen()
{
    // The column flags are cleared even when the row is out of range, so the next row needs five
    // new colours.
    SpaltenZuruecksetzen();
    Loeschfarbe = 0;
    const int reihe = picker.ZahlaktiveReihe;
    if (reihe < 1 || reihe > 12)
        return;
    Reihen(reihe).Farben.fuellen(nummerZumWert(Loeschfarbe));
    melden(Aenderung::Rateplaetze, reihe);
}

void Spiel::ResetZeile()
{
    // Transfer is enabled afterwards so that the last guess can be copied into the cleared row.
    ZeileLoeschen();
    uebertragSchalten(true);
}

// ---- Evaluation ------------------------------------------------------------------------------

void Spiel::AuswertungStarten()
{
    if (picker.FensterDicht == Wahr) {
        meldung("Öffnen Sie das Positionsauswahlenfenster." + Umbruch + "Nur dann kann eine Auswertung erfolgen !",
                MsgStil::OK + MsgStil::Stopp);
        return;
    }
    ZeileAuswerten();
    // A lost game answered No has ended the program; nothing of this command runs after that.
    if (m_beendet)
        return;
    const int reihe = picker.ZahlaktiveReihe;
    if (wertung.RotePunkte != 5)
        nummer(reihe, true);
    // Row 1 here means that NeueRunde has just run after a lost game answered Yes, or that row 1
    // was refused, so every number is dimmed and 1 is lit.
    if (reihe == 1) {
        for (int n = 1; n <= 12; ++n)
            nummer(n, false);
        nummer(1, true);
    } else {
        // On a win the next row was not lit above, so once the previous number is dimmed no row
        // number stays lit.
        nummer(reihe - 1, false);
    }
    melden(Aenderung::Reihennummern, reihe);
}

void Spiel::ZeileAuswerten()
{
    if (picker.ZahlaktiveReihe == 13)
        return;
    if (picker.AlleGesetzt == Falsch) {
        meldung("Sie haben noch nicht alle Spalten (1-5) gesetzt!" + Umbruch
                    + "Holen Sie das bitte nach, damit die Auswertung" + Umbruch + "erfolgen kann!",
                MsgStil::OK + MsgStil::Stopp);
        return;
    }
    // The row advances before scoring, so AuswertungAnzeigen paints row ZahlaktiveReihe - 1, the
    // row just evaluated.
    uebertragSchalten(true);
    ++picker.ZahlaktiveReihe;
    SpaltenZuruecksetzen();
    wertung.TrefferZaehlen(picker.vorschlag, geheim);
    AuswertungAnzeigen();

    // The twelfth row has been evaluated without five red points: the game is lost.
    if (picker.ZahlaktiveReihe > 12 && wertung.RotePunkte < 5) {
        LoesungZeigen();
        const int antwort = m_umgebung.MsgBox("Die Farbkombination wurde NICHT gefunden!" + Umbruch
                                                  + "Wünschen Sie ein neues Spiel?",
                                              MsgStil::JaNein + MsgStil::Frage + MsgStil::Systemmodal, Titel);
        if (antwort == MsgAntwort::Ja) {
            // Tries are credited before NeueRunde puts the row back to 1, because
            // VersucheEintragen counts ZahlaktiveReihe - 1 (12 here).
            VersucheEintragen();
            uebertragSchalten(false);
            NeueRunde();
            return;
        }
        beenden();
        return;
    }
    // Example: solved in row 4, the row is now 5 and 4 tries are credited.
    if (wertung.RotePunkte == 5) {
        uebertragSchalten(false);
        auswertungSchalten(false);
        LoesungZeigen();
        meldung("          GLÜCKWUNSCH!!!" + Umbruch + "Sie haben die Farbkombination geknackt!",
                MsgStil::OK + MsgStil::Information);
        VersucheEintragen();
        // This lets the next new-game request skip its confirmation and keep the tallies.
        SpielGewonnen = Wahr;
        pickerFensterBrauchen();
        picker.FensterAn = false;
        melden(Aenderung::PickerFreigabe);
    }
    // The two return paths above leave this flag unset; the next colour set clears it again in
    // SpalteErmitteln.
    AuswertungGesetzt = Wahr;
}

void Spiel::AuswertungAnzeigen()
{
    const int reihe = picker.ZahlaktiveReihe;
    // The row is already advanced, so 2 to 13 stands for the evaluated rows 1 to 12.
    if (reihe < 2 || reihe > 13)
        return;
    Reihe &r = Reihen(reihe - 1);
    // Counts of 0 or less paint nothing; places beyond both keep their colour.
    r.Rot = std::max<std::int16_t>(0, wertung.RotePunkte);
    r.Weiss = std::max<std::int16_t>(0, wertung.WeissePunkte);
    melden(Aenderung::Schluessel, reihe - 1);
}

void Spiel::LoesungZeigen()
{
    // Column k's code sits at index k + 1 of the secret's arrays.
    for (int k = 1; k <= 5; ++k)
        Loesung(k) = nummerZumWert(geheim.Loesungsfarbe(k + 1));
    LoesungSichtbar = true;
    melden(Aenderung::Loesung);
}

// ---- Games, series and tallies ---------------------------------------------------------------

void Spiel::NeuesSpielBefehl()
{
    pickerFensterBrauchen();
    picker.FensterAn = true;
    melden(Aenderung::PickerFreigabe);
    NeuesSpielAnfordern();
}

void Spiel::NeuesSpielAnfordern()
{
    // After a won game the new round starts at once and the tallies stay; otherwise a confirmed
    // request clears both tallies and asks the player count again.
    if (SpielGewonnen == Wahr) {
        SpielGewonnen = Falsch;
        NeueRunde();
        return;
    }
    const int antwort = m_umgebung.MsgBox("ALLE Werte werden zurückgesetzt!" + Umbruch
                                              + "Wollen Sie wirklich das laufende Spiel beenden?",
                                          MsgStil::JaNein + MsgStil::Frage + MsgStil::Systemmodal, Titel);
    if (antwort != MsgAntwort::Ja)
        return;
    uebertragSchalten(false);
    VersucheBlau = 0;
    VersucheRot = 0;
    Zaehler1.fuellen(Punkt::Leer);
    Zaehler2.fuellen(Punkt::Leer);
    Aenderung geleert{Aenderung::Zaehler};
    melden(geleert);
    // Blue is credited first in the next two-player series.
    NaechsterBlau = Wahr;
    melden(Aenderung::FrageZeigen);
    NeueRunde();
}

void Spiel::NeueRunde()
{
    for (int n = 1; n <= 12; ++n)
        nummer(n, false);
    nummer(1, true);
    melden(Aenderung::Reihennummern, 1);
    // The secret's counters are zeroed before a new secret is drawn, because NeuerFarbcode only
    // adds to them.
    geheim.ZaehlerLoeschen();
    auswertungSchalten(true);
    SpaltenZuruecksetzen();
    Loeschfarbe = 0;
    for (int r = 1; r <= 12; ++r)
        Reihen(r).Farben.fuellen(nummerZumWert(Loeschfarbe));
    melden(Aenderung::Rateplaetze);
    // The colours shown stay in the row, hidden.
    LoesungSichtbar = false;
    melden(Aenderung::Loesung);
    for (int r = 1; r <= 12; ++r) {
        Reihen(r).Rot = 0;
        Reihen(r).Weiss = 0;
    }
    melden(Aenderung::Schluessel);
    // The row is reset before the secret is drawn, and the NeuesSpiel notice comes last, once
    // everything else is in place.
    picker.ZahlaktiveReihe = 1;
    NeuerFarbcode();
    melden(Aenderung::NeuesSpiel, 1);
}

void Spiel::VersucheEintragen()
{
    // One player is always blue; with two, credits alternate, and a false NaechsterBlau gives red
    // and switches back to blue.
    if (frage.EinSpieler == Wahr) {
        Spieler = 1;
    } else if (NaechsterBlau == Falsch) {
        Spieler = 2;
        NaechsterBlau = Wahr;
    } else {
        Spieler = 1;
        NaechsterBlau = Falsch;
    }
    const int versuche = picker.ZahlaktiveReihe - 1;
    std::int64_t &summe = Spieler == 1 ? VersucheBlau : VersucheRot;
    Feld<Punkt, 1, 30> &leiste = Spieler == 1 ? Zaehler1 : Zaehler2;
    summe += versuche;
    Aenderung gutschrift{Aenderung::Gutschrift};
    gutschrift.leiste = Spieler;
    gutschrift.versuche = versuche;
    gutschrift.summe = summe;
    melden(gutschrift);
    Aenderung punkt{Aenderung::Zaehler};
    punkt.leiste = Spieler;
    // Up to 30 the dot at the running sum takes the player's colour, so sums of 4 and then 9 mark
    // dots 4 and 9. Past 30, dot 30 turns yellow and a box shows the total.
    if (summe <= 30) {
        punkt.punkt = static_cast<int>(summe);
        leiste(punkt.punkt) = Spieler == 1 ? Punkt::Blau : Punkt::Rot;
        melden(punkt);
        return;
    }
    punkt.punkt = 30;
    leiste(30) = Punkt::Gelb;
    melden(punkt);
    meldung(std::string(Spieler == 1 ? "-  Spieler BLAU  -" : "-  Spieler ROT  -") + Umbruch
                + "Ihr aktueller Spielstand beträgt" + Umbruch + "nun " + Str(summe) + "  Versuche !",
            MsgStil::OK + MsgStil::Information);
}

} // namespace farbfuchs
