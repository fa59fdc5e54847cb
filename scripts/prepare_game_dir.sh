#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Prepares the player's game directory, ${XDG_DATA_HOME:-~/.local/share}/tavik98,
# and brings the shipped data files (dictionaries, attempt lists, score files,
# sounds, help pages) of the given directory into it. Prints the directory.
#
# The directory keeps, in .shipped.sha256, the checksum of each shipped file
# as it was copied in. At each start, for each shipped file:
#   - missing (never copied, or deleted by the player): copied in;
#   - still as it was copied (its checksum is the recorded one) and shipped
#     anew in another version: replaced by the new version, so that an
#     updated game reaches the player;
#   - changed by the player (an edited dictionary, a sound of the player's
#     own), or a link: kept as it is;
#   - a score file: copied only when missing, never replaced, since it holds
#     the player's scores.
# Settings, saved games and the memory of the last hidden words drawn
# (tavik98.tir) are not shipped and never touched. Every copy is
# written under a temporary name and renamed into place.
#
# Usage: prepare_game_dir.sh SHIPPED_DATA_DIR
# ./play passes the repository's data/; the installed launcher passes the
# installed data directory.
set -eu

fail() {
  printf 'tavik98: %s\n' "$*" >&2
  exit 1
}

[ $# -eq 1 ] || fail "usage: $0 SHIPPED_DATA_DIR"
shipped=$1
[ -d "$shipped" ] || fail "no shipped data directory at $shipped"
[ -e "$shipped/tavik98.SC7" ] || fail "the shipped data files are missing from $shipped"

data_home="${XDG_DATA_HOME:-}"
# A relative XDG_DATA_HOME is ignored, as the XDG base-directory rules say.
case "$data_home" in
  /*) ;;
  *)
    case "${HOME:-}" in
      /*) data_home="$HOME/.local/share" ;;
      *) fail "HOME is not set to an absolute path" ;;
    esac
    ;;
esac
dir="$data_home/tavik98"
mkdir -p -- "$dir" || fail "cannot create the game directory $dir"

manifest="$dir/.shipped.sha256"

# A copy interrupted half-way is removed, so that it is never taken later for
# a file of the player's.
part=""
trap '[ -z "$part" ] || rm -f -- "$part"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

checksum() {
  sha256sum -b -- "$1" | { read -r sum _ && printf '%s\n' "$sum"; }
}

# The checksum recorded for a file name, or nothing.
recorded() {
  [ -f "$manifest" ] || return 0
  awk -v name="$1" 'NF == 2 && $2 == name && $1 ~ /^[0-9a-f]+$/ { sum = $1 } END { if (sum != "") print sum }' \
    "$manifest"
}

# Writes $1 over $2 through a temporary file of the same directory, flushed
# to the disc before the rename. With "new", a file that appeared meanwhile
# (a second launcher started at the same time) is left as it is.
install_copy() {
  part="$2.part.$$"
  cp -- "$1" "$part" || fail "cannot copy $1 into $dir"
  sync -- "$part" 2>/dev/null || :
  if [ "$3" = new ]; then
    mv -n -- "$part" "$2" 2>/dev/null || :
    rm -f -- "$part"
  else
    mv -f -- "$part" "$2" || fail "cannot replace $2"
  fi
  part=""
  [ -e "$2" ] || fail "cannot copy $1 into $dir"
}

entries=""
for file in "$shipped"/tavik98.d[ak][67] "$shipped"/tavik98.t[ak][67] "$shipped"/tavik98.SC[67] \
  "$shipped"/*.wav "$shipped"/tavik98_[FU][RK].html; do
  # A pattern that matches nothing stands for itself.
  [ -f "$file" ] || continue
  name=${file##*/}
  target="$dir/$name"
  new=$(checksum "$file") || fail "cannot read $file"
  old=$(recorded "$name")
  if [ -L "$target" ]; then
    # A link, dangling or not, is the player's.
    keep=$old
  elif [ ! -e "$target" ]; then
    install_copy "$file" "$target" new
    keep=$(checksum "$target") || keep=""
  elif [ ! -f "$target" ]; then
    keep=$old
  else
    # One the player made unreadable is the player's too.
    held=$(checksum "$target") || held=""
    case "$name" in
      tavik98.SC[67]) replace=no ;;
      *) [ -n "$held" ] && [ "$held" = "$old" ] && [ "$held" != "$new" ] && replace=yes || replace=no ;;
    esac
    if [ "$replace" = yes ]; then
      install_copy "$file" "$target" replace
      keep=$new
    elif [ -n "$held" ] && [ "$held" = "$new" ]; then
      keep=$new
    else
      keep=$old
    fi
  fi
  [ -z "$keep" ] || entries="$entries$keep  $name
"
done

# The checksums, replaced as a whole.
if [ "$(cat -- "$manifest" 2>/dev/null || :)
" != "$entries" ]; then
  part="$manifest.part.$$"
  printf '%s' "$entries" >"$part" || fail "cannot write $manifest"
  sync -- "$part" 2>/dev/null || :
  mv -f -- "$part" "$manifest" || fail "cannot write $manifest"
  part=""
fi

printf '%s\n' "$dir"
