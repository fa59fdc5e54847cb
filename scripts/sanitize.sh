#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the whole game and every test, the windows included, with the
# address and undefined-behaviour sanitizers (the CMake preset "asan") and
# runs the whole test suite under ctest: the core, the shipped data, the SDL
# player and every window under its own Xvfb (whose leak suppressions for the
# system's libraries are in tests/ui/lsan.supp). Exits non-zero on any
# failure or sanitizer report. The sanitized game is left in the build
# directory for scripts/monkey.sh.
#
#   sanitize.sh [--core]  --core: the core and its tests only, no windows
#   TAVIK_ASAN_BUILD_DIR  build directory (default build-asan, the preset's)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TAVIK_ASAN_BUILD_DIR:-$root/build-asan}"
windows=ON
[ "${1:-}" = "--core" ] && windows=OFF

cd "$root"
cmake --preset asan -B "$build" -DTAVIK_BUILD_UI=$windows -DTAVIK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
# abort_on_error: a report ends the program at once with SIGABRT, which no
# test can take for an ordinary failure status.
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
