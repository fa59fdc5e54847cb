#!/bin/sh
# Prepares the player's game directory, ${XDG_DATA_HOME:-~/.local/share}/tavik98:
# creates it and copies in each shipped data file (dictionaries, score files,
# sounds, help pages) of the given directory that is not there yet. A file
# already there is the player's own (settings, scores, edited dictionaries,
# chosen sounds) and is never overwritten. Prints the directory.
# Usage: prepare_game_dir.sh SHIPPED_DATA_DIR
# ./play passes the repository's data/; the installed launcher passes
# <prefix>/share/tavik98, where this script is installed as
# <prefix>/libexec/tavik98-prepare-game-dir.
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

# A copy interrupted half-way is removed, so that it is never taken later for
# a file of the player's.
part=""
trap '[ -z "$part" ] || rm -f -- "$part"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

for file in "$shipped"/tavik98.d[ak][67] "$shipped"/tavik98.SC[67] \
  "$shipped"/*.wav "$shipped"/tavik98_[FU][RK].html; do
  # A pattern that matches nothing stands for itself.
  [ -f "$file" ] || continue
  target="$dir/${file##*/}"
  # A dangling link is the player's too.
  if [ -e "$target" ] || [ -L "$target" ]; then continue; fi
  # Copied under a temporary name, then renamed only if the name is still
  # free: a launcher started twice at once never replaces a finished file.
  part="$target.part.$$"
  cp -- "$file" "$part" || fail "cannot copy $file into $dir"
  mv -n -- "$part" "$target" 2>/dev/null || :
  rm -f -- "$part"
  part=""
  [ -e "$target" ] || fail "cannot copy $file into $dir"
done

printf '%s\n' "$dir"
