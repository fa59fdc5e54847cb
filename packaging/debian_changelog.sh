#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes debian/changelog from NEWS.md with news.sh: one entry per release,
# signed by the Maintainer of debian/control, each versioned with the Debian
# revision the changelog's newest entry has now (1 for a first changelog).
# With --check, writes nothing and exits 1, showing the difference, when
# debian/changelog is not what NEWS.md makes.
# Usage: debian_changelog.sh SOURCE_DIR [--check]
set -eu

[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 SOURCE_DIR [--check]" >&2; exit 2; }
source_dir=$1
check=${2:-}
here=$(dirname -- "$0")
control="$source_dir/debian/control"
changelog="$source_dir/debian/changelog"

field() {
  sed -n "s/^$1: *//p" "$control" | head -n 1
}
package=$(field Source)
maintainer=$(field Maintainer)
[ -n "$package" ] && [ -n "$maintainer" ] || { echo "$0: $control names no Source or Maintainer" >&2; exit 1; }
revision=1
if [ -f "$changelog" ]; then
  version=$(dpkg-parsechangelog -l "$changelog" -S Version)
  case "$version" in
    *-*) revision=${version##*-} ;;
  esac
fi

made=$(mktemp)
trap 'rm -f -- "$made"' EXIT
sh "$here/news.sh" debian "$source_dir/NEWS.md" "$package" "$revision" "$maintainer" >"$made"
if [ "$check" = --check ]; then
  if ! diff -u "$changelog" "$made"; then
    echo "$0: debian/changelog is not made from NEWS.md; run packaging/debian_changelog.sh ." >&2
    exit 1
  fi
else
  cp -- "$made" "$changelog"
fi
