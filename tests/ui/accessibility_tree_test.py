#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader meets it, through the desktop's accessibility
bus: starts the game in a fresh directory, picks the language in the first
window, and walks the tree of the main window and of each dialog the command
keys open, in French and in English; then plays a game from the keyboard
(an attempt, the word found, the game saved and resumed, three words
missed, the name of the new score typed), walking each window it meets and
listening to what the game announces. Fails on a visible control without a
name, or with the same role and name as another control of its window, on a
dialog not reported modal, and on an announcement a reader does not hear.

Run under tests/ui/with_xvfb.sh inside a private D-Bus session
(accessibility_tree_test.sh does both). Usage: accessibility_tree_test.py GAME DATA_DIR
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_speech import open_display  # noqa: E402

# Roles of what a player can use or read; containers may go without a name.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_LABEL,
    pyatspi.ROLE_STATIC,
    pyatspi.ROLE_PROGRESS_BAR,
    pyatspi.ROLE_IMAGE,
    pyatspi.ROLE_ICON,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_TOOL_BAR,
}
# Cells of a table or a list are told apart by their place, not their name.
PLACED_ROLES = {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM}
# The name of the first-start window, said before the game has a language.
LANGUAGE_WINDOW = "Choix de la langue / Language choice"

KEY_SYMS = {
    "F1": 0xFFBE, "F2": 0xFFBF, "F3": 0xFFC0, "F4": 0xFFC1, "F5": 0xFFC2, "F6": 0xFFC3, "F7": 0xFFC4,
    "F8": 0xFFC5, "Return": 0xFF0D, "space": 0x20, "Escape": 0xFF1B, "Tab": 0xFF09,
}
# A lower-case letter's key symbol is its code.
KEY_SYMS.update({chr(c): c for c in range(ord("a"), ord("z") + 1)})

# The one word of the test's dictionaries: every word drawn is this one.
HIDDEN = "ABRICOT"

failures = []


def fail(message):
    print("FAIL: " + message, flush=True)
    failures.append(message)


