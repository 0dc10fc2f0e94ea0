#pragma once

#include "dialoge.h"

namespace farbfuchs {

// The real boxes, with German buttons whatever the system's language.
class QtDialoge final : public Dialoge
{
public:
    int MsgBox(const QString &prompt, int stil, const QString &titel = {}) override;
    QString InputBox(const QString &prompt, Eingabe art = Eingabe::Offen) override;
    void End() override;

    // Prompts break lines with LF CR or CR LF; a box shows either as one line break.
    static QString Zeilen(QString prompt);
};

} // namespace farbfuchs
