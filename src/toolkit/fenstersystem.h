#pragma once

#include <QWidget>

namespace farbfuchs {

// What the window system must be told so that a window manager or a compositor treats the
// program's windows as the game expects: which window owns which, and where the layout can
// hold at all.

// Chooses the platform before the application object exists. The layout places windows at
// fixed screen positions, which only X allows: where an X display is reachable (also the
// XWayland of a Wayland desktop) the program uses it, unless the user chose a platform with
// QT_QPA_PLATFORM. Without one it runs natively on Wayland, with the owned windows as child
// top-levels of the main window, placed by the compositor.
void PlattformWaehlen();

// Marks a top-level window as owned by another (WM_TRANSIENT_FOR on X, the parent of an
// xdg-toplevel on Wayland): the window manager keeps it in front of its owner, minimises it
// with the owner and gives it no taskbar entry of its own. Call before the window is shown,
// once both have their native windows.
void BesitzerMelden(QWidget &fenster, QWidget &besitzer);

// Tells the window manager that the window cannot be resized or maximised: Qt gives a
// fixed-size window equal minimum and maximum sizes, yet offers the resize function in its
// Motif hints, and window managers that read those (fluxbox among them) maximise it.
// Call whenever Qt has written the window's hints anew: once it is made, after its flags
// changed.
void FesteGroesseMelden(QWidget &fenster);

// The program's main window: the visible top-level window that no other owns. Boxes are
// owned by it. None while no such window is shown.
QWidget *Hauptfenster();

// Whether windows can be placed and activated by the program (false on native Wayland).
bool FensterPlatzierbar();

// The colour the window system fills the window with wherever the program has not painted it
// yet (on X the window's background pixel; elsewhere nothing). Call once the native window
// exists.
void HintergrundMelden(QWidget &fenster, const QColor &farbe);

} // namespace farbfuchs
