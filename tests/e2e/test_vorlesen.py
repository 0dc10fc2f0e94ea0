#!/usr/bin/env python3
"""End-to-end test with the real screen reader: Orca runs beside the program, a game is played,
and what Orca said is checked against the moves: every colour set, a transfer and a cleared row,
every evaluation, the solution, each credit of tries and each new game, in the order they
happened, and the text of each message box as it opens.

vorlesen: a won game first (guesses chosen from what was heard), then a lost one, with the
picker's keys. Colours, transfers and the boxes go by keyboard. The evaluation strip and the toolbar tiles are
clicked: with Orca listening, the program's accessibility bridge hands each key to the screen
reader and waits only 100 ms for its answer; on a busy machine the menus then often close again
or miss their letter, which is no matter of the program's.

spielfeld: under a window manager, as a blind player would: the greeting heard whole, then a
two-player series played from the board's playing field by keys alone, each row and each look
back at an earlier row within what it may cost in keys and speech (the figures go to the log).

Usage: test_vorlesen.py PROGRAM [vorlesen|spielfeld]
"""

import re
import statistics
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean

from geometrie import HAUPT_CLIENT, KACHEL, auf_haupt, mitte, rate_peg
from lauf import ausfuehren, zufallsquelle
from schirm import FARBNAME, farbcode, lies_stabil
from sitzung import FRAGE, HILFE, INFO, MELDUNG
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


# What a player hears first: the question's text and what the game is and how to reach the
# playing field.
ORIENTIERUNG = ("Farbfuchs: Finden Sie den geheimen Code aus fünf Farben in zwölf Versuchen; zum Spielfeld mit "
                "Umschalt+Tab, dort setzen die Ziffern 1 bis 8 Farben, Eingabe wertet aus")
BEGRUESSUNG = ("Teilen Sie FARBFUCHS Professional bitte mit, ob Sie zu zweit oder alleine zu spielen wünschen! "
               + ORIENTIERUNG)

# How fast Orca speaks at its default rate, in characters a second: an utterance that something
# interrupts or stops sooner than this allows was cut off.
ZEICHEN_PRO_S = 14

# What a row, composed and evaluated from the playing field, may cost a player who listens, and
# what a look back at an earlier row may cost (key echo is off: only what Orca says counts).
ZEILE_AKKORDE = 7
ZEILE_ZEICHEN = 220
RUECKBLICK_TASTEN = 2
RUECKBLICK_ZEICHEN = 80
REIHENNAME = re.compile(r"Reihe \d+")
# Announcements of the game as a whole, which no key of the player's brings.
NACHRICHT = re.compile(r"bekommt|Neues Spiel|ist dran|Lösung:|Versuche gelöscht")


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
        return self.wertung_hoeren(reihe)

    def wertung_hoeren(self, reihe):
        """Waits for Orca to say the score of the row just evaluated; returns (red, white) as
        heard, checked against the key pegs on the screen."""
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


def spanne(werte):
    return f"min {min(werte)}, median {statistics.median(werte):g}, max {max(werte)}"


