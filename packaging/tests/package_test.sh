#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as a packager checks them, once scripts/package.sh has
# built them into OUT with dpkg-buildpackage: lintian over the source and
# the binary packages (no error, no warning; the information tags are
# printed), the files and their places, the manual pages, the copyright file
# and the changelogs, no trace of the build (its directory, its user, its
# date) in the package, the hardening of the game, the game's one id, and the
# menu entry and software-centre description validated where they are
# installed.
# Usage: package_test.sh OUT SOURCE_DIR APP_ID
set -euo pipefail

out=$(cd -- "$1" && pwd)
source=$(cd -- "$2" && pwd)
id=$3
test_name=package
. "$(dirname -- "$0")/test_lib.sh"

full_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
version=${full_version%-*}
epoch=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Timestamp)
deb=$(find "$out" -maxdepth 1 -name "tavik98_${full_version}_*.deb")
changes=$(find "$out" -maxdepth 1 -name "tavik98_${full_version}_*.changes")
[ -f "$deb" ] && [ -f "$changes" ] || { echo "package: no tavik98_${full_version}_*.deb and .changes in $out"; exit 1; }
echo "package: $(basename "$deb")"
grep -q '\.dsc$' "$changes" || fault "$(basename "$changes") holds no source package"

# lintian over the source package and every binary package of the build,
# every tag shown, the overridden ones too (marked O:); an error or a warning
# that is not overridden fails.
if ! lintian --allow-root --pedantic --display-info --display-experimental --show-overrides \
  --fail-on none --tag-display-limit 0 "$changes" >"$work/lintian" 2>&1; then
  fault "lintian did not run through"
fi
if grep -q '^[EW]: ' "$work/lintian"; then
  fault "lintian found errors or warnings:"
else
  echo "package: lintian's remaining notes:"
fi
cat "$work/lintian"
grep -q 'unused-override\|mismatched-override' "$work/lintian" && fault "a lintian override matches nothing"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tavik98 ] || fault "the package is named $(field Package)"
[ "$(field Version)" = "$full_version" ] || fault "the version is $(field Version)"
[ "$(field Section)" = games ] || fault "the section is $(field Section)"
[ -z "$(field Homepage)" ] || fault "a home page is named: $(field Homepage)"

