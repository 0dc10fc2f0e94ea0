#include "fenstersystem.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

void FesteGroesseMelden(QWidget &fenster)
{
    xcb_connection_t *verbindung = XVerbindung();
    if (!verbindung || !fenster.isWindow() || !fenster.testAttribute(Qt::WA_WState_Created))
        return;
    // The Motif window manager hints: flags, functions, decorations, input mode, status.
    enum : std::uint32_t {
        Funktionen = 1, Verzierungen = 2,
        AlleFunktionen = 1, Groesse = 2, Maximieren = 16,
        AlleVerzierungen = 1, Griffe = 4, Maximierknopf = 64,
    };
    static const xcb_atom_t motif = [verbindung] {
        constexpr char name[] = "_MOTIF_WM_HINTS";
        xcb_intern_atom_reply_t *antwort =
            xcb_intern_atom_reply(verbindung, xcb_intern_atom(verbindung, 0, sizeof name - 1, name), nullptr);
        const xcb_atom_t atom = antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(antwort);
        return atom;
    }();
    if (motif == XCB_ATOM_NONE)
        return;
    // The window's own id: QWidget::winId() would make native windows of its parent's controls.
    const xcb_window_t id = fenster.windowHandle()->winId();
    std::array<std::uint32_t, 5> hinweise{};
    if (xcb_get_property_reply_t *antwort =
            xcb_get_property_reply(verbindung, xcb_get_property(verbindung, 0, id, motif, motif, 0, 5), nullptr)) {
        if (antwort->format == 32 && xcb_get_property_value_length(antwort) == int(sizeof hinweise))
            std::memcpy(hinweise.data(), xcb_get_property_value(antwort), sizeof hinweise);
        std::free(antwort);
    }
    // With the "all" bit set, the other bits name what is taken away.
    if (!(hinweise[0] & Funktionen) || (hinweise[1] & AlleFunktionen))
        hinweise[1] = AlleFunktionen | Groesse | Maximieren;
    else
        hinweise[1] &= ~std::uint32_t(Groesse | Maximieren);
    hinweise[0] |= Funktionen;
    if (hinweise[0] & Verzierungen) {
        if (hinweise[2] & AlleVerzierungen)
            hinweise[2] |= Griffe | Maximierknopf;
        else
            hinweise[2] &= ~std::uint32_t(Griffe | Maximierknopf);
    }
    xcb_change_property(verbindung, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, hinweise.data());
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
    xcb_change_window_attributes(verbindung, fenster.windowHandle()->winId(), XCB_CW_BACK_PIXEL, &pixel);
}

} // namespace farbfuchs
