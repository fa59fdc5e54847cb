#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A game directory prepared by one version of the game, then by a newer one:
# the shipped files the player left as they were are replaced by their new
# versions, the ones the player changed are kept, deleted ones come back, and
# the score tables, settings and saved games are never touched.
# Usage: update_test.sh PREPARE_GAME_DIR_SCRIPT
set -eu

prepare=$1
test_name=update
. "$(dirname -- "$0")/test_lib.sh"

# Each shipped file, what the player does with it after the first version
# was copied in, and what the directory must hold after the newer version:
#   v1 / v2   that version's shipped content
#   mine      the player's content
#   link      the player's link, as it was
table='
tavik98.dk6     untouched   v2
tavik98.dk7     untouched   v2
tavik98.da6     edited      mine
tavik98.da7     deleted     v2
tavik98.tk7     untouched   v2
tavik98.ta6     edited      mine
wyes.wav        linked      link
wno.wav         edited      mine
wstart.wav      deleted     v2
tavik98_FR.html untouched   v2
tavik98.SC6     untouched   v1
tavik98.SC7     edited      mine
'

# A shipped directory of the given version: every file's content names its
# version, except wend.wav, the same in both.
ship() {
  mkdir -p "$work/$1"
  echo "$table" | while read -r name _ _; do
    if [ -n "$name" ]; then printf '%s of %s\r\n' "$1" "$name" >"$work/$1/$name"; fi
  done
  printf 'the same sound\r\n' >"$work/$1/wend.wav"
}
ship v1
ship v2
ship v3

home="$work/home"
mkdir -p "$home"
run() {
  env -u XDG_DATA_HOME HOME="$home" sh "$prepare" "$work/$1" >"$work/out" 2>"$work/err" ||
    fault "prepared with $1: failed: $(cat "$work/err")"
}
dir="$home/.local/share/tavik98"
inode() { stat -c %i -- "$1" 2>/dev/null || echo none; }

run v1
[ "$(cat "$work/out")" = "$dir" ] || fault "the directory printed is $(cat "$work/out")"
for name in $(echo "$table" | awk '{ print $1 }') wend.wav; do
  cmp -s "$dir/$name" "$work/v1/$name" || fault "$name was not copied from the first version"
done
[ -f "$dir/.shipped.sha256" ] || fault "no checksums kept"

# The player's files: settings, a saved game and the last hidden words
# drawn, never shipped.
printf 'settings\r\n' >"$dir/tavik98.INI"
printf 'saved game\r\n' >"$dir/tavik98.SA6"
printf 'dk7 ABRICOT\r\n' >"$dir/tavik98.tir"
printf 'my own sound\r\n' >"$work/mine.wav"
echo "$table" | while read -r name action _; do
  case "$action" in
    edited) printf 'mine: %s\r\n' "$name" >>"$dir/$name" ;;
    deleted) rm -- "$dir/$name" ;;
    linked) rm -- "$dir/$name" && ln -s "$work/mine.wav" "$dir/$name" ;;
  esac
done
dk6_before=$(inode "$dir/tavik98.dk6")
kept_inode=$(inode "$dir/wend.wav")
cp -- "$dir/tavik98.da6" "$work/da6.mine"

run v2
echo "$table" | while read -r name _ expect; do
  [ -n "$name" ] || continue
  case "$expect" in
    v1 | v2) cmp -s "$dir/$name" "$work/$expect/$name" || echo "$name is not the $expect file" ;;
    mine) grep -q "^mine: $name" "$dir/$name" || echo "$name, changed by the player, was replaced" ;;
    link) [ "$(readlink -- "$dir/$name")" = "$work/mine.wav" ] || echo "$name, the player's link, was replaced" ;;
  esac
done >"$work/wrong"
while read -r line; do fault "after the newer version: $line"; done <"$work/wrong"
[ "$(cat "$dir/tavik98.INI")" = "$(printf 'settings\r')" ] || fault "the settings were touched"
[ "$(cat "$dir/tavik98.SA6")" = "$(printf 'saved game\r')" ] || fault "the saved game was touched"
[ "$(cat "$dir/tavik98.tir")" = "$(printf 'dk7 ABRICOT\r')" ] || fault "the last words drawn were touched"
grep -q 'tavik98\.tir' "$dir/.shipped.sha256" && fault "the last words drawn are recorded as shipped"
[ "$(inode "$dir/wend.wav")" = "$kept_inode" ] || fault "wend.wav, the same in both versions, was written again"
# A replaced file is a new file renamed over the old one, never the old one
# rewritten in place.
[ "$(inode "$dir/tavik98.dk6")" != "$dk6_before" ] || fault "tavik98.dk6 was rewritten in place"
leftovers=$(find "$dir" -name '*.part.*')
[ -z "$leftovers" ] || fault "temporary files left: $leftovers"

# Started again with the same version: nothing changes, not even the
# checksums' file.
sums_inode=$(inode "$dir/.shipped.sha256")
dk6_inode=$(inode "$dir/tavik98.dk6")
run v2
[ "$(inode "$dir/.shipped.sha256")" = "$sums_inode" ] || fault "the checksums were written again for nothing"
[ "$(inode "$dir/tavik98.dk6")" = "$dk6_inode" ] || fault "an up-to-date file was written again"

# A third version: the edited dictionary stays the player's, though its
# checksum file was rewritten in between.
run v3
cmp -s "$dir/tavik98.da6" "$work/da6.mine" || fault "the edited dictionary was replaced by the third version"
cmp -s "$dir/tavik98.dk6" "$work/v3/tavik98.dk6" || fault "tavik98.dk6 did not reach the third version"
cmp -s "$dir/tavik98.SC6" "$work/v1/tavik98.SC6" || fault "the score table was replaced"

# A directory prepared before checksums were kept: no file can be told from
# the player's, so none is replaced; one that is the new version already is
# recorded and follows the next version.
home="$work/old home"
dir="$home/.local/share/tavik98"
mkdir -p "$dir"
cp -- "$work/v1/tavik98.dk6" "$dir/"
cp -- "$work/v2/tavik98.dk7" "$dir/"
run v2
cmp -s "$dir/tavik98.dk6" "$work/v1/tavik98.dk6" || fault "without checksums, tavik98.dk6 was replaced"
run v3
cmp -s "$dir/tavik98.dk7" "$work/v3/tavik98.dk7" || fault "tavik98.dk7, recorded as shipped, did not reach the third version"
cmp -s "$dir/tavik98.dk6" "$work/v1/tavik98.dk6" || fault "tavik98.dk6, never recorded, was replaced"

# A checksums file spoilt by hand: lines that are no checksum count for
# nothing, so the file they name is the player's.
home="$work/spoilt home"
dir="$home/.local/share/tavik98"
run v1
printf 'not-a-checksum  tavik98.dk6\n\ngarbage\n' >"$dir/.shipped.sha256"
run v2
cmp -s "$dir/tavik98.dk6" "$work/v1/tavik98.dk6" || fault "a file named by a spoilt line was replaced"
cmp -s "$dir/tavik98.dk7" "$work/v1/tavik98.dk7" || fault "a file left out of the checksums was replaced"

finish "unchanged files updated, the player's kept"
