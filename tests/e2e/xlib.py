"""The few Xlib calls the end-to-end tests and the benchmarks need beyond xdotool, through ctypes
on libX11.

A window manager's close box (WM_DELETE_WINDOW), a liveness ping (_NET_WM_PING, which Qt
answers from its event loop), reading the CLIPBOARD (a message box copies its text there on
Ctrl+C), binding a spare keycode to a keysym the server's keymap lacks (Udiaeresis), and for
the benchmarks the mapped windows by title and single screen pixels, which are faster to ask
for than a screenshot; for the start-up the changes of a root-window property as they happen,
the stacking of the root's children, the keyboard focus and the root's colour.
"""

import ctypes

from warten import Abgelaufen, warte

_x11 = ctypes.cdll.LoadLibrary("libX11.so.6")

Window = ctypes.c_ulong
Atom = ctypes.c_ulong

CLIENT_MESSAGE = 33
SELECTION_NOTIFY = 31
PROPERTY_NOTIFY = 28
STRUCTURE_NOTIFY_MASK = 1 << 17
PROPERTY_CHANGE_MASK = 1 << 22
ANY_PROPERTY_TYPE = 0


# What every event of the X protocol begins with.
_EREIGNISKOPF = [
    ("type", ctypes.c_int),
    ("serial", ctypes.c_ulong),
    ("send_event", ctypes.c_int),
    ("display", ctypes.c_void_p),
]


class _ClientMessage(ctypes.Structure):
    _fields_ = _EREIGNISKOPF + [
        ("window", Window),
        ("message_type", Atom),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _SelectionEvent(ctypes.Structure):
    _fields_ = _EREIGNISKOPF + [
        ("requestor", Window),
        ("selection", Atom),
        ("target", Atom),
        ("property", Atom),
        ("time", ctypes.c_ulong),
    ]


class _PropertyEvent(ctypes.Structure):
    _fields_ = _EREIGNISKOPF + [
        ("window", Window),
        ("atom", Atom),
        ("time", ctypes.c_ulong),
        ("state", ctypes.c_int),
    ]


class _XImageFuncs(ctypes.Structure):
    _fields_ = [("create_image", ctypes.c_void_p), ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)),
                ("get_pixel", ctypes.CFUNCTYPE(ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int, ctypes.c_int)),
                ("put_pixel", ctypes.c_void_p), ("sub_image", ctypes.c_void_p), ("add_pixel", ctypes.c_void_p)]


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("f", _XImageFuncs)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormaps", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


IS_VIEWABLE = 2
Z_PIXMAP = 2
ALLE_EBENEN = 0xFFFFFFFF


class _Event(ctypes.Union):
    _fields_ = [
        ("type", ctypes.c_int),
        ("xclient", _ClientMessage),
        ("xselection", _SelectionEvent),
        ("xproperty", _PropertyEvent),
        ("pad", ctypes.c_long * 24),
    ]


def _sig(name, restype, *argtypes):
    f = getattr(_x11, name)
    f.restype = restype
    f.argtypes = list(argtypes)
    return f


_open = _sig("XOpenDisplay", ctypes.c_void_p, ctypes.c_char_p)
_close = _sig("XCloseDisplay", ctypes.c_int, ctypes.c_void_p)
_atom = _sig("XInternAtom", Atom, ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int)
_root = _sig("XDefaultRootWindow", Window, ctypes.c_void_p)
_send = _sig("XSendEvent", ctypes.c_int, ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long,
             ctypes.POINTER(_Event))
_flush = _sig("XFlush", ctypes.c_int, ctypes.c_void_p)
_sync = _sig("XSync", ctypes.c_int, ctypes.c_void_p, ctypes.c_int)
_pending = _sig("XPending", ctypes.c_int, ctypes.c_void_p)
_next = _sig("XNextEvent", ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(_Event))
_select = _sig("XSelectInput", ctypes.c_int, ctypes.c_void_p, Window, ctypes.c_long)
_create = _sig("XCreateSimpleWindow", Window, ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int,
               ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong)
_destroy = _sig("XDestroyWindow", ctypes.c_int, ctypes.c_void_p, Window)
_convert = _sig("XConvertSelection", ctypes.c_int, ctypes.c_void_p, Atom, Atom, Atom, Window,
                ctypes.c_ulong)
_getprop = _sig("XGetWindowProperty", ctypes.c_int, ctypes.c_void_p, Window, Atom, ctypes.c_long,
                ctypes.c_long, ctypes.c_int, Atom, ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int),
                ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte)))
