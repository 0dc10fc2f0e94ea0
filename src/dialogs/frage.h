#pragma once

#include "feld.h"
#include "formular.h"
#include "knopf.h"
#include "typen.h"

namespace farbfuchs {

// The answer to the player-count question; it outlives the window.
struct FrageZustand
{
    // One player (-1) or two (0, also while the question was never answered).
    Flag EinSpieler = Falsch;
};

// Asks whether one player plays alone or two take turns. It never holds up the game.
class Frage final : public Formular
{
    Q_OBJECT

public:
    Frage(QWidget *besitzer, FrageZustand &zustand);

    void AlleineClick(int index);
    void ZuweitClick(int index);

    Bildfeld *Picture1 = nullptr;
    Feld<Knopf *, 0, 0> Alleine;
    Feld<Knopf *, 0, 0> Zuweit;

private:
    FrageZustand &z;
};

} // namespace farbfuchs
