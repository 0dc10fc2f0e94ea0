#!/usr/bin/env python3
"""End-to-end test with the real screen reader: Orca runs beside the program, a game is played,
and what Orca said is checked against the moves: every colour set, a transfer and a cleared row,
every evaluation, the solution, each credit of tries and each new game, in the order they
happened, and the text of each message box as it opens. A won game first (guesses chosen from
what was heard), then a lost one.

Colours, transfers and the boxes go by keyboard. The evaluation strip and the toolbar tiles are
clicked: with Orca listening, the program's accessibility bridge hands each key to the screen
reader and waits only 100 ms for its answer; on a busy machine the menus then often close again
or miss their letter, which is no matter of the program's.

Usage: test_vorlesen.py PROGRAM [vorlesen]
"""

import re
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from geometrie import HAUPT_CLIENT, KACHEL, mitte
from lauf import ausfuehren, zufallsquelle
from schirm import FARBNAME, lies_stabil
from sitzung import MELDUNG
from spieler import FARBTASTE, Loeser, loesung_lesen, schluessel_lesen, Spieler, wertung, z_bunt
from warten import Fehler, pruefe
from vorleser import Vorleser

NAME_ZU_CODE = {name: code for code, name in FARBNAME.items()}

# The message boxes' texts as Orca says them: their lines joined by blanks.
GEWONNEN = "GLÜCKWUNSCH!!! Sie haben die Farbkombination geknackt!"
VERLOREN = "Die Farbkombination wurde NICHT gefunden! Wünschen Sie ein neues Spiel?"
NEUES_SPIEL = "ALLE Werte werden zurückgesetzt! Wollen Sie wirklich das laufende Spiel beenden?"
NICHT_GESETZT = ("Sie haben noch nicht alle Spalten (1-5) gesetzt! Holen Sie das bitte nach, "
                 "damit die Auswertung erfolgen kann!")


def versuche(n):
    return "1 Versuch" if n == 1 else f"{n} Versuche"


class Blinder:
    """A player who only listens: keys in, Orca's words out."""

    def __init__(self, s, orca):
        self.s = s
        self.orca = orca
        self.spieler = Spieler(s)

    def taste(self, *tasten, fenster=None):
        self.orca.warte_ruhe()
        self.s.taste(*tasten, fenster=fenster)

    def farbe(self, reihe, spalte, code):
        self.taste(f"alt+{spalte}", f"alt+{FARBTASTE[code]}", fenster=self.s.picker)
        self.orca.warte_gesagt(rf"Reihe {reihe}, Spalte {spalte}: {FARBNAME[code]}")

    def uebertrag(self, reihe, rate):
        self.s.warte(lambda: z_bunt(self.s.bild()), f"Übertrag to be enabled for row {reihe}")
        # Alt+ü as on a German keyboard (see Sitzung.start_xvfb).
        self.taste("alt+udiaeresis", fenster=self.s.picker)
        namen = ", ".join(FARBNAME[c] for c in rate)
        self.orca.warte_gesagt(rf"Übertrag in Reihe {reihe}: {namen}")

    def eingeben(self, reihe, rate, vorige):
        if vorige is None:
            for spalte, code in enumerate(rate, 1):
                self.farbe(reihe, spalte, code)
            return
        self.uebertrag(reihe, vorige)
        for spalte, (alt, neu) in enumerate(zip(vorige, rate), 1):
            if alt != neu:
                self.farbe(reihe, spalte, neu)

    def kachel(self, buchstabe):
        """A toolbar tile, clicked."""
        self.orca.warte_ruhe()
        self.s.klick_in(HAUPT_CLIENT, mitte(KACHEL[buchstabe]))

    def auswerten(self, reihe):
        """The evaluation strip, clicked; returns (red, white) as heard, checked against the
        key pegs on the screen."""
        self.orca.warte_ruhe()
        self.spieler.auswerten_klicken()
        m = self.orca.warte_gesagt(rf"Reihe {reihe}: (?:(\d) rot, (\d) weiß|keine Treffer)",
                                   f"Orca to say the score of row {reihe}")
        gehoert = (int(m.group(1)), int(m.group(2))) if m.group(1) else (0, 0)
        gesehen, box = self.spieler.warte_auswertung(reihe)
        if box:
            # The game's last row: its box may cover the row.
            self.s.box_beiseite(self.s.warte_fenster(MELDUNG))
            gesehen = lies_stabil(self.s, lambda bild: schluessel_lesen(bild, reihe), f"the key pegs of row {reihe}")
        pruefe(gehoert == gesehen, f"row {reihe}: Orca said {m.group(0)!r}, the key pegs show {gesehen}")
        return gehoert

    def loesung(self):
        m = self.orca.warte_gesagt(r"Lösung: (\w+), (\w+), (\w+), (\w+), (\w+)", "Orca to say the solution")
        pruefe(all(n in NAME_ZU_CODE for n in m.groups()), f"Orca said an unknown colour: {m.group(0)!r}")
        geheim = tuple(NAME_ZU_CODE[n] for n in m.groups())
        gesehen = loesung_lesen(self.s.bild())
        pruefe(geheim == gesehen, f"Orca said {m.group(0)!r}, the solution row shows {gesehen}")
        return geheim

    def box_bestaetigen(self, text, taste="Return"):
        """Waits for the box and for Orca to say its text (with the focused button), then
        answers it with the key (Return: the default button)."""
        wid = self.s.warte_fenster(MELDUNG)
        self.orca.warte_gesagt(re.escape(text) + r"(?: .*)?", f"Orca to say the box's text {text!r}")
        self.taste(taste, fenster=wid)
        self.s.warte(lambda: wid not in self.s.fenster(MELDUNG), "the box to close")
        # Closed, the box hands the keyboard back to the board: whatever Orca says about that is
        # heard to its end before the next step, as a player listens.
        self.orca.warte_ruhe()