_set_owner = _sig("XSetSelectionOwner", ctypes.c_int, ctypes.c_void_p, Atom, Window, ctypes.c_ulong)
_get_owner = _sig("XGetSelectionOwner", Window, ctypes.c_void_p, Atom)
_free = _sig("XFree", ctypes.c_int, ctypes.c_void_p)
_keycodes = _sig("XDisplayKeycodes", ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                 ctypes.POINTER(ctypes.c_int))
_getmap = _sig("XGetKeyboardMapping", ctypes.POINTER(ctypes.c_ulong), ctypes.c_void_p, ctypes.c_ubyte,
               ctypes.c_int, ctypes.POINTER(ctypes.c_int))
_changemap = _sig("XChangeKeyboardMapping", ctypes.c_int, ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                  ctypes.POINTER(ctypes.c_ulong), ctypes.c_int)
_query_tree = _sig("XQueryTree", ctypes.c_int, ctypes.c_void_p, Window, ctypes.POINTER(Window),
                   ctypes.POINTER(Window), ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint))
_fetch_name = _sig("XFetchName", ctypes.c_int, ctypes.c_void_p, Window, ctypes.POINTER(ctypes.c_char_p))
_attributes = _sig("XGetWindowAttributes", ctypes.c_int, ctypes.c_void_p, Window,
                   ctypes.POINTER(_XWindowAttributes))
_get_image = _sig("XGetImage", ctypes.POINTER(_XImage), ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_int,
                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int)

_get_focus = _sig("XGetInputFocus", ctypes.c_int, ctypes.c_void_p, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int))
_set_background = _sig("XSetWindowBackground", ctypes.c_int, ctypes.c_void_p, Window, ctypes.c_ulong)
_clear = _sig("XClearWindow", ctypes.c_int, ctypes.c_void_p, Window)


_FEHLERBEHANDLUNG = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


@_FEHLERBEHANDLUNG
def _fehler_uebergehen(_dpy, _ereignis):
    # A window may go between finding it and sending to it (the program closed it, or ended):
    # Xlib's default handler would end the test's process.
    return 0


_sig("XSetErrorHandler", ctypes.c_void_p, _FEHLERBEHANDLUNG)(_fehler_uebergehen)


