// Start-up, opening the picker again, the two timers and the exit commands.
#include "farbfuchs.h"

#include "enthuellung.h"
#include "frage.h"
#include "hilfe.h"
#include "info.h"
#include "positionsfarbenfenster.h"

namespace farbfuchs {

void Farbfuchs::Starten()
{
    // The board comes onto the screen first and the windows it owns after it, in front of it
    // also where the window manager puts each newly mapped window on top whatever the program
    // asks (weston's XWayland). Nothing is painted before Load has returned.
    Show();
    Load();
}

void Farbfuchs::Load()
{
    NaechsterBlau = Wahr;
    PositionsFarbenfensterForm->Show();
    PositionsButton->setEnabled(false);
    MenueFunktionenPositionsauswahlfenster->setEnabled(false);
    VReihe(1)->setForeColor(0x80FFFF);
    FrageForm->Show();
    geheim.NeuerFarbcode(umgebung.zufall);
}

void Farbfuchs::PositionsfensterOeffnen()
{
    PositionsFarbenfensterForm->Show();
    PositionsButton->setEnabled(false);
    MenueFunktionenPositionsauswahlfenster->setEnabled(false);
    picker.FensterDicht = Falsch;
    PositionsFarbenfensterForm->MenueUebertrag->setEnabled(false);
    PositionsFarbenfensterForm->ButtonUebertrag->setEnabled(false);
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
    if (!LoesungEnthuellen(umgebung.dialoge, geheim.Loesungstext))
        Beenden();
}

} // namespace farbfuchs
