#pragma once

#include "elemente.h"
#include "fenster.h"
#include "formular.h"
#include "knopf.h"
#include "spiel.h"
#include "umgebung.h"

#include <QAction>
#include <QTimer>

#include <cstdint>

namespace farbfuchs {

class PositionsFarbenfenster;
class Frage;
class Hilfe;
class Info;
class Spielfeld;

// The board: the main window with the solution row, twelve rows of guess and key pegs, the
// two tally bars, the toolbar and the menus. It shows the game as the game's state has it,
// passes the player's commands to the game, and brings up the other windows.
// How to play, said once at start-up.
extern const QString Orientierung;

class Farbfuchs final : public Formular
{
    Q_OBJECT

public:
    explicit Farbfuchs(Umgebung &umgebung);
    ~Farbfuchs() override;

    // The game's boxes and its end go to the program's.
    class Brettumgebung final : public Spielumgebung
    {
    public:
        explicit Brettumgebung(Farbfuchs &brett) : m_brett(brett) {}
        int MsgBox(const std::string &prompt, int stil, const std::string &titel) override;
        void End() override { m_brett.Beenden(); }

    private:
        Farbfuchs &m_brett;
    };
    Umgebung &umgebung;
    Brettumgebung brettumgebung{*this};
    // The game: everything the windows show.
    Spiel spiel;

    // Start-up: runs Load, then shows the board.
    void Starten();
    void Load() override;

    // Whether End has been called: the program is over, its windows closed.
    bool beendet() const { return m_beendet; }

    // ---- Commands --------------------------------------------------------------------------
    void Beenden();
    void PositionsfensterOeffnen();
    void AuswertungStarten();
    void ResetZeileClick();
    void NeuesSpielClick();
    void HilfeOeffnen();
    void InfoOeffnen();
    void TestButtonClick();
    void Timer1_Timer(int index);
    void Timer2_Timer();

    // ---- The other windows -----------------------------------------------------------------
    Fenster<PositionsFarbenfenster> PositionsFarbenfensterForm;
    Fenster<Frage> FrageForm;
    Fenster<Hilfe> HilfeForm;
    Fenster<Info> InfoForm;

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

    // The rows as one item for the keyboard, last in the tab order.
    Spielfeld *spielfeld = nullptr;

    Feld<QTimer *, 1, 1> Timer1;
    QTimer *Timer2 = nullptr;

private:
    bool m_beendet = false;
    int m_hoerer = 0;

    void menuesAnlegen();
    void werkzeugleisteAnlegen();
    void kopfAnlegen();
    void brettAnlegen();
    void zaehlerAnlegen();
    void tabfolgeSetzen();
    // Shows what the game changed.
    void zeigen(const Aenderung &aenderung);
    void rateplatzZeigen(int reihe, int spalte);
    void schluesselZeigen(int reihe);
    void zaehlerZeigen(int leiste, int punkt);
};

} // namespace farbfuchs
