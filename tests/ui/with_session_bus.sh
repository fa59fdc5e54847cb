#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on a private D-Bus session bus with the accessibility bus
# already started on it, as a desktop with a screen reader has it: the Qt
# bridge turns itself on only once that bus is there.
# Usage (inside with_xvfb.sh, so that the buses see the display):
#   with_session_bus.sh program [arguments...]
exec dbus-run-session -- sh -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || exit 1
  exec "$@"' sh "$@"
