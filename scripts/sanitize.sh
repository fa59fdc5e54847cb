#!/usr/bin/env bash
# Builds the core and its tests with the address and undefined-behaviour
# sanitizers (the CMake preset "asan", without the windows) and runs every
# test under ctest. Exits non-zero on any failure or sanitizer report.
#
#   TAVIK_ASAN_BUILD_DIR  build directory (default build-asan, the preset's)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TAVIK_ASAN_BUILD_DIR:-$root/build-asan}"

cd "$root"
cmake --preset asan -B "$build" -DTAVIK_BUILD_UI=OFF -DTAVIK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
