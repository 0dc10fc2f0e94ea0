#include "formular.h"

#include "bilder.h"
#include "fenstersystem.h"
#include "masse.h"
#include "schriften.h"
#include "titelleiste.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

#include <utility>

namespace farbfuchs {

Formular::Formular(QWidget *besitzer, const Entwurf &entwurf)
    : QWidget(besitzer, Qt::Window), m_entwurf(entwurf), m_flaeche(new Flaeche(this))
{
    // An owned window is a dialog to the window system: only those carry the owner hint there.
    // No maximise box: the size is fixed.
    Qt::WindowFlags flags = (besitzer ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (entwurf.minimieren)
        flags |= Qt::WindowMinimizeButtonHint;
    // Where the window system leaves the title bar to the program, Qt's own would offer a
    // maximise box and, on the question, a minimise box: the window draws its own and asks for
    // no frame (which the title-bar hints would take back).
    if (!FensterPlatzierbar())
        flags = (besitzer ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setWindowTitle(entwurf.caption);
    if (!FensterPlatzierbar())
        m_titelleiste = new Titelleiste(*this, entwurf.minimieren);
    // Set on the window itself, the face is inherited by its menu bar, frames and option
    // buttons before any font a platform theme gives such controls: the fixed layout and the
    // menu bar's height were made for it.
    setFont(Standardschrift());
    m_flaeche->setGeometry(0, 0, Px(entwurf.clientTwips.width()), Px(entwurf.clientTwips.height()));
}

QMenuBar &Formular::Menueleiste()
{
    if (!m_menueleiste) {
        m_menueleiste = new QMenuBar(this);
        m_menueleiste->setNativeMenuBar(false);
    }
    return *m_menueleiste;
}

void Formular::anordnen()
{
    const QSize client(Px(m_entwurf.clientTwips.width()), Px(m_entwurf.clientTwips.height()));
    int oben = m_titelleiste ? Titelleiste::Hoehe : 0;
    if (m_menueleiste) {
        const int hoehe = m_menueleiste->sizeHint().height();
        m_menueleiste->setGeometry(0, oben, client.width(), hoehe);
        oben += hoehe;
    }
    m_flaeche->setGeometry(0, oben, client.width(), client.height());
    setFixedSize(client.width(), client.height() + oben);
    // The given place is that of the client area, which lies below the menu bar. setGeometry
    // places a top-level window without its frame, so the title bar grows upwards from it.
    setGeometry(Px(m_entwurf.bildschirmTwips.x()), Px(m_entwurf.bildschirmTwips.y()) - oben, client.width(),
                client.height() + oben);
    m_angeordnet = true;
}

bool Formular::vorbereiten()
{
    // The owner's native window first: the window names it to the window system as it is
    // mapped, and where no window manager stacks the windows, a window lies in front of those
    // made before it.
    if (auto *besitzer = qobject_cast<Formular *>(parentWidget() ? parentWidget()->window() : nullptr))
        besitzer->fensterAnlegen();
    fensterAnlegen();
    FesteGroesseMelden(*this);
    besitzerMelden();
    return std::exchange(m_gezeigt, true);
}

void Formular::fensterAnlegen()
{
    if (!m_angeordnet)
        anordnen();
    if (testAttribute(Qt::WA_WState_Created))
        return;
    create();
    // Until its first paint reaches the screen, the window shows its form's colour.
    HintergrundMelden(*this, m_flaeche->farbe());
    // A window made with an icon hands it to the window system twice, every size converted
    // anew each time. The start-up windows are made before the program has its icon and get it
    // once they exist; windows made later take the program's as they are made.
    if (QApplication::windowIcon().isNull())
        setWindowIcon(Programmsymbol());
}

void Formular::Show()
{
    // Shown while its owner is not on the screen yet (the picker and the question, which the
    // start-up shows right after the board), a window comes up without asking to be activated,
    // which Qt tells the window system as it makes the native window: the owner is the one
    // window activated at start-up.
    QWidget *besitzer = parentWidget() ? parentWidget()->window() : nullptr;
    const bool imAnlauf = besitzer && !(besitzer->windowHandle() && besitzer->windowHandle()->isExposed());
    if (imAnlauf && !testAttribute(Qt::WA_WState_Created))
        setAttribute(Qt::WA_ShowWithoutActivating);
    const bool schonGezeigt = vorbereiten();
    QWidget::setVisible(true);
    if (imAnlauf)
        return;
    // A Wayland compositor stacks and activates windows itself.
    if (!FensterPlatzierbar())
        return;
    // Mapped for the first time, a window lies in front of the others; shown again, it may not.
    if (schonGezeigt)
        raise();
    activateWindow();
    // Hiding took the keyboard focus away; shown again, the control that had it gets it back.
    if (QWidget *fokus = focusWidget(); fokus && QApplication::activeWindow() == this && !fokus->hasFocus())
        fokus->setFocus(Qt::ActiveWindowFocusReason);
}

void Formular::setVisible(bool sichtbar)
{
    if (sichtbar)
        vorbereiten();
    const bool warSichtbar = isVisible();
    QWidget::setVisible(sichtbar);
    if (!sichtbar && warSichtbar)
        tastaturAbgeben();
}

void Formular::tastaturAbgeben()
{
    // Hidden, an owned window that had the keyboard hands it to its owner; without a window
    // manager nothing else would, and the keyboard would go nowhere. The click that hid it may
    // have asked for its activation a moment before, not yet reported back: the owner is
    // activated also while the program has no active window or the owner is the one.
    auto *besitzer = qobject_cast<Formular *>(parentWidget() ? parentWidget()->window() : nullptr);
    if (!besitzer || !besitzer->isVisible())
        return;
    QWidget *aktiv = QApplication::activeWindow();
    if (!aktiv || aktiv == this || aktiv == besitzer)
        besitzer->SetFocus();
}

void Formular::besitzerMelden()
{
    if (QWidget *besitzer = parentWidget())
        BesitzerMelden(*this, *besitzer);
}

void Formular::SetFocus()
{
    // Activation alone: the window manager keeps owned windows in front of their owner, and
    // without one a raise here would bury them.
    if (FensterPlatzierbar())
        activateWindow();
}

void Formular::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A disabled window ignores its title-bar boxes: the window manager is told it has none
    // but the system menu, where it honours that, and the close box is refused below.
    if (event->type() == QEvent::EnabledChange && isWindow()) {
        if (QWindow *w = windowHandle()) {
            const Qt::WindowFlags boxen = Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
            w->setFlags(isEnabled() ? windowFlags() : windowFlags() & ~boxen);
            FesteGroesseMelden(*this);
        }
    }
    // Some window managers maximise on the player's word whatever the window says of its
    // size (fluxbox's window menu): the window takes its fixed size back at once.
    const Qt::WindowStates gross = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && isWindow() && (windowState() & gross))
        setWindowState(windowState() & ~gross);
}

void Formular::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (!isEnabled())
        return;
    if (beimSchliessfeld)
        beimSchliessfeld();
    else
        hide();
}

} // namespace farbfuchs
