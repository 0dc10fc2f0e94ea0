#pragma once

#include "elemente.h"
#include "feld.h"
#include "formular.h"
#include "knopf.h"
#include "spiel.h"

#include <QAction>
#include <QGroupBox>
#include <QRadioButton>

#include <array>

namespace farbfuchs {

// The colour picker: the player chooses a column and then a colour, which the game sets in
// its active row at once. The window shows the picker's state and calls the game's
// procedures; the state lives on in the game when the close box destroys the window.
class PositionsFarbenfenster final : public Formular
{
    Q_OBJECT

public:
    // With farbsymbole, every colour button carries its code digit.
    PositionsFarbenfenster(QWidget *besitzer, Spiel &spiel, bool farbsymbole);
    ~PositionsFarbenfenster() override;

    void Load() override;

    // ---- Commands --------------------------------------------------------------------------
    void Schliessen();
    void FarbeSetzen(int code);
    void Uebertrag();

    // ---- Controls --------------------------------------------------------------------------
    Figur *Shape1 = nullptr;
    Linie *Line1 = nullptr;
    Linie *Line2 = nullptr;
    Knopf *ButtonSchliessen = nullptr;
    Knopf *ButtonUebertrag = nullptr;
    Bildfeld *PosiFarbBild = nullptr;
    QGroupBox *FrameSpalte = nullptr;
    Feld<QRadioButton *, 0, 4> Spalte;
    QGroupBox *FrameFarben = nullptr;
    Feld<Knopf *, 0, 0> ButtonRot;
    Knopf *ButtonBlau = nullptr;
    Knopf *ButtonBraun = nullptr;
    Knopf *ButtonGelb = nullptr;
    Knopf *ButtonWeiss = nullptr;
    Knopf *ButtonGrau = nullptr;
    Knopf *ButtonRosa = nullptr;
    Knopf *ButtonGruen = nullptr;
    QAction *MenueFensterSchließen = nullptr;
    QAction *MenueUebertrag = nullptr;

    // The colour button of code 1 to 8.
    Knopf *Farbknopf(int code) const;

private:
    // Shows what the game changed of the picker's controls.
    void zeigen(const Aenderung &aenderung);

    std::array<Knopf *, 8> m_farbknoepfe{};
    Spiel &m_spiel;
    int m_hoerer;
};

} // namespace farbfuchs
