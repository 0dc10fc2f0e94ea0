#!/usr/bin/env python3
"""Farbfuchs benchmarks: start-up time and memory against an empty-window yardstick, idle CPU,
memory over a long series and over many picker destructions, and the response to an
evaluation click. Prints a table; it never fails on a missed goal (exit status 0 unless a
measurement itself could not be made).

Usage: bench.py --spiel build/farbfuchs --leer build/bench/leerfenster --haupt build/bench/leerhauptfenster
                --inprozess build/bench/farbfuchs_bench [--runden 9] [--leerlauf 10]

Everything runs on an Xvfb of its own (display :80 to :89, readiness by -displayfd): the start-up
first under openbox, then on the bare X server, with everything else.
Python's standard library only; Xlib is reached through ctypes, with the end-to-end tests'
binding, and the waits are theirs too.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tests", "e2e"))
import xlib  # noqa: E402 - found through the path above
from warten import Fehler, lies_zeile, warte  # noqa: E402


def nah(a, b, toleranz=8):
    return a is not None and all(abs(x - y) <= toleranz for x, y in zip(a, b))


# ---- Xvfb -----------------------------------------------------------------------------------
def xvfb_starten(ordner):
    """Starts Xvfb on the first free display of :80 to :89; answers (process, ':n')."""
    for nummer in range(80, 90):
        lesen, schreiben = os.pipe()
        prozess = subprocess.Popen(
            ["Xvfb", f":{nummer}", "-displayfd", str(schreiben), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(ordner, f"xvfb{nummer}.log"), "w"))
        os.close(schreiben)
        try:
            gemeldet = lies_zeile(lesen, prozess, 15, f"Xvfb on :{nummer} to report its display")
            if prozess.poll() is None:
                return prozess, ":" + gemeldet
        except Fehler:
            pass
        prozess.kill()
        prozess.wait()
    raise RuntimeError("no free display among :80 to :89")


# ---- Processes ------------------------------------------------------------------------------
TITEL = ("FARBFUCHS professional", "Positions-/Farbenauswahl", "Frage zu Farbfuchs ")
# The top-left corner of each window's client area on the screen (below its menu bar), where
# the programs put it, with or without a window manager.
CLIENT_ORT = {TITEL[0]: (11, 48), TITEL[1]: (548, 48), TITEL[2]: (255, 122)}


def vmrss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for zeile in f:
            if zeile.startswith("VmRSS:"):
                return int(zeile.split()[1])
    return None


def cpu_ticks(pid):
    """utime + stime of the whole process, in clock ticks."""
    with open(f"/proc/{pid}/stat") as f:
        felder = f.read().rsplit(")", 1)[1].split()
    return int(felder[11]) + int(felder[12])


def cpu_ns(pid):
    """Run time of all the process's threads in nanoseconds (schedstat, finer than ticks)."""
    summe = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                summe += int(f.read().split()[0])
        except OSError:
            pass
    return summe


