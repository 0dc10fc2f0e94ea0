#!/usr/bin/env python3
"""End-to-end tests on Wayland: a weston of the test's own (private XDG_RUNTIME_DIR, socket of
its own), headless or drawing into the test's Xvfb.

- nativ: no X display; the program runs on Wayland itself. Its three start-up windows appear
  as toplevels, the picker and the question with the board as parent, each as wide as its
  client area and, the question (no menu bar), as high as its client area and the title bar
  the program draws itself: Qt's own title bar and frame, with their maximise boxes, are not
  there. Qt prints nothing (read from the client's protocol log, WAYLAND_DEBUG=client). It ends on SIGTERM, as a
  session's end asks it to, without a crash.
- x_zuerst: Wayland and an X display both reachable and no QT_QPA_PLATFORM: the program takes
  X, where its layout holds; it is played there and ended with its close box.
- xwayland: weston drawing into the test's Xvfb (its X11 back end) with XWayland, the program
  on XWayland's display, started five times. weston places the windows itself; its screen is
  kept so small that every two of them overlap. Every time, where two overlap the screen shows
  the one that belongs in front: the question in front of the picker and of the board, the
  picker in front of the board (told apart by each window's own contents, which XWayland
  keeps). Run by hand, not in the suite: weston 10's X window manager activates and raises each
  window as its first frame arrives and ignores the program's word on activation, so the picker
  lies in front of the question in some starts (test_start.py startreihe_gnome checks the
  start-up on XWayland under GNOME's compositor).

Usage: test_wayland.py PROGRAM [nativ|x_zuerst|xwayland ...]
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean

import schirm
import xlib
from geometrie import FRAGE_CLIENT, HAUPT_CLIENT, PICKER_CLIENT, TITELLEISTE
from lauf import ausfuehren
from schirm import nah
from sitzung import FRAGE, HAUPT, PICKER, anhalten, lies_text
from spieler import Spieler
from warten import Fehler, pruefe

PROTOKOLLZEILE = re.compile(r"^\[\s*\d+\.\d+\]\s")
# weston's screen in the xwayland test: narrower than the picker and the question side by side
# and lower than the two above each other, yet holding the board.
SCHIRM_XWAYLAND = (560, 720)
XWAYLAND_STARTS = 5
# How far a pixel on weston's screen may lie from the window's own.
GLEICH = 6
# How far weston's title bar and shadow reach beyond a window's client area.
RAHMEN = 64


class Weston:
    """A headless weston on a socket of its own; with xwayland, one drawing into a window on the
    test's Xvfb instead, with an XWayland display (self.xdisplay)."""

    def __init__(self, s, xwayland=False):
        self.s = s
        self.laufzeit = tempfile.mkdtemp(prefix="farbfuchs-e2e-wayland-")
        os.chmod(self.laufzeit, 0o700)
        self.socket = "farbfuchs-e2e"
        env = {k: v for k, v in os.environ.items() if not k.startswith(("WAYLAND_", "XDG_SESSION"))}
        env.pop("DISPLAY", None)
        env["XDG_RUNTIME_DIR"] = self.laufzeit
        self.log = os.path.join(self.laufzeit, "weston.log")
        befehl = ["weston", f"--socket={self.socket}", "--idle-time=0", f"--log={self.log}"]
        if xwayland:
            env["DISPLAY"] = s.display
            breite, hoehe = SCHIRM_XWAYLAND
            befehl += ["--backend=x11-backend.so", "--use-pixman", f"--width={breite}", f"--height={hoehe}",
                       "--xwayland"]
        else:
            befehl += ["--backend=headless-backend.so"]
        self.prozess = subprocess.Popen(befehl, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        pfad = os.path.join(self.laufzeit, self.socket)

        def bereit():
            if self.prozess.poll() is not None:
                raise Fehler(f"weston ended with status {self.prozess.returncode}: {self.protokoll()[-2000:]}")
            return os.path.exists(pfad)
        s.warte(bereit, "weston's socket")
        s.log(f"weston on {pfad}")
        if xwayland:
            def xdisplay():
                m = re.search(r"xserver listening on display (:\d+)", self.protokoll())
                return m and m.group(1)
            self.xdisplay = s.warte(xdisplay, "weston's X display")
            s.log(f"XWayland on {self.xdisplay}")

    def protokoll(self):
        return lies_text(self.log)

    def beenden(self):
        anhalten(self.prozess)
        shutil.rmtree(self.laufzeit, ignore_errors=True)


def nativ(s):
    w = Weston(s)
    try:
        env = {k: v for k, v in s.env.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        env.update(XDG_RUNTIME_DIR=w.laufzeit, WAYLAND_DISPLAY=w.socket, WAYLAND_DEBUG="client")
        fehler = os.path.join(s.ordner, "stderr.log")
        s.ausgabe = os.path.join(s.ordner, "farbfuchs.log")
        s.prozess = subprocess.Popen([s.programm], env=env, cwd=s.ordner, stdin=subprocess.DEVNULL,
                                     stdout=open(s.ausgabe, "w"), stderr=open(fehler, "w"))

        def zeilen():
            with open(fehler, errors="replace") as f:
                return f.read().splitlines()

        def toplevels():
            """From what the program told the compositor: {title: xdg_toplevel object}, the set of
            toplevels that got a parent, and {title: (width, height)} as each last gave its window
            geometry."""
            titel, mit_eltern, flaeche, groesse = {}, set(), {}, {}
            for z in zeilen():
                m = re.search(r"-> (xdg_toplevel@\d+)\.set_title\(\"(.*)\"\)", z)
                if m:
                    titel[m.group(2)] = m.group(1)
                m = re.search(r"-> (xdg_toplevel@\d+)\.set_parent\(xdg_toplevel@\d+\)", z)
                if m:
                    mit_eltern.add(m.group(1))
                m = re.search(r"-> (xdg_surface@\d+)\.get_toplevel\(new id (xdg_toplevel@\d+)\)", z)
                if m:
                    flaeche[m.group(2)] = m.group(1)
                m = re.search(r"-> (xdg_surface@\d+)\.set_window_geometry\(0, 0, (\d+), (\d+)\)", z)
                if m:
                    groesse[m.group(1)] = (int(m.group(2)), int(m.group(3)))
            return titel, mit_eltern, {t: groesse.get(flaeche.get(tl)) for t, tl in titel.items()}

        def gezeigt():
            titel, mit_eltern, _ = toplevels()
            noetig = ["FARBFUCHS professional", "Positions-/Farbenauswahl", "Frage zu Farbfuchs "]
            if not all(t in titel for t in noetig):
                return False
            return all(titel[t] in mit_eltern for t in noetig[1:])
        s.warte(gezeigt, "the board, the picker and the question as toplevels, the two owned by the board")

        erwartet = {HAUPT: HAUPT_CLIENT[2], PICKER: PICKER_CLIENT[2], FRAGE: FRAGE_CLIENT[2]}
        s.warte(lambda: all(toplevels()[2].get(t) for t in erwartet), "the three windows' geometry")
        gegeben = toplevels()[2]
        for t, breite in erwartet.items():
            pruefe(gegeben[t][0] == breite, f"{t!r} is {gegeben[t]} wide, its client area {breite}: a frame of Qt's")
        pruefe(gegeben[FRAGE][1] == FRAGE_CLIENT[3] + TITELLEISTE,
               f"the question is {gegeben[FRAGE][1]} high, not its client area and the title bar")
        # Still running a moment later, and nothing but the protocol on its error output.
        time.sleep(1.0 * s.faktor)
        pruefe(s.prozess.poll() is None, f"the program ended with status {s.prozess.returncode}")
        s.prozess.send_signal(signal.SIGTERM)
        status = s.prozess.wait(timeout=s.frist)
        pruefe(status == -signal.SIGTERM, f"the program ended with status {status} on SIGTERM")
        fremd = [z for z in zeilen() if z.strip() and not PROTOKOLLZEILE.match(z)]
        fremd += [z for z in open(s.ausgabe, errors="replace").read().splitlines() if z.strip()]
        pruefe(not fremd, "the program printed: " + "\n".join(fremd[:20]))
    finally:
        w.beenden()


def x_zuerst(s):
    w = Weston(s)
    try:
        s.env.pop("QT_QPA_PLATFORM", None)
        s.env.update(XDG_RUNTIME_DIR=w.laufzeit, WAYLAND_DISPLAY=w.socket)
        # The windows appear on the X display, in their places.
        s.starten()
        x, y, breite, _ = s.geometrie(s.picker)
        pruefe((x, breite) == (PICKER_CLIENT[0], PICKER_CLIENT[2]), f"the picker stands at {x},{y}")
        x, y, breite, _ = s.geometrie(s.haupt)
        pruefe((x, breite) == (HAUPT_CLIENT[0], HAUPT_CLIENT[2]), f"the board stands at {x},{y}")
        spieler = Spieler(s)
        spieler.frage_beantworten()
        spieler.farbe_setzen(1, 1, 4)
        s.x.schliessfeld(s.haupt)
        pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")
    finally:
        w.beenden()


def _drin(punkt, ort, rand=0):
    return (ort[0] - rand <= punkt[0] < ort[0] + ort[2] + rand
            and ort[1] - rand <= punkt[1] < ort[1] + ort[3] + rand)


def _vorn(s, x, schirm, unten, oben, andere):
    """Which of two windows (title, id, client area) the screen shows where they overlap: oben,
    unten, or None while it cannot tell (nothing painted yet, or both alike). Where another
    window (in andere) lies too, the screen may show that one, its contents or, around them,
    weston's title bar and shadow. The screen is weston's window on the Xvfb, at schirm."""
    urteile = set()
    punkte = 0
    gu, go = unten[2], oben[2]
    links, rechts = max(gu[0], go[0]), min(gu[0] + gu[2], go[0] + go[2])
    hoch, tief = max(gu[1], go[1]), min(gu[1] + gu[3], go[1] + go[3])
    pruefe(links < rechts and hoch < tief, f"{unten[0]!r} and {oben[0]!r} do not overlap: {gu}, {go}")
    for py in range(hoch, tief, max(1, (tief - hoch) // 16)):
        for px in range(links, rechts, max(1, (rechts - links) // 16)):
            def inhalt(fenster):
                _, wid, ort = fenster
                return _drin((px, py), ort) and x.pixel(px - ort[0], py - ort[1], wid)
            cu, co = inhalt(unten), inhalt(oben)
            if not cu or not co or nah(cu, co, 2 * GLEICH):
                continue
            bild = s.x.pixel(schirm[0] + px, schirm[1] + py)
            if bild and any(nah(bild, c, GLEICH) for c in map(inhalt, andere) if c):
                continue
            urteil = "oben" if bild and nah(bild, co, GLEICH) else "unten" if bild and nah(bild, cu, GLEICH) else None
            if urteil is None and any(_drin((px, py), ort, RAHMEN) for _, _, ort in andere):
                continue
            urteile.add(urteil)
            punkte += 1
    return urteile.pop() if punkte >= 8 and len(urteile) == 1 else None


def xwayland(s):
    w = Weston(s, xwayland=True)
    x = None
    try:
        def weston_fenster():
            # The one window on the Xvfb of weston's screen size.
            orte = [g[:2] for g in map(s.geometrie, filter(s.x.sichtbar, s.x.kinder()))
                    if tuple(g[2:]) == SCHIRM_XWAYLAND]
            return len(orte) == 1 and orte[0]
        ursprung = s.warte(weston_fenster, "weston's window on the Xvfb")
        s.env["DISPLAY"] = w.xdisplay
        x = xlib.Verbindung(w.xdisplay)
        paare = [(HAUPT, PICKER), (PICKER, FRAGE), (HAUPT, FRAGE)]
        for nummer in range(1, XWAYLAND_STARTS + 1):
            s.starten()
            fenster = {HAUPT: s.haupt, PICKER: s.picker, FRAGE: s.frage}
            s.warte(lambda: all(x.sichtbar(f) for f in fenster.values()), "the three windows to be mapped")

            vorher = []

            def geordnet():
                # Placed by weston and painted by the program by now, or not yet; a window
                # mapped on the X server may not be on weston's screen yet: the same twice.
                lage = {t: (t, f, s.geometrie(f)) for t, f in fenster.items()}
                urteile = {(u, o): _vorn(s, x, ursprung, lage[u], lage[o],
                                         [f for f in lage.values() if f[0] not in (u, o)])
                           for u, o in paare}
                vorher.append(urteile)
                return None not in urteile.values() and vorher[-2:] == [urteile] * 2 and urteile
            urteile = s.warte(geordnet, "the screen to show each two overlapping windows one in front, "
                              "the same twice")
            falsch = [f"{u!r} in front of {o!r}" for (u, o), v in urteile.items() if v != "oben"]
            pruefe(not falsch, f"start {nummer}: " + ", ".join(falsch))
            anhalten(s.prozess, s.frist)
            s.warte(lambda: not any(x.sichtbar(f) for f in fenster.values()), "the windows to go")
        s.log(f"{XWAYLAND_STARTS} starts: question, picker, board from front to back")
    except Exception:
        # The session's own screenshot at failure comes after weston has gone.
        ziel = os.path.join(os.getcwd(), "e2e-xwayland-weston.png")
        schirm.speichern(s.display, {**s.env, "DISPLAY": s.display}, ziel)
        print(f"weston's screen at failure: {ziel}")
        raise
    finally:
        if x:
            x.schliessen()
        w.beenden()


TESTS = {"nativ": nativ, "x_zuerst": x_zuerst, "xwayland": xwayland}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
