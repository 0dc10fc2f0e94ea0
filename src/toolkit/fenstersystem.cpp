#include "fenstersystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace farbfuchs {

namespace {
// Marks a window shown while its owner was not.
constexpr const char *VorBesitzerGezeigt = "farbfuchsVorBesitzerGezeigt";

// The connection to the X server; none on other platforms (offscreen among them may answer
// for X too, without a connection).
xcb_connection_t *XVerbindung()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
}
} // namespace

void PlattformWaehlen()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // Qt would prefer Wayland in a Wayland session. X comes first; should its display not
    // answer after all, Qt goes on to the next platform of the list.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
}

void BesitzerMelden(QWidget &fenster, QWidget &besitzer)
{
    // A window first shown after its owner gets the owner from Qt itself; one shown before
    // it gets it when the owner is shown (BesitzerErneuern).
    QWidget *oben = besitzer.window();
    QWindow *von = oben->windowHandle();
    QWindow *eigen = fenster.windowHandle();
    if (von && eigen && eigen->transientParent() != von)
        eigen->setTransientParent(von);
    // Shown before its owner, the window cannot name it to the window system yet.
    fenster.setProperty(VorBesitzerGezeigt, !oben->isVisible());
}

void BesitzerErneuern(QWidget &besitzer)
{
    QWindow *besitzerFenster = besitzer.windowHandle();
    if (!besitzer.isWindow() || !besitzerFenster)
        return;
    xcb_connection_t *verbindung = XVerbindung();
    const auto kinder = besitzer.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *kind : kinder) {
        QWindow *eigen = kind->windowHandle();
        if (!kind->isWindow() || !kind->isVisible() || !eigen)
            continue;
        if (eigen->transientParent() != besitzerFenster)
            eigen->setTransientParent(besitzerFenster);
        // A Wayland toplevel learns its parent only when it is mapped.
        if (kind->property(VorBesitzerGezeigt).toBool() && !FensterPlatzierbar()) {
            kind->setVisible(false);
            kind->setVisible(true);
        }
        kind->setProperty(VorBesitzerGezeigt, false);
        if (!verbindung)
            continue;
        const xcb_window_t von = besitzer.winId();
        // The same value again: the change is what the window manager reads.
        xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE, kind->winId(), XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &von);
        // Activated as it was mapped, the owner went above the windows the window manager did
        // not know as its own yet: they go back in front of it, in the order they were shown.
        kind->raise();
    }
    if (verbindung)
        xcb_flush(verbindung);
}

QWidget *Hauptfenster()
{
    if (QWidget *aktiv = QApplication::activeWindow()) {
        while (aktiv->parentWidget())
            aktiv = aktiv->parentWidget()->window();
        if (aktiv->isVisible())
            return aktiv;
    }
    const auto fenster = QApplication::topLevelWidgets();
    for (QWidget *w : fenster) {
        if (!w->parentWidget() && w->windowType() == Qt::Window && w->isVisible())
            return w;
    }
    return nullptr;
}

bool FensterPlatzierbar()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void HintergrundMelden(QWidget &fenster, const QColor &farbe)
{
    xcb_connection_t *verbindung = XVerbindung();
    if (!verbindung || !fenster.windowHandle())
        return;
    // Qt makes its windows without a background: until the first paint arrives a window shows
    // whatever lay there before, black on a fresh screen. The pixel as a screen of 24-bit true
    // colour (every X desktop's) takes it.
    const quint32 pixel = farbe.rgb() & 0xFFFFFF;
    xcb_change_window_attributes(verbindung, fenster.winId(), XCB_CW_BACK_PIXEL, &pixel);
}

} // namespace farbfuchs
