#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the accessibility bus says the game's controls are, with the game
scaled twice (QT_SCALE_FACTOR=2), against where the X server shows its
window: a magnifier or a pointer following the focus goes to the real place.
The main window's frame must match the X window; each control must lie
inside it, at a size the scaled window gives.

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
from accessibility_tree_test import application  # noqa: E402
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


def main_window(pid):
    """The game's main window on the bus, once it is there."""
    app = application(pid)
    end = time.time() + 30
    while app is not None and time.time() < end:
        for i in range(app.childCount):
            frame = app.getChildAtIndex(i)
            if frame is not None and (frame.name or "").startswith("Tavik 98"):
                return frame
        time.sleep(0.2)
    return None


def extents(obj):
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def close(a, b):
    return all(abs(p - q) <= SLACK for p, q in zip(a, b))


def inside(inner, outer):
    return inner[0] >= outer[0] - SLACK and inner[1] >= outer[1] - SLACK and \
        inner[0] + inner[2] <= outer[0] + outer[2] + SLACK and \
        inner[1] + inner[3] <= outer[1] + outer[3] + SLACK


def showing_controls(obj, out):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        out.append(child)
        showing_controls(child, out)
    return out


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    game, data_dir = sys.argv[1], sys.argv[2]
    # Held open while the game starts: the server never resets under it.
    x_windows = XWindows()
    directory = game_directory(data_dir, "en")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy",
               QT_SCALE_FACTOR="2")
    process = subprocess.Popen([game], cwd=directory, env=env)
    failures = []
    try:
        frame = main_window(process.pid)
        if frame is None:
            print("FAIL: the game never appeared on the accessibility bus (exit status %r)" %
                  process.poll())
            return 1
        # The window is mapped and placed a moment after it is on the bus.
        end = time.time() + 20
        while True:
            shown = x_windows.place("Tavik 98")
            told = extents(frame)
            if (shown is not None and close(told, shown)) or time.time() >= end:
                break
            time.sleep(0.2)
        print("X window %r, accessibility bus %r" % (shown, told))
        if shown is None or not close(told, shown):
            failures.append("the main window is told at %r, shown at %r" % (told, shown))
        checked = 0
        for obj in showing_controls(frame, []):
            box = extents(obj)
            if box[2] <= 0 or box[3] <= 0:
                continue
            checked += 1
            # The panels that group controls may reach past the window's
            # edges, cut by them; what they hold lies inside.
            if obj.childCount == 0 and shown is not None and not inside(box, shown):
                failures.append("%s %r told at %r, outside the window at %r" %
                                (obj.getRoleName(), obj.name, box, shown))
            # A letter key of the on-screen keyboard is some 30 toolkit units
            # wide: twice that on the screen.
            if obj.name == "Key A" and box[2] < 50:
                failures.append("the key A is told %d pixels wide" % box[2])
        if checked < 50:
            failures.append("only %d controls have a place" % checked)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
        shutil.rmtree(directory, ignore_errors=True)
    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        return 1
    print("every place told where it is shown")
    return 0


if __name__ == "__main__":
    sys.exit(main())
