#!/usr/bin/env python3
"""End-to-end tests of the windows: start-up, closing and reopening the picker, help and about.

Usage: test_fenster.py PROGRAM [start|schliessfeld|hilfe|besitzer ...]
Environment: FARBFUCHS_E2E_FENSTERMANAGER=openbox runs them under that window manager.
"""

import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from geometrie import (AUSWERTUNGSSTREIFEN, FRAGE_CLIENT, HAUPT_CLIENT, HILFE_CLIENT, HILFE_OK, INFO_CLIENT,
                       INFO_OK, KACHEL, KNOPF_F, MENUE, PICKER_CLIENT, UHR, farbknopf, haupt_rechteck, mitte,
                       spaltenknopf)
from lauf import ausfuehren
from schirm import SCHWARZ, nah, warte_auf_bild
from sitzung import HAUPT, HILFE, INFO, MELDUNG, PICKER
from spieler import (aktive_reihe, kachel_bunt, nummer_braun, nummer_gelb, rate_lesen, schluessel_lesen,
                     spalte_gewaehlt, Spieler, z_bunt, zaehler_farbe)
from warten import Fehler, pruefe

# The program's icon as the window system gets it: the small sizes, then the box art.
SYMBOLGROESSEN = [(16, 16), (24, 24), (32, 32), (48, 48), (64, 64), (106, 136)]


def pruefe_client(s, wid, client, mit_menue):
    """The window stands where the program puts it: its client area (below the menu bar, if
    any) at the given place and size."""
    x, y, w, h = s.geometrie(wid)
    links, oben, breite, hoehe = client
    if mit_menue:
        menue = h - hoehe
        pruefe(x == links and w == breite and y + h == oben + hoehe and 10 <= menue <= 40,
               f"window at {x},{y} {w}x{h}: client area not {breite}x{hoehe} at {links},{oben} below a menu bar")
    else:
        pruefe((x, y, w, h) == client, f"window at {x},{y} {w}x{h}, expected {client}")


def menue(s, befehl):
    """Opens the board's menu that holds the command (a name in MENUE) with the mouse and
    clicks the command."""
    titel, eintrag = MENUE[befehl]
    s.klick(*titel)
    s.klick(*eintrag)


