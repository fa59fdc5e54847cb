#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: installs what is missing and builds in build/
# (scripts/setup.sh), then CPack writes build/package/tavik98_<version>-<revision>_<arch>.deb,
# whose dependencies dpkg-shlibdeps computes. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
build="${TAVIK_BUILD_DIR:-$root/build}"
(cd "$build" && cpack --config CPackConfig.cmake >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
ls "$build/package/tavik98_${version}-"*.deb