class Lauf:
    """One start of a program on the bench display. It is timed twice: until its three windows
    are mapped and the main window shows its painted marker pixel (the first window marker),
    and until every window shows its own marker pixel (all of them)."""

    def __init__(self, programm, env, marker, ordner):
        self.programm = programm
        self.env = env
        # {title: ((x, y) in the window's client area, relative to its top-left, colour)}; the
        # main window's comes first.
        self.marker = marker
        self.ordner = ordner

    def _bemalt(self, schirm, titel):
        (mx, my), farbe = self.marker[titel]
        x, y = CLIENT_ORT[titel]
        return nah(schirm.pixel(x + mx, y + my), farbe)

    def starten(self, schirm, frist=30.0):
        t0 = time.monotonic()
        self.prozess = subprocess.Popen([self.programm], env=self.env, cwd=self.ordner, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.startzeit = None
        offen = list(self.marker)
        fenster = {}

        def bemalt():
            nonlocal offen, fenster
            fenster = schirm.sichtbare_fenster()
            if all(t in fenster for t in TITEL):
                offen = [t for t in offen if not self._bemalt(schirm, t)]
                if self.startzeit is None and TITEL[0] not in offen:
                    self.startzeit = time.monotonic() - t0
                if not offen:
                    self.alle_bemalt = time.monotonic() - t0
                    return True
            return False
        warte(bemalt, f"{self.programm}'s windows to be painted", frist, takt=0.001,
              abbruch=lambda: self.prozess.poll() is not None and f"{self.programm} ended ({self.prozess.returncode})",
              lage=lambda: f"seen {sorted(fenster)}, not painted {offen}")
        self.rss = vmrss_kb(self.prozess.pid)
        return self

    def beenden(self):
        self.prozess.terminate()
        try:
            self.prozess.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.prozess.kill()
            self.prozess.wait()


# The game's markers: on the board the middle of the brown bar under the solution row (5 px
# wide at y 124), left of the question window; in the picker the red colour button; in the
# question window its "alleine" button. The empty-window yardstick's: a grey client pixel of its
# main window. The main-window yardstick's: the style's window grey in every client area.
SPIEL_MARKER = {TITEL[0]: ((200, 124), (128, 64, 0)), TITEL[1]: ((204, 100), (255, 0, 0)),
                TITEL[2]: ((45, 218), (255, 224, 192))}
LEER_MARKER = {TITEL[0]: ((100, 450), (192, 192, 192))}
HAUPT_MARKER = {TITEL[0]: ((100, 450), (239, 239, 239)), TITEL[1]: ((100, 300), (239, 239, 239)),
                TITEL[2]: ((150, 150), (239, 239, 239))}


def openbox_starten(env, schirm, ordner, frist=15.0):
    """Starts openbox on the display and waits until it manages the screen (it names its
    check window on the root) and a window: the yardsticks' first unmeasured start."""
    prozess = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=open(os.path.join(ordner, "openbox.log"), "w"))

    def verwaltet():
        r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True, text=True)
        return "window id" in r.stdout
    warte(verwaltet, "openbox to manage the screen", frist,
          abbruch=lambda: prozess.poll() is not None and f"openbox ended ({prozess.returncode})")
    return prozess


def warte_bis_leer(schirm, frist=10.0):
    warte(lambda: not any(t in schirm.sichtbare_fenster() for t in TITEL), "the windows to go", frist, takt=0.01)


def start_messen(args, env, schirm, ordner):
    laeufe = {"spiel": Lauf(args.spiel, env, SPIEL_MARKER, ordner),
              "leer": Lauf(args.leer, env, LEER_MARKER, ordner),
              "haupt": Lauf(args.haupt, env, HAUPT_MARKER, ordner)}
    # One unmeasured start of each fills the font and file caches.
    for lauf in laeufe.values():
        lauf.starten(schirm).beenden()
        warte_bis_leer(schirm)
    werte = {name: [] for name in laeufe}
    namen = list(laeufe)
    for runde in range(args.runden):
        # Rotate which goes first, so that none always follows the same other.
        for name in namen[runde % 3:] + namen[:runde % 3]:
            lauf = laeufe[name]
            lauf.starten(schirm)
            werte[name].append((lauf.startzeit, lauf.alle_bemalt, lauf.rss))
            lauf.beenden()
            warte_bis_leer(schirm)
            time.sleep(0.2)
    return werte


def leerlauf_messen(args, env, schirm, ordner):
    lauf = Lauf(args.spiel, env, SPIEL_MARKER, ordner).starten(schirm)
    try:
        time.sleep(2.0)  # let the start-up settle
        ticks0, ns0, t0 = cpu_ticks(lauf.prozess.pid), cpu_ns(lauf.prozess.pid), time.monotonic()
        time.sleep(args.leerlauf)
        ticks1, ns1, t1 = cpu_ticks(lauf.prozess.pid), cpu_ns(lauf.prozess.pid), time.monotonic()
    finally:
        lauf.beenden()
        warte_bis_leer(schirm)
    hz = os.sysconf("SC_CLK_TCK")
    return {"sekunden": t1 - t0, "ticks_ms": (ticks1 - ticks0) * 1000.0 / hz, "ns_ms": (ns1 - ns0) / 1e6}


