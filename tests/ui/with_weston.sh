#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one window test under a private Wayland compositor (weston, headless,
# no X server): a runtime directory of its own, a socket of its own, and the
# compositor stopped however the test ends.
# With --xwayland the test is an X client of the compositor's own X server
# (XWayland, under weston's X window manager) instead, and may read where
# the compositor shows each window with `weston-debug scene-graph`.
# Usage: with_weston.sh [--xwayland] program [arguments...]
set -u

xwayland=""
if [ "${1:-}" = "--xwayland" ]; then
  xwayland=1
  shift
fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/private_server.sh"
private_server_begin weston "$@"
runtime=$work

export XDG_RUNTIME_DIR="$runtime"
socket=tavik-wayland
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  --width=1280 --height=1024 ${xwayland:+--xwayland --debug} >"$runtime/weston.log" 2>&1 &
server=$!
for _ in $(seq 1 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  echo "with_weston.sh: weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi

export WAYLAND_DISPLAY="$socket"
unset DISPLAY XAUTHORITY
if [ -n "$xwayland" ]; then
  # The X server starts at its first client, on a display weston chooses.
  display=""
  for _ in $(seq 1 100); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
    [ -n "$display" ] && break
    sleep 0.1
  done
  if [ -z "$display" ]; then
    echo "with_weston.sh: XWayland did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  export DISPLAY="$display"
  export XDG_SESSION_TYPE=x11
  export QT_QPA_PLATFORM=xcb
else
  export XDG_SESSION_TYPE=wayland
  export QT_QPA_PLATFORM=wayland
fi

private_server_run "$@"
