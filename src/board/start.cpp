// Start-up, opening the picker again, the two timers and the exit commands.
#include "farbfuchs.h"

#include "enthuellung.h"
#include "frage.h"
#include "hilfe.h"
#include "info.h"
#include "positionsfarbenfenster.h"
#include "zugang.h"

#include <QApplication>
#include <QWindow>

namespace farbfuchs {

const QString Orientierung = QStringLiteral(
    "Farbfuchs: Finden Sie den geheimen Code aus fünf Farben in zwölf Versuchen; zum Spielfeld mit Umschalt+Tab, "
    "dort setzen die Ziffern 1 bis 8 Farben, Eingabe wertet aus");

void Farbfuchs::Starten()
{
    // What the question asks, and what the game is and how to play it by keys: said with the
    // control that has the keyboard until the player starts.
    BeimFokusBegruessen(Fragetext + QLatin1Char(' ') + Orientierung);
    // The board comes onto the screen first and the windows it owns after it, each in front
    // of the one before, also where a window system puts each newly mapped window on top
    // whatever the program asks. Nothing is painted before Load has returned.
    Show();
    Load();
}

void Farbfuchs::Load()
{
    spiel.NaechsterBlau = Wahr;
    PositionsFarbenfensterForm->Show();
    PositionsButton->setEnabled(false);
    MenueFunktionenPositionsauswahlfenster->setEnabled(false);
    spiel.ReiheHervorheben(1);
    FrageForm->Show();
    spiel.NeuerFarbcode();
}

void Farbfuchs::PositionsfensterOeffnen()
{
    PositionsFarbenfensterForm->Show();
    PositionsButton->setEnabled(false);
    MenueFunktionenPositionsauswahlfenster->setEnabled(false);
    spiel.PickerGeoeffnet();
}

void Farbfuchs::Timer1_Timer(int)
{
    // Asking a destroyed picker whether it is visible creates it anew, hidden.
    if (!PositionsFarbenfensterForm->Visible()) {
        PositionsButton->setEnabled(true);
        MenueFunktionenPositionsauswahlfenster->setEnabled(true);
    }
}

void Farbfuchs::Timer2_Timer()
{
    Uhrzeit->setCaption(umgebung.Time());
}

void Farbfuchs::Beenden()
{
    m_beendet = true;
    umgebung.dialoge.End();
}

void Farbfuchs::HilfeOeffnen()
{
    HilfeForm->Show();
}

void Farbfuchs::InfoOeffnen()
{
    InfoForm->Show();
}

void Farbfuchs::TestButtonClick()
{
    if (!LoesungEnthuellen(umgebung.dialoge, spiel.geheim.Loesungstext))
        Beenden();
}

} // namespace farbfuchs
