#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one window test under a private Wayland compositor (weston, headless,
# no X server): a runtime directory of its own, a socket of its own, and the
# compositor stopped however the test ends.
# Usage: with_weston.sh program [arguments...]
set -u

if [ $# -eq 0 ]; then
  echo "usage: $0 program [arguments...]" >&2
  exit 2
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/tavik-weston-XXXXXX") || exit 1
chmod 700 "$runtime"
compositor=""
program=""

cleanup() {
  if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then
    kill -- "-$program" 2>/dev/null
    wait "$program" 2>/dev/null
  fi
  if [ -n "$compositor" ] && kill -0 "$compositor" 2>/dev/null; then
    kill "$compositor" 2>/dev/null
    wait "$compositor" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

export XDG_RUNTIME_DIR="$runtime"
socket=tavik-wayland
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --no-config \
  --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 1 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || break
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

setsid "$@" &
program=$!
wait "$program"
status=$?
program=""
exit "$status"
