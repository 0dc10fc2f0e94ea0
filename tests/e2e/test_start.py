#!/usr/bin/env python3
"""End-to-end tests of the start-up and of where the keyboard goes, as players have them.

- startreihe: the program started twelve times in a row. Under a window manager
  (FARBFUCHS_E2E_FENSTERMANAGER=openbox) the manager is started anew before every fourth start,
  so that some starts come right after it came up. In every start: the three windows lie in
  the layout's order (the question in front, then the picker, then the board); the board is
  the active window and has the keyboard, and no other window of the program ever had it on the
  way (under the window manager: _NET_ACTIVE_WINDOW names the board once and nothing else of
  the program); and from the moment a window is mapped, sample points of its client area show
  neither black nor the screen behind it: the forms' grey until the window's first paint.
- startreihe_gnome: the same on XWayland under GNOME's compositor (mutter, nested in the test's
  Xvfb, started anew before every fourth start): order and active window as mutter reports
  them to X, the keyboard, and each window's own contents (which XWayland keeps) never black
  from the moment it is mapped.
- tastaturfokus: after the question window's button and after a message box the board has the
  keyboard, with or without a window manager.

Usage: test_start.py PROGRAM [startreihe|startreihe_gnome|tastaturfokus ...]
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean

import xlib
from geometrie import FRAGE_CLIENT, HAUPT_CLIENT, PICKER_CLIENT
from lauf import ausfuehren
from schirm import nah
from sitzung import FRAGE, HAUPT, MELDUNG, PICKER, anhalten, lies_text, sitzungsbus
from spieler import Spieler
from warten import Fehler, pruefe, warte

STARTS = 12
TITEL = (HAUPT, PICKER, FRAGE)
# The colour of the screen behind the windows: none of the program's colours.
WURZEL = (255, 0, 255)
SCHWARZ = (0, 0, 0)
# Sample points in each window's client area (relative to it), off the windows in front of it
# and off anything the window paints black.
_PROBEN = {
    HAUPT: [(29, 252), (89, 552), (189, 402), (489, 472), (139, 32), (389, 512)],
    PICKER: [(12, 52), (132, 252), (252, 472), (52, 402)],
    FRAGE: [(45, 78), (145, 178), (265, 258), (15, 18)],
}
_CLIENTS = {HAUPT: HAUPT_CLIENT, PICKER: PICKER_CLIENT, FRAGE: FRAGE_CLIENT}
# The same on the screen.
PUNKTE = {titel: [(_CLIENTS[titel][0] + x, _CLIENTS[titel][1] + y) for x, y in punkte]
          for titel, punkte in _PROBEN.items()}


class Start:
    """One start of the program, watched from launch until its windows have settled."""

    def __init__(self, s, beobachter):
        self.s = s
        self.beobachter = beobachter
        self.fenster = {}
        self.proben = []
        self.aktiv = []
        self.fokus = []

    def fenster_finden(self):
        s = self.s
        kandidaten = s.x.kinder()
        if s.fenstermanager:
            kandidaten += xlib.wurzel_eigenschaft(s.x, "_NET_CLIENT_LIST")
        for w in kandidaten:
            if w not in self.fenster.values():
                # Named as it is made or a moment later.
                name = s.x.name(w)
                if name in TITEL:
                    pruefe(self.fenster.get(name, w) == w, f"two windows titled {name!r}")
                    self.fenster[name] = w

    def stapel(self):
        """The program's windows from bottom to top."""
        s = self.s
        liste = s.stapel() if s.fenstermanager else s.x.kinder()
        ids = {w: t for t, w in self.fenster.items()}
        return [ids[w] for w in liste if w in ids]

    def beobachten(self):
        s = self.s
        sichtbar = [t for t, w in self.fenster.items() if s.x.sichtbar(w)]
        for titel in sichtbar:
            for punkt in PUNKTE[titel]:
                self.proben.append((titel, punkt, s.x.pixel(*punkt)))
        self.aktiv += self.beobachter.aenderungen("_NET_ACTIVE_WINDOW")
        self.fokus.append(s.x.fokus())
        return sichtbar

    def fertig(self, sichtbar):
        s = self.s
        if len(sichtbar) < 3 or self.stapel() != [HAUPT, PICKER, FRAGE]:
            return False
        brett = self.fenster[HAUPT]
        if s.x.fokus() != brett:
            return False
        return not s.fenstermanager or xlib.wurzel_eigenschaft(s.x, "_NET_ACTIVE_WINDOW") == [brett]

    def laufen(self, nummer):
        s = self.s
        s.prozess = subprocess.Popen([s.programm], env=s.env, cwd=s.ordner, stdin=subprocess.DEVNULL,
                                     stdout=open(s.ausgabe, "a"), stderr=subprocess.STDOUT)
        ende = time.monotonic() + s.frist
        while True:
            self.fenster_finden()
            sichtbar = self.beobachten()
            if self.fertig(sichtbar):
                break
            if s.prozess.poll() is not None:
                raise Fehler(f"start {nummer}: the program ended with status {s.prozess.returncode}")
            if time.monotonic() > ende:
                raise Fehler(f"start {nummer}: the windows did not settle: shown {sichtbar}, stacked "
                             f"{self.stapel()}, focus {s.x.fokus():#x}, windows "
                             f"{ {t: hex(w) for t, w in self.fenster.items()} }, active {self.aktiv[-3:]}")
        # The change that fertig saw in the property came with its event, which the ping below
        # would take from the queue: read it first.
        self.beobachten()
        # Whatever the program and the window manager still had queued has been done once the
        # program answers a ping, which it does from its event loop.
        s.haupt = self.fenster[HAUPT]
        pruefe(s.x.ping(s.haupt, time.monotonic() + s.frist), f"start {nummer}: the program does not answer")
        self.beobachten()
        pruefe(self.fertig([HAUPT, PICKER, FRAGE]), f"start {nummer}: the windows changed after settling: "
               f"stacked {self.stapel()}, focus {s.x.fokus():#x}")
        self.pruefen(nummer)

    def pruefen(self, nummer):
        s = self.s
        brett = self.fenster[HAUPT]
        andere = {self.fenster[PICKER]: PICKER, self.fenster[FRAGE]: FRAGE}
        # Never any other window of the program with the keyboard or active.
        fremd = sorted({andere[w] for w in self.fokus if w in andere})
        pruefe(not fremd, f"start {nummer}: the keyboard went to {fremd} on the way")
        if s.fenstermanager:
            werte = [w[0] if w else 0 for w in self.aktiv]
            fremd = sorted({andere[w] for w in werte if w in andere})
            pruefe(not fremd, f"start {nummer}: {fremd} became the active window on the way "
                   f"(it went {[hex(w) for w in werte]}; the windows {[hex(w) for w in self.fenster.values()]})")
            wechsel = [w for i, w in enumerate(werte) if w and (i == 0 or werte[i - 1] != w)]
            pruefe(wechsel == [brett], f"start {nummer}: the active window went {[hex(w) for w in wechsel]}, "
                   f"not to the board {brett:#x} once")
        for titel, punkt, farbe in self.proben:
            pruefe(farbe is not None and not nah(farbe, SCHWARZ, 24) and not nah(farbe, WURZEL, 24),
                   f"start {nummer}: the {titel!r} window showed {farbe} at {punkt} while it came up")

    def beenden(self):
        s = self.s
        anhalten(s.prozess, s.frist)
        s.warte(lambda: not any(s.x.sichtbar(w) for w in self.fenster.values()), "the windows to go")


