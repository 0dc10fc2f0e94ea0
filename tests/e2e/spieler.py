"""The player of an end-to-end test: what a player does with the mouse and reads off the board,
and the scoring that checks the key pegs read.
"""

import itertools
import re

from geometrie import (AUSWERTUNGSSTREIFEN, FRAGE_ALLEINE, FRAGE_CLIENT, FRAGE_ZU_ZWEIT, HAUPT_CLIENT, KACHEL,
                       KNOPF_Z, PICKER_CLIENT, auf_haupt, farbknopf, haupt_rechteck, loesung_peg, mitte, rate_peg,
                       reihennummer, schluessel_peg, spaltenknopf, TESTBUTTON, zaehlerpunkt)
from schirm import BRAUN, FARBEN, FARBNAME, HELLGELB, ROT, SCHWARZ, WEISS, farbcode, lies_stabil, nah
from sitzung import BOX, FRAGE, HAUPT, MELDUNG, PICKER
from warten import Fehler, pruefe

# The access letter of each colour button in the picker.
FARBTASTE = {1: "r", 2: "b", 3: "a", 4: "g", 5: "w", 6: "u", 7: "o", 8: "n"}


# ---- Scoring, for checking the key pegs ----------------------------------------------------
def wertung(rate, geheim):
    """(red, white) key pegs of a guess against a secret, both tuples of codes 1..8."""
    rot = sum(a == b for a, b in zip(rate, geheim))
    gesamt = sum(min(rate.count(c), geheim.count(c)) for c in range(1, 9))
    return rot, gesamt - rot


class Loeser:
    """Plays guesses consistent with every answer so far, chosen at random."""

    def __init__(self, zufall):
        self.zufall = zufall
        self.kandidaten = list(itertools.product(range(1, 9), repeat=5))

    def vorschlag(self):
        return self.zufall.choice(self.kandidaten)

    def antwort(self, rate, rot_weiss):
        self.kandidaten = [k for k in self.kandidaten if wertung(rate, k) == rot_weiss]
        if not self.kandidaten:
            raise Fehler(f"no secret agrees with all key pegs read so far (last {rate} -> {rot_weiss})")


# ---- Reading the board ---------------------------------------------------------------------
def schluessel_lesen(bild, reihe):
    """(red, white) of a row, checking that red pegs come first, then white, then empty ones."""
    folge = []
    for k in range(1, 6):
        rgb = bild.px(*auf_haupt(schluessel_peg(reihe, k)))
        if nah(rgb, ROT, 30):
            folge.append("R")
        elif nah(rgb, WEISS, 30):
            folge.append("W")
        elif nah(rgb, SCHWARZ, 30):
            folge.append("-")
        else:
            raise Fehler(f"key peg {k} of row {reihe} has colour {rgb}")
    text = "".join(folge)
    pruefe(re.fullmatch(r"R*W*-*", text), f"key pegs of row {reihe} out of order: {text}")
    return text.count("R"), text.count("W")


def rate_lesen(bild, reihe):
    codes = []
    for k in range(1, 6):
        rgb = bild.px(*auf_haupt(rate_peg(reihe, k)))
        code = farbcode(rgb)
        pruefe(code is not None, f"guess peg {k} of row {reihe} has colour {rgb}")
        codes.append(code)
    return tuple(codes)


def loesung_lesen(bild):
    codes = []
    for k in range(1, 6):
        rgb = bild.px(*auf_haupt(loesung_peg(k)))
        code = farbcode(rgb)
        pruefe(code, f"solution peg {k} shows {rgb}, no colour of the game")
        codes.append(code)
    return tuple(codes)


def nummer_gelb(bild, reihe):
    """The row's number is drawn light yellow (the active row)."""
    return bild.zaehle(haupt_rechteck(reihennummer(reihe)), HELLGELB, 30) >= 15


def nummer_braun(bild, reihe):
    return (bild.zaehle(haupt_rechteck(reihennummer(reihe)), BRAUN, 12) >= 15
            and not bild.zaehle(haupt_rechteck(reihennummer(reihe)), HELLGELB, 30))


def aktive_reihe(bild):
    gelb = [n for n in range(1, 13) if nummer_gelb(bild, n)]
    pruefe(len(gelb) <= 1, f"rows {gelb} are all marked active")
    return gelb[0] if gelb else None


def zaehler_farbe(bild, leiste, k):
    return bild.px(*auf_haupt(zaehlerpunkt(leiste, k)))


def kachel_bunt(bild, buchstabe):
    """An enabled toolbar tile is coloured; a disabled one is drawn in greys."""
    r = haupt_rechteck(KACHEL[buchstabe])
    return sum(1 for p in bild.ausschnitt(r) if max(p) - min(p) > 60) > 50


