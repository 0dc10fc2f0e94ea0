#include "fenstersystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace farbfuchs {

namespace {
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
    QWindow *von = besitzer.window()->windowHandle();
    QWindow *eigen = fenster.windowHandle();
    if (von && eigen && eigen->transientParent() != von)
        eigen->setTransientParent(von);
}

void BesitzerNachtragen(QWidget &fenster, QWidget &besitzer)
{
    BesitzerMelden(fenster, besitzer);
    xcb_connection_t *verbindung = XVerbindung();
    if (!verbindung)
        return;
    // Qt writes the hint only as it maps a window.
    const xcb_window_t von = besitzer.window()->winId();
    xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE, fenster.winId(), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &von);
    // In front of the owner, and the owner's other shown windows in the order they were made:
    // a window manager that stacked them as unrelated windows may have put the owner above.
    const auto kinder = besitzer.window()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *kind : kinder) {
        if (kind->isWindow() && kind->isVisible())
            kind->raise();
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
