#include "formular.h"

#include "bilder.h"
#include "fenstersystem.h"
#include "masse.h"
#include "schriften.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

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
    setWindowFlags(flags);
    setWindowTitle(entwurf.caption);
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
    int oben = 0;
    if (m_menueleiste) {
        oben = m_menueleiste->sizeHint().height();
        m_menueleiste->setGeometry(0, 0, client.width(), oben);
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
    const bool heben = m_gezeigt || !XOhneFensterverwalter();
    // Where no window manager stacks the windows, a window lies in front of those made before
    // it: an owner shown after its windows (the board after the start-up windows) is made
    // first, so that they lie in front of it without being raised.
    if (!heben) {
        if (auto *besitzer = qobject_cast<Formular *>(parentWidget() ? parentWidget()->window() : nullptr))
            besitzer->fensterAnlegen();
    }
    fensterAnlegen();
    FesteGroesseMelden(*this);
    besitzerMelden();
    m_gezeigt = true;
    return heben;
}

void Formular::fensterAnlegen()
{
    if (!m_angeordnet)
        anordnen();
    if (testAttribute(Qt::WA_WState_Created))
        return;
    create();
    // A window made with an icon hands it to the window system twice, every size converted
    // anew each time. The start-up windows are made before the program has its icon and get it
    // once they exist; windows made later take the program's as they are made.
    if (QApplication::windowIcon().isNull())
        setWindowIcon(Programmsymbol());
}

void Formular::Show()
{
    const bool heben = vorbereiten();
    const bool warSichtbar = isVisible();
    QWidget::setVisible(true);
    if (!warSichtbar && !parentWidget())
        besitzerErneuern();
    // A Wayland compositor stacks and activates windows itself.
    if (!FensterPlatzierbar())
        return;
    // To the front where it may not be there yet (vorbereiten).
    if (heben)
        raise();
    // Where it need not be raised either, a window shown before its owner leaves the activation
    // to the owner, shown next.
    if (!heben && parentWidget() && !parentWidget()->window()->isVisible())
        return;
    activateWindow();
    // The windows it owns stay in front of it, also where the window manager does not yet know
    // them as its own (BesitzerErneuern) and would put the activated owner above them.
    if (heben) {
        const auto kinder = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *kind : kinder) {
            if (kind->isWindow() && kind->isVisible())
                kind->raise();
        }
    }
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
    if (sichtbar && !warSichtbar && !parentWidget())
        besitzerErneuern();
}

void Formular::besitzerErneuern()
{
    // The window manager links owned windows to this one only once it manages it, which it has
    // done when the window is first exposed: the hints are said again then.
    QWindow *w = windowHandle();
    if (!w || m_besitzerErneuern)
        return;
    // Some platforms expose the window while it is being shown.
    if (w->isExposed()) {
        BesitzerErneuern(*this);
        return;
    }
    m_besitzerErneuern = true;
    w->installEventFilter(this);
}

bool Formular::eventFilter(QObject *objekt, QEvent *event)
{
    if (m_besitzerErneuern && event->type() == QEvent::Expose && objekt == windowHandle()) {
        m_besitzerErneuern = false;
        objekt->removeEventFilter(this);
        BesitzerErneuern(*this);
    }
    return QWidget::eventFilter(objekt, event);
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