def pump(seconds):
    """Lets the events from the bus reach the listeners for a while."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.time() >= end:
            return
        time.sleep(0.01)


def press(key, pause=0.3):
    pyatspi.Registry.generateKeyboardEvent(KEY_SYMS[key], None, pyatspi.KEY_SYM)
    pump(pause)


def type_word(word):
    for letter in word.lower():
        press(letter, 0.03)
    press("Return", 0.05)


class Announcements:
    """What a screen reader listening on the bus hears the game say: each
    announcement shows a notification inside the status area `area`; on each
    such showing the reader asks the game for the notification's name (the
    event itself only names the object)."""

    EVENT = "object:state-changed:showing"

    def __init__(self, area):
        self.live = area
        self.sentences = []
        pyatspi.Registry.registerEventListener(self.heard, self.EVENT)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self.heard, self.EVENT)

    def heard(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION \
                    and event.source.parent == self.live:
                event.source.clear_cache()
                self.sentences.append(event.source.get_name())
        except Exception:
            pass

    def wait_for(self, predicate, after=0, timeout=10):
        """The first sentence from index `after` on that satisfies `predicate`."""
        end = time.time() + timeout
        while time.time() < end:
            pump(0.05)
            for sentence in self.sentences[after:]:
                if predicate(sentence):
                    return sentence
        return None


def showing(obj):
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(obj, path, found):
    """Every showing object under `obj`, with its path of roles."""
    try:
        count = obj.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        if child is None or not showing(child):
            continue
        found.append((child, path))
        # A table's cells are checked by the table's own rules, not one by one.
        walk(child, path + [child.getRoleName()], found)


def check_window(window, label):
    found = []
    walk(window, [window.getRoleName()], found)
    seen = {}
    controls = 0
    for obj, path in found:
        role = obj.getRole()
        if role not in CONTROL_ROLES:
            continue
        controls += 1
        name = (obj.name or "").strip()
        where = "%s: %s in %s" % (label, obj.getRoleName(), "/".join(path))
        if not name:
            fail("%s has no name" % where)
            continue
        if role in PLACED_ROLES:
            continue
        key = (role, name)
        if key in seen:
            fail("%s named %r like another one" % (where, name))
        seen[key] = True
    print("%s: %d controls checked" % (label, controls), flush=True)
    if controls == 0:
        fail("%s shows no control at all" % label)
    return found


def check_single_focus(window, label):
    """At most one control of the window tells it has the focus; the current
    item of a list or a tree counts with its list, while that has the focus."""
    found = []
    walk(window, [], found)
    focused = [o for o, _ in found if o.getState().contains(pyatspi.STATE_FOCUSED)]
    controls = []
    for obj in focused:
        parent = obj.parent
        if obj.getRole() in PLACED_ROLES | {pyatspi.ROLE_TREE_ITEM} and \
                any(parent == other for other in focused):
            continue
        controls.append(obj)
    if len(controls) > 1:
        fail("%s: %d controls tell they have the focus: %r" %
             (label, len(controls), [(o.getRoleName(), o.name) for o in controls]))


def application(pid, timeout=90):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def windows(app):
    out = []
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and showing(w):
            out.append(w)
    return out


def wait_for_window(app, role, exclude=(), timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        try:
            for w in windows(app):
                if w.getRole() == role and all(w != e for e in exclude):
                    return w
        except GLib.GError:
            # A window that closed while the list was read (the loading
            # window, on a busy machine): look again.
            pass
        time.sleep(0.2)
    return None


def find(obj, predicate):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        if predicate(child):
            return child
        inner = find(child, predicate)
        if inner is not None:
            return inner
    return None


def do_press(obj):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "Toggle", "toggle"):
            action.doAction(i)
            return True
    action.doAction(0)
    return True


def modal(window):
    return window.getState().contains(pyatspi.STATE_MODAL)


def close_dialog(app, dialog, names):
    """Closes a dialog by pressing its button named in `names`."""
    button = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name in names)
    if button is None:
        fail("no closing button among %r" % (names,))
        return False
    do_press(button)
    end = time.time() + 10
    while time.time() < end and showing(dialog):
        time.sleep(0.2)
    return True


def walk_loading_window(app, choice, button, language):
    """Presses the language button, which loads the dictionary behind the
    loading window, and walks that window. The load holds the game, which
    then answers no reader; it starts once the window is on the screen, or
    after a wait for the screen when the window system is slow to show it.
    A window manager held still is that slow system: the window waits to be
    framed, and the game answers meanwhile. The manager goes once the main
    window has the keyboard."""
    ready = os.path.join(tempfile.mkdtemp(prefix="tavik-wm-"), "ready")
    manager = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + ready],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        end = time.time() + 20
        while time.time() < end and not os.path.exists(ready):
            time.sleep(0.1)
        if not os.path.exists(ready):
            fail("the window manager did not start")
            do_press(button)
            return
        time.sleep(0.5)  # the manager has framed the windows already shown
        manager.send_signal(signal.SIGSTOP)
        do_press(button)
        loading = wait_for_window(app, pyatspi.ROLE_DIALOG, exclude=[choice], timeout=5)
        if loading is None:
            fail("no loading window (%s)" % language)
        else:
            if not modal(loading):
                fail("the loading window is not reported modal")
            found = check_window(loading, "loading window (%s)" % language)
            if not (loading.name or "").endswith(" 7"):
                fail("the loading window is not named by what it loads: %r" % loading.name)
            bars = [o for o, _ in found if o.getRole() == pyatspi.ROLE_PROGRESS_BAR]
            if not bars:
                fail("the loading window shows no progress bar")
            elif not bars[0].name.endswith(" 7"):
                fail("the loading bar does not tell the dictionary it loads: %r" % bars[0].name)
            else:
                value = bars[0].queryValue()
                if value.currentValue != 0 or value.maximumValue != 100:
                    fail("the loading bar reads %r of %r before the load" %
                         (value.currentValue, value.maximumValue))
        # The main window may be shown while the manager is held: the manager
        # frames it and gives it the keyboard before it goes. Ended before
        # that (on a busy machine), it would leave the window unmapped, where
        # no key reaches it.
        manager.send_signal(signal.SIGCONT)
        main = wait_for_window(app, pyatspi.ROLE_FRAME)
        end = time.time() + 60
        while main is not None and time.time() < end and \
                not main.getState().contains(pyatspi.STATE_ACTIVE):
            time.sleep(0.2)
        if main is None or not main.getState().contains(pyatspi.STATE_ACTIVE):
            fail("the main window never had the keyboard under the window manager (%s)" %
                 language)
    finally:
        manager.send_signal(signal.SIGCONT)
        manager.terminate()
        try:
            manager.wait(10)
        except subprocess.TimeoutExpired:
            manager.kill()
        shutil.rmtree(os.path.dirname(ready), ignore_errors=True)


def run(game, data_dir, language):
    directory = tempfile.mkdtemp(prefix="tavik-a11y-")
    try:
        for name in os.listdir(data_dir):
            source = os.path.join(data_dir, name)
            if os.path.isfile(source) and not name.endswith(".wav"):
                shutil.copy(source, directory)
        # Seven-letter dictionaries of one word, so that the test knows the
        # word to find; the shipped score tables of zeros take any game that
        # found a word.
        for name in ("tavik98.dk7", "tavik98.da7"):
            with open(os.path.join(directory, name), "wb") as out:
                out.write(b" 1     " + HIDDEN.encode("ascii"))
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
        process = subprocess.Popen([game], cwd=directory, env=env)
        try:
            session(process, language)
        finally:
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
    finally:
        shutil.rmtree(directory, ignore_errors=True)


def session(process, language):
    app = application(process.pid)
    if app is None:
        fail("the game never appeared on the accessibility bus")
        return
    # First start: the language choice.
    choice = wait_for_window(app, pyatspi.ROLE_DIALOG)
    if choice is None:
        fail("no language window at the first start")
        return
    if not modal(choice):
        fail("the language window is not reported modal")
    check_window(choice, "language window")
    if choice.name != LANGUAGE_WINDOW:
        fail("the language window is named %r" % choice.name)
    wanted = "Français" if language == "fr" else "English"
    button = find(choice, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == wanted)
    if button is None:
        fail("no %s button in the language window" % wanted)
        return
    walk_loading_window(app, choice, button, language)

    main = wait_for_window(app, pyatspi.ROLE_FRAME)
    if main is None:
        main = wait_for_window(app, pyatspi.ROLE_WINDOW)
    if main is None:
        fail("no main window")
        return
    time.sleep(1.0)
    check_window(main, "main window (%s)" % language)
    check_keys(main, False)
    # The idle window offers its first command to the keyboard (once the
    # desktop gives it the keyboard: a bare X server gives it to nobody).
    active = main.getState().contains(pyatspi.STATE_ACTIVE)
    focused = find(main, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
    if active and (focused is None or focused.name not in ("Nouveau jeu", "New game")):
        fail("the idle window's focus is not on its first command: %r" %
             (focused and focused.name))

    # Each dialog of the command bar, opened by its key, closed by its button.
    ok = ["OK"]
    dialogs = [
        ("F3", "settings", ok),
        ("F4", "scores", ["OK, c'est formidable !", "OK, that's great !"]),
        ("F5", "dictionary manager", ["Quitter", "Quit"]),
        ("F6", "sounds", ok),
        ("F7", "about", ["Quitter", "Quit"]),
    ]
    for key, label, closers in dialogs:
        press(key)
        dialog = wait_for_window(app, pyatspi.ROLE_DIALOG)
        if dialog is None:
            fail("%s did not open the %s (the main window %s)" %
                 (key, label, "active" if main.getState().contains(pyatspi.STATE_ACTIVE)
                  else "inactive"))
            continue
        time.sleep(0.5)
        if not modal(dialog):
            fail("the %s is not reported modal" % label)
        found = check_window(dialog, "%s (%s)" % (label, language))
        check_single_focus(dialog, "%s (%s)" % (label, language))
        if label == "about":
            pictures = [o for o, _ in found if o.getRole() == pyatspi.ROLE_IMAGE]
            if len(pictures) != 3:
                fail("the about box shows %d named pictures, not 3" % len(pictures))
        if label == "scores":
            tables = [o for o, _ in found if o.getRole() == pyatspi.ROLE_TABLE]
            if not tables:
                fail("the scores are not shown as a table")
            else:
                table = tables[0].queryTable()
                if table.nRows != 10 or table.nColumns != 5:
                    fail("the scores table has %d rows and %d columns" % (table.nRows,
                                                                         table.nColumns))
        if label == "sounds":
            chooser_button = find(dialog, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                                  o.name in ("Sélection fichier", "File selection"))
            if chooser_button is None:
                fail("no named file selection button in the sounds window")
            else:
                chooser_button.queryComponent().grabFocus()
                time.sleep(0.3)
                press("space")
                chooser = wait_for_window(app, pyatspi.ROLE_DIALOG, exclude=[dialog])
                if chooser is None:
                    fail("the file chooser did not open from the keyboard")
                else:
                    time.sleep(0.5)
                    check_window(chooser, "file chooser (%s)" % language)
                    check_single_focus(chooser, "file chooser (%s)" % language)
                    close_dialog(app, chooser, ["Pas de son", "No sound"])
        close_dialog(app, dialog, closers)
        time.sleep(0.3)

    heard = Announcements(find(main, lambda o: o.getRole() == pyatspi.ROLE_STATUS_BAR and
                               o.name in ("Annonces", "Announcements")))
    try:
        play(app, main, language, heard)
    finally:
        heard.close()

    # A game: the word check switched on by its key, an unknown word typed,
    # the question it raises, then the main window in play.
    press("F8")
    press("F2")
    time.sleep(0.5)
    for _ in range(7):
        press("z")
    press("Return")
    question = wait_for_window(app, pyatspi.ROLE_DIALOG)
    if question is None:
        fail("no unknown-word question with the word check on")
    else:
        time.sleep(0.5)
        if not modal(question):
            fail("the unknown-word question is not reported modal")
        check_window(question, "unknown word (%s)" % language)
        close_dialog(app, question, ["Non", "No"])
    time.sleep(0.5)
    check_window(main, "main window in play (%s)" % language)
    # Without a window manager nothing gives the window back its keyboard
    # once a dialog closes; the focus is read only where the window has it.
    if not main.getState().contains(pyatspi.STATE_ACTIVE):
        print("main window (%s) inactive: its focus is not read" % language)
        return
    focused = None
    end = time.time() + 5
    while focused is None and time.time() < end:
        focused = find(main, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
        time.sleep(0.2)
    if focused is None or not (focused.name or "").strip():
        fail("the focus rests on nothing with a name during an attempt: %r" %
             (focused and (focused.getRoleName(), focused.name)))
    elif not focused.name.startswith(("Your word", "Espace de saisie")):
        fail("the focus is not on the word being typed but on %r" % focused.name)


# What the game says, by language.
SAID = {
    "en": {
        "attempt": "1 A well placed, 2 T badly placed, 3 O badly placed, 4 B badly placed, "
                   "5 X absent, 6 Y absent, 7 Z absent",
        "found": "all letters well placed. Word found: " + HIDDEN + ". Score: ",
        "wrong": "1 D absent, 2 E absent, 3 F absent, 4 G absent, 5 H absent, 6 J absent, "
                 "7 K absent",
        "missed": "1 D absent, 2 E absent, 3 F absent, 4 G absent, 5 H absent, 6 J absent, "
                  "7 K absent. Word missed. The word was " + HIDDEN,
        "over": ". Game over. Score ",
    },
    "fr": {
        "attempt": "1 A bien placée, 2 T mal placée, 3 O mal placée, 4 B mal placée, "
                   "5 X absente, 6 Y absente, 7 Z absente",
        "found": "toutes les lettres bien placées. Mot trouvé : " + HIDDEN + ". Score : ",
        "wrong": "1 D absente, 2 E absente, 3 F absente, 4 G absente, 5 H absente, "
                 "6 J absente, 7 K absente",
        "missed": "1 D absente, 2 E absente, 3 F absente, 4 G absente, 5 H absente, "
                  "6 J absente, 7 K absente. Mot manqué. Le mot était " + HIDDEN,
        "over": ". Partie finie. Score ",
    },
}


def answer_dialog(app, label, closers):
    """Walks the modal window the game shows next, then answers it with
    Enter as a player without a mouse does (closing it with the first of
    `closers` if Enter did not). False when none came."""
    dialog = wait_for_window(app, pyatspi.ROLE_DIALOG)
    if dialog is None:
        fail("no %s" % label)
        return False
    time.sleep(0.5)
    if not modal(dialog):
        fail("the %s is not reported modal" % label)
    check_window(dialog, label)
    press("Return")
    end = time.time() + 5
    while time.time() < end and showing(dialog):
        time.sleep(0.1)
    if showing(dialog):
        fail("the %s did not take Enter" % label)
        close_dialog(app, dialog, closers)
    return True


def check_keys(main, usable):
    """The on-screen keys tell whether they can be pressed now."""
    found = []
    walk(main, [], found)
    keys = [o for o, _ in found if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and
            (o.name or "").startswith(("Touche ", "Key "))]
    if len(keys) < 26:
        fail("only %d on-screen keys found" % len(keys))
    for key in keys:
        state = key.getState()
        if state.contains(pyatspi.STATE_ENABLED) != usable or \
                state.contains(pyatspi.STATE_SENSITIVE) != usable:
            fail("the key %r does not tell it is %s" % (key.name, "enabled" if usable else
                                                        "disabled"))
            return


def play(app, main, language, heard):
    """A game heard through the screen reader: an attempt, the word found,
    the game saved and resumed, three words missed, the name of the new
    score typed; each window on the way walked."""
    said = SAID[language]
    if heard.live is None:
        fail("no live region the announcements come from")
        return
    # A reader keeps the states it was told: the keys tell it they became
    # usable as the game starts.
    changes = []

    def state_changed(event):
        try:
            if (event.source.name or "").startswith(("Touche ", "Key ")):
                changes.append((event.type, event.detail1))
        except Exception:
            pass
    pyatspi.Registry.registerEventListener(state_changed, "object:state-changed")
    press("F2", 0.5)
    pump(0.5)
    pyatspi.Registry.deregisterEventListener(state_changed, "object:state-changed")
    for told in ("object:state-changed:enabled", "object:state-changed:sensitive"):
        if (told, 1) not in changes:
            fail("the on-screen keys did not tell %s as the game started" % told.split(":")[-1])
    check_keys(main, True)
    start = len(heard.sentences)
    type_word("atobxyz")
    got = heard.wait_for(lambda s: s.startswith("1 A"), start)
    if got != said["attempt"]:
        fail("the attempt was announced as %r, not %r" % (got, said["attempt"]))
    # The row, the word found and the ball drawn come in one step: the
    # reader hears them together.
    start = len(heard.sentences)
    type_word(HIDDEN)
    got = heard.wait_for(lambda s: s.startswith(said["found"][:10]), start)
    score = got[len(said["found"]):].split(".")[0] if got and got.startswith(said["found"]) else ""
    if not score.isdigit() or int(score) <= 0:
        fail("the found word was announced as %r" % got)

    # Stopped between words: the question whether to save, Enter for Yes;
    # the next game resumes the saved one and says so.
    press("F2")
    if not answer_dialog(app, "save question (%s)" % language, ["Oui", "Yes"]):
        return
    press("F2")
    if not answer_dialog(app, "saved game notice (%s)" % language, ["OK"]):
        return

    # Three words missed: the game ends with the score of the resumed game,
    # which enters the table.
    for word in range(3):
        for attempt in range(6):
            start = len(heard.sentences)
            # Seven different letters: the toolkit takes a key pressed again
            # within the same millisecond of the server as a held key.
            type_word("defghjk")
            got = heard.wait_for(lambda s: s.startswith("1 D"), start)
            expected = said["missed"] if attempt == 5 else said["wrong"]
            if got is None or not got.startswith(expected) or \
                    (attempt == 5 and word == 2) != (said["over"] in got):
                fail("word %d, attempt %d announced as %r" % (word + 1, attempt + 1, got))
                return
            if attempt < 5:
                pump(0.3)  # the next row is ready
        if word < 2:
            press("Return", 0.5)  # the next word, from the button that has the focus
    saisie = wait_for_window(app, pyatspi.ROLE_DIALOG)
    if saisie is None:
        fail("no name window after a score that enters the table")
        return
    time.sleep(0.5)
    if not modal(saisie):
        fail("the name window is not reported modal")
    check_window(saisie, "name window (%s)" % language)
    for letter in "zoe":
        press(letter, 0.1)
    named = [o.name for o, _ in check_window(saisie, "name window typed (%s)" % language)]
    if not any(n.endswith(("1: Z", "1 : Z")) for n in named):
        fail("the name window does not read the letters typed: %r" % named)
    press("Return")
    scores = wait_for_window(app, pyatspi.ROLE_DIALOG, exclude=[saisie])
    if scores is None:
        fail("no scores after the name")
        return
    time.sleep(0.5)
    names = [o.name for o, _ in check_window(scores, "scores after the name (%s)" % language)]
    if "ZOE" not in names:
        fail("the name typed is not in the scores table")
    close_dialog(app, scores, ["OK, c'est formidable !", "OK, that's great !"])
    time.sleep(0.3)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    game, data_dir = sys.argv[1], sys.argv[2]
    # Held open while the games start and end: the server never resets
    # under them (it does when its last client leaves).
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    open_display(xlib)
    for language in ("fr", "en"):
        run(game, data_dir, language)
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("every control named and told apart")
    return 0


if __name__ == "__main__":
    sys.exit(main())