# The files, each in its place, with its mode and owner.
root="$work/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -c "$deb" >"$work/contents"
expected_files=(
  usr/games/tavik98
  usr/games/tavik98-launch
  usr/libexec/tavik98/prepare-game-dir
  "usr/share/applications/$id.desktop"
  "usr/share/metainfo/$id.metainfo.xml"
  usr/share/man/man6/tavik98.6.gz
  usr/share/man/man6/tavik98-launch.6.gz
  usr/share/doc/tavik98/copyright
  usr/share/doc/tavik98/changelog.Debian.gz
  usr/share/doc/tavik98/changelog.gz
  usr/share/lintian/overrides/tavik98
  "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  expected_files+=("usr/share/icons/hicolor/$size/apps/$id.png")
done
# Outside the shipped data files (checked against data/ below), exactly these.
(cd "$root" && find . -type f -o -type l) | awk '{ sub(/^\.\//, "") } !/^usr\/share\/games\/tavik98\//' |
  sort >"$work/files"
printf '%s\n' "${expected_files[@]}" | sort >"$work/expected"
if ! diff -u "$work/expected" "$work/files" >"$work/diff"; then
  fault "the package's files are not the expected ones:"
  cat "$work/diff"
fi
for program in usr/games/tavik98 usr/games/tavik98-launch usr/libexec/tavik98/prepare-game-dir; do
  grep -q "^-rwxr-xr-x root/root .* \./$program\$" "$work/contents" || fault "$program is not an executable of root's"
done
others=$(awk '$2 != "root/root" || ($1 !~ /^d/ && $1 != "-rwxr-xr-x" && $1 != "-rw-r--r--") ||
  ($1 ~ /^d/ && $1 != "drwxr-xr-x")' "$work/contents")
[ -z "$others" ] || fault "files of another mode or owner than Debian's: $others"

# The shipped data files, as in data/, the required ones there.
shipped="$root/usr/share/games/tavik98"
for name in tavik98.da6 tavik98.da7 tavik98.dk6 tavik98.dk7 tavik98.ta6 tavik98.ta7 \
  tavik98.tk6 tavik98.tk7 tavik98.SC6 tavik98.SC7 \
  tavik98_FR.html tavik98_UK.html wstart.wav; do
  [ -f "$shipped/$name" ] || fault "$name is not shipped"
done
for file in "$shipped"/*; do
  cmp -s "$file" "$source/data/${file##*/}" || fault "${file##*/} is not the file of data/"
done

# Manual pages: compressed without a time stamp, each with its name and
# synopsis, and formatted by man without a warning.
for page in tavik98 tavik98-launch; do
  file="$root/usr/share/man/man6/$page.6.gz"
  [ -f "$file" ] || continue
  zcat "$file" >"$work/page" || fault "$page.6.gz is not a gzip file"
  [ "$(od -An -tu4 -j4 -N4 "$file" | tr -d ' ')" = 0 ] || fault "$page.6.gz holds a time stamp"
  grep -qF "${page//-/\\-} \\- " "$work/page" || fault "$page(6) has no NAME line for $page"
  grep -q '^\.SH SYNOPSIS' "$work/page" || fault "$page(6) has no synopsis"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fault "$page(6) formats with warnings: $warnings"
done

# Copyright: the repository's machine-readable file, uncompressed.
cmp -s "$root/usr/share/doc/tavik98/copyright" "$source/debian/copyright" ||
  fault "the installed copyright file is not debian/copyright"

# Changelogs: the Debian one of this version, the upstream one NEWS.md.
zcat "$root/usr/share/doc/tavik98/changelog.Debian.gz" >"$work/changelog" ||
  fault "changelog.Debian.gz is not a gzip file"
cmp -s "$work/changelog" "$source/debian/changelog" || fault "changelog.Debian.gz is not debian/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" = "$(field Maintainer)" ] ||
  fault "the changelog is not signed by the package's maintainer"
zcat "$root/usr/share/doc/tavik98/changelog.gz" | cmp -s - "$source/NEWS.md" ||
  fault "changelog.gz is not NEWS.md"

# No trace of the build: every file's time is the changelog's (or older), and
# no file, the control files included, names the directory the package was
# built in, the source directory, the building user or today's date (unless
# today is the changelog's date).
dpkg-deb -e "$deb" "$work/control-files"
dpkg-deb --fsys-tarfile "$deb" | tar -t -v --full-time --utc >"$work/times"
late=$(awk -v limit="$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')" '$4 " " $5 > limit' "$work/times")
[ -z "$late" ] || fault "files dated after the changelog's entry ($(date -u -d "@$epoch")): $late"
traces=("$out/tavik98-" "$source")
user=$(id -un)
[ "$user" = root ] || traces+=("$user")
if [ "$(date -u +%F)" != "$(date -u -d "@$epoch" +%F)" ]; then
  for format in %F '%b %e %Y' '%d %b %Y' %Y%m%d; do
    traces+=("$(date -u "+$format")" "$(date "+$format")")
  done
fi
for trace in "${traces[@]}"; do
  if grep -rlaF -- "$trace" "$root" "$work/control-files" >"$work/found"; then
    fault "\"$trace\" is found in: $(sed "s|^$work/||" "$work/found" | tr '\n' ' ')"
  fi
done

# No placeholder host anywhere.
dpkg-deb -I "$deb" >"$work/control"
if grep -rIl -i 'example\.\(org\|com\|net\)' "$root" "$work/control" >"$work/placeholders"; then
  fault "a placeholder host is named: $(cat "$work/placeholders")"
fi

# Hardening of the game: fortified functions, stack protector, read-only
# relocations bound at start-up, position-independent executable. (Not
# control-flow protection: Debian 12's C library start files lack its
# marking, so no program of Debian 12 has it.)
# Its exit status also counts the fortify case weighed below, so each line
# is read instead.
hardening-check --nocfprotection "$root/usr/games/tavik98" >"$work/hardening" 2>&1 || true
for feature in 'Position Independent Executable: yes' 'Stack protected: yes' \
  'Read-only relocations: yes' 'Immediate binding: yes'; do
  grep -q "$feature" "$work/hardening" ||
    fault "hardening-check does not say \"$feature\": $(cat "$work/hardening")"
done
# Fortified functions: hardening-check says yes when the game calls at least
# one checked function. When the compiler found no call it could check (the
# game formats no text with the C library), it says "only unprotected
# functions found" although every file was compiled with the flag: then the
# package's own build log must show each of the game's compilations with
# _FORTIFY_SOURCE and optimisation, which is what makes the checks.
if ! grep -q 'Fortify Source functions: yes' "$work/hardening"; then
  log="$out/build.log"
  grep -E '(^|/)(c\+\+|g\+\+)( |$).* -c .*/src/' "$log" >"$work/compiles" || true
  if ! grep -q 'Fortify Source functions: no, only unprotected functions found' "$work/hardening"; then
    fault "hardening-check does not say \"Fortify Source functions: yes\""
  elif [ ! -s "$work/compiles" ]; then
    fault "hardening-check finds no fortified function and $log shows no compilation of the game"
  elif grep -v -- '-D_FORTIFY_SOURCE=[23]' "$work/compiles" | grep -q . ||
       grep -v -- '-O[23s]' "$work/compiles" | grep -q .; then
    fault "a compilation of the game is not fortified (no -D_FORTIFY_SOURCE or no optimisation)"
  else
    echo "package: no call the compiler could check; all $(wc -l <"$work/compiles") compilations fortified"
  fi
fi

# One id: menu entry, description, icon and window class.
desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
for line in "Icon=$id" "StartupWMClass=$id" "StartupNotify=true" "Exec=tavik98-launch"; do
  grep -qx "$line" "$desktop" || fault "the menu entry has no line $line"
done
for element in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "<icon type=\"stock\">$id</icon>" "<project_license>GPL-3.0-or-later</project_license>" \
  "<release version=\"$version\" "; do
  grep -qF "$element" "$metainfo" || fault "the description has no $element"
done
grep -q '<url\|<screenshot' "$metainfo" && fault "the description names a URL"

# The validators, on the installed files.
desktop-file-validate "$desktop" || fault "the menu entry does not validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fault "the description does not validate"
appstreamcli validate-tree --no-net --pedantic "$root" || fault "the installed tree does not validate"

finish "$(basename "$deb") passes"
