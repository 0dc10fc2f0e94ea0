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
    const bool fensterverwalter = verbindung && !XOhneFensterverwalter();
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
        // not know as its own yet: they go back in front of it.
        if (fensterverwalter)
            kind->raise();
    }
    if (verbindung)
        xcb_flush(verbindung);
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
    const xcb_window_t id = fenster.winId();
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

bool XOhneFensterverwalter()
{
    // Asked once: what it decides is how the start-up windows are stacked, and each question is
    // a trip to the X server while they are shown.
    static const bool ohne = [] {
        xcb_connection_t *verbindung = XVerbindung();
        if (!verbindung)
            return false;
        // A window manager, whichever, redirects the root window's substructure to itself; the
        // root's attributes name the events any client has asked for there.
        const xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root;
        xcb_get_window_attributes_reply_t *antwort =
            xcb_get_window_attributes_reply(verbindung, xcb_get_window_attributes(verbindung, wurzel), nullptr);
        const bool keiner = antwort && !(antwort->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
        std::free(antwort);
        return keiner;
    }();
    return ohne;
}

} // namespace farbfuchs
