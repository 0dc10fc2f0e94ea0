"""The screen of an end-to-end session: screenshots (ImageMagick `import`), their pixels, and the
colours the game paints.

A window that moved or closed leaves the area it covered unpainted until the program has
repainted it, and a repaint reaches the screen in pieces; under load both take a while. So
every read of a screenshot waits for the state it expects, up to the session's deadline
(warte_auf_bild, lies_stabil).
"""

import subprocess

from warten import Fehler, pruefe

# ---- Colours (RGB) -------------------------------------------------------------------------
FARBEN = {1: (255, 0, 0), 2: (0, 0, 255), 3: (192, 64, 0), 4: (255, 255, 0),
          5: (255, 255, 255), 6: (128, 128, 128), 7: (255, 128, 255), 8: (0, 192, 0)}
FARBNAME = {1: "rot", 2: "blau", 3: "braun", 4: "gelb", 5: "weiss", 6: "grau", 7: "rosa", 8: "grün"}
SCHWARZ = (0, 0, 0)
ROT = (255, 0, 0)
WEISS = (255, 255, 255)
BLAU = (0, 0, 255)
GELB = (255, 255, 0)
HELLGELB = (255, 255, 128)
BRAUN = (128, 64, 0)


def nah(a, b, toleranz=40):
    return all(abs(x - y) <= toleranz for x, y in zip(a, b))


def farbcode(rgb):
    """The colour code 1..8 of a peg's colour, 0 for black (empty), None for anything else."""
    if nah(rgb, SCHWARZ, 30):
        return 0
    for code, farbe in FARBEN.items():
        if nah(rgb, farbe, 30):
            return code
    return None


# ---- Screenshots ---------------------------------------------------------------------------
class Bild:
    BREITE, HOEHE = 1024, 768

    def __init__(self, daten):
        if len(daten) != self.BREITE * self.HOEHE * 3:
            raise Fehler(f"screenshot has {len(daten)} bytes")
        self.daten = daten

    def px(self, x, y):
        i = (y * self.BREITE + x) * 3
        return tuple(self.daten[i:i + 3])

    def zaehle(self, rechteck, farbe, toleranz=40):
        x0, y0, w, h = rechteck
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                   if nah(self.px(x, y), farbe, toleranz))

    def ausschnitt(self, rechteck):
        x0, y0, w, h = rechteck
        return [self.px(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]


def aufnehmen(display, env):
    """A screenshot of the whole screen."""
    r = subprocess.run(["import", "-display", display, "-window", "root", "-depth", "8", "rgb:-"],
                       env=env, capture_output=True, timeout=60)
    return Bild(r.stdout)


def speichern(display, env, pfad):
    """The whole screen into an image file."""
    subprocess.run(["import", "-display", display, "-window", "root", pfad], env=env, check=True, timeout=60)


# ---- Waiting for the screen ----------------------------------------------------------------
def warte_auf_bild(s, pruefung, was, frist=None):
    """Takes screenshots of session s until pruefung(bild) passes, that is returns without
    raising Fehler. Returns (screenshot, what pruefung returned). At the deadline, raises
    pruefung's last Fehler."""
    def versuch():
        bild = s.bild()
        return bild, pruefung(bild)
    return s.warte(versuch, was, frist, geduldig=True)


def lies_stabil(s, lesen, was, frist=None):
    """Reads a value off screenshots with lesen(bild) until two screenshots in a row give the
    same value, so that a repaint caught half-way is never taken for the state."""
    vorher = []

    def gleich(bild):
        wert = lesen(bild)
        wie_vorher = vorher == [wert]
        vorher[:] = [wert]
        pruefe(wie_vorher, f"{was} changed from one screenshot to the next")
        return wert
    return warte_auf_bild(s, gleich, was, frist)[1]
