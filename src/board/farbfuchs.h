#pragma once

#include "elemente.h"
#include "fenster.h"
#include "formular.h"
#include "geheimcode.h"
#include "knopf.h"
#include "pickerzustand.h"
#include "umgebung.h"
#include "wertung.h"

#include <QAction>
#include <QTimer>

#include <cstdint>

namespace farbfuchs {

class PositionsFarbenfenster;
class Frage;
struct FrageZustand;
class Hilfe;
class Info;

// The board: the main window with the solution row, twelve rows of guess and key pegs, the
// two tally bars, the toolbar and the menus. It holds the secret, the score of the last row,
// the evaluation flags and the tallies, and runs the game's flow.
class Farbfuchs final : public Formular
{
    Q_OBJECT

public:
    explicit Farbfuchs(Umgebung &umgebung);
    ~Farbfuchs() override;

    // Start-up: runs Load, then shows the board.
    void Starten();
    void Load() override;

    // Whether End has been called: the program is over, its windows closed.
    bool beendet() const { return m_beendet; }

    // ---- Commands --------------------------------------------------------------------------
    void Beenden();
    void PositionsfensterOeffnen();
    void AuswertungStarten();
    void ZeileAuswerten();
    void AuswertungAnzeigen();
    void ResetZeileClick();
    void ZeileLoeschen();
    void SpaltenZuruecksetzen();
    void NeuesSpielClick();
    void NeuesSpielAnfordern();
    void NeueRunde();
    void VersucheEintragen();
    void HilfeOeffnen();
    void InfoOeffnen();
    void TestButtonClick();
    void Timer1_Timer(int index);
    void Timer2_Timer();

    // ---- The other windows and their state -------------------------------------------------
    PickerZustand picker;
    Fenster<PositionsFarbenfenster> PositionsFarbenfensterForm;
    std::unique_ptr<FrageZustand> frage;
    Fenster<Frage> FrageForm;
    Fenster<Hilfe> HilfeForm;
    Fenster<Info> InfoForm;

    // ---- State of the board ----------------------------------------------------------------
    Geheimcode geheim;
    Wertung wertung;
    Flag AuswertungGesetzt = Falsch;
    Flag SpielGewonnen = Falsch;
    Flag NaechsterBlau = Falsch;
    // Wider than the 16 bits a tally needs at first, so that no series can make them wrap.
    std::int64_t VersucheBlau = 0;
    std::int64_t VersucheRot = 0;
    std::int16_t Spieler = 0;
    std::int16_t Loeschfarbe = 0;

    // ---- Controls --------------------------------------------------------------------------
    QAction *MenueDateiBeenden = nullptr;
    QAction *MenueFunktionenPositionsauswahlfenster = nullptr;
    QAction *MenueFunktionenAuswertungZeile = nullptr;
    QAction *MenueFunktionenResetZeile = nullptr;
    QAction *MenueFunktionenNeuesSpiel = nullptr;
    QAction *MenueHilfeInfo = nullptr;
    QAction *MenueHilfeSpielregeln = nullptr;

    Figur *MenueleisteBlank = nullptr;
    Linie *LinieWeiss = nullptr;
    Linie *LinieSchwarz = nullptr;
    Knopf *BeendenButton = nullptr;
    Knopf *AuswertungsButton = nullptr;
    Knopf *NeuesSpiel = nullptr;
    Knopf *ResetZeile = nullptr;
    Knopf *InfoButton = nullptr;
    Knopf *HilfeButton = nullptr;
    Knopf *PositionsButton = nullptr;

    Beschriftung *Uhrzeit = nullptr;
    Beschriftung *KorvenLabel = nullptr;
    Beschriftung *KorvenLabelFarbProf = nullptr;
    Beschriftung *QLOGIKbau = nullptr;
    Bildfeld *PictureFarb1 = nullptr;
    Knopf *TestButton = nullptr;

    Feld<Figur *, 1, 5> Loesungsreihe;
    Figur *Rahmen12_0 = nullptr;
    Feld<Linie *, 1, 2> Line2;
    Linie *Line1 = nullptr;

    // Row n's frame (Rahmen1(0), Rahmen2(1) ... Rahmen12(1)), key pegs CircleInfo n(1 to 5),
    // guess pegs Testreihe n(1 to 5) and number VReihe(n).
    Feld<Figur *, 1, 12> Rahmen;
    Feld<Feld<Figur *, 1, 5>, 1, 12> CircleInfo;
    Feld<Feld<Figur *, 1, 5>, 1, 12> Testreihe;
    Feld<Beschriftung *, 1, 12> VReihe;
    Feld<Beschriftung *, 1, 5> HReihe;

    Knopf *GrAuswertButton = nullptr;

    Feld<Figur *, 1, 30> Zaehler1;
    Feld<Figur *, 1, 30> Zaehler2;
    Feld<Beschriftung *, 0, 29> ZaehlerZahl;

    Feld<QTimer *, 1, 1> Timer1;
    QTimer *Timer2 = nullptr;

    Umgebung &umgebung;

private:
    bool m_beendet = false;

    void menuesAnlegen();
    void werkzeugleisteAnlegen();
    void kopfAnlegen();
    void brettAnlegen();
    void zaehlerAnlegen();
    void tabfolgeSetzen();
    void LoesungZeigen();
    void MeldungZeigen(const QString &prompt, int stil);
    void AuswertungsbefehleSchalten(bool an);
};

} // namespace farbfuchs
