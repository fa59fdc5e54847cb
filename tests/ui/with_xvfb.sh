#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one window test on a private X server: Xvfb picks a free display and
# reports it, so tests run side by side never share one; the server takes
# only clients holding its fresh cookie and is stopped however the test ends.
# Usage: with_xvfb.sh program [arguments...]
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/private_server.sh"
private_server_begin xvfb "$@"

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
unset WAYLAND_DISPLAY

private_server_run "$@"