class Tastenspieler(Blinder):
    """A player who only listens and plays from the playing field by keys: the digits set the
    colours, Enter evaluates, F1 to F12 or Down look back at an earlier row and Home returns.
    Counts what each row and each look back costs in keys and in speech."""

    def __init__(self, s, orca):
        super().__init__(s, orca)
        self.akkorde = 0
        self.zeilen = []  # (chords, characters) per row
        self.rueckblicke = []  # (keys, characters) per look back

    def taste(self, *tasten, fenster=None):
        super().taste(*tasten, fenster=fenster)
        self.akkorde += len(tasten)

    def feldtaste(self, taste):
        self.taste(taste, fenster=self.s.haupt)

    def ab_hier(self):
        """The index of the next utterance, once Orca has fallen silent."""
        self.orca.warte_ruhe()
        self.orca.stimme_lesen()
        return len(self.orca.aeusserungen)

    def pruefe_aeusserungen(self, gesagt, was):
        for a in gesagt:
            namen = REIHENNAME.findall(a["text"])
            pruefe(len(namen) <= 1, f"{was}: Orca said the row's name {len(namen)} times in {a['text']!r}")

    def zeile(self, reihe, rate):
        """Sets the row's colours by their digits and evaluates it with Enter; returns (red,
        white) as heard, checked against the key pegs, and checks the row's cost."""
        anfang = self.ab_hier()
        akkorde = self.akkorde
        for spalte, code in enumerate(rate, 1):
            self.feldtaste(str(code))
            self.orca.warte_gesagt(rf"Reihe {reihe}, Spalte {spalte}: {FARBNAME[code]}")
        self.feldtaste("Return")
        rot_weiss = self.wertung_hoeren(reihe)
        text = f"Reihe {reihe}: " + ("keine Treffer" if rot_weiss == (0, 0) else f"{rot_weiss[0]} rot, {rot_weiss[1]} weiß")
        wertung_bei = self.orca.warte_aeusserung(text, anfang)
        gesagt = self.orca.aeusserungen[anfang:wertung_bei + 1]
        akkorde = self.akkorde - akkorde
        zeichen = sum(len(a["text"]) for a in gesagt)
        self.zeilen.append((akkorde, zeichen))
        pruefe(akkorde <= ZEILE_AKKORDE, f"row {reihe} took {akkorde} key chords")
        pruefe(zeichen <= ZEILE_ZEICHEN,
               f"row {reihe}: Orca said {zeichen} characters: {[a['text'] for a in gesagt]}")
        self.pruefe_aeusserungen(gesagt, f"row {reihe}")
        return rot_weiss

    def zurueckblicken(self, aktiv, gehoert, zufall):
        """Looks back at an earlier row, with Down (the row below the active one) or with its
        function key, and comes back with Home: each key one short utterance."""
        reihe = aktiv - 1 if aktiv % 2 else zufall.randrange(1, aktiv)
        rate, (rot, weiss) = gehoert[reihe]
        schritte = [("Down" if aktiv % 2 else f"F{reihe}",
                     f"Reihe {reihe}: {', '.join(FARBNAME[c] for c in rate)}; {rot} rot, {weiss} weiß"),
                    ("Home", f"Reihe {aktiv}, aktiv: leer")]
        akkorde = self.akkorde
        zeichen = []
        for taste, erwartet in schritte:
            anfang = self.ab_hier()
            self.feldtaste(taste)
            self.orca.warte_gesagt(re.escape(erwartet), f"Orca to say {erwartet!r} after {taste}")
            gesagt = self.orca.aeusserungen[anfang:self.ab_hier()]
            pruefe(len(gesagt) == 1, f"{taste} on row {aktiv}: Orca said {[a['text'] for a in gesagt]}")
            pruefe(len(gesagt[0]["text"]) <= RUECKBLICK_ZEICHEN,
                   f"{taste}: Orca said {len(gesagt[0]['text'])} characters: {gesagt[0]['text']!r}")
            self.pruefe_aeusserungen(gesagt, taste)
            zeichen.append(len(gesagt[0]["text"]))
        tasten = self.akkorde - akkorde
        pruefe(tasten <= RUECKBLICK_TASTEN, f"looking back at row {reihe} took {tasten} keys")
        self.rueckblicke.append((tasten, zeichen[0]))

    def zum_spielfeld(self):
        """From the board's first button one Shift+Tab back to the playing field."""
        if int(self.s.xdo("getwindowfocus").strip() or 0) != self.s.haupt:
            self.s.fokus(self.s.haupt)
        self.taste("shift+Tab", fenster=self.s.haupt)
        self.orca.warte_gesagt(r".*Spielfeld, Reihe \d+, aktiv.*", "Orca to say the playing field has the focus")

    def kosten_melden(self):
        akkorde, zeichen = zip(*self.zeilen)
        self.s.log(f"per row ({len(self.zeilen)}): key chords {spanne(akkorde)}; characters {spanne(zeichen)}")
        tasten, zeichen = zip(*self.rueckblicke)
        self.s.log(f"per look back ({len(self.rueckblicke)}): keys {spanne(tasten)}; characters {spanne(zeichen)}")


def verlieren_nach_tasten(b, zufall):
    """A game lost on purpose from the playing field: after the first guess, only guesses the
    scores heard have ruled out. Looks back at an earlier row after each row."""
    loeser = Loeser(zufall)
    gehoert = {}
    for reihe in range(1, 13):
        moeglich = set(loeser.kandidaten)
        rate = tuple(zufall.randrange(1, 9) for _ in range(5))
        while reihe > 1 and rate in moeglich:
            rate = tuple(zufall.randrange(1, 9) for _ in range(5))
        gehoert[reihe] = (rate, b.zeile(reihe, rate))
        pruefe(gehoert[reihe][1] != (5, 0), f"the guess {rate} is the secret; run again")
        loeser.antwort(rate, gehoert[reihe][1])
        if 1 < reihe < 12:
            b.zurueckblicken(reihe + 1, gehoert, zufall)
    pruefe_wertungen(gehoert, b.loesung())


def gewinnen_nach_tasten(b, zufall):
    """A game won from the playing field with guesses consistent with every score heard;
    returns its rows."""
    loeser = Loeser(zufall)
    gehoert = {}
    for reihe in range(1, 13):
        rate = loeser.vorschlag()
        gehoert[reihe] = (rate, b.zeile(reihe, rate))
        if gehoert[reihe][1] == (5, 0):
            pruefe_wertungen(gehoert, b.loesung())
            return reihe
        loeser.antwort(rate, gehoert[reihe][1])
        if reihe > 1:
            b.zurueckblicken(reihe + 1, gehoert, zufall)
    raise Fehler("no win in twelve rows with consistent guesses; run again")


