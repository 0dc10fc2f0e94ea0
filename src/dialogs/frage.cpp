/*
 * Builds the start-up question of whether one player plays or two do, and records the answer in
 * the FrageZustand the caller passes. The constructor lays out a picture that carries the question
 * and two buttons. Each button's click writes EinSpieler into that shared state (Wahr for alone,
 * Falsch for two) and hides the window. The caller therefore reads the answer from the state, not
 * from the window.
 */
#include "frage.h"

#include "bilder.h"
#include "farben.h"
#include "schriften.h"
#include "zugang.h"

namespace farbfuchs {

using namespace farben;

// Used here only as the picture's accessible description.
const QString Fragetext =
    QStringLiteral("Teilen Sie FARBFUCHS Professional bitte mit, ob Sie zu zweit oder alleine zu spielen wünschen!");

namespace {
// The question itself is part of the picture; a screen reader reads it from the description.
void benennen(Frage &f)
{
    Benennen(*f.Picture1, QStringLiteral("Frage"), Fragetext);
    Benennen(*f.Alleine(0), QStringLiteral("alleine"));
    Benennen(*f.Zuweit(0), QStringLiteral("zu zweit"));
}
} // namespace

// Only a reference to zustand is kept, so the state must outlive the window.
Frage::Frage(QWidget *besitzer, FrageZustand &zustand)
    : Formular(besitzer, {QStringLiteral("Frage zu Farbfuchs "), {4635, 4275}, {3825, 1830}, false}), z(zustand)
{
    setObjectName(QStringLiteral("Frage"));
    Flaeche &f = flaeche();
    f.setHintergrund(Fenstergrau);
    // 60 twips larger than the client area: its right and bottom edges are cut off.
    Picture1 = new Bildfeld(&f, QRect(0, 0, 4695, 4335), Bild(QStringLiteral("Fragetafel")), Bildfeld::Versenkt);
    Picture1->setObjectName(QStringLiteral("Picture1"));

    const QFont schrift = Schrift(Schriftart::Arial, 9.75, true);
    // Alleine lies on the picture and Zuweit on the surface; because the picture starts at 0,0,
    // both rectangles are measured from the same corner.
    Alleine(0) = new Knopf(Picture1, QRect(500, 3120, 1335, 735), Pfirsich, QStringLiteral("alleine"));
    Alleine(0)->setObjectName(QStringLiteral("Alleine"));
    Alleine(0)->setFont(schrift);
    Alleine(0)->setToolTip(QStringLiteral("Es spielt ein Spieler ?"));
    connect(Alleine(0), &QAbstractButton::clicked, this, [this] { AlleineClick(0); });

    Zuweit(0) = new Knopf(&f, QRect(2760, 3120, 1335, 735), Pfirsich, QStringLiteral("zu zweit"));
    Zuweit(0)->setObjectName(QStringLiteral("Zuweit"));
    Zuweit(0)->setFont(schrift);
    Zuweit(0)->setToolTip(QStringLiteral("Es spelen 2 Spieler ?"));
    connect(Zuweit(0), &QAbstractButton::clicked, this, [this] { ZuweitClick(0); });

    // Tab goes from the picture to "alleine" and then to "zu zweit".
    setTabOrder(Picture1, Alleine(0));
    setTabOrder(Alleine(0), Zuweit(0));
    benennen(*this);
    anordnen();
}

void Frage::AlleineClick(int)
{
    // The index is not read, because each button array holds only index 0.
    z.EinSpieler = Wahr;
    setVisible(false);
}

void Frage::ZuweitClick(int)
{
    z.EinSpieler = Falsch;
    setVisible(false);
}

} // namespace farbfuchs
