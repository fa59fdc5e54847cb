#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes packaging/screenshots/main-window.png, the screenshot of the
# software centre's description, from the game itself on a private X server:
# a fresh English game directory, a game started and two attempts played.
# The attempts are marked against a word drawn at random, so each run gives
# a different picture. Uses the build in ${TAVIK_BUILD_DIR:-build}.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${TAVIK_BUILD_DIR:-$root/build}"
cmake --build "$build" --target tavik98 take_screenshot
"$root/tests/ui/with_xvfb.sh" "$build/packaging/take_screenshot" "$build/src/ui/tavik98" \
  "$root/scripts/prepare_game_dir.sh" "$root/data" "$root/packaging/screenshots/main-window.png"
