#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads every #include "..." of src/ and of the layer tests of tests/, and the
# layers each library of src/ links, and fails on one that points up a layer
# or sideways. Each folder may include (and link) its own and the layers
# beneath it:
#
#   text < settings, dictionary, scores, sound < engine < windows < ui
#   sdl (the sound player) stands on sound, beside ui: the game's main hands
#   it to the windows
#
# A test folder named after a layer follows that layer's rule; the helpers of
# tests/support it includes are read as if their includes were the test's.
# The window tests are programs as the game's main is: they may take the SDL
# player too. A "../" include is refused everywhere: it would step around the
# rule.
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
  [ui]="windows engine settings dictionary scores sound text"
)
# What a layer's tests may include beyond the layer's own rule.
declare -A tests_also=(
  [ui]="sdl"
)

faults=0
fault() {
  echo "$1: $2"
  faults=$((faults + 1))
}

# The quoted includes of a file, one a line.
includes() { sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$1"; }

# check FILE LAYER INCLUDE [ALSO]: whether LAYER may include INCLUDE; ALSO
# names more layers it may include.
check() {
  local file=$1 layer=$2 inc=$3 also=${4:-}
  case "$inc" in
    *../*) fault "$file" "includes \"$inc\" through a parent folder"; return ;;
    */*) ;;
    *) return ;;  # a header beside the file, or a test helper read below
  esac
  local folder=${inc%%/*}
  [ -n "${below[$folder]+set}" ] || return 0  # not one of our layers
  [ "$folder" = "$layer" ] && return 0
  local allowed
  for allowed in ${below[$layer]} $also; do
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
      check "$file" "$layer" "$inc" "${tests_also[$layer]:-}"
      if [[ "$inc" != */* && -f "tests/support/$inc" ]]; then
        while read -r nested; do
          check "$file (through $inc)" "$layer" "$nested" "${tests_also[$layer]:-}"
        done < <(includes "tests/support/$inc")
      fi
    done < <(includes "$file")
  done
done

# The libraries: each tavik_layer(TARGET FOLDER LIBRARIES...) of the build
# links only the layers beneath FOLDER. The call may span lines.
layer_calls() {
  local file
  for file in CMakeLists.txt src/*/CMakeLists.txt; do
    [ -f "$file" ] || continue
    tr '\n' ' ' < "$file" | grep -o 'tavik_layer([^)]*)' | sed "s|^|$file |"
  done
}
declare -A folder_of=()
while read -r file call target folder rest; do
  folder_of[$target]=$folder
done < <(layer_calls | sed 's/tavik_layer(/call /; s/)$//')
while read -r file call target folder libraries; do
  [ -n "${below[$folder]+set}" ] || continue
  for library in $libraries; do
    linked=${folder_of[$library]:-}
    [ -n "$linked" ] && [ "$linked" != "$folder" ] || continue
    allowed=no
    for under in ${below[$folder]}; do [ "$linked" = "$under" ] && allowed=yes; done
    [ "$allowed" = yes ] || fault "$file" "the $folder layer links $library of the $linked layer"
  done
done < <(layer_calls | sed 's/tavik_layer(/call /; s/)$//')

if [ "$faults" -gt 0 ]; then
  echo "check_layers: $faults include(s) or link(s) point up a layer"
  exit 1
fi
echo "check_layers: every include and link points down"
