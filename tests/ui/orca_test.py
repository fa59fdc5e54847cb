#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game heard through the real screen reader: Orca runs on the test's
session bus, the game under a window manager, the keys are typed through
the X server; what Orca says is read from its debug log. In French and in
English: the first control of each dialog the command keys open and the
next one Tab reaches, the input row as the focus reaches it, an attempt with a repeated
letter and its unknown-word question, a row lost to an unknown word, the
board said by its key, the last seconds and the time-out, the word found
with its ball, and the bonus window a full line of balls opens; the
countdown bar is never read aloud. The game resumes a saved game whose ball
grid lacks one ball for a line wherever the next yellow ball falls.

Run under tests/ui/with_openbox.sh and tests/ui/with_session_bus.sh.
Usage: orca_test.py GAME DATA_DIR
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_speech import Keyboard, Orca  # noqa: E402

# The one word of the test's dictionaries, and the one the player adds to
# them at the unknown-word question: later words are drawn among the two.
HIDDEN = "ABRICOT"
ADDED = "ACROBAT"
# The first row of a word, with its first two letters shown, as F10 says it.
SHOWN = re.compile(r"1, [^:]*: 1 A, 2 ([A-Z])\.")
# Seconds to think: the last seconds come soon, and typing a word through a
# screen reader on a busy machine still fits.
INTERVAL = 30

SAID = {
    "en": {
        "input": "Your word: empty",
        "read_only": "read only",
        "question": "Word unknown !",
        # The A at 1 is well placed; the second A, at 6, is absent.
        "attempt": "1 A well placed, 2 C badly placed, 3 R well placed, 4 O badly placed, "
                   "5 B badly placed, 6 A absent, 7 T well placed",
        "unknown": "ZXZXZXZ: word unknown, attempt lost",
        "board": "row 1: 1 A well placed, 2 C badly placed, 3 R well placed, 4 O badly placed, "
                 "5 B badly placed, 6 A absent, 7 T well placed. row 2: attempt lost. "
                 "row 3, to play: 1 A, ",
        "ten": "10 seconds left",
        "five": "5 seconds left",
        "time_out": "Time out, attempt lost",
        "found": "all letters well placed. Word found: %s. Score: ",
        "balls": ("A ball is drawn into the grid", "Black ball drawn"),
        "bonus": "Full line, bonus of 500 points",
        "restored": "Reading of one game dialog You will play with the last game memorized!",
        "bonus_window": "Congratulations dialog You won a bonus of 500 points !",
        "bonus_button": "Super ! push button",
        "next": "<< Next word >>",
        "percent": "percent",
    },
    "fr": {
        "input": "Espace de saisie : vide",
        "read_only": "lecture seule",
        "question": "Mot inconnu !",
        "attempt": "1 A bien placée, 2 C mal placée, 3 R bien placée, 4 O mal placée, "
                   "5 B mal placée, 6 A absente, 7 T bien placée",
        "unknown": "ZXZXZXZ : mot inconnu, essai perdu",
        "board": "ligne 1 : 1 A bien placée, 2 C mal placée, 3 R bien placée, 4 O mal placée, "
                 "5 B mal placée, 6 A absente, 7 T bien placée. ligne 2 : essai perdu. "
                 "ligne 3, à jouer : 1 A, ",
        "ten": "10 secondes restantes",
        "five": "5 secondes restantes",
        "time_out": "Temps dépassé, essai perdu",
        "found": "toutes les lettres bien placées. Mot trouvé : %s. Score : ",
        "balls": ("Une boule est tirée dans la grille", "Boule noire tirée"),
        "bonus": "Ligne complète, bonus de 500 points",
        "restored": "Lecture d'une partie boîte de dialogue Vous allez jouer avec la "
                    "dernière partie enregistrée !",
        "bonus_window": "Félicitations boîte de dialogue Vous avez gagné le bonus de 500 points !",
        "bonus_button": "Super ! bouton",
        "next": "<< Mot suivant >>",
        "percent": "pour cent",
    },
}

