// The board's game commands, which the game carries out, and the board showing what the game
// changed: pegs, key pegs, row numbers, the solution, the tallies and the commands' states.
#include "farbfuchs.h"

#include "farben.h"
#include "farbtabelle.h"
#include "frage.h"
#include "positionsfarbenfenster.h"
#include "zugaenglichkeit.h"

namespace farbfuchs {

using namespace farben;

namespace {
// The colour a peg of this code (0: empty) shows.
std::uint32_t pegfarbe(int code)
{
    // Where the colour table has no entry for the code, the peg is drawn black.
    const Farbe *farbe = FarbeZurNummer(code);
    return farbe ? farbe->wert : Schwarz;
}

// The colour of a tally dot in this state; an empty dot is drawn black.
std::uint32_t punktfarbe(Punkt punkt)
{
    switch (punkt) {
    case Punkt::Blau: return Blau;
    case Punkt::Rot: return Rot;
    case Punkt::Gelb: return Gelb;
    case Punkt::Leer: break;
    }
    return Schwarz;
}
} // namespace

// Hands the game's message box to the program's dialogs, converting both std::string texts to
// QString, and returns the dialogs' answer unchanged.
int Farbfuchs::Brettumgebung::MsgBox(const std::string &prompt, int stil, const std::string &titel)
{
    return m_brett.umgebung.dialoge.MsgBox(QString::fromStdString(prompt), stil, QString::fromStdString(titel));
}

void Farbfuchs::AuswertungStarten()
{
    spiel.AuswertungStarten();
}

void Farbfuchs::ResetZeileClick()
{
    spiel.ResetZeile();
}

void Farbfuchs::NeuesSpielClick()
{
    spiel.NeuesSpielBefehl();
}

// Redraws only the pieces the change names, reading their current values from spiel, then passes
// the same change on to AenderungAnsagen, so what is heard follows what is shown.
void Farbfuchs::zeigen(const Aenderung &a)
{
    switch (a.art) {
    case Aenderung::Rateplatz:
        rateplatzZeigen(a.reihe, a.spalte);
        break;
    case Aenderung::Rateplaetze:
        for (int r = 1; r <= 12; ++r) {
            // reihe 0 means every row; otherwise only that row's five pegs are redrawn, e.g. reihe
            // 3 repaints Testreihe(3)(1) to (3)(5).
            if (a.reihe != 0 && a.reihe != r)
                continue;
            for (int k = 1; k <= 5; ++k)
                rateplatzZeigen(r, k);
        }
        break;
    case Aenderung::Schluessel:
        // Same rule as for the guess pegs: 0 redraws all twelve key rows, any other value only
        // that row.
        for (int r = 1; r <= 12; ++r) {
            if (a.reihe == 0 || a.reihe == r)
                schluesselZeigen(r);
        }
        break;
    case Aenderung::Reihennummern:
        for (int n = 1; n <= 12; ++n)
            VReihe(n)->setForeColor(spiel.Reihen(n).Hervorgehoben ? Hellgelb : Braun);
        break;
    case Aenderung::Loesung:
        for (int k = 1; k <= 5; ++k) {
            const int code = spiel.Loesung(k);
            // The colours are set even while the solution is hidden; only the fill style decides
            // whether they show.
            Loesungsreihe(k)->setFillStyle(spiel.LoesungSichtbar ? Figur::Voll : Figur::Durchsichtig);
            Loesungsreihe(k)->setFillColor(pegfarbe(code));
            Loesungsreihe(k)->setFarbmarke(umgebung.farbsymbole && code != 0 ? QString::number(code) : QString());
        }
        break;
    case Aenderung::Zaehler:
        // leiste 0 redraws all 60 dots; otherwise only dot a.punkt on bar a.leiste, e.g. leiste 2,
        // punkt 7 repaints Zaehler2(7) alone.
        for (int i = 1; i <= 30; ++i) {
            for (int leiste : {1, 2}) {
                if (a.leiste == 0 || (a.leiste == leiste && a.punkt == i))
                    zaehlerZeigen(leiste, i);
            }
        }
        break;
    case Aenderung::Gutschrift:
        // Past 30 the bar stays as it is; screen readers still hear the new total.
        flaeche().inhaltGeaendert();
        break;
    case Aenderung::Auswertungsbefehle:
        // The strip, the toolbar button and the menu item all follow the single flag AuswertungAn.
        GrAuswertButton->setEnabled(spiel.AuswertungAn);
        AuswertungsButton->setEnabled(spiel.AuswertungAn);
        MenueFunktionenAuswertungZeile->setEnabled(spiel.AuswertungAn);
        break;
    case Aenderung::BrettAktivieren:
        SetFocus();
        break;
    case Aenderung::FrageZeigen:
        FrageForm->Show();
        break;
    case Aenderung::PickerFenster:
        // Only get() is called here; the picker is not shown.
        PositionsFarbenfensterForm.get();
        break;
    case Aenderung::Uebertragen:
    // These kinds change nothing drawn on the board, but they still reach AenderungAnsagen below.
    case Aenderung::Uebertragsbefehle:
    case Aenderung::PickerFreigabe:
    case Aenderung::Spaltenwahl:
    case Aenderung::NeuesSpiel:
        break;
    }
    AenderungAnsagen(spiel, a);
}

void Farbfuchs::rateplatzZeigen(int reihe, int spalte)
{
    const int code = spiel.Reihen(reihe).Farben(spalte);
    Figur &peg = *Testreihe(reihe)(spalte);
    peg.setFillColor(pegfarbe(code));
    // The code number is written on the peg only when farbsymbole is on and the peg is not empty.
    peg.setFarbmarke(umgebung.farbsymbole && code != 0 ? QString::number(code) : QString());
}

void Farbfuchs::schluesselZeigen(int reihe)
{
    const Reihe &r = spiel.Reihen(reihe);
    // Key pegs fill from the left: Rot red, then Weiss white, the rest black, e.g. Rot 2 and Weiss
    // 1 give red, red, white, black, black.
    for (int i = 1; i <= 5; ++i)
        CircleInfo(reihe)(i)->setFillColor(i <= r.Rot ? Rot : (i <= r.Rot + r.Weiss ? Weiss : Schwarz));
}

void Farbfuchs::zaehlerZeigen(int leiste, int punkt)
{
    // Bar 1 is Zaehler1 and any other value is bar 2; the drawn dots and the game's state are
    // taken from the same bar.
    Feld<Figur *, 1, 30> &punkte = leiste == 1 ? Zaehler1 : Zaehler2;
    const Feld<Punkt, 1, 30> &stand = leiste == 1 ? spiel.Zaehler1 : spiel.Zaehler2;
    punkte(punkt)->setFillColor(punktfarbe(stand(punkt)));
}

} // namespace farbfuchs
