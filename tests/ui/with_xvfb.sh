#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one window test on a private X server: Xvfb picks a free display and
# reports it, so tests run side by side never share one; the server takes
# only clients holding its fresh cookie and is stopped however the test ends.
# Usage: with_xvfb.sh program [arguments...]
set -u

if [ $# -eq 0 ]; then
  echo "usage: $0 program [arguments...]" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tavik-xvfb-XXXXXX") || exit 1
server=""
program=""

cleanup() {
  if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then
    kill -- "-$program" 2>/dev/null
    wait "$program" 2>/dev/null
  fi
  if [ -n "$server" ] && kill -0 "$server" 2>/dev/null; then
    kill "$server" 2>/dev/null
    for _ in $(seq 1 50); do
      kill -0 "$server" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The server reads every cookie of its file whatever the display number; the
# client file gets the same cookie for the display the server chose.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
if ! xauth -q -f "$work/server.auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>"$work/xauth.log"; then
  echo "with_xvfb.sh: xauth failed:" >&2
  cat "$work/xauth.log" >&2
  exit 1
fi

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -auth "$work/server.auth" \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!

display=""
read -r -t 30 display <"$work/display"
if [ -z "$display" ]; then
  echo "with_xvfb.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

if ! xauth -q -f "$work/client.auth" add ":$display" MIT-MAGIC-COOKIE-1 "$cookie" \
  2>"$work/xauth.log"; then
  echo "with_xvfb.sh: xauth failed:" >&2
  cat "$work/xauth.log" >&2
  exit 1
fi

export DISPLAY=":$display"
export XAUTHORITY="$work/client.auth"
export QT_QPA_PLATFORM=xcb
# For sanitizer builds: the system D-Bus library keeps memory Qt makes it take.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
unset WAYLAND_DISPLAY

# In the background so that a signal to this script is handled at once (the
# traps stop the test and the server) instead of after the test ends; in a
# process group of its own so that stopping it stops its children too.
setsid "$@" &
program=$!
wait "$program"
status=$?
program=""
exit "$status"
