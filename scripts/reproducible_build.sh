#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages twice with scripts/package.sh, in two
# directories of different names and depths, one after the other (so at two
# different times), under a different time zone, locale and umask, and
# compares the binary packages byte for byte. Every date the build writes is
# SOURCE_DATE_EPOCH, the newest changelog entry's (package.sh sets it). On a
# difference, diffoscope (installed when missing) shows it. Run by hand; takes
# two Release builds. Writes to OUT (build/reproducible unless given).
# Usage: reproducible_build.sh [OUT]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/build/reproducible}
rm -rf -- "$out"
mkdir -p -- "$out"
out=$(cd -- "$out" && pwd)
start=$SECONDS

first="$out/first"
# (No space in either: dpkg-buildflags maps the build directory out of the
# compiled files only when its path has none.)
second="$out/second/one-level-deeper"
echo "reproducible_build: first build in $first at $(date -u +%T)"
(umask 022 && TZ=UTC LC_ALL=C.UTF-8 "$root/scripts/package.sh" "$first" >/dev/null)
echo "reproducible_build: second build in $second at $(date -u +%T)"
(umask 002 && TZ=Pacific/Kiritimati LC_ALL=fr_FR.UTF-8 "$root/scripts/package.sh" "$second" >/dev/null)

differ=0
compared=0
for package in "$first"/*.deb "$first"/*.ddeb; do
  [ -e "$package" ] || continue
  name=${package##*/}
  compared=$((compared + 1))
  if cmp -s -- "$package" "$second/$name"; then
    echo "reproducible_build: $name is the same, $(sha256sum <"$package" | cut -c 1-16)..."
  else
    differ=1
    echo "reproducible_build: $name DIFFERS"
    if ! command -v diffoscope >/dev/null; then
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends diffoscope-minimal >/dev/null ||
        echo "reproducible_build: diffoscope could not be installed"
    fi
    command -v diffoscope >/dev/null && diffoscope -- "$package" "$second/$name" || :
  fi
done
[ "$compared" -gt 0 ] || { echo "reproducible_build: no package was made"; exit 1; }
if [ "$differ" -ne 0 ]; then
  echo "reproducible_build: FAILED after $((SECONDS - start)) s"
  exit 1
fi
echo "reproducible_build: passed in $((SECONDS - start)) s: $compared packages byte for byte the same"
