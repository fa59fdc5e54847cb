#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the hand-drawn pictures of data/pictures/*.svg into the PNG files the
# game loads: src/ui/pictures/<name>.png at the size written in the SVG and
# <name>@2x.png at twice that size (Qt picks the @2x file on high-DPI screens).
# Also renders the window icon data/pictures/tavik98.svg into the desktop
# icon theme under data/icons/hicolor/, and rewrites src/ui/pictures.qrc so
# that it lists every PNG.
#
# A developer tool: the build and the game only use the committed PNG files.
# Run it after changing a picture, look at the renders, commit SVG and PNG.
# Needs rsvg-convert (Debian package librsvg2-bin), installed when missing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sources="$root/data/pictures"
pictures="$root/src/ui/pictures"
icons="$root/data/icons/hicolor"
icon_sizes=(16 32 48 64 128 256)

if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "Installing: librsvg2-bin"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends librsvg2-bin >/dev/null
fi

export LC_ALL=C
shopt -s nullglob
svgs=("$sources"/*.svg)
if [ ${#svgs[@]} -eq 0 ]; then
  echo "No SVG file in $sources" >&2
  exit 1
fi

# Render everything into a scratch directory first, so that a failing picture
# leaves the committed files as they were.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/pictures"

for svg in "${svgs[@]}"; do
  name=$(basename "$svg" .svg)
  case "$name" in
    *[!a-z0-9_]*)
      echo "Picture names are lower case letters, digits and '_': $name" >&2
      exit 1
      ;;
  esac
  rsvg-convert --format=png --output="$scratch/pictures/$name.png" "$svg"
  rsvg-convert --format=png --zoom=2 --output="$scratch/pictures/$name@2x.png" "$svg"
done

for size in "${icon_sizes[@]}"; do
  mkdir -p "$scratch/icons/${size}x${size}/apps"
  rsvg-convert --format=png --width="$size" --height="$size" \
    --output="$scratch/icons/${size}x${size}/apps/tavik98.png" "$sources/tavik98.svg"
done

{
  echo '<!DOCTYPE RCC>'
  echo '<RCC version="1.0">'
  echo '  <qresource prefix="/pictures">'
  for png in "$scratch"/pictures/*.png; do
    file=$(basename "$png")
    echo "    <file alias=\"$file\">pictures/$file</file>"
  done
  echo '  </qresource>'
  echo '</RCC>'
} >"$scratch/pictures.qrc"

# Replace the old renders; a picture whose SVG was removed loses its PNGs.
mkdir -p "$pictures"
rm -f "$pictures"/*.png
cp "$scratch"/pictures/*.png "$pictures/"
cp "$scratch/pictures.qrc" "$root/src/ui/pictures.qrc"
for size in "${icon_sizes[@]}"; do
  mkdir -p "$icons/${size}x${size}/apps"
  cp "$scratch/icons/${size}x${size}/apps/tavik98.png" "$icons/${size}x${size}/apps/tavik98.png"
done
mkdir -p "$icons/scalable/apps"
cp "$sources/tavik98.svg" "$icons/scalable/apps/tavik98.svg"

echo "Rendered ${#svgs[@]} pictures into $pictures"
