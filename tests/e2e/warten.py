"""The one way the end-to-end tests and the benchmarks wait: a condition polled up to a deadline,
never a fixed sleep. Also their failure: Fehler, and pruefe to raise it.
"""

import os
import select
import time


class Fehler(AssertionError):
    pass


class Abgelaufen(Fehler):
    """The deadline passed before the condition held."""


def pruefe(bedingung, text):
    if not bedingung:
        raise Fehler(text)


def warte(bedingung, was, frist, takt=0.05, abbruch=None, lage=None, geduldig=False):
    """Calls bedingung() every takt seconds until it returns a true value, and returns that.

    was says what is awaited, for the failure's text; frist is in seconds from now. abbruch(),
    asked after every miss, may name a reason why waiting on is pointless (the program has
    ended): the condition gets one last try, then the wait fails with that reason. lage() adds
    what is on the screen to the text of a wait that timed out (Abgelaufen). With geduldig, a
    Fehler raised by bedingung counts as a miss, and at the deadline the last one is raised
    (with what was awaited) instead: a check that keeps failing says why."""
    ende = time.monotonic() + frist
    letzter = None
    while True:
        try:
            wert = bedingung()
        except Fehler as e:
            if not geduldig:
                raise
            letzter, wert = e, None
        if wert:
            return wert
        grund = abbruch() if abbruch else None
        if grund:
            wert = bedingung()
            if wert:
                return wert
            raise Fehler(f"{grund} while waiting for {was}")
        if time.monotonic() > ende:
            if letzter is not None:
                raise Abgelaufen(f"{letzter} (waited {frist:.0f} s for {was})") from letzter
            zusatz = f"; {lage()}" if lage else ""
            raise Abgelaufen(f"timed out waiting for {was}{zusatz}")
        time.sleep(takt)


def lies_zeile(fd, prozess, frist, was):
    """The first line a process writes to the pipe fd (a display number, a bus address),
    without its line end; closes fd."""
    gelesen = bytearray()

    def zeile():
        bereit, _, _ = select.select([fd], [], [], 0)
        if bereit:
            stueck = os.read(fd, 256)
            pruefe(stueck, f"{was}: the pipe closed without a line")
            gelesen.extend(stueck)
        return gelesen.endswith(b"\n")

    def beendet():
        return prozess.poll() is not None and f"the process ended (status {prozess.returncode})"
    try:
        warte(zeile, was, frist, takt=0.01, abbruch=beendet)
    finally:
        os.close(fd)
    return gelesen.decode().strip()
