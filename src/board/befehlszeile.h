#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace farbfuchs {

// What the command line chose for this run. Nothing of it is stored.
struct Startoptionen
{
    bool farbsymbole = false;
};

// The command line read before any window system is touched: either the run goes on with its
// options, or the program ends here with a text for standard output or standard error and its
// exit status (0 after --help and --version, 1 without a graphical session, 2 for a wrong
// option).
struct Befehlszeilenergebnis
{
    Startoptionen optionen;
    std::optional<int> ende;
    QString ausgabe;
    QString fehler;
};

// Reads the arguments (the program's name first). Qt's own options, such as -platform and
// -display, are left to QApplication. The environment tells whether a graphical session is
// there to open windows in.
Befehlszeilenergebnis BefehlszeileLesen(const QStringList &argumente, const QProcessEnvironment &umgebung);

// For main(), before QApplication is made: reads argv and the process environment, prints what
// there is to print, and returns the exit status when the program must end at once.
std::optional<int> BefehlszeileAuswerten(int argc, char *argv[], Startoptionen &optionen);

// The line for standard error when no window system answers at the display the environment
// names (DISPLAY, WAYLAND_DISPLAY), or Qt cannot load a platform for it.
QString SitzungUnerreichbarText(const QProcessEnvironment &umgebung);

// Around the making of QApplication, which connects to the window system: Qt's own messages
// meanwhile (about loading its platform and connecting, English, for developers) are kept
// back, and where no platform
// starts, Qt's fatal error becomes SitzungUnerreichbarText and the exit status 1 instead of an
// abort with a core dump. Freigeben gives Qt's messages their usual way again.
void PlattformmeldungenAbfangen();
void PlattformmeldungenFreigeben();

} // namespace farbfuchs
