#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages listed in scripts/packages.txt that are not
# installed yet (through sudo when not root) and the locales the tests need,
# then configures and builds the project in build/ with CMake and Ninja.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

missing=()
while read -r pkg; do
  case "$pkg" in ''|'#'*) continue ;; esac
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done < "$root/scripts/packages.txt"

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The tests read and write numbers under the locales whose decimal separator
# is a comma, as French and German players run the game.
wanted_locales=(fr_FR.UTF-8 de_DE.UTF-8)
missing_locales=()
for name in "${wanted_locales[@]}"; do
  # locale -a spells them fr_FR.utf8
  short="${name%%.*}.utf8"
  locale -a 2>/dev/null | grep -qx "$short" || missing_locales+=("$name")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating locales: ${missing_locales[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  for name in "${missing_locales[@]}"; do
    # Uncomment the locale's line in /etc/locale.gen, or add it
    if grep -Eq "^# *${name} UTF-8" /etc/locale.gen; then
      $sudo sed -i -E "s/^# *(${name} UTF-8)/\1/" /etc/locale.gen
    elif ! grep -Eq "^${name} UTF-8" /etc/locale.gen; then
      echo "${name} UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen >/dev/null
fi

build="${TAVIK_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${TAVIK_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
