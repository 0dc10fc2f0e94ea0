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
