#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer check on small trees: each planted include must be refused (or
# accepted) as the layering says.
set -uo pipefail
check=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check_layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# run_check EXIT_CODE CASE: the check on the planted tree, which must exit so.
run_check() {
  local want=$1 case=$2
  "$check" "$work/tree" > "$work/out" 2>&1
  local got=$?
  if [ "$got" -ne "$want" ]; then
    echo "FAIL: $case: exit $got, expected $want"
    cat "$work/out"
    failures=$((failures + 1))
  fi
}

# expect EXIT_CODE FILE INCLUDE [SUPPORT_HEADER_INCLUDE]
expect() {
  local want=$1 file=$2 inc=$3 nested=${4:-}
  rm -rf "$work/tree"
  mkdir -p "$work/tree/$(dirname "$file")" "$work/tree/tests/support"
  printf '#include <string>\n#include "%s"\n' "$inc" > "$work/tree/$file"
  [ -z "$nested" ] || printf '#include "%s"\n' "$nested" > "$work/tree/tests/support/$inc"
  run_check "$want" "$file including \"$inc\"${nested:+ (which includes \"$nested\")}"
}

expect 1 src/settings/game_settings.cpp engine/game.h
expect 1 src/text/paths.cpp settings/game_settings.h
expect 1 src/dictionary/word_list.cpp scores/score_table.h
expect 1 src/engine/game.h windows/regles.h
expect 1 src/windows/regles.cpp ui/regles.h
expect 1 src/sdl/sdl_sound_player.cpp engine/host.h
expect 1 src/sound/sound_player.h sdl/sdl_library.h
expect 1 src/engine/game.cpp ../ui/zizadi95.h
expect 1 tests/settings/settings_test.cpp scripted_host.h engine/game.h
expect 1 tests/scores/score_table_test.cpp windows/scores.h
expect 0 src/settings/game_settings.cpp text/file_io.h
expect 0 src/engine/game.h scores/score_table.h
expect 0 src/windows/sons.cpp sound/sound_player.h
expect 1 src/ui/qt_host.cpp sdl/sdl_sound_player.h
expect 1 src/sdl/sdl_sound_player.cpp ui/qt_host.h
expect 0 tests/ui/sons_test.cpp sdl/sdl_sound_player.h
expect 0 tests/ui/game_process_test.cpp sound_test_util.h sdl/sdl_sound_player.h
expect 0 src/ui/zizadi95.h windows/regles.h
expect 0 tests/engine/game_test.cpp scripted_host.h engine/game.h
expect 0 src/text/codepage.cpp text/codepage.h

# expect_link EXIT_CODE FOLDER LIBRARIES: the library of src/FOLDER linking
# LIBRARIES (its call split over two lines), beside the layers' own calls.
expect_link() {
  local want=$1 folder=$2 libraries=$3
  rm -rf "$work/tree"
  mkdir -p "$work/tree/src/sdl" "$work/tree/src/$folder"
  printf 'tavik_layer(tavik_text text)\ntavik_layer(tavik_sound sound tavik_text)\n' \
    > "$work/tree/CMakeLists.txt"
  printf 'tavik_layer(tavik_engine engine tavik_sound)\ntavik_layer(tavik_windows windows tavik_engine)\n' \
    >> "$work/tree/CMakeLists.txt"
  [ "$folder" = sdl ] || printf 'tavik_layer(tavik_sdl_sound sdl tavik_sound)\n' > "$work/tree/src/sdl/CMakeLists.txt"
  printf 'tavik_layer(tavik_%s %s\n  %s)\n' "$folder" "$folder" "$libraries" \
    > "$work/tree/src/$folder/CMakeLists.txt"
  run_check "$want" "the $folder layer linking $libraries"
}

expect_link 1 ui "tavik_windows tavik_sdl_sound Qt6::Widgets"
expect_link 1 sdl "tavik_sound tavik_windows"
expect_link 0 ui "tavik_windows Qt6::Widgets"
expect_link 0 sdl "tavik_sound \${CMAKE_DL_LIBS}"

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "check_layers_test: every case as expected"