def begruessung_hoeren(orca):
    """The greeting is said, and nothing cuts it off while a listener hears it to its end."""
    orca.warte_gesagt(".*" + re.escape(BEGRUESSUNG), "Orca to say the greeting")
    i = orca.warte_aeusserung(ORIENTIERUNG)
    gruss = orca.aeusserungen[i]
    ende = gruss["t"] + len(gruss["text"]) / ZEICHEN_PRO_S
    # A player who listens presses no key before it has been said.
    orca.s.warte(lambda: time.monotonic() >= ende, "the greeting to have been spoken", ende - time.monotonic() + 5)
    orca.stimme_lesen()
    grund = orca.unterbrochen(i, ZEICHEN_PRO_S)
    pruefe(grund is None, f"the greeting {gruss['text']!r} was cut off by {grund}")
    orca.s.log(f"greeting heard whole: {len(gruss['text'])} characters, {len(gruss['text']) / ZEICHEN_PRO_S:.1f} s")


def zu_zweit_waehlen(b):
    """Tab to "zu zweit" in the question (Orca names the button that gets the focus), Space to
    press it."""
    for _ in range(3):
        anfang = len(b.orca.saetze)
        b.taste("Tab", fenster=b.s.frage)
        b.orca.warte_ruhe()
        if any("zu zweit" in satz and "wünschen" not in satz for satz in b.orca.saetze[anfang:]):
            break
    else:
        raise Fehler(f"Tab never reached \"zu zweit\"; Orca said {b.orca.saetze[-10:]}")
    b.taste("space", fenster=b.s.frage)
    b.s.warte_fenster_weg(FRAGE)


def spielfeld(s):
    """A two-player series played by ear from the playing field: the greeting, a lost game for
    Blau, a won game for Rot, looks back at earlier rows, the status line read again, help and
    about put away with Escape, and whose turn each new game is."""
    with Vorleser(s) as orca:
        s.starten()
        begruessung_hoeren(orca)
        b = Tastenspieler(s, orca)
        zu_zweit_waehlen(b)
        orca.markieren()
        zufall = zufallsquelle(s.name)
        b.zum_spielfeld()

        verlieren_nach_tasten(b, zufall)
        b.box_bestaetigen(VERLOREN)
        orca.warte_gesagt(r"Blau bekommt 12 Versuche, zusammen 12 Versuche")
        orca.warte_gesagt("Neues Spiel, Reihe 1")
        orca.warte_gesagt("Rot ist dran")

        reihen = gewinnen_nach_tasten(b, zufall)
        b.box_bestaetigen(GEWONNEN)
        letzte = orca.warte_gesagt(rf"Rot bekommt {versuche(reihen)}, zusammen {versuche(reihen)}").group(0)
        b.kosten_melden()

        # Orca's command to read the status line (its modifier and Enter on the keypad, twice)
        # says the last announcement again.
        b.taste("Insert+KP_Enter", "Insert+KP_Enter", fenster=s.haupt)
        orca.warte_gesagt(".*" + re.escape(letzte) + ".*", "Orca to read the last announcement from the status line")

        # Escape puts help and about away.
        for kachel, titel in [("H", HILFE), ("I", INFO)]:
            b.kachel(kachel)
            wid = s.warte_fenster(titel)
            b.taste("Escape", fenster=wid)
            s.warte_fenster_weg(titel)

        # After Rot's game, Blau's turn. A new game changes much at once, and Orca, swamped,
        # may drop the notice as it comes; the player then has it read from the status line.
        b.kachel("N")
        erster = auf_haupt(rate_peg(1, 1))
        s.warte(lambda: farbcode(s.bild().px(*erster)) == 0, "the new game to clear row 1")
        b.orca.warte_ruhe()
        direkt = "Blau ist dran" in orca.saetze[orca.zeiger:]
        b.taste("Insert+KP_Enter", "Insert+KP_Enter", fenster=s.haupt)
        orca.warte_gesagt(".*Neues Spiel, Reihe 1.*", "Orca to say the new game, or read it from the status line")
        orca.warte_gesagt(".*Blau ist dran.*", "Orca to say whose turn it is, or read it from the status line")
        s.log(f"whose turn after the tile Neues Spiel: {'heard' if direkt else 'dropped by Orca, read from the status line'}")

        orca.stimme_lesen()
        gruesse = [a["text"] for a in orca.aeusserungen if ORIENTIERUNG in a["text"]]
        pruefe(len(gruesse) == 1, f"the greeting was said {len(gruesse)} times")
        # Not checked, for the record: the game's news that Orca's own speech cut off before a
        # listener could have heard it (news a key of the player's stopped are not counted).
        nachrichten = [i for i, a in enumerate(orca.aeusserungen) if NACHRICHT.search(a["text"])]
        for i in nachrichten:
            grund = orca.unterbrochen(i, ZEICHEN_PRO_S, stopps=False)
            if grund:
                s.log(f"cut off: {orca.aeusserungen[i]['text']!r} by {grund}")
        s.log(f"news of the game said: {len(nachrichten)}")


TESTS = {"vorlesen": vorlesen, "spielfeld": spielfeld}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