def pruefe_wertungen(gehoert, geheim):
    for reihe, (rate, rot_weiss) in gehoert.items():
        pruefe(wertung(rate, geheim) == rot_weiss,
               f"row {reihe} {rate}: Orca said {rot_weiss}, the solution {geheim} gives {wertung(rate, geheim)}")


def spiel_nach_gehoer(b, zufall):
    """Plays a game with guesses consistent with every score heard; returns (rows, won)."""
    loeser = Loeser(zufall)
    gehoert = {}
    vorige = None
    for reihe in range(1, 13):
        rate = loeser.vorschlag()
        b.eingeben(reihe, rate, vorige)
        vorige = rate
        rot_weiss = b.auswerten(reihe)
        gehoert[reihe] = (rate, rot_weiss)
        if rot_weiss == (5, 0) or reihe == 12:
            geheim = b.loesung()
            pruefe_wertungen(gehoert, geheim)
            b.s.log(f"heard: secret {geheim}, {'won' if rot_weiss == (5, 0) else 'lost'} in {reihe} rows")
            return reihe, rot_weiss == (5, 0)
        loeser.antwort(rate, rot_weiss)
    raise Fehler("unreachable")


def vorlesen(s):
    with Vorleser(s) as orca:
        s.starten()
        b = Blinder(s, orca)
        b.spieler.frage_beantworten(alleine=True)
        orca.markieren()
        zufall = zufallsquelle(s.name)

        # Games until one is won; a lost one is answered Yes.
        blau = 0
        for _ in range(3):
            reihen, gewonnen = spiel_nach_gehoer(b, zufall)
            b.box_bestaetigen(GEWONNEN if gewonnen else VERLOREN)
            blau += reihen
            orca.warte_gesagt(rf"Blau bekommt {versuche(reihen)}, zusammen {versuche(blau)}")
            if gewonnen:
                break
            orca.warte_gesagt("Neues Spiel, Reihe 1")
        else:
            raise Fehler("no game won in three")

        # Funktionen > Neues Spiel after the win, then a game lost on purpose: an evaluation
        # refused before any colour is set, one guess set, Neues Spiel asked for and answered
        # No, the guess cleared with Reset Zeile and set again, then carried through all twelve
        # rows.
        b.kachel("N")
        orca.warte_gesagt("Neues Spiel, Reihe 1")
        b.orca.warte_ruhe()
        b.spieler.auswerten_klicken()
        b.box_bestaetigen(NICHT_GESETZT)
        rate = tuple(zufall.randrange(1, 9) for _ in range(5))
        b.eingeben(1, rate, None)
        b.kachel("N")
        # Escape answers No: the game goes on.
        b.box_bestaetigen(NEUES_SPIEL, "Escape")
        nach_nein = orca.zeiger
        b.kachel("R")
        orca.warte_gesagt("Reihe 1 geleert")
        danach = orca.saetze[nach_nein:orca.zeiger]
        # A new game is announced as "Neues Spiel, Reihe 1"; Orca may name the board and its
        # focused button ("Neues Spiel push button") as the board gets the keyboard back.
        pruefe(not any(satz.startswith("Neues Spiel,") for satz in danach),
               f"No to Neues Spiel started a new game; Orca said {danach}")
        b.eingeben(1, rate, None)
        gehoert = {}
        for reihe in range(1, 13):
            if reihe > 1:
                b.uebertrag(reihe, rate)
            gehoert[reihe] = (rate, b.auswerten(reihe))
            pruefe(gehoert[reihe][1] != (5, 0), f"the guess {rate} is the secret; run again")
        pruefe_wertungen(gehoert, b.loesung())
        # The question after the lost game: Yes credits twelve and starts a new game.
        b.box_bestaetigen(VERLOREN)
        blau += 12
        orca.warte_gesagt(rf"Blau bekommt 12 Versuche, zusammen {versuche(blau)}")
        orca.warte_gesagt("Neues Spiel, Reihe 1")


TESTS = {"vorlesen": vorlesen}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
