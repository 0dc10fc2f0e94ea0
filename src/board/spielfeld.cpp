#include "spielfeld.h"

#include "farbfuchs.h"
#include "knopf.h"
#include "positionsfarbenfenster.h"
#include "zugaenglichkeit.h"
#include "zugang.h"

#include <QKeyEvent>
#include <QPainter>

namespace farbfuchs {

namespace {
// What a colour key or Enter says after a won game, while the picker stays disabled.
const QString Gewonnen = QStringLiteral("Spiel gewonnen. Neues Spiel im Menü Funktionen");
} // namespace

Spielfeld::Spielfeld(Farbfuchs &brett) : QWidget(&brett.flaeche()), m_brett(brett)
{
    setObjectName(QStringLiteral("Spielfeld"));
    // Reached by the keyboard only; a click goes to the board below, as if this were not there.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QRect rahmen;
    for (int n = 1; n <= 12; ++n)
        rahmen |= brett.Rahmen(n)->rechteck();
    // Room for the focus mark around a row's frame.
    setGeometry(rahmen.adjusted(-4, -4, 4, 4));
    setAccessibleName(QStringLiteral("Spielfeld"));
}

QString Spielfeld::Reihentext(int reihe) const
{
    const Spiel &s = m_brett.spiel;
    const Reihe &r = s.Reihen(reihe);
    QString text = QStringLiteral("Reihe %1").arg(reihe);
    if (r.Hervorgehoben)
        text += QStringLiteral(", aktiv");
    QStringList farben;
    bool leer = true;
    for (int k = 1; k <= 5; ++k) {
        farben << Farbname(r.Farben(k));
        leer = leer && r.Farben(k) == 0;
    }
    text += QStringLiteral(": ") + (leer ? QStringLiteral("leer") : farben.join(QStringLiteral(", ")));
    // A row is scored once the active row has moved past it.
    if (reihe < s.picker.ZahlaktiveReihe)
        text += QStringLiteral("; %1 rot, %2 weiß").arg(r.Rot).arg(r.Weiss);
    return text;
}

bool Spielfeld::farbwahlMoeglich() const
{
    Fenster<PositionsFarbenfenster> &picker = m_brett.PositionsFarbenfensterForm;
    return picker.existiert() && picker->isVisible() && picker->isEnabled();
}

void Spielfeld::keyPressEvent(QKeyEvent *event)
{
    Spiel &s = m_brett.spiel;
    const int taste = event->key();
    const bool ohne = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!ohne) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int aktiv = s.picker.ZahlaktiveReihe;
    const bool farbe = taste >= Qt::Key_1 && taste <= Qt::Key_8;
    if (farbe || taste == Qt::Key_Left || taste == Qt::Key_Right) {
        if (!farbwahlMoeglich()) {
            Ansagen(s.SpielGewonnen == Wahr ? Gewonnen : QStringLiteral("Das Positionsauswahlfenster ist geschlossen"));
        } else if (farbe) {
            // What the colour's button in the picker does, and then on to the next column.
            m_brett.PositionsFarbenfensterForm->FarbeSetzen(taste - Qt::Key_0);
            if (s.picker.Spaltenwahl < 5)
                s.SpalteWaehlen(s.picker.Spaltenwahl + 1);
            zeigen(s.picker.ZahlaktiveReihe);
        } else {
            const int spalte = std::clamp(s.picker.Spaltenwahl + (taste == Qt::Key_Left ? -1 : 1), 1, 5);
            s.SpalteWaehlen(spalte);
            if (aktiv >= 1 && aktiv <= 12)
                Ansagen(QStringLiteral("Spalte %1: %2").arg(spalte).arg(Farbname(s.Reihen(aktiv).Farben(spalte))));
        }
        return;
    }
    switch (taste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // What the evaluation strip does, while it takes clicks.
        if (m_brett.GrAuswertButton->isEnabled()) {
            m_brett.AuswertungStarten();
            if (m_brett.beendet())
                return;
            // A new row is entered from its first column on.
            if (s.picker.ZahlaktiveReihe != aktiv && farbwahlMoeglich())
                s.SpalteWaehlen(1);
            if (s.picker.ZahlaktiveReihe <= 12)
                zeigen(s.picker.ZahlaktiveReihe);
        } else {
            Ansagen(Gewonnen);
        }
        return;
    default:
        break;
    }
    // The review: Up and Down row by row, Home back to the active row, F1 to F12 straight to a row.
    int ziel = 0;
    if (taste == Qt::Key_Up || taste == Qt::Key_Down)
        ziel = std::clamp(m_reihe + (taste == Qt::Key_Up ? 1 : -1), 1, 12);
    else if (taste == Qt::Key_Home)
        ziel = std::clamp(aktiv, 1, 12);
    else if (taste >= Qt::Key_F1 && taste <= Qt::Key_F12)
        ziel = taste - Qt::Key_F1 + 1;
    if (!ziel) {
        QWidget::keyPressEvent(event);
        return;
    }
    zeigen(ziel);
    Ansagen(Reihentext(m_reihe));
}

void Spielfeld::zeigen(int reihe)
{
    if (reihe == m_reihe)
        return;
    update(reihenRechteck(m_reihe));
    m_reihe = reihe;
    update(reihenRechteck(m_reihe));
}

QRect Spielfeld::reihenRechteck(int reihe) const
{
    const QRect rahmen = m_brett.Rahmen(reihe)->rechteck();
    return QRect(rahmen.topLeft() - pos(), rahmen.size()).adjusted(-4, -4, 4, 4);
}

void Spielfeld::focusInEvent(QFocusEvent *event)
{
    // The review starts at the active row; the first thing heard is where it stands.
    const Spiel &s = m_brett.spiel;
    zeigen(std::clamp<int>(s.picker.ZahlaktiveReihe, 1, 12));
    setAccessibleName(QStringLiteral("Spielfeld, ") + Reihentext(m_reihe));
    QWidget::focusInEvent(event);
    update(reihenRechteck(m_reihe));
}

void Spielfeld::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update(reihenRechteck(m_reihe));
}

void Spielfeld::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    FokusmarkeZeichnen(p, reihenRechteck(m_reihe).adjusted(1, 1, -1, -1));
}

} // namespace farbfuchs
