#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package and the binary package with
# dpkg-buildpackage, from this source tree as it is now: the files git tracks
# or would track (the ignored ones left out) are copied to
# OUT/tavik98-VERSION, the upstream tarball OUT/tavik98_VERSION.orig.tar.xz is
# made from them without debian/, and dpkg-buildpackage builds there,
# unsigned. OUT is build/package unless given. The build dependencies of
# debian/control that are missing are installed first (through sudo when not
# root). Prints the binary package's path; with -S, builds the source
# package only and prints the path of its .dsc.
# Usage: package.sh [-S] [OUT]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_kind=full
if [ "${1:-}" = -S ]; then
  build_kind=source
  shift
fi
out=${1:-$root/build/package}
mkdir -p -- "$out"
out=$(cd -- "$out" && pwd)

cd -- "$root"
if [ "$build_kind" = full ] && ! dpkg-checkbuilddeps 2>/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq --no-install-recommends "$root" >/dev/null
fi

name=$(dpkg-parsechangelog -S Source)
full_version=$(dpkg-parsechangelog -S Version)
version=${full_version%-*}
# Every date the build writes is the newest changelog entry's.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
export SOURCE_DATE_EPOCH

tree="$out/$name-$version"
rm -rf -- "$tree" "$out/${name}_"* "$out/${name}-dbgsym_"*
mkdir -p -- "$tree"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && xargs -0 -r sh -c 'for f; do [ -e "$f" ] || [ -L "$f" ] && printf "%s\0" "$f"; done' sh) |
  tar -C "$root" --null --no-recursion -T - -cf - | tar -C "$tree" -xf -

# The upstream tarball: the same bytes for the same files, whoever makes it
# and whatever the times and modes of the checkout.
(cd "$out" && find "$name-$version" -path "$name-$version/debian" -prune -o -print0 |
  LC_ALL=C sort -z |
  tar --null --no-recursion -T - --mtime="@$SOURCE_DATE_EPOCH" --mode=u+rw,go-w,go+r \
    --owner=0 --group=0 --numeric-owner --format=gnu -cf - |
  xz -9 -T1 >"${name}_${version}.orig.tar.xz")

(cd "$tree" && dpkg-buildpackage --build="$build_kind" -us -uc -Jauto >"$out/build.log" 2>&1) || {
  tail -n 60 "$out/build.log" >&2
  echo "package.sh: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}
rm -rf -- "$tree"
if [ "$build_kind" = source ]; then
  ls "$out/${name}_${full_version}.dsc"
else
  ls "$out/${name}_${full_version}_"*.deb
fi