def start(s):
    s.starten()
    for wid, name in ((s.haupt, "board"), (s.picker, "picker"), (s.frage, "question window")):
        groessen = s.symbolgroessen(wid)
        pruefe(groessen == SYMBOLGROESSEN, f"the {name}'s icon has the sizes {groessen}")
    pruefe_client(s, s.haupt, HAUPT_CLIENT, True)
    pruefe_client(s, s.picker, PICKER_CLIENT, True)
    pruefe_client(s, s.frage, FRAGE_CLIENT, False)
    s.keine_box()
    spieler = Spieler(s)
    spieler.frage_beantworten(alleine=True)
    pruefe(s.fenster(HAUPT) and s.fenster(PICKER), "the board and the picker stay after the question")

    # The question window covered part of the board: read it once repainted.
    def anfang(bild):
        pruefe(nummer_gelb(bild, 1), "row number 1 is not light yellow")
        for reihe in range(2, 13):
            pruefe(nummer_braun(bild, reihe), f"row number {reihe} is not brown")
        for reihe in range(1, 13):
            pruefe(rate_lesen(bild, reihe) == (0,) * 5, f"guess pegs of row {reihe} are not all black")
            pruefe(schluessel_lesen(bild, reihe) == (0, 0), f"key pegs of row {reihe} are not all black")
        for leiste in (1, 2):
            for k in range(1, 31):
                pruefe(nah(zaehler_farbe(bild, leiste, k), SCHWARZ, 30), f"dot {k} of bar {leiste} is not black")
        for buchstabe in "BANRIH":
            pruefe(kachel_bunt(bild, buchstabe), f"toolbar button {buchstabe} is not enabled")
        pruefe(not kachel_bunt(bild, "P"), "the picker button P is enabled while the picker shows")
        pruefe(not z_bunt(bild), "Übertrag is enabled before any evaluation")
        pruefe(spalte_gewaehlt(bild, 1) and not any(spalte_gewaehlt(bild, k) for k in range(2, 6)),
               "column 1 is not the only column chosen")
    warte_auf_bild(s, anfang, "the board and picker of a new game")

    # The clock shows text, and it runs.
    uhr = haupt_rechteck(UHR)

    def uhrtext():
        bild = s.bild()
        return bild.ausschnitt(uhr) if bild.zaehle(uhr, SCHWARZ, 60) >= 20 else None
    erste = s.warte(uhrtext, "the clock to show the time")
    s.warte(lambda: (uhrtext() or erste) != erste, "the clock to tick", s.frist + 2)

    # Evaluating an empty row is refused with a stop box.
    spieler.auswerten_klicken()
    box = s.erwarte_box(MELDUNG, "stopp")
    hoehe_unvollstaendig = s.geometrie(box)[3]
    s.taste("Return", fenster=box)
    s.warte_fenster_weg(MELDUNG)

    # A complete row, then the picker closed by its own button: the row may not be evaluated.
    spieler.zeile_setzen(1, (1, 2, 3, 4, 5))
    s.klick_in(PICKER_CLIENT, mitte(KNOPF_F))
    s.warte_fenster_weg(PICKER)
    s.warte(lambda: kachel_bunt(s.bild(), "P"), "the picker button P to become enabled")
    spieler.auswerten_klicken()
    box = s.erwarte_box(MELDUNG, "stopp")
    # Its text has one line fewer than the one about missing columns.
    pruefe(s.geometrie(box)[3] < hoehe_unvollstaendig, "the closed-picker box is the missing-columns box")
    s.taste("Return", fenster=box)
    s.warte_fenster_weg(MELDUNG)
    warte_auf_bild(s, lambda bild: pruefe(aktive_reihe(bild) == 1 and schluessel_lesen(bild, 1) == (0, 0),
                                          "the row was evaluated all the same"), "row 1 where the box was")

    # P shows the picker again, where it was; now the row is evaluated.
    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["P"]))
    picker = s.warte_fenster(PICKER)
    pruefe_client(s, picker, PICKER_CLIENT, True)
    s.warte(lambda: not kachel_bunt(s.bild(), "P"), "the picker button P to become disabled")
    spieler.auswerten_klicken()
    ergebnis, box = spieler.warte_auswertung(1)
    pruefe(not box, "a box came up at the evaluation")
    rot, weiss = ergebnis
    pruefe(rot + weiss <= 5, f"impossible key pegs {rot} red, {weiss} white")
    s.warte(lambda: z_bunt(s.bild()), "Übertrag to become enabled after the evaluation")

    # The toolbar's B ends the program.
    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["B"]))
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


def schliessfeld(s):
    s.starten()
    spieler = Spieler(s)
    spieler.frage_beantworten()
    spieler.zeile_setzen(1, (8, 7, 6, 5, 4))
    s.klick_in(PICKER_CLIENT, spaltenknopf(3))
    s.warte(lambda: spalte_gewaehlt(s.bild(), 3), "column 3 to be chosen")

    # The window manager's close box: the picker goes, P comes on, evaluating still works.
    s.x.schliessfeld(s.picker)
    s.warte_fenster_weg(PICKER)
    s.warte(lambda: kachel_bunt(s.bild(), "P"), "the picker button P to become enabled")
    spieler.auswerten_klicken()
    _, box = spieler.warte_auswertung(1)
    pruefe(not box, "the evaluation was refused while the picker was closed by the close box")
    s.keine_box()

    # Reopened, it starts again from column 1, and without Übertrag.
    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["P"]))
    s.warte_fenster(PICKER)
    def neu_geoeffnet(bild):
        pruefe(spalte_gewaehlt(bild, 1), "column 1 is not chosen in the reopened picker")
        pruefe(not spalte_gewaehlt(bild, 3), "column 3 is still chosen")
        pruefe(not z_bunt(bild), "Übertrag is enabled in the reopened picker")
    warte_auf_bild(s, neu_geoeffnet, "the reopened picker")
    s.klick_in(PICKER_CLIENT, farbknopf(2))
    spieler.warte_peg(2, 1, 2)

    # The board's own close box ends the program.
    s.x.schliessfeld(s.haupt)
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


