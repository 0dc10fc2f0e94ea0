#pragma once

#include "elemente.h"
#include "formular.h"
#include "knopf.h"

#include <QTextEdit>

namespace farbfuchs {

// The rules as a centred, read-only text: 19 lines, each ended by CR LF.
extern const QString Hilfetext;

// The help window: shows the rules; "ok" puts it away as it was left.
class Hilfe final : public Formular
{
    Q_OBJECT

public:
    explicit Hilfe(QWidget *besitzer);

    Bildfeld *Picture2 = nullptr;
    Bildfeld *Picture1 = nullptr;
    Knopf *OKButton = nullptr;
    QTextEdit *Text1 = nullptr;
    Beschriftung *Label2 = nullptr;
    Beschriftung *Label1 = nullptr;
};

} // namespace farbfuchs
