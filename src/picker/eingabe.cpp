// Guess entry: setting a colour in the active row and transferring the colours last set.
#include "farbfuchs.h"
#include "farbtabelle.h"
#include "positionsfarbenfenster.h"
#include "zugaenglichkeit.h"

namespace farbfuchs {

// SpalteErmitteln runs first, because the column it fixes decides which digit and which peg
// change. After it, code 1 to 8 picks Farbtabelle[code-1]; for example, code 3 stores colour value
// and digit "3" in the active column. The guess is then recounted, the peg painted and the change
// announced.
void PositionsFarbenfenster::FarbeSetzen(int code)
{
    m_brett.SetFocus();
    SpalteErmitteln();
    z.color = Farbtabelle[std::size_t(code - 1)].wert;
    z.SpaltenZiffer(z.AktiveSpalte) = std::string(Farbtabelle[std::size_t(code - 1)].code);
    z.vorschlag.VorschlagZaehlen(z.SpaltenZiffer);
    FarbeMalen();
    FarbeGesetztAnsagen(m_brett, z.ZahlaktiveReihe, z.AktiveSpalte);
}

// After a score has been set, the first call clears AuswertungGesetzt. During a transfer it also
// marks all five columns as set. AlleGesetzt becomes Wahr only once S1 to S5 are all Wahr, and it
// is never reset here.
void PositionsFarbenfenster::SpalteErmitteln()
{
    if (m_brett.AuswertungGesetzt == Wahr) {
        m_brett.AuswertungGesetzt = Falsch;
        if (z.UebertragLaeuft == Wahr) {
            for (int k = 1; k <= 5; ++k)
                z.S(k) = Wahr;
        }
    }
    // During a transfer, LetzteZeileUebertragen fixes AktiveSpalte itself, so the radio buttons
    // are not read.
    if (z.UebertragLaeuft != Wahr) {
        for (int k = 0; k <= 4; ++k) {
            if (Spalte(k)->isChecked()) {
                z.AktiveSpalte = static_cast<std::int16_t>(k + 1);
                z.S(k + 1) = Wahr;
            }
        }
    }
    if (z.S1 == Wahr && z.S2 == Wahr && z.S3 == Wahr && z.S4 == Wahr && z.S5 == Wahr)
        z.AlleGesetzt = Wahr;
}

void PositionsFarbenfenster::FarbeMalen()
{
    const int reihe = z.ZahlaktiveReihe;
    // Rows outside 1 to 12 are not painted.
    if (reihe >= 1 && reihe <= 12)
        m_brett.Testreihe(reihe)(z.AktiveSpalte)->setFillColor(z.color);
}

void PositionsFarbenfenster::Uebertrag()
{
    z.AlleGesetzt = Wahr;
    ButtonUebertrag->setEnabled(false);
    MenueUebertrag->setEnabled(false);
    LetzteZeileUebertragen();
    ZeileUebertragenAnsagen(m_brett, z.ZahlaktiveReihe);
}

void PositionsFarbenfenster::LetzteZeileUebertragen()
{
    z.UebertragLaeuft = Wahr;
    // For each column, the stored digit is matched against the eight codes. An empty or unknown
    // digit matches none, and that column stays unpainted.
    for (int i = 1; i <= 5; ++i) {
        z.AktiveSpalte = static_cast<std::int16_t>(i);
        for (int code = 1; code <= 8; ++code) {
            if (z.SpaltenZiffer(i) == Farbtabelle[std::size_t(code - 1)].code)
                FarbeUebertragen(code);
        }
    }
    // Reset so that the next FarbeSetzen reads the radio buttons again.
    z.UebertragLaeuft = Falsch;
}

// Unlike FarbeSetzen, this writes no digit, since it is already in SpaltenZiffer. It also
// announces nothing; Uebertrag announces the whole row once.
void PositionsFarbenfenster::FarbeUebertragen(int code)
{
    m_brett.SetFocus();
    SpalteErmitteln();
    z.color = Farbtabelle[std::size_t(code - 1)].wert;
    z.vorschlag.VorschlagZaehlen(z.SpaltenZiffer);
    FarbeMalen();
}

} // namespace farbfuchs
