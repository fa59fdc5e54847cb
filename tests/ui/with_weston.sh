#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one window test under a private Wayland compositor (weston, headless,
# no X server): a runtime directory of its own, a socket of its own, and the
# compositor stopped however the test ends.
# Usage: with_weston.sh program [arguments...]
set -u

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/private_server.sh"
private_server_begin weston "$@"
runtime=$work

export XDG_RUNTIME_DIR="$runtime"
socket=tavik-wayland
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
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
export XDG_SESSION_TYPE=wayland
export QT_QPA_PLATFORM=wayland
unset DISPLAY XAUTHORITY

private_server_run "$@"