def startreihe(s):
    s.x.wurzel_faerben(WURZEL)
    s.ausgabe = f"{s.ordner}/farbfuchs.log"
    beobachter = xlib.Verbindung(s.display)
    beobachter.wurzel_beobachten()
    try:
        for nummer in range(1, STARTS + 1):
            if s.fenstermanager and nummer % 4 == 1 and nummer > 1:
                s.prozess = None
                s.fenstermanager_beenden()
                s.fenstermanager_starten()
            beobachter.aenderungen("_NET_ACTIVE_WINDOW")
            start = Start(s, beobachter)
            start.laufen(nummer)
            start.beenden()
        s.log(f"{STARTS} starts in order, the board active")
    finally:
        beobachter.schliessen()


class Mutter:
    """GNOME's compositor nested in the test's Xvfb, on a session bus of its own, with its
    XWayland display (self.display) and the key to it (self.xauthority)."""

    def __init__(self, s, xvfb):
        self.s = s
        self.ordner = tempfile.mkdtemp(prefix="farbfuchs-e2e-mutter-")
        os.chmod(self.ordner, 0o700)
        self.prozesse = []
        env = {k: v for k, v in s.env.items() if not k.startswith(("WAYLAND_", "DBUS_", "XAUTHORITY"))}
        env.update(DISPLAY=xvfb, XDG_RUNTIME_DIR=self.ordner, HOME=self.ordner, GSETTINGS_BACKEND="memory",
                   MUTTER_DEBUG_DUMMY_MODE_SPECS="1024x768")
        bus, env["DBUS_SESSION_BUS_ADDRESS"] = sitzungsbus(env, s.frist)
        self.prozesse.append(bus)
        self.log = os.path.join(self.ordner, "mutter.log")
        mutter = subprocess.Popen(["mutter", "--nested", "--wayland", "--wayland-display=farbfuchs-e2e"], env=env,
                                  stdin=subprocess.DEVNULL, stdout=open(self.log, "w"), stderr=subprocess.STDOUT)
        self.prozesse.append(mutter)

        def xdisplay():
            if mutter.poll() is not None:
                raise Fehler(f"mutter ended with status {mutter.returncode}: {lies_text(self.log)[-2000:]}")
            m = re.search(r"public X11 display (:\d+)", lies_text(self.log))
            schluessel = glob.glob(os.path.join(self.ordner, ".mutter-Xwaylandauth.*"))
            return m and schluessel and (m.group(1), schluessel[0])
        self.display, self.xauthority = s.warte(xdisplay, "mutter's XWayland display", s.frist * 3)
        # mutter manages the XWayland screen once it names its check window on the root.
        os.environ["XAUTHORITY"] = self.xauthority
        self.x = s.warte(self._verbunden, "XWayland to answer", s.frist * 3)
        s.warte(lambda: xlib.wurzel_eigenschaft(self.x, "_NET_SUPPORTING_WM_CHECK"), "mutter to manage XWayland",
                s.frist * 3)

    def _verbunden(self):
        try:
            return xlib.Verbindung(self.display)
        except RuntimeError:
            return None

    def beenden(self):
        self.x.schliessen()
        for prozess in reversed(self.prozesse):
            anhalten(prozess, self.s.frist)
        shutil.rmtree(self.ordner, ignore_errors=True)


