#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, address and
# undefined-behaviour sanitizers) and runs each one for a bounded time over a
# copy of its seed corpus, so that the committed corpus stays as it is.
# Exits non-zero on any crash, failed check, sanitizer report, timeout or
# leak; the input that caused it is kept in <build>/fuzz-artifacts/<target>/.
#
#   TAVIK_FUZZ_BUILD_DIR  build directory (default build-fuzz)
#   TAVIK_FUZZ_SECONDS    time per target (default 45)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TAVIK_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${TAVIK_FUZZ_SECONDS:-45}"
targets=(settings_fuzz dictionary_fuzz score_table_fuzz saved_game_fuzz key_input_fuzz)

cxx=$(command -v clang++ || command -v clang++-14)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIK_FUZZ=ON \
  -DTAVIK_BUILD_UI=OFF -DTAVIK_BUILD_TESTS=OFF -DTAVIK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_targets --parallel "$(nproc)"

# The targets write the files they read; in memory when the machine allows.
base=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
scratch=$(mktemp -d "$base/tavik-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

status=0
for target in "${targets[@]}"; do
  work="$scratch/$target"
  mkdir -p "$work/corpus" "$work/tmp" "$work/artifacts"
  cp "$root/tests/fuzz/corpus/$target/"* "$work/corpus/"
  if TMPDIR="$work/tmp" "$build/tests/fuzz/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    echo "$target: ${runs:-?} runs, no fault"
  else
    status=1
    kept="$build/fuzz-artifacts/$target"
    mkdir -p "$kept"
    cp "$work/artifacts/"* "$kept/" 2>/dev/null || true
    echo "$target: FAULT (inputs kept in $kept)"
    tail -n 80 "$work/log"
  fi
done
exit $status