def hilfe(s):
    s.starten()
    Spieler(s).frage_beantworten()

    def einmal(titel, client):
        wid = s.warte_fenster(titel)
        pruefe_client(s, wid, client, False)
        return wid

    # Toolbar, twice: one window.
    for _ in range(2):
        s.klick_in(HAUPT_CLIENT, mitte(KACHEL["H"]))
        einmal(HILFE, HILFE_CLIENT)
    pruefe(s.symbolgroessen(s.warte_fenster(HILFE)) == SYMBOLGROESSEN, "the help window lacks the program's icon")
    pruefe(s.lebt(), "the program does not answer")
    einmal(HILFE, HILFE_CLIENT)
    s.klick_in(HILFE_CLIENT, HILFE_OK)
    s.warte_fenster_weg(HILFE)

    for _ in range(2):
        s.klick_in(HAUPT_CLIENT, mitte(KACHEL["I"]))
        einmal(INFO, INFO_CLIENT)
    pruefe(s.lebt(), "the program does not answer")
    einmal(INFO, INFO_CLIENT)
    s.klick_in(INFO_CLIENT, INFO_OK)
    s.warte_fenster_weg(INFO)
    # Opened again, "ok" has the keyboard: Enter or the space bar put the window away.
    for taste in ("Return", "space"):
        s.klick_in(HAUPT_CLIENT, mitte(KACHEL["I"]))
        s.taste(taste, fenster=einmal(INFO, INFO_CLIENT))
        s.warte_fenster_weg(INFO)

    # The menus: Hilfe > Spielregeln and Hilfe > Info; both at once, each once.
    menue(s, "MenueHilfeSpielregeln")
    einmal(HILFE, HILFE_CLIENT)
    menue(s, "MenueHilfeInfo")
    einmal(INFO, INFO_CLIENT)
    menue(s, "MenueHilfeSpielregeln")
    pruefe(s.lebt(), "the program does not answer")
    einmal(HILFE, HILFE_CLIENT)
    einmal(INFO, INFO_CLIENT)
    s.keine_box()
    # Help lies in front of the about box, over its ok.
    s.klick_in(HILFE_CLIENT, HILFE_OK)
    s.warte_fenster_weg(HILFE)
    s.klick_in(INFO_CLIENT, INFO_OK)
    s.warte_fenster_weg(INFO)
    pruefe(s.fenster(HAUPT) and s.fenster(PICKER), "the board or the picker went away")

    # Datei > Beenden ends the program.
    menue(s, "MenueDateiBeenden")
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


def an_seinem_platz(s, wid, client):
    try:
        pruefe_client(s, wid, client, True)
    except Fehler:
        return False
    return True


def brett_klicken(s):
    """Clicks the board where it does nothing (the bottom left corner of its client area), as a
    player does who brings it to the front."""
    s.klick(HAUPT_CLIENT[0] + 4, HAUPT_CLIENT[1] + HAUPT_CLIENT[3] - 4)


def pruefe_vor_brett(s, wids, was, klicken=True):
    """Each window names the board as its owner and, under a window manager, lies in front of
    it: as it is, or after a click on the board."""
    for wid in wids:
        pruefe(s.besitzer(wid) == s.haupt, f"window {wid:#x} ({was}) names {s.besitzer(wid)} as owner, not the board")
    if not s.fenstermanager:
        return
    if klicken:
        brett_klicken(s)

    def davor():
        stapel = s.stapel()
        return s.haupt in stapel and all(w in stapel and stapel.index(w) > stapel.index(s.haupt) for w in wids)
    wie = " after a click on it" if klicken else ""
    s.warte(davor, f"{was} in front of the board{wie} (stacking {s.stapel()})")


