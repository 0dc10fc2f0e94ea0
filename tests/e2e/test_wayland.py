#!/usr/bin/env python3
"""End-to-end tests on Wayland: a headless weston of the test's own (private XDG_RUNTIME_DIR,
socket of its own).

- nativ: no X display; the program runs on Wayland itself. Its three start-up windows appear
  as toplevels, the picker and the question with the board as parent, and Qt prints nothing
  (read from the client's protocol log, WAYLAND_DEBUG=client). It ends on SIGTERM, as a
  session's end asks it to, without a crash.
- x_zuerst: Wayland and an X display both reachable and no QT_QPA_PLATFORM: the program takes
  X, where its layout holds; it is played there and ended with its close box.

Usage: test_wayland.py PROGRAM [nativ|x_zuerst ...]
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

from geometrie import HAUPT_CLIENT, PICKER_CLIENT
from lauf import ausfuehren
from sitzung import anhalten, lies_text
from spieler import Spieler
from warten import Fehler, pruefe

PROTOKOLLZEILE = re.compile(r"^\[\s*\d+\.\d+\]\s")


class Weston:
    """A headless weston on a socket of its own."""

    def __init__(self, s):
        self.s = s
        self.laufzeit = tempfile.mkdtemp(prefix="farbfuchs-e2e-wayland-")
        os.chmod(self.laufzeit, 0o700)
        self.socket = "farbfuchs-e2e"
        env = {k: v for k, v in os.environ.items() if not k.startswith(("WAYLAND_", "XDG_SESSION"))}
        env.pop("DISPLAY", None)
        env["XDG_RUNTIME_DIR"] = self.laufzeit
        self.log = os.path.join(self.laufzeit, "weston.log")
        self.prozess = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={self.socket}", "--idle-time=0",
             f"--log={self.log}"], env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        pfad = os.path.join(self.laufzeit, self.socket)

        def bereit():
            if self.prozess.poll() is not None:
                raise Fehler(f"weston ended with status {self.prozess.returncode}: {self.protokoll()[-2000:]}")
            return os.path.exists(pfad)
        s.warte(bereit, "weston's socket")
        s.log(f"weston on {pfad}")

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
            """{title: xdg_toplevel object} and the set of toplevels that got a parent."""
            titel, mit_eltern = {}, set()
            for z in zeilen():
                m = re.search(r"-> (xdg_toplevel@\d+)\.set_title\(\"(.*)\"\)", z)
                if m:
                    titel[m.group(2)] = m.group(1)
                m = re.search(r"-> (xdg_toplevel@\d+)\.set_parent\(xdg_toplevel@\d+\)", z)
                if m:
                    mit_eltern.add(m.group(1))
            return titel, mit_eltern

        def gezeigt():
            titel, mit_eltern = toplevels()
            noetig = ["FARBFUCHS professional", "Positions-/Farbenauswahl", "Frage zu Farbfuchs "]
            if not all(t in titel for t in noetig):
                return False
            return all(titel[t] in mit_eltern for t in noetig[1:])
        s.warte(gezeigt, "the board, the picker and the question as toplevels, the two owned by the board")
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


TESTS = {"nativ": nativ, "x_zuerst": x_zuerst}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
