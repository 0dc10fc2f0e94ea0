#include "fenstersystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace farbfuchs {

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
    QWidget *oben = besitzer.window();
    oben->winId();
    fenster.winId();
    QWindow *eigen = fenster.windowHandle();
    QWindow *von = oben->windowHandle();
    // Qt sets this itself only when the owner had a native window when this one got its own.
    if (eigen && von && eigen->transientParent() != von)
        eigen->setTransientParent(von);
}

void BesitzerErneuern(QWidget &besitzer)
{
    // Other platforms (offscreen among them) may answer for X too, without a connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !besitzer.isWindow()
        || !besitzer.windowHandle())
        return;
    xcb_connection_t *verbindung = x11->connection();
    if (!verbindung)
        return;
    const xcb_window_t von = besitzer.winId();
    const auto kinder = besitzer.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *kind : kinder) {
        QWindow *eigen = kind->windowHandle();
        if (!kind->isWindow() || !kind->isVisible() || !eigen || eigen->transientParent() != besitzer.windowHandle())
            continue;
        // The same value again: the change is what the window manager reads.
        xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE, kind->winId(), XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &von);
    }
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

} // namespace farbfuchs
