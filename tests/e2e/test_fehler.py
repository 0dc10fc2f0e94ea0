#!/usr/bin/env python3
"""End-to-end test of the catch-all for internal errors: a fault injected into the real program
(the preloaded fehlerprobe library makes F12 throw inside the key's handling) shows a German
stop box, is written to standard error, and ends the program with a non-zero status.

Usage: test_fehler.py PROGRAM [interner_fehler]
Environment: FARBFUCHS_E2E_FEHLERPROBE, the path of the fehlerprobe library.
"""

import os
import shlex
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from lauf import ausfuehren
from sitzung import BOX, HAUPT
from spieler import Spieler
from warten import pruefe

FEHLERSTATUS = 70


def interner_fehler(s):
    probe = os.environ.get("FARBFUCHS_E2E_FEHLERPROBE")
    pruefe(probe and os.path.exists(probe), f"no fehlerprobe library at {probe!r}")
    # Preloaded into the program alone, not into the tools that look at it: started through a
    # script. The sanitizer runtime wants to come first; the probe is preloaded before it.
    asan = (s.env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0").lstrip(":")
    start = os.path.join(s.ordner, "farbfuchs-mit-fehlerprobe")
    with open(start, "w") as f:
        f.write(f"#!/bin/sh\nLD_PRELOAD={shlex.quote(probe)} ASAN_OPTIONS={shlex.quote(asan)} "
                f"exec {shlex.quote(s.programm)} \"$@\"\n")
    os.chmod(start, 0o755)
    s.programm = start
    s.starten()
    Spieler(s).frage_beantworten()
    s.keine_box()

    s.taste("F12", fenster=s.haupt)
    box = s.erwarte_box(BOX, "stopp")
    ausgabe = s.warte(lambda: "interner Fehler" in s.programm_ausgabe() and s.programm_ausgabe(),
                      "the error on standard error")
    pruefe("std::out_of_range" in ausgabe, f"standard error does not name the exception: {ausgabe[-500:]!r}")
    pruefe(s.fenster(HAUPT), "the board went away before the box was answered")
    s.taste("Return", fenster=box)
    status = s.warte_ende()
    pruefe(status == FEHLERSTATUS, f"the program ended with status {status}, expected {FEHLERSTATUS}")


TESTS = {"interner_fehler": interner_fehler}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
