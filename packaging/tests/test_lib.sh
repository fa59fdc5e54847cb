# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the packaging tests written in shell. The sourcing script sets
# `test_name` first; it gets a scratch directory $work, removed at the end,
# `fault TEXT` to report a failure and go on, and `finish TEXT` to end: the
# count of failures and status 1 if there were any, else TEXT and status 0.
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
failures=0

fault() {
  echo "$test_name: $*"
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$test_name: $failures failed"
    exit 1
  fi
  echo "$test_name: $*"
  exit 0
}
