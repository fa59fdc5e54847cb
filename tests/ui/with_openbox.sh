#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one window test on a private X server (see with_xvfb.sh) managed by
# the openbox window manager, which frames the windows and places them as a
# desktop does. The test itself waits until the manager has taken the screen.
# Usage: with_openbox.sh program [arguments...]
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ $# -eq 0 ]; then
  echo "usage: $0 program [arguments...]" >&2
  exit 2
fi

if [ -z "${TAVIK_OPENBOX_STARTED:-}" ]; then
  exec "$here/with_xvfb.sh" env TAVIK_OPENBOX_STARTED=1 "$0" "$@"
fi

# On the server with_xvfb.sh started: the manager with its shipped settings
# and no session manager, stopped when the test ends.
openbox --sm-disable >"${TMPDIR:-/tmp}/tavik-openbox-$$.log" 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; wait "$manager" 2>/dev/null; rm -f "${TMPDIR:-/tmp}/tavik-openbox-$$.log"' EXIT
"$@"
