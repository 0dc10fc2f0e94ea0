#!/usr/bin/env python3
"""Monkey test: thousands of random clicks and keys into every window of the program and into
any box that comes up. The program must never crash nor print a sanitizer report, must end
with status 0 whenever a command ends it (it is then started again), and must still answer at
the end. Meant for the sanitizer build.

Usage: test_affe.py PROGRAM [affe]
Environment: FARBFUCHS_E2E_SAAT repeats a run, FARBFUCHS_E2E_AFFE_SCHRITTE sets the number of
actions (default 5000).
"""

import os
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from geometrie import (AUSWERTUNGSSTREIFEN, FRAGE_ALLEINE, FRAGE_CLIENT, FRAGE_ZU_ZWEIT, HAUPT_CLIENT, KACHEL,
                       KNOPF_F, KNOPF_Z, PICKER_CLIENT, TESTBUTTON, farbknopf, mitte, spaltenknopf)
from lauf import ausfuehren, zufallsquelle
from sitzung import BOX, FRAGE, HAUPT, HILFE, INFO, MELDUNG, PICKER
from warten import Abgelaufen, pruefe

TITEL = [HAUPT, PICKER, FRAGE, HILFE, INFO, MELDUNG, BOX]
TASTEN = (["Return", "Escape", "Tab", "shift+Tab", "space", "Up", "Down", "Left", "Right", "alt+udiaeresis",
           "a", "b", "i", "n", "p", "r", "s", "x", "1", "5"]
          + [f"alt+{k}" for k in "12345rbagwuonfhdz"])
# Places where the game does something, so that games make progress between random clicks.
ZIELE = ([(PICKER_CLIENT, farbknopf(c)) for c in range(1, 9)]
         + [(PICKER_CLIENT, spaltenknopf(k)) for k in range(1, 6)]
         + [(PICKER_CLIENT, mitte(KNOPF_Z)), (PICKER_CLIENT, mitte(KNOPF_F)),
            (HAUPT_CLIENT, AUSWERTUNGSSTREIFEN), (HAUPT_CLIENT, TESTBUTTON),
            (FRAGE_CLIENT, FRAGE_ALLEINE), (FRAGE_CLIENT, FRAGE_ZU_ZWEIT)]
         + [(HAUPT_CLIENT, mitte(KACHEL[b])) for b in "ANRIHP"] * 2
         + [(HAUPT_CLIENT, mitte(KACHEL["B"]))])
STAPEL = 25


def wo_es_steht(pid):
    """The program's threads' call stacks, read with gdb: where a program that does not end
    is waiting."""
    try:
        r = subprocess.run(["gdb", "-q", "-batch", "-p", str(pid), "-ex", "thread apply all bt 40"],
                           capture_output=True, text=True, timeout=120)
        return r.stdout[-12000:] + r.stderr[-2000:]
    except (OSError, subprocess.TimeoutExpired) as e:
        return f"(no call stacks: {e})"


def affe(s):
    schritte = int(os.environ.get("FARBFUCHS_E2E_AFFE_SCHRITTE", "5000"))
    zufall = zufallsquelle(s.name)
    s.starten()
    neustarts = 0
    getan = 0
    while getan < schritte:
        if s.prozess.poll() is not None:
            # A command ended the program (Beenden, No after a lost game, a wrong password).
            pruefe(s.prozess.returncode == 0, f"the program ended with status {s.prozess.returncode}")
            s.pruefe_sanitizer()
            neustarts += 1
            s.starten()
        fenster = []
        for titel in TITEL:
            for wid in s.fenster(titel):
                try:
                    fenster.append((titel, wid, s.geometrie(wid)))
                except Exception:  # noqa: BLE001 - the window went away meanwhile
                    pass
        befehle = []
        for _ in range(STAPEL):
            wahl = zufall.random()
            if wahl < 0.35 and fenster:
                # Anywhere in a window; boxes get their share.
                titel, wid, (x, y, w, h) = zufall.choice(fenster + [f for f in fenster if f[0] in (MELDUNG, BOX)] * 3)
                befehle += ["mousemove", x + zufall.randrange(w), y + zufall.randrange(h), "click", "--delay", 0, 1]
            elif wahl < 0.65:
                client, (px, py) = zufall.choice(ZIELE)
                befehle += ["mousemove", client[0] + px, client[1] + py, "click", "--delay", 0, 1]
            else:
                befehle += ["key", zufall.choice(TASTEN)]
        if fenster and zufall.random() < 0.5:
            # Give a window the keyboard, as a window manager would on a click (on its own:
            # xdotool gives up on a window that has just gone).
            s.xdo("windowfocus", zufall.choice(fenster)[1])
        s.xdo(*befehle)
        getan += STAPEL
        # Wait until the program has taken in the batch (its event loop answers a ping).
        pruefe(s.antwortet() is not False, f"the program stopped answering after {getan} actions")
        s.pruefe_sanitizer()
        if getan % 1000 == 0:
            s.log(f"{getan} actions, {neustarts} restarts, windows: {[f[0] for f in fenster]}")

    if s.prozess.poll() is not None:
        pruefe(s.prozess.returncode == 0, f"the program ended with status {s.prozess.returncode}")
        s.starten()
    pruefe(s.lebt(), "the program does not answer at the end")
    # Put the boxes away, then close the board: the program ends cleanly (and LeakSanitizer
    # gets its say at the exit).
    for _ in range(20):
        boxen = s.fenster(MELDUNG) + s.fenster(BOX)
        if not boxen or s.prozess.poll() is not None:
            break
        s.taste("Return", fenster=boxen[0])
        s.warte(lambda: boxen[0] not in s.fenster(MELDUNG) + s.fenster(BOX) or s.prozess.poll() is not None,
                "a box to close")
    if s.prozess.poll() is None:
        s.x.schliessfeld(s.haupt)
    try:
        status = s.warte_ende()
    except Abgelaufen:
        s.log(f"the close box did not end the program (it answers a ping: {s.lebt()}); where it stands:\n"
              + wo_es_steht(s.prozess.pid))
        raise
    pruefe(status == 0, f"the program ended with status {status}")
    s.log(f"{getan} actions, {neustarts} restarts")


TESTS = {"affe": affe}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
