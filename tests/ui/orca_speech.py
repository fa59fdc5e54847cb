# SPDX-License-Identifier: GPL-3.0-or-later
"""The screen reader a blind player hears the game through, run for a test:
Orca on the session bus the test started (with the accessibility bus on
it), in a private home so that no player's settings count and the first
start asks nothing, its words read back from its debug log; and the keys of
a player typed through the X server's test extension.

Imported by the Orca tests; run under tests/ui/with_openbox.sh and
tests/ui/with_session_bus.sh.
"""

import ctypes
import os
import re
import subprocess
import sys
import time

# Orca refuses to start when another Orca of the same user runs (tests run
# side by side, and a player's own may run): the launcher skips that check
# and keeps its own process name, so that it neither stops nor is stopped by
# another one. Its log is written line by line, so that the last utterance
# can be read before Orca writes more. No sound card here: Orca gets no speech server (the speech
# dispatcher would hang it at start), and logs each utterance as it would
# hand it to one.
_LAUNCHER = r"""
import importlib.machinery, importlib.util, sys
from orca import settings
settings.speechServerFactory = None
settings.speechFactoryModules = []
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
found = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(found)
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: False
# The debug log written line by line: the last words are read at once.
import builtins
launcher.open = lambda path, mode="r": builtins.open(path, mode, buffering=1)
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(launcher.main())
"""

# "SPEECH OUTPUT: 'words'" then the voice Orca speaks them with.
_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?\{.*\}\s*$")
_SPEAKING = re.compile(r"SPEECH OUTPUT: '")


class Orca:
    """Orca started on the current display and session bus."""

    def __init__(self, home, language):
        self.home = home
        self.log_path = os.path.join(home, "orca-debug.log")
        env = dict(os.environ)
        for name, sub in (("HOME", ""), ("XDG_DATA_HOME", "data"), ("XDG_CONFIG_HOME", "config"),
                          ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "run")):
            path = os.path.join(home, sub) if sub else home
            os.makedirs(path, mode=0o700, exist_ok=True)
            env[name] = path
        # Orca's own words (role names) in the player's language; no desktop
        # settings daemon to ask.
        env["LANG"] = env["LC_ALL"] = "fr_FR.UTF-8" if language == "fr" else "C.UTF-8"
        env["GSETTINGS_BACKEND"] = "memory"
        env.pop("LANGUAGE", None)
        self._output = open(os.path.join(home, "orca-output.log"), "w")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", "-c", _LAUNCHER, "--debug-file", self.log_path],
            env=env, stdout=self._output, stderr=subprocess.STDOUT, start_new_session=True)
        self._read = 0
        self._pending = None
        self.said = []

    def ready(self, timeout=60):
        """True once Orca listens to the bus and has said it started."""
        end = time.time() + timeout
        while time.time() < end:
            if self.process.poll() is not None:
                return False
            self._collect()
            if self.said and self._log_holds("ATSPI registry initialized"):
                return True
            time.sleep(0.2)
        return False

    def _log_holds(self, text):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return text in log.read()
        except OSError:
            return False

    def _collect(self):
        try:
            with open(self.log_path, "rb") as log:
                log.seek(self._read)
                data = log.read()
        except OSError:
            return
        # Only whole lines; the rest is read next time.
        end = data.rfind(b"\n")
        if end < 0:
            return
        self._read += end + 1
        for line in data[:end].decode("utf-8", errors="replace").split("\n"):
            # Words spoken over several lines (a message of two lines) go
            # on in lines indented under the first one.
            if self._pending is not None and line.startswith(" "):
                line = self._pending + " " + line.strip()
            self._pending = None
            match = _SPOKEN.search(line)
            if match:
                self.said.append(match.group(1).strip())
            elif _SPEAKING.search(line):
                self._pending = line

    def mark(self):
        """The place in what Orca said from which the next wait looks."""
        self._collect()
        return len(self.said)

    def wait_for(self, predicate, after, timeout=15):
        """The first utterance from `after` on that satisfies `predicate`, or
        None when Orca did not say it in time."""
        end = time.time() + timeout
        while True:
            self._collect()
            for utterance in self.said[after:]:
                if predicate(utterance):
                    return utterance
            if time.time() >= end:
                return None
            time.sleep(0.05)

    def since(self, after):
        self._collect()
        return self.said[after:]

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, 15)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, 9)
                self.process.wait(10)
        self._output.close()


def open_display(xlib):
    """A connection to the X server through `xlib` (libX11 by ctypes, its
    XOpenDisplay returning a pointer). The server resets when its last client
    leaves (the accessibility bus's launcher may just have): a connection may
    fail meanwhile, and is tried again."""
    end = time.time() + 10
    display = xlib.XOpenDisplay(None)
    while not display and time.time() < end:
        time.sleep(0.1)
        display = xlib.XOpenDisplay(None)
    if not display:
        raise RuntimeError("no X display")
    return display


class Keyboard:
    """Keys pressed and released through the X server's test extension, as
    a player's keyboard sends them."""

    def __init__(self):
        self._x = ctypes.CDLL("libX11.so.6")
        self._xtst = ctypes.CDLL("libXtst.so.6")
        self._x.XOpenDisplay.restype = ctypes.c_void_p
        self._x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self._x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self._x.XStringToKeysym.restype = ctypes.c_ulong
        self._x.XFlush.argtypes = [ctypes.c_void_p]
        self._x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                 ctypes.c_ulong]
        # Held open while the test runs, it keeps the server from resetting
        # under Orca and the game.
        self._display = open_display(self._x)

    def _code(self, name):
        keysym = self._x.XStringToKeysym(name.encode("ascii"))
        code = self._x.XKeysymToKeycode(self._display, keysym)
        if code == 0:
            raise ValueError("no key for %r" % name)
        return code

    def press(self, name, pause=0.15, shift=False):
        """One key by its X name ("a", "Return", "F2", "Tab")."""
        shift_code = self._code("Shift_L") if shift else 0
        code = self._code(name)
        if shift:
            self._xtst.XTestFakeKeyEvent(self._display, shift_code, 1, 0)
        self._xtst.XTestFakeKeyEvent(self._display, code, 1, 0)
        self._xtst.XTestFakeKeyEvent(self._display, code, 0, 0)
        if shift:
            self._xtst.XTestFakeKeyEvent(self._display, shift_code, 0, 0)
        self._x.XSync(self._display, 0)
        time.sleep(pause)

    def type_word(self, word, pause=0.08):
        for letter in word.lower():
            self.press(letter, pause)
        self.press("Return", 0.2)
