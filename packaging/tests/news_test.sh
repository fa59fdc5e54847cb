#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# NEWS.md and what news.sh makes of it: the newest release is the project's
# version, the Debian changelog reads as one (every release, its version, its
# date with the right day of the week, lines within 80 columns), the release
# list escapes XML, and a file out of form is refused with its line; and
# debian/changelog is the one NEWS.md makes, as debian_changelog.sh keeps it.
# Usage: news_test.sh NEWS_SH NEWS_MD PROJECT_VERSION SOURCE_DIR
set -eu

news_sh=$1
news=$2
version=$3
source_dir=$4
changelog_sh="$(dirname -- "$news_sh")/debian_changelog.sh"
maintainer="Tavik 98 developers <tavik98@tavik98.invalid>"
test_name=news
. "$(dirname -- "$0")/test_lib.sh"

# The repository's file.
latest=$(sh "$news_sh" latest "$news") || fault "NEWS.md is refused"
[ "${latest%% *}" = "$version" ] ||
  fault "the newest release of NEWS.md is ${latest%% *}, the project's version is $version: add its news"

# A file of two releases, with text that needs escaping and a long item.
cat >"$work/two.md" <<'EOF'
# News

Anything before the first release is free text.

## 3.1 (2027-02-28)

- Fixed: `a < b` & "c" > d in the editor.
- A long item that goes on over several lines of the file, long enough to be
  wrapped twice in the changelog: one two three four five six seven eight nine
  ten eleven twelve thirteen fourteen fifteen sixteen.

## 3.0 (2026-12-13)

- First release.
EOF
sh "$news_sh" debian "$work/two.md" tavik98 1 "$maintainer" >"$work/changelog" ||
  fault "a good file is refused"
[ "$(dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 | sed -n 's/^Version: //p' |
  tr '\n' ' ')" = "3.1-1 3.0-1 " ] ||
  fault "the changelog's versions are not 3.1-1 then 3.0-1"
for entry in "0:2027-02-28" "1:2026-12-13"; do
  got=$(dpkg-parsechangelog -l "$work/changelog" --offset "${entry%%:*}" --count 1 -S Date)
  want=$(LC_ALL=C date -u -R -d "${entry#*:} 12:00:00")
  [ "$got" = "$want" ] || fault "the date of ${entry#*:} is \"$got\", not \"$want\""
done
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Maintainer)" = "$maintainer" ] ||
  fault "the changelog is not signed by the maintainer"
awk '/^  / && length($0) > 80 { bad = 1 } END { exit bad }' "$work/changelog" ||
  fault "a changelog item line is longer than 80 columns"
[ "$(grep -c '^    [^ ]' "$work/changelog")" -eq 2 ] ||
  fault "a long item is not wrapped over three lines under its star"
grep -q '`' "$work/changelog" && fault "Markdown code quotes are left in the changelog"

sh "$news_sh" appstream "$work/two.md" >"$work/releases" || fault "a good file is refused"
grep -qF '<li>Fixed: a &lt; b &amp; "c" &gt; d in the editor.</li>' "$work/releases" ||
  fault "the release list does not escape its text"
[ "$(grep -c '<release ' "$work/releases")" -eq 2 ] || fault "the release list does not hold both releases"
[ "$(sh "$news_sh" latest "$work/two.md")" = "3.1 2027-02-28" ] || fault "the newest release is not 3.1"

# Files out of form: each refused, naming the line at fault.
refuses() {
  name=$1 line=$2
  printf '%s\n' "$3" >"$work/$name.md"
  if sh "$news_sh" appstream "$work/$name.md" >/dev/null 2>"$work/error"; then
    fault "$name: accepted"
  elif [ -n "$line" ] && ! grep -q "$name.md:$line:" "$work/error"; then
    fault "$name: the error does not name line $line: $(cat "$work/error")"
  fi
}
refuses "heading-without-date" 1 '## 3.1
- An item.'
refuses "date-out-of-form" 1 '## 3.1 (27-2-28)
- An item.'
refuses "older-release-first" 4 '## 3.0 (2026-12-13)
- An item.

## 3.1 (2027-02-28)
- An item.'
refuses "release-without-item" 3 '## 3.1 (2027-02-28)

## 3.0 (2026-12-13)
- An item.'
refuses "last-release-without-item" "" '## 3.1 (2027-02-28)'
refuses "stray-text" 3 '## 3.1 (2027-02-28)
- An item.
Some text.'
refuses "same-release-twice" 4 '## 3.0 (2026-12-13)
- An item.

## 3.0 (2026-12-13)
- An item.'
refuses "no-release" "" '# News only'

# debian/changelog: the repository's is up to date; in a copy, a release
# added to NEWS.md makes it out of date until debian_changelog.sh writes it
# again, keeping the package's revision and the maintainer of debian/control.
sh "$changelog_sh" "$source_dir" --check || fault "debian/changelog is not made from NEWS.md"
tree="$work/tree"
mkdir -p "$tree/debian"
cp "$work/two.md" "$tree/NEWS.md"
other="Another packager <other@tavik98.invalid>"
sed "s/^Maintainer: .*/Maintainer: $other/" "$source_dir/debian/control" >"$tree/debian/control"
printf '%s\n' 'tavik98 (3.0-2) unstable; urgency=medium' '' '  * First release.' '' \
  " -- $maintainer  Sun, 13 Dec 2026 12:00:00 +0000" >"$tree/debian/changelog"
if sh "$changelog_sh" "$tree" --check >/dev/null 2>&1; then
  fault "a changelog without the newest release of NEWS.md passes the check"
fi
sh "$changelog_sh" "$tree" || fault "debian_changelog.sh failed"
sh "$changelog_sh" "$tree" --check >/dev/null || fault "the changelog just written fails the check"
[ "$(dpkg-parsechangelog -l "$tree/debian/changelog" --all --format rfc822 | sed -n 's/^Version: //p' |
  tr '\n' ' ')" = "3.1-2 3.0-2 " ] || fault "the written changelog's versions are not 3.1-2 then 3.0-2"
[ "$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Maintainer)" = "$other" ] ||
  fault "the written changelog is not signed by the maintainer of debian/control"

finish "changelog and release list made from NEWS.md"
