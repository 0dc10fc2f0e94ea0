"""A speech back end for the screen reader that says nothing aloud (there is no sound device in
a test). The screen reader still writes every utterance to its debug log, which the tests read.

The screen reader imports its speech back end by module name and falls back to a top-level
module, so this file is found through PYTHONPATH."""

from orca import speechserver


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
        pass

    def sayAll(self, utteranceIterator, progressCallback):
        pass

    def stop(self):
        pass

    def shutdown(self):
        pass

    def reset(self, text=None, acss=None):
        pass