def inprozess(args, env, was):
    r = subprocess.run([args.inprozess, was], env=env, capture_output=True, text=True, timeout=1800)
    if r.returncode != 0:
        raise RuntimeError(f"{args.inprozess} {was} failed ({r.returncode}): {r.stderr[-2000:]}")
    werte = {}
    for zeile in r.stdout.splitlines():
        teile = zeile.split()
        if len(teile) == 2:
            werte[teile[0]] = float(teile[1])
    return werte


# ---- Table ----------------------------------------------------------------------------------
def tabelle(zeilen):
    breiten = [max(len(str(z[i])) for z in zeilen) for i in range(len(zeilen[0]))]
    for n, z in enumerate(zeilen):
        print("  ".join(str(w).ljust(b) for w, b in zip(z, breiten)).rstrip())
        if n == 0:
            print("  ".join("-" * b for b in breiten))


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--spiel", required=True)
    p.add_argument("--leer", required=True)
    p.add_argument("--haupt", required=True)
    p.add_argument("--inprozess", required=True)
    p.add_argument("--runden", type=int, default=9)
    p.add_argument("--leerlauf", type=float, default=10.0)
    p.add_argument("--nur-start", action="store_true", help="measure the start-up only")
    args = p.parse_args()
    args.spiel, args.leer, args.haupt, args.inprozess = (
        os.path.abspath(a) for a in (args.spiel, args.leer, args.haupt, args.inprozess))

    ordner = tempfile.mkdtemp(prefix="farbfuchs-bench-")
    laufzeit = os.path.join(ordner, "runtime")
    os.mkdir(laufzeit, 0o700)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "WAYLAND_", "XDG_SESSION"))}
    env.update(XDG_RUNTIME_DIR=laufzeit, LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    print(f"Farbfuchs benchmarks on Xvfb ({os.cpu_count()} cores)", flush=True)

    # The start-up under openbox, on an Xvfb of its own, the same programs started the same way.
    xvfb, display = xvfb_starten(ordner)
    env["DISPLAY"] = display
    schirm = xlib.Verbindung(display)
    fensterverwalter = None
    try:
        fensterverwalter = openbox_starten(env, schirm, ordner)
        print(f"start-up under openbox on {display}: {args.runden} alternated rounds ...", flush=True)
        start_wm = start_messen(args, env, schirm, ordner)
    finally:
        if fensterverwalter:
            fensterverwalter.terminate()
            fensterverwalter.wait()
        schirm.schliessen()
        xvfb.terminate()
        xvfb.wait()

    xvfb, display = xvfb_starten(ordner)
    env["DISPLAY"] = display
    schirm = xlib.Verbindung(display)
    try:
        print(f"start-up on the bare X server {display}: {args.runden} alternated rounds ...", flush=True)
        start = start_messen(args, env, schirm, ordner)
        if not args.nur_start:
            print(f"idle: {args.leerlauf:.0f} s ...", flush=True)
            leerlauf = leerlauf_messen(args, env, schirm, ordner)
            print("long series and picker destructions (in-process) ...", flush=True)
            serie = inprozess(args, env, "serie")
            print("response to an evaluation click (in-process) ...", flush=True)
            antwort = inprozess(args, env, "antwort")
            print("where the start-up time goes (in-process, 5 starts) ...", flush=True)
            anlauf = [inprozess(args, env, "anlauf") for _ in range(5)]
    finally:
        schirm.schliessen()
        xvfb.terminate()
        xvfb.wait()

    def ja(b):
        return "yes" if b else "NO"

    print()
    zeilen = [("measure", "Farbfuchs", "yardstick", "ratio", "goal", "met")]
    # Every window painted against the stricter yardstick, under openbox and on the bare server.
    for wo, werte, ziel in (("openbox", start_wm, 1.2), ("bare X", start, 1.5)):
        def median(name, spalte):
            return statistics.median(w[spalte] for w in werte[name])
        streng_s, streng_h = median("spiel", 1), median("haupt", 1)
        zeit_s, zeit_l = median("spiel", 0), median("leer", 0)
        rss_s, rss_h = median("spiel", 2), median("haupt", 2)
        zeilen.append((f"{wo}: start-up, all three painted / main windows", f"{streng_s * 1000:.1f} ms",
                       f"{streng_h * 1000:.1f} ms", f"{streng_s / streng_h:.2f}", f"<= {ziel}",
                       ja(streng_s / streng_h <= ziel)))
        zeilen.append((f"{wo}: start-up, board painted / empty windows", f"{zeit_s * 1000:.1f} ms",
                       f"{zeit_l * 1000:.1f} ms", f"{zeit_s / zeit_l:.2f}", "", ""))
        zeilen.append((f"{wo}: resident memory at start / main windows", f"{rss_s:.0f} kB", f"{rss_h:.0f} kB",
                       f"{rss_s / rss_h:.2f}", "<= 1.15", ja(rss_s / rss_h <= 1.15)))
    if args.nur_start:
        tabelle(zeilen)
        start_runden("openbox", start_wm)
        start_runden("bare X", start)
        return 0

    cpu_prozent = leerlauf["ns_ms"] / (leerlauf["sekunden"] * 1000.0) * 100.0
    wachstum = serie["rss_200_spiele_kb"] - serie["rss_5_spiele_kb"]
    zerst = serie["rss_nach_1000_zerstoerungen_kb"] - serie["rss_vor_zerstoerungen_kb"]
    zerst2 = serie["rss_nach_2000_zerstoerungen_kb"] - serie["rss_nach_1000_zerstoerungen_kb"]

    zeilen.append((f"idle CPU over {leerlauf['sekunden']:.1f} s", f"{leerlauf['ns_ms']:.1f} ms "
                   f"({leerlauf['ticks_ms']:.0f} ms in ticks)", "", f"{cpu_prozent:.3f} %", "< 0.3 %",
                   ja(cpu_prozent < 0.3)))
    zeilen.append(("resident memory after 5 / 200 games", f"{serie['rss_5_spiele_kb']:.0f} / "
                   f"{serie['rss_200_spiele_kb']:.0f} kB", "", f"+{wachstum:.0f} kB", "< 512 kB", ja(wachstum < 512)))
    zeilen.append(("resident memory before / after 1000 picker destructions",
                   f"{serie['rss_vor_zerstoerungen_kb']:.0f} / {serie['rss_nach_1000_zerstoerungen_kb']:.0f} kB", "",
                   f"{zerst:+.0f} kB", "no growth", ja(zerst <= 0)))
    zeilen.append(("  the next 1000 destructions", f"{serie['rss_nach_2000_zerstoerungen_kb']:.0f} kB", "",
                   f"{zerst2:+.0f} kB", "no growth", ja(zerst2 <= 0)))
    zeilen.append((f"evaluation click to key pegs painted (n={antwort['antwort_n']:.0f})",
                   f"median {antwort['antwort_median_ms']:.2f} ms, p95 {antwort['antwort_p95_ms']:.2f}, "
                   f"max {antwort['antwort_max_ms']:.2f}", "", "", "< 16.7 ms", ja(antwort['antwort_max_ms'] < 16.7)))
    tabelle(zeilen)
    print()
    print("the game's start-up steps, median of 5 in-process starts (pictures and fonts loaded by themselves first):")
    for schluessel in anlauf[0]:
        name = schluessel.removeprefix("anlauf_").removesuffix("_ms")
        print(f"  {name:28s} {statistics.median(a[schluessel] for a in anlauf):6.1f} ms")
    start_runden("openbox", start_wm)
    start_runden("bare X", start)
    return 0


def start_runden(wo, start):
    print()
    print(f"start-up rounds, {wo} (first window painted / all three painted in ms, resident kB):")
    for name, titel in (("spiel", "Farbfuchs"), ("leer", "empty windows"), ("haupt", "main windows")):
        print(f"  {titel + ':':15s}" + ", ".join(f"{t * 1000:.0f}/{a * 1000:.0f} {r}" for t, a, r in start[name]))


if __name__ == "__main__":
    sys.exit(main())
