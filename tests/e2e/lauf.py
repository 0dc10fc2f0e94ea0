"""The command line of an end-to-end script: runs the named scenarios, each in a session of its
own, and reports them.
"""

import os
import random
import sys
import time
import traceback

from sitzung import Sitzung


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

