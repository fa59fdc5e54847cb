#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the start-up benchmark on a private X server. Usage: run.sh [runs]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="${TAVIK_BUILD_DIR:-$root/build}"
exec "$root/tests/ui/with_xvfb.sh" "$build/bench/startup/tavik_startup_bench" "$@"
