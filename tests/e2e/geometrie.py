"""Where the windows and their controls stand, as the build wrote it from the program's own
windows (farbfuchs_geometrie, into the file FARBFUCHS_E2E_GEOMETRIE names).

Client areas are (left, top, width, height) on the screen; a control's rectangle is
(x, y, width, height) in its window's client area, and a point to click or read is a pair in
the same client area.
"""

import json
import os


def _laden():
    pfad = os.environ.get("FARBFUCHS_E2E_GEOMETRIE")
    if not pfad:
        raise RuntimeError("FARBFUCHS_E2E_GEOMETRIE does not name the layout file; ctest sets it "
                           "(the build writes it with farbfuchs_geometrie)")
    with open(pfad, encoding="utf-8") as f:
        return json.load(f)


_G = _laden()
_BRETT, _PICKER = _G["brett"], _G["picker"]


def mitte(r):
    return (r[0] + r[2] // 2, r[1] + r[3] // 2)


# Client areas on the screen.
HAUPT_CLIENT = tuple(_BRETT["client"])
PICKER_CLIENT = tuple(_PICKER["client"])
FRAGE_CLIENT = tuple(_G["frage"]["client"])
HILFE_CLIENT = tuple(_G["hilfe"]["client"])
INFO_CLIENT = tuple(_G["info"]["client"])
# The title bar a window draws itself on native Wayland: its height.
TITELLEISTE = _G["titelleiste"]


# ---- The board -----------------------------------------------------------------------------
def auf_haupt(punkt):
    """A point of the board's client area on the screen."""
    return (HAUPT_CLIENT[0] + punkt[0], HAUPT_CLIENT[1] + punkt[1])


def haupt_rechteck(r):
    return (HAUPT_CLIENT[0] + r[0], HAUPT_CLIENT[1] + r[1], r[2], r[3])


def schluessel_peg(reihe, k):
    """The middle of key peg k (1..5) of row 1..12."""
    return mitte(_BRETT["CircleInfo"][reihe - 1][k - 1])


def rate_peg(reihe, k):
    return mitte(_BRETT["Testreihe"][reihe - 1][k - 1])


def loesung_peg(k):
    return mitte(_BRETT["Loesungsreihe"][k - 1])


def reihennummer(reihe):
    return tuple(_BRETT["VReihe"][reihe - 1])


def zaehlerpunkt(leiste, k):
    """Dot k (1..30) of the blue (1, left) or red (2, right) bar."""
    return mitte(_BRETT["Zaehler1" if leiste == 1 else "Zaehler2"][k - 1])


# The toolbar tiles by the letter on them.
KACHEL = {b: tuple(_BRETT[name]) for b, name in
          [("B", "BeendenButton"), ("A", "AuswertungsButton"), ("N", "NeuesSpiel"), ("R", "ResetZeile"),
           ("I", "InfoButton"), ("H", "HilfeButton"), ("P", "PositionsButton")]}
AUSWERTUNGSSTREIFEN = mitte(_BRETT["GrAuswertButton"])
# Menu commands by name: the middle of their menu's title in the menu bar and that of their
# entry in the opened menu, both on the screen.
MENUE = {befehl: (mitte(orte["titel"]), mitte(orte["eintrag"])) for befehl, orte in _BRETT["Menue"].items()}
TESTBUTTON = mitte(_BRETT["TestButton"])
UHR = tuple(_BRETT["Uhrzeit"])


# ---- The picker: close ("F") and transfer ("Z") buttons, column option buttons, colours ------
KNOPF_F = tuple(_PICKER["ButtonSchliessen"])
KNOPF_Z = tuple(_PICKER["ButtonUebertrag"])
RAHMEN_SPALTE = tuple(_PICKER["FrameSpalte"])
RAHMEN_FARBEN = tuple(_PICKER["FrameFarben"])


def spaltenknopf(k):
    """The column option button k (1..5): its indicator's middle."""
    return mitte(_PICKER["Spalte"][k - 1])


def farbknopf_rechteck(code):
    return tuple(_PICKER["Farbknopf"][code - 1])


def farbknopf(code):
    return mitte(farbknopf_rechteck(code))


# ---- The question, help and about ----------------------------------------------------------
FRAGE_ALLEINE = mitte(_G["frage"]["Alleine"])
FRAGE_ZU_ZWEIT = mitte(_G["frage"]["Zuweit"])
HILFE_OK = mitte(_G["hilfe"]["OKButton"])
INFO_OK = mitte(_G["info"]["ButtonOK"])