# The saved game's ball grid (1 for a ball), row by row: every line lacks at
# least one ball, and each free cell is the only one missing from a line of
# its own, so that a yellow ball always completes a line. The black ball
# still comes out now and then (at least 11 draws in 29 here): words are
# found until a yellow one falls.
SAVED_GRID = ("10111"
              "00000"
              "10111"
              "10111"
              "10111")
# Found words after which a bonus that never came is a fault: the black
# ball alone ends a draw with a chance under 0.38, so twelve in a row come
# less than once in 100 000 runs.
MOST_WORDS = 12

failures = []
heard = {}
heard_bonus = {}


def fail(message):
    print("FAIL: " + message, flush=True)
    failures.append(message)


def game_directory(data_dir, language):
    """The shipped files, one-word dictionaries, and settings that name the
    language (no first-start question), switch the word check on, the sounds
    off, and give each attempt INTERVAL seconds."""
    directory = tempfile.mkdtemp(prefix="tavik-orca-")
    for name in os.listdir(data_dir):
        source = os.path.join(data_dir, name)
        # No attempt list: the test's words are questioned unless they are
        # the one word of its dictionary.
        if (os.path.isfile(source) and not name.endswith(".wav") and
                not re.fullmatch(r"tavik98\.t[ak][67]", name)):
            shutil.copy(source, directory)
    for name in ("tavik98.dk7", "tavik98.da7"):
        with open(os.path.join(directory, name), "wb") as out:
            out.write(b" 1     " + HIDDEN.encode("ascii"))
    fields = ["2", "0", str(INTERVAL), "1", "16744576", "1,00", "7",
              "0" if language == "fr" else "1", "1", "0", "16711680"]
    sounds = ["wstart.wav", "wend.wav", "wnew.wav", "wstop.wav", "wlgod.wav", "wlbad.wav",
              "wlnot.wav", "wyes.wav", "wno.wav", "wtime.wav", "wby.wav", "wbn.wav", "wsup.wav"]
    line = ",".join(['"%s"' % f for f in fields] + ["0"] +
                    ['"%s"' % os.path.join(directory, s) for s in sounds])
    with open(os.path.join(directory, "tavik98.INI"), "wb") as out:
        out.write(line.encode("cp1252") + b"\r\n")
    return directory


