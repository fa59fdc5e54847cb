#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the accessibility bus says the game's controls are, with the game
scaled twice (QT_SCALE_FACTOR=2), against where the X server shows its
windows: a magnifier or a pointer following the focus goes to the real
place. The game runs once unscaled and once scaled; the main window and the
settings, scores, sounds and dictionary windows are walked in both. Each window's
frame must match its X window; each control must lie, from its window's
corner, twice as far and twice as large scaled as unscaled; and asked for
the control at a point of the screen, the bus must give the control drawn
there. The help page, in the game's own window, places its first character
inside its text, twice as far from the corner scaled, and gives that
character back for a point at its middle.

Run under tests/ui/with_xvfb.sh and tests/ui/with_session_bus.sh.
Usage: accessibility_scale_test.py GAME DATA_DIR
"""

import ctypes
import os
import shutil
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_tree_test import application, close_dialog, press  # noqa: E402
from accessibility_tree_test import wait_for_window  # noqa: E402
from orca_speech import open_display  # noqa: E402
from orca_test import game_directory  # noqa: E402

SLACK = 2  # pixels: the toolkit rounds each position to its own units


class XWindows:
    """The top-level windows of the X server, by title, with their place."""

    def __init__(self):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.c_ulong),
                                      ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                      ctypes.POINTER(ctypes.c_uint)]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                      ctypes.POINTER(ctypes.c_char_p)]
        self.x.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                        ctypes.POINTER(ctypes.c_ulong)] + \
            [ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
        self.x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                 ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                                 ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(ctypes.c_int),
                                                 ctypes.POINTER(ctypes.c_ulong)]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.display = open_display(self.x)

    def place(self, title_start):
        """(x, y, width, height) on the screen of the first window whose title
        starts with `title_start`, or None."""
        root = self.x.XDefaultRootWindow(self.display)
        parent = ctypes.c_ulong()
        root_out = ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        if not self.x.XQueryTree(self.display, root, ctypes.byref(root_out),
                                 ctypes.byref(parent), ctypes.byref(children),
                                 ctypes.byref(count)):
            return None
        try:
            for i in range(count.value):
                window = children[i]
                name = ctypes.c_char_p()
                if not self.x.XFetchName(self.display, window, ctypes.byref(name)) or \
                        not name.value:
                    continue
                title = name.value.decode("utf-8", errors="replace")
                if not title.startswith(title_start):
                    continue
                x, y = ctypes.c_int(), ctypes.c_int()
                child = ctypes.c_ulong()
                self.x.XTranslateCoordinates(self.display, window, root, 0, 0, ctypes.byref(x),
                                             ctypes.byref(y), ctypes.byref(child))
                gx, gy = ctypes.c_int(), ctypes.c_int()
                w, h, border, depth = (ctypes.c_uint() for _ in range(4))
                self.x.XGetGeometry(self.display, window, ctypes.byref(root_out),
                                    ctypes.byref(gx), ctypes.byref(gy), ctypes.byref(w),
                                    ctypes.byref(h), ctypes.byref(border), ctypes.byref(depth))
                return (x.value, y.value, w.value, h.value)
        finally:
            if children:
                self.x.XFree(children)
        return None


def frame_named(app, title_start):
    """The game's top-level window whose name starts with `title_start`, once
    it is on the bus."""
    end = time.time() + 30
    while app is not None and time.time() < end:
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame is not None and (frame.name or "").startswith(title_start):
                return frame
        time.sleep(0.2)
    return None


def main_window(pid):
    """The game's main window on the bus, once it is there."""
    app = application(pid)
    return app, frame_named(app, "Tavik 98")


HELP_TITLE = "Tavik 98 - Help"
# Characters of the help page looked up by their place: the first, and one
# far enough along its line that half or twice its place is another one.
FOUND_AGAIN = (0, 6)


