/*
 * Drives one game on the board the way a player does: it chooses a column, clicks colour buttons
 * and presses evaluate. It feeds the game scripted dialogs and queued secrets.
 */
#include "spieltisch.h"

#include "bilder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace farbfuchs::test {

Spieltisch::Spieltisch(const char *geheimnis, bool farbsymbole)
{
    // The secret must be queued before Starten, because starting draws the first secret from
    // zufall.
    naechstesGeheimnis(geheimnis);
    // The fixed clock text is what the board's clock shows after a tick.
    m_umgebung = std::make_unique<Umgebung>(Umgebung{dialoge, zufall, [] { return QStringLiteral("12:34:56"); }});
    m_umgebung->farbsymbole = farbsymbole;
    m_brett = std::make_unique<Farbfuchs>(*m_umgebung);
    m_brett->Starten();
    // As the program: its icon is set once the start-up windows have theirs.
    QApplication::setWindowIcon(Programmsymbol());
}

void Spieltisch::setzen(int spalte, int code)
{
    // Columns are 1-based here, but Spalte counts from 0.
    picker().Spalte(spalte - 1)->setChecked(true);
    picker().Farbknopf(code)->click();
}

void Spieltisch::zeileSetzen(const char *ziffern)
{
    // Each character is turned into its digit value. The text must hold at least five digits.
    for (int k = 1; k <= 5; ++k)
        setzen(k, ziffern[k - 1] - '0');
}

void Spieltisch::auswerten()
{
    m_brett->GrAuswertButton->click();
}

void Spieltisch::raten(const char *ziffern)
{
    zeileSetzen(ziffern);
    auswerten();
}

void Spieltisch::aufraeumen()
{
    // Runs pending deleteLater deletions without an event loop, so a closed window is really gone
    // before the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace farbfuchs::test
