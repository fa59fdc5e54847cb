#!/usr/bin/env bash
# Prepares the player's game directory, ${XDG_DATA_HOME:-~/.local/share}/tavik98:
# creates it and copies in each shipped data file (dictionaries, score files,
# sounds, help pages) that is not there yet. A file already there is the
# player's own (settings, scores, edited dictionaries, chosen sounds) and is
# never overwritten. Prints the directory.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

data_home="${XDG_DATA_HOME:-}"
# The base directory specification ignores a relative path.
case "$data_home" in
  /*) ;;
  *) data_home="$HOME/.local/share" ;;
esac
dir="$data_home/tavik98"
mkdir -p -- "$dir"

shopt -s nullglob
for file in "$root"/data/tavik98.d[ak][67] "$root"/data/tavik98.SC[67] \
  "$root"/data/*.wav "$root"/data/tavik98_[FU][RK].html; do
  target="$dir/$(basename -- "$file")"
  [ -e "$target" ] && continue
  # Copied under a temporary name and renamed, so that an interrupted copy
  # never leaves a half file that a later run would take for the player's.
  cp -- "$file" "$target.part.$$"
  mv -n -- "$target.part.$$" "$target"
  rm -f -- "$target.part.$$"
done

printf '%s\n' "$dir"
