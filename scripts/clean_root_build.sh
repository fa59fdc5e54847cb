#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package of this tree (scripts/package.sh -S) in a
# minimal Debian 12 root made by mmdebstrap (buildd variant: essential
# packages, apt and build-essential) from the Debian archive this machine
# uses (the first bookworm source of /etc/apt/sources.list*), with only the
# build dependencies debian/control declares installed in it: a missing
# dependency fails the build here. Run by hand, as root (mmdebstrap's root
# mode); installs mmdebstrap when missing. Writes the packages and the log to
# OUT (build/clean-root unless given) and prints the time taken.
# Usage: clean_root_build.sh [OUT]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/build/clean-root}
mkdir -p -- "$out"
out=$(cd -- "$out" && pwd)
start=$SECONDS

if ! command -v mmdebstrap >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null
fi

# The mirror: URIs of a deb822 stanza, or a one-line "deb URI bookworm ...".
mirror=$(for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
  [ ! -f "$file" ] || cat -- "$file"
done | awk '
    /^deb[ \t]/ && $0 ~ /[ \t]bookworm[ \t]/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }
    /^URIs:/ { uri = $2 }
    /^Suites:/ && / bookworm( |$)/ && uri != "" { print uri; exit }
    /^[ \t]*$/ { uri = "" }')
[ -n "$mirror" ] || { echo "clean_root_build: no bookworm source in /etc/apt/sources.list*" >&2; exit 1; }
echo "clean_root_build: mirror $mirror"

source_dir="$out/source"
rm -rf -- "$source_dir" "$out/result"
mkdir -p -- "$out/result"
dsc=$("$root/scripts/package.sh" -S "$source_dir")
echo "clean_root_build: source package $(basename "$dsc")"

# Inside the root: unpack the source package, install its build
# dependencies from the archive, build the binary packages.
build_inside='set -e
cd /build
dpkg-source -x '"$(basename "$dsc")"' tree
cd tree
DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends ./
dpkg-buildpackage -us -uc -b -Jauto'
if mmdebstrap --variant=buildd --mode=root --quiet \
  --customize-hook='mkdir -p "$1/build"' \
  --customize-hook="copy-in $(ls "$source_dir"/*.dsc "$source_dir"/*.tar.* | tr '\n' ' ') /build" \
  --customize-hook="chroot \"\$1\" sh -c '$build_inside'" \
  --customize-hook='rm -rf "$1/build/tree"' \
  --customize-hook="sync-out /build $out/result" \
  bookworm /dev/null "$mirror" >"$out/build.log" 2>&1; then
  echo "clean_root_build: passed in $((SECONDS - start)) s: $(cd "$out/result" && ls ./*.deb | tr '\n' ' ')"
else
  tail -n 40 "$out/build.log"
  echo "clean_root_build: FAILED after $((SECONDS - start)) s; the log is $out/build.log"
  exit 1
fi
