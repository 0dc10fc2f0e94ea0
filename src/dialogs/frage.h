#pragma once

#include "feld.h"
#include "formular.h"
#include "knopf.h"
#include "spiel.h"

namespace farbfuchs {

// The question as its picture asks it, for those who cannot see it.
extern const QString Fragetext;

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