class Verbindung:
    """One connection to the X server of a test."""

    def __init__(self, display):
        self.dpy = _open(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {display}")
        self.root = _root(self.dpy)
        # A window of our own, to receive selections.
        self.eigen = _create(self.dpy, self.root, 0, 0, 1, 1, 0, 0, 0)
        # Ping answers are sent to the root window.
        _select(self.dpy, self.root, STRUCTURE_NOTIFY_MASK)
        _sync(self.dpy, 0)

    def schliessen(self):
        if self.dpy:
            _destroy(self.dpy, self.eigen)
            _close(self.dpy)
            self.dpy = None

    def atom(self, name):
        return _atom(self.dpy, name.encode(), 0)

    def _protokoll(self, fenster, protokoll, zusatz=0):
        ev = _Event()
        ev.xclient.type = CLIENT_MESSAGE
        ev.xclient.window = fenster
        ev.xclient.message_type = self.atom("WM_PROTOCOLS")
        ev.xclient.format = 32
        ev.xclient.data[0] = self.atom(protokoll)
        ev.xclient.data[1] = 0  # CurrentTime
        ev.xclient.data[2] = zusatz
        _send(self.dpy, fenster, 0, 0, ctypes.byref(ev))
        _flush(self.dpy)

    def schliessfeld(self, fenster):
        """What a window manager sends when its close box is clicked."""
        self._protokoll(fenster, "WM_DELETE_WINDOW")

    def _ereignisse(self):
        ev = _Event()
        while _pending(self.dpy):
            _next(self.dpy, ctypes.byref(ev))
            yield ev

    def _erwarte(self, passt, was, frist):
        """Reads the events until one passes passt(ev), whose answer it returns; None once frist
        seconds have passed."""
        def ereignis():
            for ev in self._ereignisse():
                antwort = passt(ev)
                if antwort is not None:
                    return [antwort]
            return None
        try:
            return warte(ereignis, was, frist, takt=0.02)[0]
        except Abgelaufen:
            return None

    def ping(self, fenster, frist):
        """Sends _NET_WM_PING to the window; True when its program answers within frist seconds.
        Qt answers from its event loop, also while a modal box runs its own."""
        ping = self.atom("_NET_WM_PING")
        self._protokoll(fenster, "_NET_WM_PING", fenster)
        # data: [_NET_WM_PING, time, window]; the answer comes back to the root window.
        return self._erwarte(lambda ev: True if (ev.type == CLIENT_MESSAGE and ev.xclient.data[0] == ping
                                                 and ev.xclient.data[2] == fenster) else None,
                             "the answer to a ping", frist) is True

    def ablage_nehmen(self):
        """Takes the CLIPBOARD over, so that a copy by the program shows as a change of owner."""
        _set_owner(self.dpy, self.atom("CLIPBOARD"), self.eigen, 0)
        _sync(self.dpy, 0)

    def ablage_eigen(self):
        return _get_owner(self.dpy, self.atom("CLIPBOARD")) == self.eigen

    def zwischenablage(self, frist):
        """The text in the CLIPBOARD (UTF-8), or None if its owner does not answer within frist
        seconds."""
        clipboard = self.atom("CLIPBOARD")
        utf8 = self.atom("UTF8_STRING")
        ziel = self.atom("FARBFUCHS_E2E_ABLAGE")
        _convert(self.dpy, clipboard, utf8, ziel, self.eigen, 0)
        _flush(self.dpy)

        def antwort(ev):
            if ev.type != SELECTION_NOTIFY or ev.xselection.requestor != self.eigen:
                return None
            return "" if ev.xselection.property == 0 else self._eigenschaft_lesen(ziel) or ""
        return self._erwarte(antwort, "the CLIPBOARD's text", frist) or None

    def _eigenschaft_lesen(self, eigenschaft):
        typ = Atom()
        format_ = ctypes.c_int()
        anzahl = ctypes.c_ulong()
        rest = ctypes.c_ulong()
        daten = ctypes.POINTER(ctypes.c_ubyte)()
        _getprop(self.dpy, self.eigen, eigenschaft, 0, 1 << 20, 1, ANY_PROPERTY_TYPE, ctypes.byref(typ),
                 ctypes.byref(format_), ctypes.byref(anzahl), ctypes.byref(rest), ctypes.byref(daten))
        if not daten:
            return None
        text = bytes(daten[: anzahl.value]).decode("utf-8", "replace")
        _free(daten)
        return text

    def keysym_binden(self, unten, oben):
        """Binds a keycode that carries no keysym to the pair (lower case, upper case), so that
        xdotool finds the keysym in the keymap; a temporary binding by xdotool itself races
        with the program's reload of the keymap. Returns the keycode."""
        mn, mx = ctypes.c_int(), ctypes.c_int()
        _keycodes(self.dpy, ctypes.byref(mn), ctypes.byref(mx))
        pro = ctypes.c_int()
        anzahl = mx.value - mn.value + 1
        karte = _getmap(self.dpy, mn.value, anzahl, ctypes.byref(pro))
        frei = None
        try:
            for i in range(anzahl - 1, 0, -1):
                syms = [karte[i * pro.value + j] for j in range(pro.value)]
                if unten in syms or oben in syms:
                    return mn.value + i
                if frei is None and not any(syms):
                    frei = mn.value + i
        finally:
            _free(karte)
        if frei is None:
            raise RuntimeError("no spare keycode in the keymap")
        neu = (ctypes.c_ulong * 2)(unten, oben)
        _changemap(self.dpy, frei, 2, neu, 1)
        _sync(self.dpy, 0)
        return frei

    def sichtbare_fenster(self):
        """{title: (x, y, width, height)} of the mapped top-level windows: children of the root,
        or under a window manager children of its frames (their place then relative to the
        frame)."""
        ergebnis = {}
        for w in self.kinder():
            if not self.sichtbar(w):
                continue
            for fenster in [w] + self.kinder(w):
                name = self.name(fenster)
                attr = _XWindowAttributes()
                if name is not None and _attributes(self.dpy, fenster, ctypes.byref(attr)) \
                        and attr.map_state == IS_VIEWABLE:
                    ergebnis[name] = (attr.x, attr.y, attr.width, attr.height)
        return ergebnis

    def wurzel_beobachten(self):
        """From now on, every change of a root-window property is queued for aenderungen."""
        _select(self.dpy, self.root, STRUCTURE_NOTIFY_MASK | PROPERTY_CHANGE_MASK)
        _sync(self.dpy, 0)

    def aenderungen(self, name):
        """The changes of the root-window property name queued since the last call (after
        wurzel_beobachten): for each, the value the property has as the change is read. Other
        queued events are dropped."""
        atom = self.atom(name)
        werte = []
        _sync(self.dpy, 0)
        for ev in self._ereignisse():
            if ev.type == PROPERTY_NOTIFY and ev.xproperty.window == self.root and ev.xproperty.atom == atom:
                werte.append(_eigenschaft_32(self.dpy, self.root, name))
        return werte

    def kinder(self, fenster=None):
        """The children of a window (the root by default), from bottom to top."""
        root_ret, parent_ret = Window(), Window()
        liste = ctypes.POINTER(Window)()
        anzahl = ctypes.c_uint()
        if not _query_tree(self.dpy, fenster or self.root, ctypes.byref(root_ret), ctypes.byref(parent_ret),
                           ctypes.byref(liste), ctypes.byref(anzahl)):
            return []
        ergebnis = [liste[i] for i in range(anzahl.value)]
        if liste:
            _free(liste)
        return ergebnis

    def name(self, fenster):
        """The window's title (WM_NAME as Latin-1), or None."""
        text = ctypes.c_char_p()
        if not _fetch_name(self.dpy, fenster, ctypes.byref(text)) or text.value is None:
            return None
        name = text.value.decode("latin-1")
        _free(text)
        return name

    def sichtbar(self, fenster):
        """The window and all its ancestors are mapped (it is viewable)."""
        attr = _XWindowAttributes()
        return bool(_attributes(self.dpy, fenster, ctypes.byref(attr))) and attr.map_state == IS_VIEWABLE

    def fokus(self):
        """The window that has the keyboard focus (0 for none, 1 for PointerRoot)."""
        fenster, zurueck = Window(), ctypes.c_int()
        _get_focus(self.dpy, ctypes.byref(fenster), ctypes.byref(zurueck))
        return fenster.value

    def wurzel_faerben(self, rgb):
        """Paints the root window in one colour (a 24-bit true-colour screen), so that where no
        window lies shows as that colour."""
        r, g, b = rgb
        _set_background(self.dpy, self.root, (r << 16) | (g << 8) | b)
        _clear(self.dpy, self.root)
        _sync(self.dpy, 0)

    def pixel(self, x, y, fenster=None):
        """(r, g, b) of a screen pixel, or of a pixel of a window's own contents (where the X
        server keeps those apart, as XWayland does), or None if it cannot be read."""
        bild = _get_image(self.dpy, fenster or self.root, x, y, 1, 1, ALLE_EBENEN, Z_PIXMAP)
        if not bild:
            return None
        wert = bild.contents.f.get_pixel(ctypes.cast(bild, ctypes.c_void_p), 0, 0)
        bild.contents.f.destroy_image(ctypes.cast(bild, ctypes.c_void_p))
        return ((wert >> 16) & 0xFF, (wert >> 8) & 0xFF, wert & 0xFF)


# ---- What a window manager reads and writes ------------------------------------------------
def _eigenschaft_32(dpy, fenster, name, laenge=4096):
    """A 32-bit property of a window as a list of integers ([] when it is not set), at most
    laenge items."""
    typ = Atom()
    format_ = ctypes.c_int()
    anzahl = ctypes.c_ulong()
    rest = ctypes.c_ulong()
    daten = ctypes.POINTER(ctypes.c_ubyte)()
    status = _getprop(dpy, fenster, _atom(dpy, name.encode(), 0), 0, laenge, 0, ANY_PROPERTY_TYPE,
                      ctypes.byref(typ), ctypes.byref(format_), ctypes.byref(anzahl), ctypes.byref(rest),
                      ctypes.byref(daten))
    if status != 0 or not daten:
        return []
    werte = []
    if format_.value == 32:
        # Xlib hands 32-bit items over as longs.
        lang = ctypes.cast(daten, ctypes.POINTER(ctypes.c_ulong))
        werte = [lang[i] for i in range(anzahl.value)]
    _free(daten)
    return werte


def _atom_name(dpy, atom):
    f = _sig("XGetAtomName", ctypes.c_void_p, ctypes.c_void_p, Atom)
    zeiger = f(dpy, atom)
    if not zeiger:
        return None
    name = ctypes.string_at(zeiger).decode()
    _free(zeiger)
    return name


def eigenschaft(verbindung, fenster, name, laenge=4096):
    """A 32-bit property (windows, atoms, cardinals) of a window as a list of integers."""
    return _eigenschaft_32(verbindung.dpy, fenster, name, laenge)


def atome(verbindung, fenster, name):
    """An atom-list property (such as _NET_WM_STATE) as a list of atom names."""
    return [_atom_name(verbindung.dpy, a) for a in _eigenschaft_32(verbindung.dpy, fenster, name)]


def wurzel_eigenschaft(verbindung, name):
    return _eigenschaft_32(verbindung.dpy, verbindung.root, name)


_map = _sig("XMapWindow", ctypes.c_int, ctypes.c_void_p, Window)


def verwaltet_probe(verbindung, frist):
    """Maps small windows of our own, one after the other, until a window manager manages one
    (sets its WM_STATE) or frist seconds have passed; destroys them again. True when one was
    managed: the manager handles new windows. A window mapped while the manager is still
    starting may never be managed, hence a new one for every try (of half a second each)."""
    dpy = verbindung.dpy

    def probe_verwaltet():
        probe = _create(dpy, verbindung.root, 0, 0, 1, 1, 0, 0, 0)
        _map(dpy, probe)
        _sync(dpy, 0)
        try:
            return warte(lambda: _eigenschaft_32(dpy, probe, "WM_STATE"), "a probe window to be managed", 0.5,
                         takt=0.02)
        except Abgelaufen:
            return False
        finally:
            _destroy(dpy, probe)
            _sync(dpy, 0)
    try:
        return bool(warte(probe_verwaltet, "the window manager to manage a new window", frist, takt=0))
    except Abgelaufen:
        return False
