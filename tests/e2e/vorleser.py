"""The screen reader beside an end-to-end session: a D-Bus session bus and an accessibility bus of
their own, Orca with private preferences and a silent speech back end, and what Orca said read
back from a log it writes line by line.

Use as `with Vorleser(sitzung) as orca:` before `sitzung.starten()`; the program then starts with
its accessibility bridge on, on the same buses.
"""

import json
import os
import re
import subprocess
import time

from sitzung import anhalten, lies_text, sitzungsbus
from warten import Fehler, warte

HIER = os.path.dirname(os.path.abspath(__file__))
BUS_STARTER = "/usr/libexec/at-spi-bus-launcher"

# Preferences for a test: speech through the silent back end (stumme_sprache.py), no braille, no
# sounds, no echo of typed keys (only what the program makes Orca say is of interest).
EINSTELLUNGEN = {
    "general": {
        "speechServerFactory": "stumme_sprache",
        "enableSpeech": True,
        "enableBraille": False,
        "enableSound": False,
        "enableKeyEcho": False,
        "enableTutorialMessages": False,
        "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"],
    },
    "profiles": {"default": {"profile": ["Default", "default"]}},
    "pronunciations": {},
    "keybindings": {},
}

# Run by Orca at start from its preferences folder: every utterance goes to a file at once (its
# debug file is buffered, and far too wordy), one line each: a message box's text is spoken
# with its line breaks.
ANPASSUNGEN = """import logging, os
class _EineZeile(logging.Formatter):
    def format(self, record):
        return " ".join(super().format(record).splitlines())
_h = logging.FileHandler(os.environ["FARBFUCHS_E2E_SPRACHLOG"], encoding="utf-8")
_h.setFormatter(_EineZeile("%(message)s"))
logging.getLogger("speech").addHandler(_h)
"""

GESAGT = re.compile(r"^SPEECH OUTPUT: '(.*)'")


class OrcaFehlt(Fehler):
    pass


def _neue_zeilen(pfad, gelesen):
    """The whole lines written to a log since byte gelesen, and the bytes read by then."""
    with open(pfad, "rb") as f:
        f.seek(gelesen)
        neu = f.read()
    ende = neu.rfind(b"\n") + 1
    return neu[:ende].decode("utf-8", errors="replace").splitlines(), gelesen + ende


def _andere_orcas():
    r = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return r.stdout.split()