class GnomeStart(Start):
    """A start on mutter's XWayland: XWayland keeps each window's contents apart, which are
    read instead of the screen."""

    def beobachten(self):
        s = self.s
        sichtbar = [t for t, w in self.fenster.items() if s.x.sichtbar(w)]
        for titel in sichtbar:
            wid = self.fenster[titel]
            _, _, _, hoehe = s.geometrie(wid)
            # The menu bar above the client area.
            oben = hoehe - _CLIENTS[titel][3]
            for px, py in _PROBEN[titel]:
                self.proben.append((titel, (px, py), s.x.pixel(px, py + oben, wid)))
        self.aktiv += self.beobachter.aenderungen("_NET_ACTIVE_WINDOW")
        self.fokus.append(s.x.fokus())
        return sichtbar


def startreihe_gnome(s):
    s.ausgabe = f"{s.ordner}/farbfuchs.log"
    xvfb, mutter = (s.x, s.display), None
    try:
        for nummer in range(1, STARTS + 1):
            if nummer % 4 == 1:
                s.prozess = None
                if mutter:
                    mutter.beenden()
                mutter = Mutter(s, xvfb[1])
                s.x, s.display, s.fenstermanager = mutter.x, mutter.display, mutter.prozesse[-1]
                s.env.update(DISPLAY=mutter.display, XAUTHORITY=mutter.xauthority)
                beobachter = xlib.Verbindung(mutter.display)
                beobachter.wurzel_beobachten()
            beobachter.aenderungen("_NET_ACTIVE_WINDOW")
            start = GnomeStart(s, beobachter)
            start.laufen(nummer)
            start.beenden()
            # The next program gets the same window ids on XWayland: mutter has to have let go
            # of these first, or its last word about them would seem to be about the next.
            alte = set(start.fenster.values())
            warte(lambda: not alte & set(xlib.wurzel_eigenschaft(s.x, "_NET_ACTIVE_WINDOW")),
                  "mutter to let go of the ended program's windows", s.frist)
            if nummer % 4 == 0 or nummer == STARTS:
                beobachter.schliessen()
        s.log(f"{STARTS} starts on XWayland under mutter in order, the board active")
    finally:
        s.prozess = None
        (s.x, s.display), s.fenstermanager = xvfb, None
        if mutter:
            mutter.beenden()


def tastaturfokus(s):
    s.starten()
    s.warte(lambda: s.x.fokus() == s.haupt, "the board to have the keyboard at start-up")
    spieler = Spieler(s)
    spieler.frage_beantworten(alleine=True)
    s.warte_fenster_weg(FRAGE)
    s.warte(lambda: s.x.fokus() == s.haupt, f"the board to have the keyboard after the question "
            f"(it is at {s.x.fokus():#x})")
    # A box opened from the board: the board has the keyboard again once it is closed.
    spieler.auswerten_klicken()
    box = s.erwarte_box(MELDUNG, "stopp")
    s.taste("Return", fenster=box)
    s.warte_fenster_weg(MELDUNG)
    s.warte(lambda: s.x.fokus() == s.haupt, f"the board to have the keyboard after the box "
            f"(it is at {s.x.fokus():#x})")
    s.x.schliessfeld(s.haupt)
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


TESTS = {"startreihe": startreihe, "startreihe_gnome": startreihe_gnome, "tastaturfokus": tastaturfokus}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
