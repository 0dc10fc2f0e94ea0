#!/usr/bin/env python3
"""End-to-end tests of whole games: won with the mouse, lost and answered, by keyboard alone,
the hidden reveal and a series of games on the two bars.

Usage: test_spiel.py PROGRAM [gewinnen|verlieren|enthuellung|tastatur|serie ...]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from geometrie import HAUPT_CLIENT, KACHEL, KNOPF_Z, PICKER_CLIENT, mitte
from lauf import ausfuehren, zufallsquelle
from schirm import BLAU, GELB, ROT, SCHWARZ, nah, warte_auf_bild
from sitzung import BOX, FRAGE, MELDUNG
from spieler import (FARBTASTE, aktive_reihe, kachel_bunt, Loeser, loesung_lesen, pruefe_reihen_gegen_loesung,
                     rate_lesen, schluessel_lesen, Spieler, z_bunt, zaehler_farbe)
from warten import Fehler, pruefe


def warte_reihen_gegen_loesung(s, gespielt):
    """Waits until the solution row shows the secret and every row played, repainted where a
    box covered it, agrees with it; returns the secret."""
    return warte_auf_bild(s, lambda bild: pruefe_reihen_gegen_loesung(bild, gespielt),
                          "the rows to agree with the solution shown")[1]


def warte_punkt(s, leiste, k, farbe):
    name = "blue" if leiste == 1 else "red"
    s.warte(lambda: nah(zaehler_farbe(s.bild(), leiste, k), farbe, 30),
            f"dot {k} of the {name} bar to turn {farbe}")


def pruefe_leisten(s, blau, rot):
    """The bars show exactly the dots given, {dot: colour}, every other dot black."""
    def leisten(bild):
        for leiste, soll in ((1, blau), (2, rot)):
            for k in range(1, 31):
                farbe = soll.get(k, SCHWARZ)
                ist = zaehler_farbe(bild, leiste, k)
                pruefe(nah(ist, farbe, 30), f"dot {k} of bar {leiste} is {ist}, expected {farbe}")
    warte_auf_bild(s, leisten, "the bars")


def pruefe_neues_brett(s):
    def neu(bild):
        for reihe in range(1, 13):
            pruefe(rate_lesen(bild, reihe) == (0,) * 5, f"row {reihe} still shows guess pegs")
            pruefe(schluessel_lesen(bild, reihe) == (0, 0), f"row {reihe} still shows key pegs")
        pruefe(aktive_reihe(bild) == 1, "row 1 is not the active row of the new game")
        try:
            loesung_lesen(bild)
        except Fehler:
            return
        raise Fehler("the solution row still shows the secret in the new game")
    warte_auf_bild(s, neu, "the new game's empty board")


def box_beantworten(s, wid, *tasten):
    s.taste(*tasten, fenster=wid)
    s.warte(lambda: wid not in s.fenster(MELDUNG) + s.fenster(BOX), "the box to close")


def spielen(s, eingabe, zufall, reihe_auswerten):
    """Plays one game with guesses consistent with all key pegs read so far. eingabe(reihe, rate,
    vorige) puts a guess on the row, reihe_auswerten() asks for the evaluation. Returns (rows
    played {row: guess}, box id, won) once a box shows: the win message or the question after
    row 12. The key pegs of every row are checked against the solution shown at the end."""
    loeser = Loeser(zufall)
    gespielt = {}
    vorige = None
    for reihe in range(1, 13):
        rate = loeser.vorschlag()
        eingabe(reihe, rate, vorige)
        gespielt[reihe] = rate
        vorige = rate
        reihe_auswerten()
        rot_weiss, box = Spieler(s).warte_auswertung(reihe)
        if box:
            break
        loeser.antwort(rate, rot_weiss)
        pruefe(rot_weiss != (5, 0), f"five red pegs in row {reihe}, but no message")
    else:
        raise Fehler("twelve rows evaluated, but no box")
    wid = s.warte_fenster(MELDUNG)
    s.box_beiseite(wid)
    geheim = warte_reihen_gegen_loesung(s, gespielt)
    gewonnen = gespielt[reihe] == geheim
    pruefe(gewonnen or reihe == 12, f"the game ended after row {reihe} without being won")
    s.log(f"secret {geheim}, {'won' if gewonnen else 'lost'} in {reihe} rows")
    if gewonnen:
        s.erwarte_box(MELDUNG, "blau")
    return gespielt, wid, gewonnen


def gewinnen(s):
    """A whole game with the mouse until it is won; a game lost on the way (a random consistent
    guess rarely needs more than twelve rows) is answered Yes and counts its twelve."""
    s.starten()
    spieler = Spieler(s)
    spieler.frage_beantworten(alleine=True)
    zufall = zufallsquelle(s.name)
    blau = 0
    punkte = {}
    for _ in range(3):
        gespielt, wid, gewonnen = spielen(s, lambda reihe, rate, _: spieler.zeile_setzen(reihe, rate), zufall,
                                          spieler.auswerten_klicken)
        box_beantworten(s, wid, "Return")
        blau += len(gespielt)
        punkte[min(blau, 30)] = BLAU if blau <= 30 else GELB
        warte_punkt(s, 1, min(blau, 30), punkte[min(blau, 30)])
        if gewonnen:
            break
        pruefe_neues_brett(s)
    else:
        raise Fehler("no game won in three")
    pruefe_leisten(s, punkte, {})

    # Won: evaluation is off until a new game, the picker takes no colours.
    def aus(bild):
        pruefe(not kachel_bunt(bild, "A"), "the toolbar's A is still enabled after the win")
        pruefe(not z_bunt(bild), "Übertrag is enabled after the win")
    bild, _ = warte_auf_bild(s, aus, "evaluation and Übertrag to be off after the win")
    reihe = len(gespielt)
    spieler.auswerten_klicken()
    s.klick_in(PICKER_CLIENT, mitte(KNOPF_Z))
    pruefe(s.lebt(), "the program does not answer")
    s.keine_box()
    nach = s.bild()
    pruefe(schluessel_lesen(nach, reihe) == schluessel_lesen(bild, reihe) and rate_lesen(nach, min(reihe + 1, 12))
           == rate_lesen(bild, min(reihe + 1, 12)), "the board changed after the win")

    # A new game after a win asks nothing and keeps the bars.
    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["N"]))
    s.warte(lambda: kachel_bunt(s.bild(), "A"), "evaluation to be enabled in the new game")
    s.keine_box()
    pruefe_neues_brett(s)
    pruefe_leisten(s, punkte, {})
    spieler.zeile_setzen(1, (3, 3, 4, 4, 6))


def verloren_durch_uebertrag(s, spieler, rate):
    """Loses a game: the guess set by clicks in row 1, then carried into rows 2 to 12 with
    the picker's Übertrag ("Z"). Returns the id of the question box; checks every row's key
    pegs against the solution shown."""
    spieler.zeile_setzen(1, rate)
    for reihe in range(1, 13):
        if reihe > 1:
            s.warte(lambda: z_bunt(s.bild()), f"Übertrag to be enabled for row {reihe}")
            spieler.uebertrag_klicken(reihe, rate)
        spieler.auswerten_klicken()
        rot_weiss, box = spieler.warte_auswertung(reihe)
        pruefe(rot_weiss != (5, 0), f"the guess {rate} is the secret; run again")
        pruefe(not box or reihe == 12, f"a box after row {reihe}")
    wid = s.erwarte_box(MELDUNG, "blau")
    s.box_beiseite(wid)
    geheim = warte_reihen_gegen_loesung(s, {r: rate for r in range(1, 13)})
    pruefe(geheim != tuple(rate), f"the guess {rate} is the secret; run again")
    return wid


def verlieren(s):
    s.starten()
    spieler = Spieler(s)
    spieler.frage_beantworten(alleine=True)
    wid = verloren_durch_uebertrag(s, spieler, (1, 2, 1, 2, 1))
    # Yes: a new game, twelve tries credited to the blue bar.
    box_beantworten(s, wid, "Return")
    warte_punkt(s, 1, 12, BLAU)
    pruefe_leisten(s, {12: BLAU}, {})
    pruefe_neues_brett(s)
    warte_auf_bild(s, lambda bild: pruefe(not z_bunt(bild), "Übertrag is enabled at the start of the new game"),
                   "Übertrag to be off in the new game")
    s.keine_box()

    # No: the program ends.
    wid = verloren_durch_uebertrag(s, spieler, (6, 6, 7, 7, 8))
    s.taste("alt+n", fenster=wid)
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


def enthuellung(s):
    s.starten()
    spieler = Spieler(s)
    spieler.frage_beantworten()
    passwort = os.environ.get("FARBFUCHS_E2E_PASSWORT", "bzv583")

    spieler.passwort_eingeben(passwort)
    zeige = s.erwarte_box(BOX, None)
    box_beantworten(s, zeige, "Return")
    spieler.geht_weiter("the reveal")

    # A wrong password: a warning, then the program ends.
    spieler.passwort_eingeben(passwort + "x")
    warnung = s.erwarte_box(BOX, "warnung")
    s.taste("Return", fenster=warnung)
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


def tastatur(s):
    """A whole game by keyboard: Alt+1..5 and the colours' access letters in the picker, Alt+Ü
    for the transfer, Funktionen > Auswertung Zeile by Alt+F, A, Return on the boxes."""
    s.starten()
    spieler = Spieler(s)
    spieler.frage_beantworten()

    def farbe(reihe, spalte, code):
        # A colour activates the board; the picker gets the keyboard back for the next one.
        s.taste(f"alt+{spalte}", f"alt+{FARBTASTE[code]}", fenster=s.picker)
        spieler.warte_peg(reihe, spalte, code)

    def eingabe(reihe, rate, vorige):
        if vorige is None:
            for spalte, code in enumerate(rate, 1):
                farbe(reihe, spalte, code)
            return
        s.warte(lambda: z_bunt(s.bild()), f"Übertrag to be enabled for row {reihe}")
        # Alt+ü as on a German keyboard: the keysym without Shift (see Sitzung.start_xvfb).
        s.taste("alt+udiaeresis", fenster=s.picker)
        for spalte, code in enumerate(vorige, 1):
            spieler.warte_peg(reihe, spalte, code)
        for spalte, (alt, neu) in enumerate(zip(vorige, rate), 1):
            if alt != neu:
                farbe(reihe, spalte, neu)

    def auswerten():
        s.taste("alt+f", "a", fenster=s.haupt)

    zufall = zufallsquelle(s.name)
    blau = 0
    for _ in range(3):
        gespielt, wid, gewonnen = spielen(s, eingabe, zufall, auswerten)
        box_beantworten(s, wid, "Return")
        blau += len(gespielt)
        warte_punkt(s, 1, min(blau, 30), BLAU if blau <= 30 else GELB)
        if gewonnen:
            break
    else:
        raise Fehler("no game won in three")
    # Datei > Beenden by its access letters.
    s.taste("alt+d", "b", fenster=s.haupt)
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


def serie(s):
    """One player: three lost games answered Yes make 36, past the bar's 30. Then a new series
    for two players: the games go to blue and red in turn."""
    s.starten()
    spieler = Spieler(s)
    spieler.frage_beantworten(alleine=True)
    raten = [(1, 1, 2, 2, 3), (4, 4, 5, 5, 6), (7, 7, 8, 8, 1)]
    for n, rate in enumerate(raten, 1):
        wid = verloren_durch_uebertrag(s, spieler, rate)
        box_beantworten(s, wid, "Return")
        if n < 3:
            warte_punkt(s, 1, 12 * n, BLAU)
            pruefe_leisten(s, {12 * n: BLAU} if n == 1 else {12: BLAU, 24: BLAU}, {})
    # 36: the overflow, a yellow dot 30 and a message.
    ueberlauf = s.erwarte_box(MELDUNG, "blau")
    warte_punkt(s, 1, 30, GELB)
    box_beantworten(s, ueberlauf, "Return")
    pruefe_leisten(s, {12: BLAU, 24: BLAU, 30: GELB}, {})

    # Neues Spiel during a game asks; No keeps everything.
    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["N"]))
    frage = s.erwarte_box(MELDUNG, "blau")
    box_beantworten(s, frage, "alt+n")
    pruefe(not s.fenster(FRAGE), "the question window came up after No")
    pruefe_leisten(s, {12: BLAU, 24: BLAU, 30: GELB}, {})
    # Yes clears the bars and asks for the players again.
    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["N"]))
    frage = s.erwarte_box(MELDUNG, "blau")
    box_beantworten(s, frage, "Return")
    s.warte_fenster(FRAGE)
    spieler.frage_beantworten(alleine=False)
    pruefe_leisten(s, {}, {})

    for n, (rate, blau, rot) in enumerate([((2, 2, 2, 3, 3), {12: BLAU}, {}),
                                           ((4, 5, 4, 5, 4), {12: BLAU}, {12: ROT}),
                                           ((6, 7, 6, 7, 6), {12: BLAU, 24: BLAU}, {12: ROT})], 1):
        wid = verloren_durch_uebertrag(s, spieler, rate)
        box_beantworten(s, wid, "Return")
        leiste, punkt = (1, max(blau)) if n % 2 else (2, max(rot))
        warte_punkt(s, leiste, punkt, BLAU if leiste == 1 else ROT)
        pruefe_leisten(s, blau, rot)


TESTS = {"gewinnen": gewinnen, "verlieren": verlieren, "enthuellung": enthuellung, "tastatur": tastatur,
         "serie": serie}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
