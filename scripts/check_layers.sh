#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads every #include "..." of src/ and of the layer tests of tests/ and fails
# on one that points up a layer. Each folder may include its own headers and
# those of the layers beneath it:
#
#   text < settings, dictionary, scores, sound < engine < windows < ui
#   sdl (the sound player) stands on sound; ui starts it
#
# A test folder named after a layer follows that layer's rule; the helpers of
# tests/support it includes are read as if their includes were the test's.
# A "../" include is refused everywhere: it would step around the rule.
#
#   check_layers.sh [SOURCE_DIR]     (default: the repository of this script)
set -uo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root" || exit 2

declare -A below=(
  [text]=""
  [settings]="text"
  [dictionary]="text"
  [scores]="text"
  [sound]="text"
  [engine]="settings dictionary scores sound text"
  [windows]="engine settings dictionary scores sound text"
  [sdl]="sound text"
  [ui]="windows engine settings dictionary scores sound text sdl"
)

faults=0
fault() {
  echo "$1: $2"
  faults=$((faults + 1))
}

# The quoted includes of a file, one a line.
includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }

# check FILE LAYER INCLUDE: whether LAYER may include INCLUDE.
check() {
  local file=$1 layer=$2 inc=$3
  case "$inc" in
    *../*) fault "$file" "includes \"$inc\" through a parent folder"; return ;;
    */*) ;;
    *) return ;;  # a header beside the file, or a test helper read below
  esac
  local folder=${inc%%/*}
  [ -n "${below[$folder]+set}" ] || return 0  # not one of our layers
  [ "$folder" = "$layer" ] && return 0
  local allowed
  for allowed in ${below[$layer]}; do
    [ "$folder" = "$allowed" ] && return 0
  done
  fault "$file" "the $layer layer includes \"$inc\" of the $folder layer"
}

for layer in "${!below[@]}"; do
  for file in src/"$layer"/*.h src/"$layer"/*.cpp; do
    [ -f "$file" ] || continue
    while read -r inc; do check "$file" "$layer" "$inc"; done < <(includes "$file")
  done
  for file in tests/"$layer"/*.h tests/"$layer"/*.cpp; do
    [ -f "$file" ] || continue
    while read -r inc; do
      check "$file" "$layer" "$inc"
      if [[ "$inc" != */* && -f "tests/support/$inc" ]]; then
        while read -r nested; do
          check "$file (through $inc)" "$layer" "$nested"
        done < <(includes "tests/support/$inc")
      fi
    done < <(includes "$file")
  done
done

if [ "$faults" -gt 0 ]; then
  echo "check_layers: $faults include(s) point up a layer"
  exit 1
fi
echo "check_layers: every include points down"
