#pragma once

#include "flaeche.h"

#include <QMenuBar>
#include <QWidget>

#include <functional>

namespace farbfuchs {

class Titelleiste;

// A fixed-size top-level window whose client area (below its menu bar, if it has one) is laid
// out in twips and opens at a given place on the screen. A window with an owner stays in front
// of it and goes with it when it is minimised. A disabled window ignores all input, its
// title-bar boxes included. Where the window system leaves the title bar to the program (native
// Wayland), the window draws its own above the menu bar.
class Formular : public QWidget
{
    Q_OBJECT

public:
    struct Entwurf
    {
        QString caption;
        QSize clientTwips;
        QPoint bildschirmTwips;
        bool minimieren = true;
    };

    Formular(QWidget *besitzer, const Entwurf &entwurf);

    Flaeche &flaeche() { return *m_flaeche; }
    QMenuBar &Menueleiste();

    // Runs every time the window is created.
    virtual void Load() {}

    // Shows the window without blocking, in front of its owner, and activates it. A window
    // shown while its owner is not on the screen yet (the start-up's) is not activated: the
    // owner is the one window activated at start-up.
    void Show();
    bool Visible() const { return isVisible(); }
    // Hidden, an owned window that had the keyboard activates its owner.
    void setVisible(bool sichtbar) override;
    bool Enabled() const { return isEnabled(); }
    void SetFocus();

    // What the title-bar close box does; without a handler the window just hides.
    std::function<void()> beimSchliessfeld;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Puts menu bar and client area in place and the window at its screen position; call once
    // the menus exist.
    void anordnen();

private:
    // Before the window is shown: its place, its native window made after its owner's, the
    // owner hint. Answers whether it has been shown before.
    bool vorbereiten();
    // Makes the native window, with the program's icon and the form's colour behind it.
    void fensterAnlegen();
    // Tells the window system that the owner (the parent widget) owns this window.
    void besitzerMelden();
    // Just hidden: hands the keyboard to the owner where it would go nowhere.
    void tastaturAbgeben();

    Entwurf m_entwurf;
    Titelleiste *m_titelleiste = nullptr;
    QMenuBar *m_menueleiste = nullptr;
    Flaeche *m_flaeche;
    bool m_angeordnet = false;
    bool m_gezeigt = false;
};

} // namespace farbfuchs
