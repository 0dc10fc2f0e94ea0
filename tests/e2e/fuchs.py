"""Driver for the end-to-end tests: runs the real program on its own Xvfb and plays it with
real clicks and keys (xdotool), reading the board off screenshots (ImageMagick `import`).

Places are the program's own, in twips relative to a window's client area, converted to
pixels as the program does. Every wait polls for what it expects up to a deadline; the
deadlines grow by FARBFUCHS_E2E_ZEITFAKTOR, or by 4 for a sanitizer build.
"""

import itertools
import os
import random
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

import xlib

# ---- Titles --------------------------------------------------------------------------------
HAUPT = "FARBFUCHS professional"
PICKER = "Positions-/Farbenauswahl"
FRAGE = "Frage zu Farbfuchs "
HILFE = "Hilfe"
INFO = "Über Farbfuchs Professional"
MELDUNG = "Farbfuchs Information"
BOX = "Farbfuchs"


# ---- Places --------------------------------------------------------------------------------
def Px(twips):
    return (twips * 2 + 15) // 30


def T(x, y, w, h):
    """A rectangle in twips as (x, y, w, h) in pixels."""
    return (Px(x), Px(y), Px(w), Px(h))


def mitte(r):
    return (r[0] + r[2] // 2, r[1] + r[3] // 2)


# Client areas: (left, top, width, height) on the screen.
HAUPT_CLIENT = (11, 48, 529, 569)
PICKER_CLIENT = (548, 48, 274, 491)
FRAGE_CLIENT = (255, 122, 309, 285)
HILFE_CLIENT = (159, 113, 691, 532)
INFO_CLIENT = (315, 61, 345, 443)

# Tops of a row's key pegs, guess pegs and number (rows 1 to 12).
_REIHEN = [(7750, 7650, 7560), (7250, 7160, 7060), (6750, 6670, 6560), (6250, 6150, 6060),
           (5750, 5660, 5560), (5250, 5150, 5060), (4750, 4650, 4560), (4240, 4160, 4060),
           (3740, 3650, 3560), (3240, 3150, 3060), (2760, 2660, 2560), (2240, 2150, 2060)]
_RATESPALTEN = [3360, 3850, 4350, 4845, 5350]
_LOESUNGSSPALTEN = [3360, 3850, 4350, 4850, 5350]


def schluessel_peg(reihe, k):
    return mitte(T(1080 + 400 * (k - 1), _REIHEN[reihe - 1][0], 195, 195))


def rate_peg(reihe, k):
    return mitte(T(_RATESPALTEN[k - 1], _REIHEN[reihe - 1][1], 375, 375))


def loesung_peg(k):
    return mitte(T(_LOESUNGSSPALTEN[k - 1], 1440, 375, 375))


def reihennummer(reihe):
    oben = _REIHEN[reihe - 1][2]
    if reihe <= 9:
        return T(360, oben, 255, 495)
    return T(225, oben, 615 if reihe == 10 else 495, 495)


def zaehlerpunkt(leiste, k):
    """Dot k (1..30) of the blue (1, left) or red (2, right) bar."""
    return mitte(T(6600 if leiste == 1 else 7440, 1900 + 220 * (30 - k), 135, 135))


# Main window toolbar and other controls, client coordinates of their rectangles.
KACHEL = {b: T(links, 0, 420, 420) for b, links in
          [("B", 0), ("A", 600), ("N", 1030), ("R", 1470), ("I", 2060), ("H", 2500), ("P", 3100)]}
AUSWERTUNGSSTREIFEN = (412, 300)
TESTBUTTON = mitte(T(6960, 1440, 75, 195))
UHR = T(6960, 90, 975, 255)
# Picker: close ("F") and transfer ("Z") buttons, column option buttons, colour buttons.
KNOPF_F = T(0, 0, 420, 420)
KNOPF_Z = T(430, 0, 420, 420)


def spaltenknopf(k):
    """The column option button k (1..5): its indicator's middle."""
    rahmen = T(360, 3360, 1620, 3740)
    r = T(600, 400 + 600 * (k - 1), 495, 520 if k == 5 else 600)
    return (rahmen[0] + r[0] + 7, rahmen[1] + r[1] + r[3] // 2)


def farbknopf(code):
    oben = 1200 + 720 * (code - 1)
    if code in (1, 8):
        rahmen = T(2400, 840, 1335, 6255)
        r = T(120, oben - 840, 1095, 600)
        return (rahmen[0] + r[0] + r[2] // 2, rahmen[1] + r[1] + r[3] // 2)
    return mitte(T(2520, oben, 1095, 600))


FRAGE_ALLEINE = mitte(T(500, 3120, 1335, 735))
FRAGE_ZU_ZWEIT = mitte(T(2760, 3120, 1335, 735))
HILFE_OK = mitte(T(4560, 7200, 1335, 495))
INFO_OK = mitte(T(1960, 4200, 1215, 495))

# ---- Colours (RGB) -------------------------------------------------------------------------
FARBEN = {1: (255, 0, 0), 2: (0, 0, 255), 3: (192, 64, 0), 4: (255, 255, 0),
          5: (255, 255, 255), 6: (128, 128, 128), 7: (255, 128, 255), 8: (0, 192, 0)}
FARBNAME = {1: "rot", 2: "blau", 3: "braun", 4: "gelb", 5: "weiss", 6: "grau", 7: "rosa", 8: "grün"}
# The access letter of each colour button in the picker.
FARBTASTE = {1: "r", 2: "b", 3: "a", 4: "g", 5: "w", 6: "u", 7: "o", 8: "n"}
SCHWARZ = (0, 0, 0)
ROT = (255, 0, 0)
WEISS = (255, 255, 255)
BLAU = (0, 0, 255)
GELB = (255, 255, 0)
HELLGELB = (255, 255, 128)
BRAUN = (128, 64, 0)


def nah(a, b, toleranz=40):
    return all(abs(x - y) <= toleranz for x, y in zip(a, b))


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


class Fehler(AssertionError):
    pass


def pruefe(bedingung, text):
    if not bedingung:
        raise Fehler(text)


# ---- Screenshots ---------------------------------------------------------------------------
def anhalten(prozess, frist=10.0, gruppe=False):
    """Ends a process politely (SIGTERM, to its whole process group if asked) and, once the
    deadline has passed, by force. Nothing happens to one that has already ended."""
    if prozess is None or prozess.poll() is not None:
        return
    if gruppe:
        try:
            os.killpg(prozess.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    else:
        prozess.terminate()
    try:
        prozess.wait(timeout=frist)
    except subprocess.TimeoutExpired:
        prozess.kill()
        prozess.wait()


def lies_text(pfad):
    """A log file's text; empty while there is none."""
    try:
        with open(pfad, errors="replace") as f:
            return f.read()
    except OSError:
        return ""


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


def farbcode(rgb):
    """The colour code 1..8 of a peg's colour, 0 for black (empty), None for anything else."""
    if nah(rgb, SCHWARZ, 30):
        return 0
    for code, farbe in FARBEN.items():
        if nah(rgb, farbe, 30):
            return code
    return None


# ---- The session: Xvfb plus the program ----------------------------------------------------
def _zeitfaktor(programm):
    wert = os.environ.get("FARBFUCHS_E2E_ZEITFAKTOR")
    if wert:
        return float(wert)
    with open(programm, "rb") as f:
        return 4.0 if b"__asan_init" in f.read() else 1.0


SANITIZER_MUSTER = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")


class Sitzung:
    """One Xvfb of its own (found with -displayfd) and the program on it."""

    def __init__(self, programm, name):
        self.programm = os.path.abspath(programm)
        self.name = name
        self.faktor = _zeitfaktor(self.programm)
        self.frist = 10.0 * self.faktor
        self.ordner = tempfile.mkdtemp(prefix=f"farbfuchs-e2e-{name}-")
        self.xvfb = None
        self.prozess = None
        self.x = None
        self.env = None
        self.fenstermanager = None
        self.start_xvfb()
        self.fenstermanager_starten()

    # ---- set-up and tear-down ----
    def start_xvfb(self):
        lesen, schreiben = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.ordner, "xvfb.log"), "w"))
        os.close(schreiben)
        ende = time.monotonic() + self.frist
        gelesen = b""
        while not gelesen.endswith(b"\n"):
            rest = ende - time.monotonic()
            if rest <= 0 or self.xvfb.poll() is not None:
                raise Fehler("Xvfb did not report its display")
            bereit, _, _ = select.select([lesen], [], [], rest)
            if bereit:
                stueck = os.read(lesen, 64)
                if not stueck:
                    raise Fehler("Xvfb closed -displayfd without a display number")
                gelesen += stueck
        os.close(lesen)
        self.display = ":" + gelesen.decode().strip()
        laufzeit = os.path.join(self.ordner, "runtime")
        os.mkdir(laufzeit, 0o700)
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("QT_", "WAYLAND_", "XDG_SESSION"))}
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=laufzeit, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                        QT_QPA_PLATFORM="xcb")
        # Under LeakSanitizer: leave out the known leaks of system libraries (not the game's).
        unterdrueckt = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan-suppressions.txt")
        lsan = self.env.get("LSAN_OPTIONS", "")
        self.env["LSAN_OPTIONS"] = (lsan + ":" if lsan else "") + f"suppressions={unterdrueckt}:print_suppressions=0"
        self.x = xlib.Verbindung(self.display)
        # The US keymap of Xvfb has no Ü; the picker's Übertrag command is Alt+Ü.
        self.x.keysym_binden(0xFC, 0xDC)
        self.log(f"Xvfb on {self.display}, deadlines {self.frist:.0f} s")

    def starten(self):
        """Starts the program and waits for its three windows."""
        self.ausgabe = os.path.join(self.ordner, "farbfuchs.log")
        self.prozess = subprocess.Popen([self.programm], env=self.env, cwd=self.ordner,
                                        stdin=subprocess.DEVNULL, stdout=open(self.ausgabe, "w"),
                                        stderr=subprocess.STDOUT)
        self.haupt = self.warte_fenster(HAUPT)
        self.picker = self.warte_fenster(PICKER)
        self.frage = self.warte_fenster(FRAGE)
        return self

    def beenden(self, fehlgeschlagen):
        try:
            if fehlgeschlagen and self.xvfb and self.xvfb.poll() is None:
                ziel = os.path.join(os.getcwd(), f"e2e-{self.name}-fehler.png")
                subprocess.run(["import", "-display", self.display, "-window", "root", ziel],
                               env=self.env, timeout=30, check=False)
                print(f"screenshot at failure: {ziel}")
                print(f"visible windows: {self.titel_liste()}")
        except Exception as e:  # noqa: BLE001 - diagnostics must not hide the real failure
            print(f"(no screenshot: {e})")
        anhalten(self.prozess, self.frist)
        if self.x:
            self.x.schliessen()
        self.fenstermanager_beenden()
        anhalten(self.xvfb)
        if self.prozess and (fehlgeschlagen or self.sanitizer_meldung()):
            print("---- program output ----")
            print(self.programm_ausgabe()[-8000:])
        shutil.rmtree(self.ordner, ignore_errors=True)

    def programm_ausgabe(self):
        return lies_text(self.ausgabe)

    def sanitizer_meldung(self):
        m = SANITIZER_MUSTER.search(self.programm_ausgabe())
        return m.group(0) if m else None

    def pruefe_sanitizer(self):
        meldung = self.sanitizer_meldung()
        pruefe(meldung is None, f"the program printed a sanitizer report ({meldung})")

    def log(self, text):
        print(f"[{self.name}] {text}", flush=True)

    # ---- a real window manager on the session's Xvfb (FARBFUCHS_E2E_FENSTERMANAGER=openbox) ----
    def fenstermanager_starten(self):
        """Starts the window manager the environment names, if any, and waits until it manages
        the screen (_NET_SUPPORTING_WM_CHECK on the root names a window that names itself)."""
        name = os.environ.get("FARBFUCHS_E2E_FENSTERMANAGER")
        if not name:
            return
        pruefe(name == "openbox", f"unknown window manager {name!r}")
        self.fenstermanager = subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.ordner, "openbox.log"), "w"))

        def verwaltet():
            if self.fenstermanager.poll() is not None:
                raise Fehler(f"openbox ended with status {self.fenstermanager.returncode}")
            pruef = xlib.wurzel_eigenschaft(self.x, "_NET_SUPPORTING_WM_CHECK")
            return bool(pruef) and xlib.eigenschaft(self.x, pruef[0], "_NET_SUPPORTING_WM_CHECK") == pruef
        self.warte(verwaltet, "openbox to manage the screen")
        # It announces itself before it has finished starting: a window of our own shows when
        # it handles new windows.
        pruefe(xlib.verwaltet_probe(self.x, time.monotonic() + self.frist), "openbox does not manage new windows")
        self.log("openbox manages the screen")

    def fenstermanager_beenden(self):
        anhalten(self.fenstermanager)

    def stapel(self):
        """The managed windows from bottom to top, as the window manager stacks them."""
        return xlib.wurzel_eigenschaft(self.x, "_NET_CLIENT_LIST_STACKING")

    def besitzer(self, wid):
        """The window that owns wid (WM_TRANSIENT_FOR), or None."""
        werte = xlib.eigenschaft(self.x, wid, "WM_TRANSIENT_FOR")
        return werte[0] if werte else None

    def symbolgroessen(self, wid):
        """The sizes of the window's icon as the window system has it (_NET_WM_ICON: width,
        height and the pixels, size after size)."""
        werte = xlib.eigenschaft(self.x, wid, "_NET_WM_ICON", 1 << 16)
        groessen, i = [], 0
        while i + 2 <= len(werte):
            breite, hoehe = werte[i], werte[i + 1]
            groessen.append((breite, hoehe))
            i += 2 + breite * hoehe
        return groessen

    def minimiert(self, wid):
        """The window is iconic (WM_STATE, set by the window manager)."""
        werte = xlib.eigenschaft(self.x, wid, "WM_STATE")
        return bool(werte) and werte[0] == 3

    def erlaubt(self, wid):
        """The actions the window manager allows on the window (_NET_WM_ALLOWED_ACTIONS)."""
        return xlib.atome(self.x, wid, "_NET_WM_ALLOWED_ACTIONS")

    # ---- waiting ----
    def warte(self, bedingung, was, frist=None):
        ende = time.monotonic() + (frist if frist is not None else self.frist)
        while True:
            wert = bedingung()
            if wert:
                return wert
            if self.prozess and self.prozess.poll() is not None:
                wert = bedingung()
                if wert:
                    return wert
                raise Fehler(f"the program ended (status {self.prozess.returncode}) while waiting for {was}")
            if time.monotonic() > ende:
                raise Fehler(f"timed out waiting for {was}; visible windows: {self.titel_liste()}")
            time.sleep(0.05)

    def warte_ende(self):
        """Waits for the program to exit; returns its status."""
        ende = time.monotonic() + self.frist * 3
        while self.prozess.poll() is None:
            if time.monotonic() > ende:
                raise Fehler("the program did not exit")
            time.sleep(0.05)
        return self.prozess.returncode

    def lebt(self):
        """The program is running and its event loop answers a ping."""
        return self.antwortet() is True

    def antwortet(self):
        """Pings the program until it answers (True), it has ended (None) or the deadline has
        passed (False)."""
        ende = time.monotonic() + self.frist
        while time.monotonic() < ende:
            if self.prozess.poll() is not None:
                return None
            if self.x.ping(self.haupt, min(ende, time.monotonic() + 1.0)):
                return True
        return False

    # ---- xdotool ----
    def xdo(self, *args):
        r = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True,
                           timeout=60)
        return r.stdout

    def fenster(self, titel):
        """Ids of the visible windows whose title is exactly titel."""
        muster = "^" + re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", titel) + "$"
        ids = self.xdo("search", "--onlyvisible", "--name", muster).split()
        # xdotool matches without regard to case; the titles must match exactly.
        return [int(i) for i in ids if self.xdo("getwindowname", i).rstrip("\n") == titel]

    def titel_liste(self):
        ids = self.xdo("search", "--onlyvisible", "--name", "").split()
        return sorted(self.xdo("getwindowname", i).rstrip("\n") for i in ids) if ids else []

    def warte_fenster(self, titel, frist=None):
        def genau_eins():
            ids = self.fenster(titel)
            pruefe(len(ids) <= 1, f"{len(ids)} windows titled {titel!r}")
            return ids[0] if ids else None
        return self.warte(genau_eins, f"window {titel!r}", frist)

    def warte_fenster_weg(self, titel):
        self.warte(lambda: not self.fenster(titel), f"window {titel!r} to disappear")

    def geometrie(self, wid):
        text = subprocess.run(["xwininfo", "-id", str(wid)], env=self.env, capture_output=True,
                              text=True, check=True).stdout
        werte = {}
        for schluessel, muster in [("x", r"Absolute upper-left X:\s+(-?\d+)"),
                                   ("y", r"Absolute upper-left Y:\s+(-?\d+)"),
                                   ("w", r"Width:\s+(\d+)"), ("h", r"Height:\s+(\d+)")]:
            werte[schluessel] = int(re.search(muster, text).group(1))
        return werte["x"], werte["y"], werte["w"], werte["h"]

    def bild(self):
        r = subprocess.run(["import", "-display", self.display, "-window", "root", "-depth", "8", "rgb:-"],
                           env=self.env, capture_output=True, timeout=60)
        return Bild(r.stdout)

    def bild_speichern(self, pfad):
        subprocess.run(["import", "-display", self.display, "-window", "root", pfad], env=self.env,
                       check=True, timeout=60)

    def klick(self, x, y, knopf=1):
        self.xdo("mousemove", x, y, "click", knopf)

    def klick_in(self, client, punkt):
        self.klick(client[0] + punkt[0], client[1] + punkt[1])

    def fokus(self, wid):
        self.xdo("windowfocus", "--sync", wid)

    def taste(self, *tasten, fenster=None):
        """Presses keys; with fenster, gives that window the keyboard focus first (there is no
        window manager to do it)."""
        if fenster is not None and int(self.xdo("getwindowfocus").strip() or 0) != fenster:
            self.fokus(fenster)
        self.xdo("key", "--delay", 30, *tasten)

    def tippen(self, text):
        self.xdo("type", "--delay", 30, text)

    # ---- boxes ----
    def box_icon(self, wid):
        """The kind of a message box's icon by its colours: "stopp" (red), "warnung" (yellow),
        "blau" (question or information) or None (no icon)."""
        x, y, w, h = self.geometrie(wid)
        bild = self.bild()
        # The icon stands at the top left, above the buttons.
        feld = bild.ausschnitt((x + 6, y + 6, 40, 28))
        rot = sum(1 for p in feld if p[0] > 180 and p[1] < 90 and p[2] < 90)
        gelb = sum(1 for p in feld if p[0] > 180 and p[1] > 150 and p[2] < 90)
        blau = sum(1 for p in feld if p[2] > 150 and p[0] < 120)
        self.letzte_icon_zaehlung = dict(rot=rot, gelb=gelb, blau=blau)
        if rot >= 80:
            return "stopp"
        if gelb >= 80:
            return "warnung"
        return "blau" if blau >= 30 else None

    def erwarte_box(self, titel, icon):
        """Waits for a box with the title and checks its icon; returns its window id."""
        wid = self.warte_fenster(titel)
        # The box may show before it has painted its icon.
        self.warte(lambda: self.box_icon(wid) == icon or None,
                   f"the {icon} icon of box {titel!r} (colour counts {getattr(self, 'letzte_icon_zaehlung', '')})")
        return wid

    def box_beiseite(self, wid):
        """Moves a box off the board, as a player would drag it, to read the rows under it."""
        self.xdo("windowmove", wid, 560, 560)
        self.warte(lambda: self.geometrie(wid)[:2] == (560, 560), "the box to move aside")

    def keine_box(self):
        pruefe(not self.fenster(MELDUNG) and not self.fenster(BOX),
               f"an unexpected box is shown: {self.titel_liste()}")