def extents(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def close(a, b, slack=SLACK):
    return all(abs(p - q) <= slack for p, q in zip(a, b))


def inside(inner, outer):
    return inner[0] >= outer[0] - SLACK and inner[1] >= outer[1] - SLACK and \
        inner[0] + inner[2] <= outer[0] + outer[2] + SLACK and \
        inner[1] + inner[3] <= outer[1] + outer[3] + SLACK


def controls(window):
    """Every showing object under `window`, by its path of child numbers:
    (object, role name, name, extents on the screen)."""
    out = {}

    def walk(obj, path):
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            out[path + (i,)] = (child, child.getRoleName(), child.name, extents(child))
            walk(child, path + (i,))

    walk(window, ())
    return out


def drawn_at(window, x, y):
    """The object the bus gives at a point of the screen, asked of the
    window and then of each object it gives, down to the last."""
    hit = window.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
    for _ in range(30):
        if hit is None:
            return None
        try:
            deeper = hit.queryComponent().getAccessibleAtPoint(x, y, pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            return hit
        if deeper is None or deeper == hit:
            return hit
        hit = deeper
    return hit


def shown_place(x_windows, title, told):
    """The X window's place, once the window is mapped and placed (a moment
    after it is on the bus)."""
    end = time.time() + 20
    while True:
        shown = x_windows.place(title)
        if (shown is not None and close(told, shown)) or time.time() >= end:
            return shown
        time.sleep(0.2)


# The dialogs walked: the key that opens each, the buttons that close it.
DIALOGS = [
    ("F3", "settings", ["OK"]),
    ("F4", "scores", ["OK, that's great !"]),
    ("F6", "sounds", ["OK"]),
    ("F5", "dictionary manager", ["Quit"]),
]


class Session:
    """The game started at one scale: its windows' places as the bus tells
    them, each control's from its window's corner."""

    def __init__(self, game, data_dir, scale, x_windows, failures, unscaled=None):
        self.scale = scale
        self.failures = failures
        self.unscaled = unscaled
        self.windows = {}  # label -> {path: (role, name, box from the corner)}
        self.lookups = 0
        self.first_character = None  # the help's, from its window's corner
        self.middles = {}  # offset -> the middle of a help character, from the corner
        directory = game_directory(data_dir, "en")
        # A desktop whose opener shows nothing: the game shows the help page
        # in its own window.
        opener = os.path.join(directory, "opener")
        os.mkdir(opener)
        with open(os.path.join(opener, "xdg-open"), "w") as script:
            script.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(opener, "xdg-open"), 0o755)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy",
                   QT_SCALE_FACTOR=str(scale),
                   PATH=opener + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"))
        process = subprocess.Popen([game], cwd=directory, env=env)
        try:
            self.run(process, x_windows)
        finally:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
            shutil.rmtree(directory, ignore_errors=True)

    def fail(self, message):
        self.failures.append("x%d: %s" % (self.scale, message))

    def run(self, process, x_windows):
        app, frame = main_window(process.pid)
        if frame is None:
            self.fail("the game never appeared on the accessibility bus (exit status %r)" %
                      process.poll())
            return
        self.record("main window", frame, x_windows)
        for key, label, closers in DIALOGS:
            press(key, 0.5)
            dialog = wait_for_window(app, pyatspi.ROLE_DIALOG)
            if dialog is None:
                self.fail("%s did not open the %s" % (key, label))
                continue
            time.sleep(0.5)
            self.record(label, dialog, x_windows)
            close_dialog(app, dialog, closers)
            time.sleep(0.3)
        press("F1", 0.5)
        page = frame_named(app, HELP_TITLE)
        if page is None:
            self.fail("F1 did not open the help window")
            return
        time.sleep(0.5)
        self.check_text(page, x_windows)

    def check_text(self, window, x_windows):
        """The help page's characters: the first placed inside its text, and
        each of FOUND_AGAIN given back for a point at its middle."""
        told = extents(window)
        shown = shown_place(x_windows, window.name, told)
        if shown is None or not close(told, shown):
            self.fail("the help window is told at %r, shown at %r" % (told, shown))
            return
        for obj, role, name, box in controls(window).values():
            try:
                text = obj.queryText()
            except NotImplementedError:
                continue
            if text.characterCount == 0:
                continue
            first = tuple(text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS))
            print("x%d help: %s %r at %r, its first character %r at %r" %
                  (self.scale, role, name, box, text.getText(0, 1), first))
            if first[2] <= 0 or first[3] <= 0 or not inside(first, box):
                self.fail("the help's first character is told at %r, its text at %r" %
                          (first, box))
                return
            for offset in FOUND_AGAIN:
                place = tuple(text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS))
                self.middles[offset] = (place[0] + place[2] // 2 - shown[0],
                                        place[1] + place[3] // 2 - shown[1])
                # Asked for where the character is shown: where this session
                # tells it, and twice as far from the corner as unscaled.
                points = [self.middles[offset]]
                if self.unscaled is not None and offset in self.unscaled.middles:
                    points.append(tuple(self.scale * v for v in self.unscaled.middles[offset]))
                for x, y in points:
                    found = text.getOffsetAtPoint(shown[0] + x, shown[1] + y,
                                                  pyatspi.DESKTOP_COORDS)
                    if found != offset:
                        self.fail("at (%d, %d), the middle of the help's character %d, the "
                                  "bus gives the character at %d" %
                                  (shown[0] + x, shown[1] + y, offset, found))
            self.first_character = (first[0] - shown[0], first[1] - shown[1], first[2], first[3])
            return
        self.fail("the help window holds no text on the bus")

    def record(self, label, window, x_windows):
        told = extents(window)
        shown = shown_place(x_windows, window.name, told)
        print("x%d %s: X window %r, accessibility bus %r" % (self.scale, label, shown, told))
        if shown is None or not close(told, shown):
            self.fail("the %s is told at %r, shown at %r" % (label, told, shown))
            return
        places = {}
        for path, (obj, role, name, box) in controls(window).items():
            if box[2] <= 0 or box[3] <= 0:
                continue
            places[path] = (role, name, (box[0] - shown[0], box[1] - shown[1], box[2], box[3]))
            # The panels that group controls may reach past the window's
            # edges, cut by them; what they hold lies inside.
            if obj.childCount == 0 and not inside(box, shown):
                self.fail("%s: %s %r told at %r, outside the window at %r" %
                          (label, role, name, box, shown))
            # What the player reaches is found again at its own middle.
            if obj.childCount == 0 and obj.getState().contains(pyatspi.STATE_FOCUSABLE):
                self.lookups += 1
                x, y = box[0] + box[2] // 2, box[1] + box[3] // 2
                hit = drawn_at(window, x, y)
                if hit != obj:
                    self.fail("%s: at (%d, %d), the middle of %s %r, the bus gives %s" %
                              (label, x, y, role, name,
                               "nothing" if hit is None else "%s %r at %r" % (
                                   hit.getRoleName(), hit.name, extents(hit))))
        self.windows[label] = places


def compare(unscaled, scaled, failures):
    """Each control of a window twice as far from its corner and twice as
    large scaled as unscaled."""
    for label, places in scaled.windows.items():
        plain = unscaled.windows.get(label)
        if plain is None:
            continue
        checked = 0
        for path, (role, name, box) in places.items():
            if path not in plain or plain[path][:2] != (role, name):
                continue
            checked += 1
            want = tuple(2 * v for v in plain[path][2])
            if not close(box, want, 2 * SLACK):
                failures.append("%s: %s %r told at %r from the corner scaled, %r unscaled" %
                                (label, role, name, box, plain[path][2]))
        print("%s: %d controls compared (%s)" % (
            label, checked, ", ".join(sorted({role for role, _, _ in places.values()}))))
        if checked < 10:
            failures.append("%s: only %d controls found at both scales" % (label, checked))


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    game, data_dir = sys.argv[1], sys.argv[2]
    # Held open while the game starts: the server never resets under it.
    x_windows = XWindows()
    failures = []
    unscaled = Session(game, data_dir, 1, x_windows, failures)
    scaled = Session(game, data_dir, 2, x_windows, failures, unscaled)
    compare(unscaled, scaled, failures)
    if unscaled.first_character and scaled.first_character:
        want = tuple(2 * v for v in unscaled.first_character)
        if not close(scaled.first_character, want, 2 * SLACK):
            failures.append("the help's first character is told at %r from the corner scaled, "
                            "%r unscaled" % (scaled.first_character, unscaled.first_character))
    for session in (unscaled, scaled):
        if len(session.windows) != 1 + len(DIALOGS):
            failures.append("x%d: only %r walked" % (session.scale, sorted(session.windows)))
    # The items of a list and the cells of a table have no widget of their own.
    for label, role in (("dictionary manager", "list item"), ("scores", "table cell")):
        if all(r != role for r, _, _ in scaled.windows.get(label, {}).values()):
            failures.append("no %s of the %s has a place" % (role, label))
    print("%d controls looked up by their place" % scaled.lookups)
    if scaled.lookups < 30:
        failures.append("only %d controls looked up by their place" % scaled.lookups)
    # A letter key of the on-screen keyboard is some 30 toolkit units wide:
    # twice that on the screen.
    keys = [box for role, name, box in scaled.windows.get("main window", {}).values()
            if name == "Key A"]
    if not keys or keys[0][2] < 50:
        failures.append("the key A is told at %r" % keys)
    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("every place told where it is shown")
    return 0


if __name__ == "__main__":
    sys.exit(main())
