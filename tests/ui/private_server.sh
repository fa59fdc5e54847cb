# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by with_xvfb.sh and with_weston.sh, which source it: the test's own
# working folder, the display server started for it, and the test itself,
# all stopped and removed however the test ends. The runner sets $here to
# its own folder first.
#   private_server_begin KIND "$@"  checks the usage, makes $work (mode 700)
#   server=PID                       the server to stop at the end
#   private_server_run "$@"          runs the test, exits with its status

server=""
program=""
group=""
work=""

private_server_cleanup() {
  # The test's whole process group, the test included if still running: a
  # game a crashed test had started would otherwise outlive it.
  if [ -n "$group" ]; then
    kill -- "-$group" 2>/dev/null
    [ -n "$program" ] && wait "$program" 2>/dev/null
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
  [ -n "$work" ] && rm -rf "$work"
}

private_server_begin() {
  local kind=$1
  shift
  if [ $# -eq 0 ]; then
    echo "usage: $0 program [arguments...]" >&2
    exit 2
  fi
  work=$(mktemp -d "${TMPDIR:-/tmp}/tavik-$kind-XXXXXX") || exit 1
  chmod 700 "$work"
  # No desktop session bus unless a test starts its own (with_session_bus.sh):
  # without an address the D-Bus library would launch one through the display,
  # and tests run side by side have been seen to wait on that for ever.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
  # For sanitizer builds: what the system's libraries keep is not the game's.
  export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  trap private_server_cleanup EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  trap 'exit 129' HUP
}

# In the background so that a signal to the runner is handled at once (the
# traps stop the test and the server) instead of after the test ends; in a
# process group of its own so that stopping it stops its children too.
private_server_run() {
  local status
  setsid "$@" &
  program=$!
  group=$program
  wait "$program"
  status=$?
  program=""
  exit "$status"
}
