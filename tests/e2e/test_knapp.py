#!/usr/bin/env python3
"""End-to-end test of the program short of memory: its address space limited (RLIMIT_AS, as
`ulimit -v` does), so that the game runs but the 64 MiB the reveal's key check needs cannot be
had. The right password is then not taken for a wrong one: a German message says the check
could not run, the program goes on, and the game with it.

Usage: test_knapp.py PROGRAM [enthuellung_knapp]
Environment: FARBFUCHS_E2E_SPEICHER_MB, the limit in MiB (default 150).
"""

import os
import resource
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from lauf import ausfuehren
from sitzung import BOX, FRAGE, HAUPT, PICKER
from spieler import Spieler
from warten import pruefe


def begrenzt_starten(s, mib):
    """Starts the program as Sitzung.starten does, with its address space limited."""
    grenze = mib * 1024 * 1024

    def begrenzen():
        resource.setrlimit(resource.RLIMIT_AS, (grenze, grenze))
    s.ausgabe = os.path.join(s.ordner, "farbfuchs.log")
    s.prozess = subprocess.Popen([s.programm], env=s.env, cwd=s.ordner, stdin=subprocess.DEVNULL,
                                 stdout=open(s.ausgabe, "w"), stderr=subprocess.STDOUT, preexec_fn=begrenzen)
    s.haupt = s.warte_fenster(HAUPT)
    s.picker = s.warte_fenster(PICKER)
    s.frage = s.warte_fenster(FRAGE)


def enthuellung_knapp(s):
    begrenzt_starten(s, int(os.environ.get("FARBFUCHS_E2E_SPEICHER_MB", "150")))
    spieler = Spieler(s)
    spieler.frage_beantworten()
    passwort = os.environ.get("FARBFUCHS_E2E_PASSWORT", "bzv583")

    spieler.passwort_eingeben(passwort)
    # An information box, not the wrong-password warning, and the program stays.
    meldung = s.erwarte_box(BOX, "blau")
    s.taste("Return", fenster=meldung)
    s.warte_fenster_weg(BOX)
    spieler.geht_weiter("the check could not run")
    s.x.schliessfeld(s.haupt)
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


TESTS = {"enthuellung_knapp": enthuellung_knapp}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
