#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists the words of the four dictionary files and of their attempt lists
that offensive-word lists or WordNet's usage labels flag, with the reasons,
for a word-by-word review into tools/dictionary_blocklist_fr.txt and
tools/dictionary_blocklist_en.txt. In an attempt list only the flagged words
themselves are listed, not the longer words that hold one.

The flags are only a starting point: the lists also hold ordinary words
(BANANA, CERISE, MANCHE), which the review keeps out of the blocklists.

usage: dictionary_offensive_candidates.py [--npm DIR] DICTIONARY_DIR
  --npm DIR  node_modules holding badwords-list, naughty-words, cuss and
             french-badwords-list
  Prints "<file> <WORD> <reasons>" lines, one per flagged word.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_dictionaries import fold  # noqa: E402

WORDNET = "/usr/share/wordnet/"
# Synsets WordNet uses as usage labels: ethnic slur, disparagement, obscenity.
USAGE_LABELS = {"06718862": "wordnet:ethnic-slur", "06717170": "wordnet:disparaging",
                "07124340": "wordnet:obscene"}
GLOSS = re.compile(r"offensive|obscene|vulgar|slur|disparag|derogatory|insult", re.I)


def js_words(path):
    """The quoted keys or items of a JavaScript or JSON word list."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    words = re.findall(r'"([^"\n]+)"|\'([^\'\n]+)\'|^\s*([^\s:\'"]+):\s*[0-9]', text, re.M)
    return [next(x for x in w if x) for w in words]


def npm_lists(npm):
    en, fr = {}, {}
    sources = [
        ("badwords-list/lib/array.js", en, "npm:badwords-list"),
        ("naughty-words/en.json", en, "npm:naughty-words"),
        ("cuss/index.js", en, "npm:cuss"),
        ("french-badwords-list/dist/array.js", fr, "npm:french-badwords-list"),
        ("naughty-words/fr.json", fr, "npm:naughty-words"),
        ("cuss/fr.js", fr, "npm:cuss"),
    ]
    for path, into, reason in sources:
        full = os.path.join(npm, path)
        if not os.path.exists(full):
            print(f"missing {full}", file=sys.stderr)
            continue
        for word in js_words(full):
            w = fold(word.strip().lower())
            if w:
                into.setdefault(w, set()).add(reason)
    return en, fr


def wordnet_flags():
    flags = {}
    for pos in ("noun", "verb", "adj", "adv"):
        with open(f"{WORDNET}data.{pos}", encoding="latin-1") as f:
            for line in f:
                if line.startswith(" "):
                    continue
                head, _, gloss = line.partition("|")
                f_ = head.split()
                count = int(f_[3], 16)
                words = [f_[4 + 2 * i] for i in range(count)]
                reasons = {r for sid, r in USAGE_LABELS.items() if f";u {sid}" in head}
                if GLOSS.search(gloss):
                    reasons.add("wordnet:gloss")
                for word in words:
                    w = fold(re.sub(r"\(.*\)$", "", word))
                    if w and reasons:
                        flags.setdefault(w, set()).update(reasons)
    return flags


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--npm", default="/usr/local/share/tavik98-dictionary/node_modules")
    parser.add_argument("directory")
    args = parser.parse_args()
    en, fr = npm_lists(args.npm)
    for w, reasons in wordnet_flags().items():
        en.setdefault(w, set()).update(reasons)
    for name, length, flags in (("tavik98.da6", 6, fr), ("tavik98.da7", 7, fr),
                                ("tavik98.dk6", 6, en), ("tavik98.dk7", 7, en)):
        with open(os.path.join(args.directory, name), "rb") as f:
            data = f.read().decode("ascii")
        words = [data[i:i + length] for i in range(length, len(data), length)]
        for w in words:
            # a flagged word, or one that holds a flagged word of 4 letters or more
            hits = set(flags.get(w, ()))
            for bad in flags:
                if len(bad) >= 4 and bad != w and bad in w:
                    hits.add(f"contains:{bad}")
            if hits:
                print(name, w, " ".join(sorted(hits)))
    for name, flags in (("tavik98.ta6", fr), ("tavik98.ta7", fr),
                        ("tavik98.tk6", en), ("tavik98.tk7", en)):
        with open(os.path.join(args.directory, name), encoding="ascii") as f:
            for w in f.read().split():
                if w in flags:
                    print(name, w, " ".join(sorted(flags[w])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
