#include "info.h"

#include "bilder.h"
#include "farben.h"
#include "schriften.h"
#include "zugang.h"

#include <QShortcut>

namespace farbfuchs {

using namespace farben;

namespace {
// The about text is part of the pictures; a screen reader reads it from the descriptions.
void benennen(Info &f)
{
    Benennen(*f.ButtonOK, QStringLiteral("OK"));
    Benennen(*f.Picture1, QStringLiteral("Über Farbfuchs"),
             QStringLiteral("KORVEN Farbfuchs Professional, Version 1.0, © 2000 Q-LOGIKbau, "
                            "www.q-logikbau.example, info@q-logikbau.example"));
    Benennen(*f.Picture2, QStringLiteral("Schachtelbild"));
    Benennen(*f.Picture3, QStringLiteral("Q-LOGIKbau"), QStringLiteral("entwickelt mit Sorgfalt, Handarbeit"));
}
} // namespace

Info::Info(QWidget *besitzer)
    : Formular(besitzer, {QStringLiteral("Über Farbfuchs Professional"), {5175, 6645}, {4725, 915}, false})
{
    setObjectName(QStringLiteral("Info"));
    Flaeche &f = flaeche();
    f.setHintergrund(Fenstergrau);

    ButtonOK = new QPushButton(QStringLiteral("ok"), &f);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(TwipsRechteck(1960, 4200, 1215, 495));
    ButtonOK->setFont(Schrift(Schriftart::MsSansSerif, 12));
    // Enter, like the space bar, presses the focused button.
    ButtonOK->setAutoDefault(true);
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QAbstractButton::clicked, this, [this] { setVisible(false); });

    // Later siblings lie in front: the small box picture over the empty left of the about text.
    Picture1 = new Bildfeld(&f, QRect(360, 360, 4455, 3615), Bild(QStringLiteral("Infotafel")), Bildfeld::Einfach, Knopfgrau);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture2 = new Bildfeld(&f, QRect(620, 1000, 975, 1275), Bild(QStringLiteral("SchachtelbildKlein")));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture3 = new Bildfeld(&f, QRect(180, 4920, 4815, 1335), Bild(QStringLiteral("Herstellerbanner")), Bildfeld::Einfach);
    Picture3->setObjectName(QStringLiteral("Picture3"));

    setTabOrder(ButtonOK, Picture1);
    setTabOrder(Picture1, Picture2);
    setTabOrder(Picture2, Picture3);
    ButtonOK->setFocus();
    // Escape puts the window away as "ok" does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, ButtonOK, &QAbstractButton::click);
    benennen(*this);
    anordnen();
}

} // namespace farbfuchs
