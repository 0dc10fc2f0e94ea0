#pragma once

#include "elemente.h"
#include "feld.h"
#include "formular.h"
#include "knopf.h"
#include "pickerzustand.h"

#include <QAction>

#include <array>
#include <QGroupBox>
#include <QRadioButton>

namespace farbfuchs {

class Farbfuchs;

// The colour picker: the player chooses a column and then a colour, which is painted on the
// active row of the board at once. The window only shows the picker's state, which lives on
// in PickerZustand when the close box destroys the window.
class PositionsFarbenfenster final : public Formular
{
    Q_OBJECT

public:
    explicit PositionsFarbenfenster(Farbfuchs &brett);

    void Load() override;

    // ---- Commands --------------------------------------------------------------------------
    void Schliessen();
    void FarbeSetzen(int code);
    void Uebertrag();
    void SpalteErmitteln();
    void FarbeMalen();
    void LetzteZeileUebertragen();
    void FarbeUebertragen(int code);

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
    std::array<Knopf *, 8> m_farbknoepfe{};
    Farbfuchs &m_brett;
    PickerZustand &z;
};

} // namespace farbfuchs
