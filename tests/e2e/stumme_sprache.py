"""A speech back end for the screen reader that says nothing aloud (there is no sound device in
a test). The screen reader still writes every utterance to its debug log, which the tests read.

What a synthesizer would be told goes to the file FARBFUCHS_E2E_STIMMLOG names, one JSON object
a line: each utterance with the time it was handed over (time.monotonic, which every process
of the machine shares) and whether it was to interrupt what was being said, and each stop().
From those a test tells whether an utterance could have been heard to its end.

The screen reader imports its speech back end by module name and falls back to a top-level
module, so this file is found through PYTHONPATH."""

import json
import os
import time

from orca import speechserver


def _festhalten(eintrag):
    pfad = os.environ.get("FARBFUCHS_E2E_STIMMLOG")
    if not pfad:
        return
    eintrag["t"] = time.monotonic()
    with open(pfad, "a", encoding="utf-8") as f:
        f.write(json.dumps(eintrag, ensure_ascii=False) + "\n")


class SpeechServer(speechserver.SpeechServer):
    _einziger = None

    @staticmethod
    def getFactoryName():
        return "Stumm"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._einziger is None:
            SpeechServer._einziger = SpeechServer()
        return SpeechServer._einziger

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._einziger = None

    def getInfo(self):
        return ["Stumm", "stumm"]

    def getVoiceFamilies(self):
        return []

    def speakCharacter(self, character, acss=None):
        pass

    def speakKeyEvent(self, event, acss=None):
        pass

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            _festhalten({"text": text, "unterbricht": bool(interrupt)})

    def sayAll(self, utteranceIterator, progressCallback):
        pass

    def stop(self):
        _festhalten({"stopp": True})

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