# ---- Waiting for the screen ----------------------------------------------------------------
# A window that moved or closed leaves the area it covered unpainted until the program has
# repainted it, and a repaint reaches the screen in pieces; under load both take a while. So
# every read of a screenshot waits for the state it expects, up to the session's deadline.
def warte_auf_bild(s, pruefung, was, frist=None):
    """Takes screenshots until pruefung(bild) passes, that is returns without raising Fehler.
    Returns (screenshot, what pruefung returned). At the deadline, raises pruefung's last
    Fehler."""
    letzter = []

    def versuch():
        bild = s.bild()
        try:
            return bild, pruefung(bild)
        except Fehler as e:
            letzter[:] = [e]
            return None
    try:
        return s.warte(versuch, was, frist)
    except Fehler as abgelaufen:
        if letzter:
            raise Fehler(f"{letzter[0]} (waited {frist or s.frist:.0f} s for {was})") from abgelaufen
        raise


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


# ---- Reading the board ---------------------------------------------------------------------
def auf_haupt(punkt):
    return (HAUPT_CLIENT[0] + punkt[0], HAUPT_CLIENT[1] + punkt[1])


def haupt_rechteck(r):
    return (HAUPT_CLIENT[0] + r[0], HAUPT_CLIENT[1] + r[1], r[2], r[3])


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