def save_game(directory):
    """A game of seven letters put aside between two words, resumed by the
    next "New game": SAVED_GRID, the settings of game_directory, a score, no
    word missed, three played, no bonus yet."""
    rest = '"2","0","%d","1","1","1000",0,3,0' % INTERVAL
    lines = list(SAVED_GRID) + [rest]
    with open(os.path.join(directory, "tavik98.SA7"), "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


def expect(orca, label, predicate, after, timeout=20):
    said = orca.wait_for(predicate, after, timeout)
    if said is None:
        fail("%s: Orca did not say it; it said %r" % (label, orca.since(after)))
    return said


# The dialogs the command keys open between games: what Orca says of the
# control that has the focus as each opens, of the one a Tab reaches next,
# and the keys that close it again from there.
DIALOGS = {
    "en": [
        ("F3", "settings", "Two characters", "Random", [("Tab", True), ("Tab", True), ("space", False)]),
        ("F4", "scores", "OK, that's great !", "Delete scores", [("Tab", True), ("Return", False)]),
        ("F5", "dictionary manager", "OK", "Quit", [("space", False)]),
        ("F6", "sounds dialog", "Beginning of the game", "Sounds OFF",
         [("Tab", True), ("Tab", True), ("space", False)]),
        ("F7", "about box", "Quit", None, [("Return", False)]),
    ],
    "fr": [
        ("F3", "settings", "Deux lettres", "Aléatoire", [("Tab", True), ("Tab", True), ("space", False)]),
        ("F4", "scores", "OK, c'est formidable !", "Effacer scores", [("Tab", True), ("Return", False)]),
        ("F5", "dictionary manager", "OK", "Quitter", [("space", False)]),
        ("F6", "sounds dialog", "Ouverture du jeu", "Sons désactivés",
         [("Tab", True), ("Tab", True), ("space", False)]),
        ("F7", "about box", "Quitter", None, [("Return", False)]),
    ],
}


def dialogs(orca, keys, language):
    for key, label, first, second, close in DIALOGS[language]:
        start = orca.mark()
        keys.press(key, 0.5)
        got = expect(orca, "the %s's first control" % label, lambda s: first in s, start)
        if got is None:
            return
        print("Orca said as the %s opened (%s): %r" % (label, language, got), flush=True)
        if second is not None:
            start = orca.mark()
            keys.press("Tab")
            got = expect(orca, "the %s after a Tab" % label, lambda s: second in s, start)
            print("  and after a Tab: %r" % got, flush=True)
        for name, shift in close:
            keys.press(name, 0.3, shift)
        time.sleep(1.0)


def found_until_bonus(orca, keys, language):
    """The word found, its score and its ball said together; while the
    black ball comes out, the next word (from the focused "Next word") is
    found too. The yellow ball completes a line: the bonus is said with it,
    and the bonus window opens with "Super !" focused, which Enter presses."""
    said = SAID[language]
    yellow, black = said["balls"]
    hidden = HIDDEN
    for word in range(MOST_WORDS):
        found = said["found"] % hidden
        start = orca.mark()
        keys.type_word(hidden)
        got = expect(orca, "the word found", lambda s: s.startswith(found), start)
        if got is None:
            return
        score, _, ball = got[len(found):].rstrip(".").partition(". ")
        if not score.isdigit() or int(score) <= 1000 or \
                ball not in (black, yellow + ". " + said["bonus"]):
            fail("the word found was said %r" % got)
            return
        if ball == black:
            # "Next word" has the focus: Enter starts the next word.
            start = orca.mark()
            keys.press("Return", 0.5)
            if expect(orca, "the next word's input row", lambda s: said["input"] in s,
                      start) is None:
                return
            # The word added at the question may be drawn too: the two
            # letters shown at the start, said with the board, tell which.
            start = orca.mark()
            keys.press("F10")
            board = expect(orca, "the next word's board", lambda s: SHOWN.search(s), start)
            if board is None:
                return
            hidden = HIDDEN if SHOWN.search(board).group(1) == HIDDEN[1] else ADDED
            continue
        print("Orca said as the line was completed (%s, word %d): %r" % (language, word + 1, got),
              flush=True)
        window = expect(orca, "the bonus window", lambda s: s.startswith(said["bonus_window"]),
                        start)
        button = expect(orca, "the bonus window's button",
                        lambda s: s.startswith(said["bonus_button"]), start)
        heard_bonus[language] = [window, button]
        print("  then: %r" % heard_bonus[language], flush=True)
        if window is None or button is None:
            return
        # Enter presses the focused button: the window closes, and the
        # focus is back on the main window's "Next word".
        start = orca.mark()
        keys.press("Return", 0.5)
        expect(orca, "the main window after the bonus window", lambda s: said["next"] in s, start)
        return
    fail("no yellow ball in %d found words" % MOST_WORDS)


def play(orca, keys, language):
    said = SAID[language]
    # The window is on the screen and Orca follows it.
    if expect(orca, "the main window", lambda s: "Tavik 98" in s, 0, 60) is None:
        return
    dialogs(orca, keys, language)

    # A game, started with the focus on a command the player moved it to:
    # the focus goes to the input row, which takes letters.
    keys.press("Tab")
    start = orca.mark()
    keys.press("F2")
    # The saved game is resumed: its notice, closed by its OK.
    got = expect(orca, "the resumed game's notice", lambda s: s.startswith(said["restored"]),
                 start)
    print("Orca said as the saved game was resumed (%s): %r" % (language, got), flush=True)
    start = orca.mark()
    keys.press("Return", 0.5)
    got = expect(orca, "the input row", lambda s: said["input"] in s, start)
    if got is not None and said["read_only"] in got:
        fail("the input row is read as read-only text: %r" % got)

    # A word the dictionary lacks: the question, Yes adds it, then the marks
    # of each letter in order, the repeated A told apart by its place.
    start = orca.mark()
    keys.type_word(ADDED)
    expect(orca, "the unknown-word question", lambda s: said["question"] in s, start)
    start = orca.mark()
    keys.press("Return")
    got = expect(orca, "the attempt", lambda s: s.startswith(said["attempt"][:10]), start)
    heard[language] = got
    if got is not None and got.rstrip(".") != said["attempt"]:
        fail("the attempt was said %r, not %r" % (got, said["attempt"]))

    # A word refused at the question (Tab to No): the row is lost.
    start = orca.mark()
    keys.type_word("zxzxzxz")
    expect(orca, "the second question", lambda s: said["question"] in s, start)
    start = orca.mark()
    keys.press("Tab")
    keys.press("Return")
    expect(orca, "the unknown word", lambda s: s.rstrip(".") == said["unknown"], start)

    # The board, row by row; the letters shown at the start of the lost row
    # are no absent ones.
    start = orca.mark()
    keys.press("F10")
    got = expect(orca, "the board", lambda s: s.startswith(said["board"][:10]), start)
    # The row to play shows the letters known (and any the game gives).
    if got is not None and not (got.startswith(said["board"]) and
                                all(k in got for k in ("3 R", "7 T"))):
        fail("the board was said %r, not %r" % (got, said["board"]))

    # The last seconds of the third row, then the time-out.
    start = orca.mark()
    for key in ("ten", "five", "time_out"):
        expect(orca, key, lambda s, key=key: s.rstrip(".") == said[key], start, INTERVAL + 10)

    found_until_bonus(orca, keys, language)

    # The countdown ran all along: never read aloud.
    read = [s for s in orca.since(0) if said["percent"] in s]
    if read:
        fail("the countdown was read aloud: %r" % read)


def run(game, data_dir, language):
    directory = game_directory(data_dir, language)
    save_game(directory)
    home = tempfile.mkdtemp(prefix="tavik-orca-home-")
    keys = Keyboard()
    orca = Orca(home, language)
    process = None
    try:
        if not orca.ready():
            fail("Orca did not start (%s)" % language)
            with open(os.path.join(home, "orca-output.log"), errors="replace") as out:
                print(out.read())
            return
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        env["LANG"] = env["LC_ALL"] = "fr_FR.UTF-8" if language == "fr" else "C.UTF-8"
        process = subprocess.Popen([game], cwd=directory, env=env)
        play(orca, keys, language)
    finally:
        if process is not None and process.poll() is None:
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(10)
        orca.stop()
        if failures:
            print("What Orca said (%s):" % language)
            for utterance in orca.since(0):
                print("  " + utterance)
        shutil.rmtree(directory, ignore_errors=True)
        if not failures:
            shutil.rmtree(home, ignore_errors=True)
        else:
            print("Orca's log: " + orca.log_path)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    game, data_dir = sys.argv[1], sys.argv[2]
    for language in os.environ.get("TAVIK_ORCA_LANGUAGES", "fr en").split():
        run(game, data_dir, language)
    for language, attempt in heard.items():
        print("Orca said for an attempt (%s): %r" % (language, attempt))
    for language, bonus in heard_bonus.items():
        print("Orca said as the bonus window opened (%s): %r" % (language, bonus))
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print("every announcement heard")
    return 0


if __name__ == "__main__":
    sys.exit(main())
