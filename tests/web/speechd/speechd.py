"""A stand-in for speech-dispatcher's Python client, for the tests' Orca:
it plays nothing, and writes each text it is given to speak to the file
that TRIUNGHI_SPEECH names, a line each, and the time it was given, in
milliseconds since 1970, to that name and .times.  With no sound device
the real speech-dispatcher hangs, and Orca with it."""

import html
import os
import re
import threading
import time


class _Names:
    """Any constant Orca asks for (Priority.MESSAGE, DataMode.SSML...)."""

    def __init__(self, prefix):
        self._prefix = prefix

    def __getattr__(self, name):
        return f"{self._prefix}.{name}"


CallbackType = _Names("CallbackType")
Priority = _Names("Priority")
DataMode = _Names("DataMode")
PunctuationMode = _Names("PunctuationMode")


class SSIPCommunicationError(Exception):
    pass


class SSIPCommandError(Exception):
    pass


_lock = threading.Lock()


class SSIPClient:
    def __init__(self, *args, **kwargs):
        self._path = os.environ.get("TRIUNGHI_SPEECH", os.devnull)

    def speak(self, text, callback=None, event_types=None):
        # Orca speaks SSML: its marks and tags are not said.
        said = html.unescape(re.sub(r"<[^>]*>", "", str(text)))
        with _lock, open(self._path, "a", encoding="utf-8") as log, \
                open(self._path + ".times", "a", encoding="utf-8") as times:
            log.write(" ".join(said.split()) + "\n")
            times.write(f"{time.time() * 1000:.0f}\n")
        if callback:
            callback(CallbackType.BEGIN)
            callback(CallbackType.END)

    def char(self, character):
        self.speak(character)

    def list_output_modules(self):
        return ["triunghi"]

    def list_synthesis_voices(self):
        return []

    def get_language(self):
        return "ro"

    def __getattr__(self, name):
        # set_rate, set_pitch, cancel, close...: taken, and nothing done.
        return lambda *args, **kwargs: None