class Vorleser:
    def __init__(self, sitzung):
        self.s = sitzung
        self.ordner = os.path.join(sitzung.ordner, "vorleser")
        self.sprachlog = os.path.join(self.ordner, "gesagt.log")
        self.stimmlog = os.path.join(self.ordner, "stimme.log")
        self.stimme_gelesen = 0
        # What the speech back end was handed, utterance by utterance ({"text", "unterbricht",
        # "t"}), and the times it was told to stop.
        self.aeusserungen = []
        self.stopps = []
        self.prozesse = []
        self.orca = None
        self.gelesen = 0
        self.saetze = []
        self.zeiger = 0

    # ---- set-up and tear-down ----
    def __enter__(self):
        try:
            self.bus_starten()
            self.orca_starten()
        except BaseException:
            self.beenden()
            raise
        return self

    def __exit__(self, art, fehler, spur):
        if art is not None and self.s.prozess and self.s.prozess.poll() is None:
            # The screen as it was, before the program goes with the screen reader.
            try:
                ziel = os.path.join(os.getcwd(), f"e2e-{self.s.name}-fehler-vorher.png")
                self.s.bild_speichern(ziel)
                print(f"screenshot before the tear-down: {ziel}")
            except Exception as e:  # noqa: BLE001 - diagnostics must not hide the real failure
                print(f"(no screenshot: {e})")
        self.beenden()
        return False

    def bus_starten(self):
        """A session bus of our own, then the accessibility bus announced on it."""
        for pfad in ("home", "config", "data", "cache"):
            os.makedirs(os.path.join(self.ordner, pfad), exist_ok=True)
        env = self.s.env
        env.update(HOME=os.path.join(self.ordner, "home"),
                   XDG_CONFIG_HOME=os.path.join(self.ordner, "config"),
                   XDG_DATA_HOME=os.path.join(self.ordner, "data"),
                   XDG_CACHE_HOME=os.path.join(self.ordner, "cache"),
                   GSETTINGS_BACKEND="memory",
                   # The program's bridge talks to the accessibility bus from the start.
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        try:
            bus, env["DBUS_SESSION_BUS_ADDRESS"] = sitzungsbus(env, self.s.frist, os.path.join(self.ordner, "dbus.log"))
        except FileNotFoundError:
            raise OrcaFehlt("dbus-daemon is not installed (scripts/install-deps installs it)") from None
        self.prozesse.append(bus)
        if not os.access(BUS_STARTER, os.X_OK):
            raise OrcaFehlt(f"{BUS_STARTER} is missing: at-spi2-core is not installed")
        starter = subprocess.Popen([BUS_STARTER, "--launch-immediately"], env=env, stdout=subprocess.DEVNULL,
                                   stderr=open(os.path.join(self.ordner, "at-spi.log"), "w"))
        self.prozesse.append(starter)
        # The accessibility bus is up once the launcher answers for it on the session bus.
        def adresse():
            r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                "org.a11y.Bus.GetAddress"], env=env, capture_output=True, text=True, timeout=30)
            return r.returncode == 0 and "unix:" in r.stdout
        warte(adresse, "the accessibility bus to start", self.s.frist, takt=0.1,
              abbruch=lambda: starter.poll() is not None and (f"the bus launcher ended (status {starter.returncode}): "
                                                             f"{self._datei('at-spi.log')[-2000:]}"),
              lage=lambda: f"its log: {self._datei('at-spi.log')[-2000:]}")

    def orca_starten(self):
        """Orca with private preferences; waits until it says it is on."""
        if subprocess.run(["sh", "-c", "command -v orca"], capture_output=True).returncode != 0:
            raise OrcaFehlt("the screen reader orca is not installed (scripts/install-deps installs it)")
        # Orca refuses to run twice for one user: wait for another test's Orca to finish.
        warte(lambda: not _andere_orcas(), "another Orca of this user to end (Orca allows only one)",
              60 * self.s.faktor, takt=0.5, lage=lambda: f"it still runs as pids {' '.join(_andere_orcas())}")
        einstellungen = os.path.join(self.ordner, "orca")
        os.makedirs(einstellungen, exist_ok=True)
        with open(os.path.join(einstellungen, "user-settings.conf"), "w") as f:
            json.dump(EINSTELLUNGEN, f)
        with open(os.path.join(einstellungen, "orca-customizations.py"), "w") as f:
            f.write(ANPASSUNGEN)
        open(self.sprachlog, "w").close()
        open(self.stimmlog, "w").close()
        env = dict(self.s.env, FARBFUCHS_E2E_SPRACHLOG=self.sprachlog, FARBFUCHS_E2E_STIMMLOG=self.stimmlog,
                   PYTHONPATH=HIER + os.pathsep + self.s.env.get("PYTHONPATH", ""), PYTHONDONTWRITEBYTECODE="1")
        self.orca = subprocess.Popen(["orca", "--user-prefs", einstellungen] + (["--debug-file", os.environ["ORCA_DEBUG"]] if os.environ.get("ORCA_DEBUG") else []), env=env, stdin=subprocess.DEVNULL,
                                     stdout=open(os.path.join(self.ordner, "orca.log"), "w"), stderr=subprocess.STDOUT,
                                     start_new_session=True)
        self.prozesse.append(self.orca)
        warte(self.saetze_lesen, "Orca to say it is on", 30 * self.s.faktor, takt=0.1,
              abbruch=lambda: self.orca.poll() is not None and (f"Orca ended at start (status {self.orca.returncode}): "
                                                               f"{self._datei('orca.log')[-3000:]}"),
              lage=lambda: f"its output: {self._datei('orca.log')[-3000:]}")
        self.s.log(f"Orca runs; it said {self.saetze!r}")

    def beenden(self):
        # The program first, while its buses still answer.
        anhalten(self.s.prozess, self.s.frist)
        for p in reversed(self.prozesse):
            # Orca's helpers run in its own process group.
            anhalten(p, gruppe=p is self.orca)
        self.prozesse = []

    def _datei(self, name):
        return lies_text(os.path.join(self.ordner, name))

    # ---- what Orca said ----
    def saetze_lesen(self):
        """Reads new utterances; returns whether there are any at all. One utterance may hold
        several announcements joined by ". "; each counts on its own."""
        zeilen, self.gelesen = _neue_zeilen(self.sprachlog, self.gelesen)
        for zeile in zeilen:
            m = GESAGT.match(zeile)
            if m:
                # Blanks as a listener hears them: a box's text may start with a run of them.
                text = " ".join(m.group(1).split())
                if text.endswith("."):
                    text = text[:-1]
                self.saetze.extend(t.strip() for t in text.split(". ") if t.strip())
        return bool(self.saetze)

    def stimme_lesen(self):
        """Reads what the speech back end has been handed since the last call."""
        zeilen, self.stimme_gelesen = _neue_zeilen(self.stimmlog, self.stimme_gelesen)
        for zeile in zeilen:
            eintrag = json.loads(zeile)
            if eintrag.get("stopp"):
                self.stopps.append(eintrag["t"])
            else:
                eintrag["text"] = " ".join(eintrag["text"].split())
                self.aeusserungen.append(eintrag)

    def warte_aeusserung(self, teil, ab=0, was=None):
        """Waits for an utterance from index ab on that holds the text teil; returns its index."""
        def gefunden():
            self.stimme_lesen()
            return next((i + 1 for i in range(ab, len(self.aeusserungen)) if teil in self.aeusserungen[i]["text"]),
                        None)
        return self.s.warte(gefunden, was or f"the speech back end to be handed {teil!r}", self.s.frist * 2) - 1

    def unterbrochen(self, index, zeichen_pro_s, stopps=True):
        """What cut utterance index short, if anything: a later utterance that interrupts, or a
        stop, before the utterance could have been spoken at zeichen_pro_s characters a second.
        Without stopps, only an utterance that interrupts with no stop before it counts: Orca
        stops speech at each key, so that leaves what the program's own events cut off."""
        eintrag = self.aeusserungen[index]
        ende = eintrag["t"] + len(eintrag["text"]) / zeichen_pro_s
        erster_stopp = min((t for t in self.stopps if eintrag["t"] < t < ende), default=None)
        if erster_stopp is not None and stopps:
            ende = erster_stopp
        for spaeter in self.aeusserungen[index + 1:]:
            if spaeter["t"] >= ende or (not stopps and erster_stopp is not None and spaeter["t"] > erster_stopp):
                break
            if spaeter["unterbricht"]:
                return f"{spaeter['text']!r} after {spaeter['t'] - eintrag['t']:.2f} s"
        if stopps and erster_stopp is not None:
            return f"a stop after {erster_stopp - eintrag['t']:.2f} s"
        return None

    def warte_ruhe(self, stille=0.6):
        """Waits until Orca has said nothing new for a while. Keys pressed while it is busy
        reach the program late and out of their place (the program's accessibility bridge
        waits only 100 ms for the screen reader to pass on each key, then posts the keys again
        itself, which menus and access keys do not take as typed)."""
        stille *= self.s.faktor
        zuletzt = [len(self.saetze), time.monotonic()]

        def still():
            self.saetze_lesen()
            if len(self.saetze) != zuletzt[0]:
                zuletzt[:] = [len(self.saetze), time.monotonic()]
            return time.monotonic() - zuletzt[1] >= stille
        warte(still, "Orca to fall silent", self.s.frist * 3, lage=lambda: f"it said {self.saetze[-10:]}")

    def markieren(self):
        """From here on: the place in what was said that warte_gesagt starts from."""
        self.saetze_lesen()
        self.zeiger = len(self.saetze)

    def warte_gesagt(self, muster, was=None, frist=None):
        """Waits until Orca says, after everything found so far, a sentence that matches muster
        (a regular expression, whole sentence) and returns its match."""
        regel = re.compile(muster)

        def gefunden():
            self.saetze_lesen()
            for i in range(self.zeiger, len(self.saetze)):
                m = regel.fullmatch(self.saetze[i])
                if m:
                    self.zeiger = i + 1
                    return m
            return None
        try:
            return self.s.warte(gefunden, was or f"Orca to say {muster!r}", frist or self.s.frist * 2)
        except Fehler as e:
            if self.orca.poll() is not None:
                raise Fehler(f"Orca has ended (status {self.orca.returncode}); {self._datei('orca.log')[-2000:]}") from e
            raise Fehler(f"{e}; Orca said since: {self.saetze[self.zeiger:][-30:]}") from None
