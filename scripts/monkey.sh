#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the monkey of tests/monkey over the sanitized game (built by
# scripts/sanitize.sh) on a private Xvfb: random clicks inside the game's
# visible windows and random keys, the game started again whenever it ends,
# every window pinged as a window manager pings it. The game plays in a fresh
# directory holding the shipped data files; help pages open nowhere (xdg-open
# is a stub) and sounds go to SDL's silent driver. Exits non-zero on a crash,
# a sanitizer report, a window that does not answer within 5 s, or a data
# file the game's own readers refuse; the seed is printed first, and the
# game's output of a failed run is kept in <build>/monkey-game.log.
#
#   TAVIK_ASAN_BUILD_DIR    the sanitized build (default build-asan)
#   TAVIK_MONKEY_SECONDS    how long to play (default 60)
#   TAVIK_MONKEY_SEED       the seed of a run to replay (default: a fresh one)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TAVIK_ASAN_BUILD_DIR:-$root/build-asan}"
seconds="${TAVIK_MONKEY_SECONDS:-60}"
seed="${TAVIK_MONKEY_SEED:-}"

cmake --build "$build" --target tavik98 tavik_monkey >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tavik-monkey.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/game" "$work/bin"
cp "$root"/data/tavik98.* "$root"/data/*.wav "$root"/data/*.html "$work/game/"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

status=0
PATH="$work/bin:$PATH" SDL_AUDIODRIVER=dummy \
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  "$root/tests/ui/with_xvfb.sh" "$build/tests/monkey/tavik_monkey" \
  "$build/src/ui/tavik98" "$work/game" "$seconds" $seed || status=$?
if [ "$status" -ne 0 ]; then
  cp "$work/monkey-game.log" "$build/monkey-game.log" 2>/dev/null || true
  echo "monkey: the game's output is in $build/monkey-game.log"
  tail -n 60 "$build/monkey-game.log" 2>/dev/null || true
fi
exit "$status"
