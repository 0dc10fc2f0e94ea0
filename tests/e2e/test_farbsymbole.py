#!/usr/bin/env python3
"""End-to-end test of the colour symbols: `farbfuchs --farbsymbole` played with the mouse; every
colour peg on the board and every colour button of the picker shows its digit's mark in black
or white, the key pegs stay as they are.

Usage: test_farbsymbole.py PROGRAM [farbsymbole]
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from geometrie import PICKER_CLIENT, auf_haupt, farbknopf, farbknopf_rechteck, rate_peg, spaltenknopf
from lauf import ausfuehren
from schirm import FARBEN, FARBNAME, SCHWARZ, WEISS, farbcode, nah
from spieler import schluessel_lesen, Spieler
from warten import pruefe

# The mark's colour: white on blue and brown, black on the other six.
MARKENFARBE = {code: WEISS if code in (2, 3) else SCHWARZ for code in FARBEN}


def mit_option(s, *argumente):
    """Starts the program through a small script that adds the options."""
    skript = os.path.join(s.ordner, "farbfuchs-mit-optionen")
    with open(skript, "w") as f:
        f.write("#!/bin/sh\nexec \"$0.programm\" " + " ".join(argumente) + " \"$@\"\n")
    os.chmod(skript, 0o755)
    os.symlink(s.programm, skript + ".programm")
    s.programm = skript
    s.starten()


def punkte(bild, mitte, farbe, radius):
    """Pixels of the colour within the radius around a point of the screen."""
    x0, y0 = mitte
    return sum(1 for y in range(y0 - radius, y0 + radius + 1) for x in range(x0 - radius, x0 + radius + 1)
               if math.hypot(x - x0, y - y0) <= radius and nah(bild.px(x, y), farbe, 30))


def peg_lesen(bild, reihe, spalte):
    """The colour of a guess peg, read on its ring below the mark."""
    x, y = auf_haupt(rate_peg(reihe, spalte))
    return farbcode(bild.px(x, y + 9))


def farbsymbole(s):
    mit_option(s, "--farbsymbole")
    spieler = Spieler(s)
    spieler.frage_beantworten()

    # The picker's colour buttons: the mark at the left end of each face.
    bild = s.bild()
    for code in FARBEN:
        x, y = farbknopf(code)
        links = (PICKER_CLIENT[0] + x - farbknopf_rechteck(code)[2] // 2 + 12, PICKER_CLIENT[1] + y)
        n = punkte(bild, links, MARKENFARBE[code], 7)
        pruefe(n >= 15, f"the {FARBNAME[code]} button shows {n} pixels of its mark")

    rate = (2, 3, 1, 5, 8)
    for spalte, code in enumerate(rate, 1):
        s.klick_in(PICKER_CLIENT, spaltenknopf(spalte))
        s.klick_in(PICKER_CLIENT, farbknopf(code))
        s.warte(lambda: peg_lesen(s.bild(), 1, spalte) == code or None,
                f"guess peg {spalte} to turn {FARBNAME[code]}")
    spieler.auswerten_klicken()
    spieler.warte_auswertung(1)
    bild = s.bild()
    for spalte, code in enumerate(rate, 1):
        n = punkte(bild, auf_haupt(rate_peg(1, spalte)), MARKENFARBE[code], 7)
        pruefe(n >= 15, f"guess peg {spalte} ({FARBNAME[code]}) shows {n} pixels of its mark")
    # The key pegs are read as ever: one colour each, red ones first.
    schluessel_lesen(bild, 1)
    # Empty pegs stay plain black.
    for spalte in range(1, 6):
        n = punkte(bild, auf_haupt(rate_peg(2, spalte)), SCHWARZ, 9)
        pruefe(n >= 240, f"empty guess peg {spalte} of row 2 is not plain black ({n} black pixels)")


TESTS = {"farbsymbole": farbsymbole}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
