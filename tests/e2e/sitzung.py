"""The session of an end-to-end test: an Xvfb of its own (found with -displayfd), optionally a
window manager on it, the program's process, xdotool, and the windows by their titles.

Every wait polls for what it expects up to a deadline (warten.warte); the deadlines grow by
FARBFUCHS_E2E_ZEITFAKTOR, or by 4 for a sanitizer build.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

import schirm
import xlib
from warten import Abgelaufen, Fehler, lies_zeile, pruefe, warte

# ---- Titles --------------------------------------------------------------------------------
HAUPT = "FARBFUCHS professional"
PICKER = "Positions-/Farbenauswahl"
FRAGE = "Frage zu Farbfuchs "
HILFE = "Hilfe"
INFO = "Über Farbfuchs Professional"
MELDUNG = "Farbfuchs Information"
BOX = "Farbfuchs"


# ---- Processes -----------------------------------------------------------------------------
def sitzungsbus(env, frist, fehlerlog=None):
    """Starts a D-Bus session bus of its own with the environment env; returns the process and
    the bus's address."""
    lesen, schreiben = os.pipe()
    try:
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", f"--print-address={schreiben}"],
                               pass_fds=(schreiben,), env=env, stdout=subprocess.DEVNULL,
                               stderr=open(fehlerlog, "w") if fehlerlog else subprocess.DEVNULL)
    except OSError:
        os.close(lesen)
        raise
    finally:
        os.close(schreiben)
    try:
        return bus, lies_zeile(lesen, bus, frist, "dbus-daemon to report its address")
    except BaseException:
        anhalten(bus)
        raise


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
        self.display = ":" + lies_zeile(lesen, self.xvfb, self.frist, "Xvfb to report its display")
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
                self.bild_speichern(ziel)
                print(f"screenshot at failure: {ziel}")
                print(self.lage())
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
        pruefe(xlib.verwaltet_probe(self.x, self.frist), "openbox does not manage new windows")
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
    def warte(self, bedingung, was, frist=None, geduldig=False):
        """warten.warte with the session's deadline; it gives up once the program has ended,
        and a timed-out wait names the visible windows."""
        def beendet():
            return (self.prozess and self.prozess.poll() is not None
                    and f"the program ended (status {self.prozess.returncode})")
        return warte(bedingung, was, frist if frist is not None else self.frist, abbruch=beendet, lage=self.lage,
                     geduldig=geduldig)

    def warte_ende(self):
        """Waits for the program to exit; returns its status."""
        warte(lambda: self.prozess.poll() is not None, "the program to exit", self.frist * 3, lage=self.lage)
        return self.prozess.returncode

    def lebt(self):
        """The program is running and its event loop answers a ping."""
        return self.antwortet() is True

    def antwortet(self):
        """Pings the program until it answers (True), it has ended (None) or the deadline has
        passed (False)."""
        ende = time.monotonic() + self.frist

        def antwort():
            if self.prozess.poll() is not None:
                return "beendet"
            return self.x.ping(self.haupt, min(ende - time.monotonic(), 1.0)) and "antwortet"
        try:
            return warte(antwort, "the program to answer a ping", self.frist, takt=0) == "antwortet" or None
        except Abgelaufen:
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

    def lage(self):
        return f"visible windows: {self.titel_liste()}"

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
        return schirm.aufnehmen(self.display, self.env)

    def bild_speichern(self, pfad):
        schirm.speichern(self.display, self.env, pfad)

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


