#pragma once

#include "formular.h"
#include "knopf.h"

#include <QPushButton>

namespace farbfuchs {

// The about window: product and maker pictures and an "ok" button that has the focus.
class Info final : public Formular
{
    Q_OBJECT

public:
    explicit Info(QWidget *besitzer);

    QPushButton *ButtonOK = nullptr;
    Bildfeld *Picture1 = nullptr;
    Bildfeld *Picture2 = nullptr;
    Bildfeld *Picture3 = nullptr;
};

} // namespace farbfuchs
