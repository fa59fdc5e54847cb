#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed package, tested by autopkgtest as a distribution tests it:
# the source and binary packages of OUT's .changes, with the null
# virtualisation (this machine is the testbed: autopkgtest installs the
# packages and the tests' dependencies here, then runs debian/tests from the
# unpacked source package). The package is purged again afterwards unless it
# was installed before. Needs root (through sudo -n otherwise).
# Usage: autopkgtest_test.sh OUT
set -euo pipefail

out=$1
changes=$(find "$out" -maxdepth 1 -name 'tavik98_*.changes' | head -n 1)
[ -f "$changes" ] || { echo "autopkgtest: no .changes in $out"; exit 1; }
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo -n"
before=$(dpkg-query -W -f='${Status}' tavik98 2>/dev/null || :)
results=$(mktemp -d)
cleanup() {
  rm -rf -- "$results"
  if [ "$before" != "install ok installed" ]; then
    $sudo dpkg --purge tavik98 tavik98-dbgsym >/dev/null 2>&1 || :
  fi
}
trap cleanup EXIT

status=0
$sudo autopkgtest --output-dir "$results/out" "$changes" -- null || status=$?
cat "$results/out/summary" 2>/dev/null || :
# 0: every test passed; anything else (a skipped, failed or unrunnable
# test) fails.
if [ "$status" -ne 0 ]; then
  echo "autopkgtest: exit status $status"
  exit 1
fi
echo "autopkgtest: the installed package passes debian/tests"
