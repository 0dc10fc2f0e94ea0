// The game's flow on the board: evaluating a row, winning and losing, new games and series,
// the players' tallies, and clearing the active row.
#include "farbfuchs.h"

#include "brettfarben.h"
#include "frage.h"
#include "positionsfarbenfenster.h"
#include "zugaenglichkeit.h"

namespace farbfuchs {

using namespace brettfarben;

namespace {
const QString Titel = QStringLiteral("Farbfuchs Information");
// The game's messages break their lines with a line feed followed by a carriage return.
const QString Umbruch = QStringLiteral("\n\r");
} // namespace

void Farbfuchs::MeldungZeigen(const QString &prompt, int stil)
{
    umgebung.dialoge.MsgBox(prompt, stil, Titel);
}

void Farbfuchs::AuswertungsbefehleSchalten(bool an)
{
    GrAuswertButton->setEnabled(an);
    AuswertungsButton->setEnabled(an);
    MenueFunktionenAuswertungZeile->setEnabled(an);
}

void Farbfuchs::AuswertungStarten()
{
    if (picker.FensterDicht == Wahr) {
        MeldungZeigen(QStringLiteral("Öffnen Sie das Positionsauswahlenfenster.") + Umbruch
                          + QStringLiteral("Nur dann kann eine Auswertung erfolgen !"),
                      MsgStil::OK + MsgStil::Stopp);
        return;
    }
    ZeileAuswerten();
    // A lost game answered No has ended the program; nothing of this handler runs after that.
    if (m_beendet)
        return;
    const int reihe = picker.ZahlaktiveReihe;
    if (wertung.RotePunkte != 5)
        VReihe(reihe)->setForeColor(Hellgelb);
    if (reihe == 1) {
        for (int n = 1; n <= 12; ++n)
            VReihe(n)->setForeColor(Braun);
        VReihe(1)->setForeColor(Hellgelb);
    } else {
        VReihe(reihe - 1)->setForeColor(Braun);
    }
}

void Farbfuchs::ZeileAuswerten()
{
    if (picker.ZahlaktiveReihe == 13)
        return;
    if (picker.AlleGesetzt == Falsch) {
        MeldungZeigen(QStringLiteral("Sie haben noch nicht alle Spalten (1-5) gesetzt!") + Umbruch
                          + QStringLiteral("Holen Sie das bitte nach, damit die Auswertung") + Umbruch
                          + QStringLiteral("erfolgen kann!"),
                      MsgStil::OK + MsgStil::Stopp);
        return;
    }
    PositionsFarbenfenster &fenster = *PositionsFarbenfensterForm;
    fenster.MenueUebertrag->setEnabled(true);
    fenster.ButtonUebertrag->setEnabled(true);
    ++picker.ZahlaktiveReihe;
    SpaltenZuruecksetzen();
    wertung.TrefferZaehlen(picker.vorschlag, geheim);
    AuswertungAnzeigen();

    if (picker.ZahlaktiveReihe > 12 && wertung.RotePunkte < 5) {
        LoesungZeigen();
        const int antwort = umgebung.dialoge.MsgBox(QStringLiteral("Die Farbkombination wurde NICHT gefunden!") + Umbruch
                                                        + QStringLiteral("Wünschen Sie ein neues Spiel?"),
                                                    MsgStil::JaNein + MsgStil::Frage + MsgStil::Systemmodal, Titel);
        if (antwort == MsgAntwort::Ja) {
            VersucheEintragen();
            PositionsFarbenfensterForm->ButtonUebertrag->setEnabled(false);
            PositionsFarbenfensterForm->MenueUebertrag->setEnabled(false);
            NeueRunde();
            return;
        }
        Beenden();
        return;
    }
    if (wertung.RotePunkte == 5) {
        PositionsFarbenfensterForm->ButtonUebertrag->setEnabled(false);
        PositionsFarbenfensterForm->MenueUebertrag->setEnabled(false);
        AuswertungsbefehleSchalten(false);
        LoesungZeigen();
        MeldungZeigen(QStringLiteral("          GLÜCKWUNSCH!!!") + Umbruch
                          + QStringLiteral("Sie haben die Farbkombination geknackt!"),
                      MsgStil::OK + MsgStil::Information);
        VersucheEintragen();
        SpielGewonnen = Wahr;
        PositionsFarbenfensterForm->setEnabled(false);
    }
    AuswertungGesetzt = Wahr;
}

void Farbfuchs::AuswertungAnzeigen()
{
    const int reihe = picker.ZahlaktiveReihe;
    if (reihe < 2 || reihe > 13)
        return;
    const int n = reihe - 1;
    for (int i = 1; i <= wertung.RotePunkte; ++i)
        CircleInfo(n)(i)->setFillColor(Rot);
    for (int i = 1; i <= wertung.WeissePunkte; ++i)
        CircleInfo(n)(wertung.RotePunkte + i)->setFillColor(Weiss);
    WertungAnsagen(*this, n);
}

void Farbfuchs::LoesungZeigen()
{
    for (int k = 1; k <= 5; ++k) {
        Loesungsreihe(k)->setFillStyle(Figur::Voll);
        Loesungsreihe(k)->setFillColor(geheim.Loesungsfarbe(k + 1));
    }
    LoesungAnsagen(*this);
}

void Farbfuchs::SpaltenZuruecksetzen()
{
    picker.AlleGesetzt = Falsch;
    for (int k = 1; k <= 5; ++k)
        picker.S(k) = Falsch;
}

void Farbfuchs::ZeileLoeschen()
{
    SpaltenZuruecksetzen();
    Loeschfarbe = 0;
    const int reihe = picker.ZahlaktiveReihe;
    if (reihe >= 1 && reihe <= 12) {
        for (int i = 1; i <= 5; ++i)
            Testreihe(reihe)(i)->setFillColor(Loeschfarbe);
    }
}

void Farbfuchs::ResetZeileClick()
{
    ZeileLoeschen();
    ZeileGeleertAnsagen(picker.ZahlaktiveReihe);
    PositionsFarbenfensterForm->ButtonUebertrag->setEnabled(true);
    PositionsFarbenfensterForm->MenueUebertrag->setEnabled(true);
}

void Farbfuchs::NeuesSpielClick()
{
    PositionsFarbenfensterForm->setEnabled(true);
    NeuesSpielAnfordern();
}

void Farbfuchs::NeuesSpielAnfordern()
{
    if (SpielGewonnen == Wahr) {
        SpielGewonnen = Falsch;
        NeueRunde();
        return;
    }
    const int antwort = umgebung.dialoge.MsgBox(QStringLiteral("ALLE Werte werden zurückgesetzt!") + Umbruch
                                                    + QStringLiteral("Wollen Sie wirklich das laufende Spiel beenden?"),
                                                MsgStil::JaNein + MsgStil::Frage + MsgStil::Systemmodal, Titel);
    if (antwort != MsgAntwort::Ja)
        return;
    PositionsFarbenfensterForm->ButtonUebertrag->setEnabled(false);
    PositionsFarbenfensterForm->MenueUebertrag->setEnabled(false);
    VersucheBlau = 0;
    VersucheRot = 0;
    for (int i = 1; i <= 30; ++i) {
        Zaehler1(i)->setFillColor(0);
        Zaehler2(i)->setFillColor(0);
    }
    NaechsterBlau = Wahr;
    FrageForm->Show();
    NeueRunde();
}

void Farbfuchs::NeueRunde()
{
    for (int n = 1; n <= 12; ++n)
        VReihe(n)->setForeColor(Braun);
    VReihe(1)->setForeColor(Hellgelb);
    geheim.ZaehlerLoeschen();
    AuswertungsbefehleSchalten(true);
    SpaltenZuruecksetzen();
    Loeschfarbe = 0;
    for (int r = 1; r <= 12; ++r) {
        for (int k = 1; k <= 5; ++k)
            Testreihe(r)(k)->setFillColor(Loeschfarbe);
    }
    for (int k = 1; k <= 5; ++k)
        Loesungsreihe(k)->setFillStyle(Figur::Durchsichtig);
    for (int r = 1; r <= 12; ++r) {
        for (int k = 1; k <= 5; ++k)
            CircleInfo(r)(k)->setFillColor(0);
    }
    picker.ZahlaktiveReihe = 1;
    geheim.NeuerFarbcode(umgebung.zufall);
    NeuesSpielAnsagen();
}

void Farbfuchs::VersucheEintragen()
{
    if (frage->EinSpieler == Wahr) {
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
    Feld<Figur *, 1, 30> &leiste = Spieler == 1 ? Zaehler1 : Zaehler2;
    summe += versuche;
    VersucheAnsagen(Spieler == 1, versuche, summe);
    // Past 30 the bar stays as it is; screen readers still hear the new total.
    flaeche().inhaltGeaendert();
    if (summe <= 30) {
        leiste(static_cast<int>(summe))->setFillColor(Spieler == 1 ? Blau : Rot);
        return;
    }
    leiste(30)->setFillColor(Gelb);
    MeldungZeigen(QString(Spieler == 1 ? QStringLiteral("-  Spieler BLAU  -") : QStringLiteral("-  Spieler ROT  -"))
                      + Umbruch + QStringLiteral("Ihr aktueller Spielstand beträgt") + Umbruch + QStringLiteral("nun ")
                      + QStr(summe) + QStringLiteral("  Versuche !"),
                  MsgStil::OK + MsgStil::Information);
}

} // namespace farbfuchs