# ---- Running tests -------------------------------------------------------------------------
def ausfuehren(tests, argv=None):
    """Command line: PROGRAM [TEST ...]. Runs the named tests (all without names), each on its
    own Xvfb; exits non-zero if any fails."""
    argv = argv if argv is not None else sys.argv[1:]
    if not argv:
        print(f"usage: {sys.argv[0]} PROGRAM [{'|'.join(tests)} ...]")
        return 2
    programm, namen = argv[0], argv[1:] or list(tests)
    fehler = 0
    for name in namen:
        test = tests[name]
        start = time.monotonic()
        s = Sitzung(programm, name)
        ok = False
        try:
            test(s)
            s.pruefe_sanitizer()
            ok = True
        except Exception:  # noqa: BLE001 - report every failure and go on to the tear-down
            traceback.print_exc()
        finally:
            s.beenden(not ok)
        if ok and s.sanitizer_meldung():
            ok = False
            print(f"[{name}] the program printed a sanitizer report")
        print(f"[{name}] {'passed' if ok else 'FAILED'} in {time.monotonic() - start:.1f} s", flush=True)
        fehler += not ok
    print(f"{len(namen) - fehler} passed, {fehler} failed")
    return 1 if fehler else 0


def zufallsquelle(name):
    saat = int(os.environ.get("FARBFUCHS_E2E_SAAT", random.randrange(1 << 30)))
    print(f"[{name}] random seed {saat} (FARBFUCHS_E2E_SAAT={saat} repeats it)")
    return random.Random(saat)

