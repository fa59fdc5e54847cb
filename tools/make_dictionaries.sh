#!/usr/bin/env bash
# Remakes the four dictionaries of data/ (tavik98.da6 and tavik98.da7 in
# French, tavik98.dk6 and tavik98.dk7 in English) from Debian's word lists,
# and records in tools/dictionary_sources.txt which lists they came from.
# Installs the word-list packages when they are missing (through sudo when not
# root), then builds and runs the make_dictionaries tool.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(hunspell-fr-classical wfrench scowl)
missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build="${TAVIK_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target make_dictionaries
"$build/tools/make_dictionaries" --manifest "$root/tools/dictionary_sources.txt" "$root/data"