def z_bunt(bild):
    r = (PICKER_CLIENT[0] + KNOPF_Z[0], PICKER_CLIENT[1] + KNOPF_Z[1], KNOPF_Z[2], KNOPF_Z[3])
    return sum(1 for p in bild.ausschnitt(r) if max(p) - min(p) > 60) > 50


def spalte_gewaehlt(bild, k):
    """The indicator of column option k shows its dot."""
    x, y = spaltenknopf(k)
    x += PICKER_CLIENT[0]
    y += PICKER_CLIENT[1]
    return sum(1 for dy in (-1, 0, 1) for dx in (-1, 0, 1) if max(bild.px(x + dx, y + dy)) < 110) >= 5


# ---- Playing -------------------------------------------------------------------------------
class Spieler:
    """What a player does with the mouse, checked on the screen as it goes."""

    def __init__(self, s):
        self.s = s

    def passwort_eingeben(self, passwort):
        """Clicks the hidden reveal button, types the password and confirms it; waits for the box
        that answers and returns the input box's id."""
        s = self.s
        s.klick_in(HAUPT_CLIENT, TESTBUTTON)
        eingabe = s.erwarte_box(BOX, None)
        s.tippen(passwort)
        s.taste("Return", fenster=eingabe)
        s.warte(lambda: [w for w in s.fenster(BOX) if w != eingabe], "the box after the password")
        return eingabe

    def geht_weiter(self, nach):
        """After something (nach) that must leave the game as it was: the program answers, its
        board and picker are there, and a first row is evaluated without a box."""
        s = self.s
        pruefe(s.lebt(), f"the program does not answer after {nach}")
        pruefe(s.fenster(HAUPT) and s.fenster(PICKER), f"a window went away after {nach}")
        self.zeile_setzen(1, (5, 4, 3, 2, 1))
        self.auswerten_klicken()
        _, box = self.warte_auswertung(1)
        pruefe(not box, "a box after the first row")

    def frage_beantworten(self, alleine=True):
        self.s.klick_in(FRAGE_CLIENT, FRAGE_ALLEINE if alleine else FRAGE_ZU_ZWEIT)
        self.s.warte_fenster_weg(FRAGE)

    def farbe_setzen(self, reihe, spalte, code):
        self.s.klick_in(PICKER_CLIENT, spaltenknopf(spalte))
        self.s.klick_in(PICKER_CLIENT, farbknopf(code))
        self.warte_peg(reihe, spalte, code)

    def warte_peg(self, reihe, spalte, code):
        punkt = auf_haupt(rate_peg(reihe, spalte))
        self.s.warte(lambda: nah(self.s.bild().px(*punkt), FARBEN[code], 30),
                     f"guess peg {spalte} of row {reihe} to turn {FARBNAME[code]}")

    def zeile_setzen(self, reihe, rate):
        for spalte, code in enumerate(rate, 1):
            self.farbe_setzen(reihe, spalte, code)

    def uebertrag_klicken(self, reihe, rate):
        self.s.klick_in(PICKER_CLIENT, mitte(KNOPF_Z))
        for spalte, code in enumerate(rate, 1):
            self.warte_peg(reihe, spalte, code)

    def auswerten_klicken(self):
        self.s.klick_in(HAUPT_CLIENT, AUSWERTUNGSSTREIFEN)

    def warte_auswertung(self, reihe):
        """After evaluating row `reihe`: waits until the next row is the active one or a box
        shows. Returns ((red, white) read off the screen, False), or (None, True) if a box came
        first: the box may cover the row."""
        def fertig():
            if self.s.fenster(MELDUNG) or self.s.fenster(BOX):
                return "box"
            bild = self.s.bild()
            if reihe < 12 and nummer_gelb(bild, reihe + 1):
                return bild
            return None
        if self.s.warte(fertig, f"the evaluation of row {reihe}") == "box":
            return None, True
        return lies_stabil(self.s, lambda bild: schluessel_lesen(bild, reihe), f"the key pegs of row {reihe}"), False


def pruefe_reihen_gegen_loesung(bild, gespielt):
    """Every row's guess and key pegs agree with the solution row shown."""
    geheim = loesung_lesen(bild)
    for reihe, rate in gespielt.items():
        pruefe(rate_lesen(bild, reihe) == tuple(rate),
               f"row {reihe} shows {rate_lesen(bild, reihe)}, {tuple(rate)} was set")
        gelesen = schluessel_lesen(bild, reihe)
        pruefe(gelesen == wertung(tuple(rate), geheim),
               f"row {reihe} {rate}: key pegs {gelesen}, the solution {geheim} gives {wertung(tuple(rate), geheim)}")
    return geheim