def besitzer(s):
    """Owned windows and boxes: owner hints, in front of the board, minimised with it; fixed
    sizes. Under a window manager the stacking is read from it."""
    s.starten()
    # As they come up (the board is activated last), and after a click on the board.
    pruefe_vor_brett(s, [s.picker, s.frage], "the picker and the question at start-up", klicken=False)
    pruefe_vor_brett(s, [s.picker, s.frage], "the picker and the question")
    Spieler(s).frage_beantworten()

    # A message box, also in front of the board and owned by it.
    s.klick_in(HAUPT_CLIENT, AUSWERTUNGSSTREIFEN)
    box = s.erwarte_box(MELDUNG, "stopp")
    pruefe_vor_brett(s, [box], "the message box")
    s.taste("Return", fenster=box)
    s.warte_fenster_weg(MELDUNG)

    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["H"]))
    hilfe_id = s.warte_fenster(HILFE)
    s.klick_in(HAUPT_CLIENT, mitte(KACHEL["I"]))
    info_id = s.warte_fenster(INFO)
    pruefe_vor_brett(s, [s.picker, hilfe_id, info_id], "the picker, help and about")

    if s.fenstermanager:
        # No window can be maximised or resized.
        for wid in (s.haupt, s.picker, hilfe_id, info_id):
            erlaubt = s.erlaubt(wid)
            pruefe(not {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"}
                   & set(erlaubt), f"window {wid:#x} may be maximised or resized: {erlaubt}")
        vorher = s.geometrie(s.haupt)
        s.xdo("windowsize", s.haupt, 900, 700)
        s.xdo("windowstate", "--add", "MAXIMIZED_VERT,MAXIMIZED_HORZ", s.haupt)
        pruefe(s.lebt(), "the program does not answer")
        pruefe(s.geometrie(s.haupt) == vorher, f"the board changed from {vorher} to {s.geometrie(s.haupt)}")

        # Minimising the board takes its windows along; restoring it brings them back.
        eigene = [s.picker, hilfe_id, info_id]
        s.xdo("windowminimize", s.haupt)
        s.warte(lambda: all(s.minimiert(w) for w in [s.haupt] + eigene), "the board and its windows to be minimised")
        s.xdo("windowactivate", s.haupt)
        s.warte(lambda: not any(s.minimiert(w) for w in [s.haupt] + eigene), "the board and its windows to come back")
        pruefe_vor_brett(s, eigene, "the picker, help and about after restoring")

        # The picker minimised by itself: openbox takes its owner along (the board's entry in
        # the window list stays); activating the board, as a taskbar or the window list does,
        # brings both back. The picker still counts as shown: P stays disabled.
        s.xdo("windowminimize", s.picker)
        s.warte(lambda: s.minimiert(s.picker), "the picker to be minimised")
        pruefe(s.haupt in s.stapel(), "the board left the window manager's list")
        s.xdo("windowactivate", s.haupt)
        s.warte(lambda: not s.minimiert(s.picker) and not s.minimiert(s.haupt), "the picker to come back")
        # openbox animates the restoring: the picker is in its place once that has ended.
        s.warte(lambda: an_seinem_platz(s, s.picker, PICKER_CLIENT), "the picker to stand in its place again")
        pruefe_vor_brett(s, [s.picker], "the restored picker")
        s.warte(lambda: not kachel_bunt(s.bild(), "P"), "the board to show P disabled")
        pruefe(s.fenster(PICKER) == [s.picker], "the picker was made anew")

    s.klick_in(HILFE_CLIENT, HILFE_OK)
    s.warte_fenster_weg(HILFE)
    s.klick_in(INFO_CLIENT, INFO_OK)
    s.warte_fenster_weg(INFO)
    s.x.schliessfeld(s.haupt)
    pruefe(s.warte_ende() == 0, f"the program ended with status {s.prozess.returncode}")


TESTS = {"start": start, "schliessfeld": schliessfeld, "hilfe": hilfe, "besitzer": besitzer}

if __name__ == "__main__":
    sys.exit(ausfuehren(TESTS))
