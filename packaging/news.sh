#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads NEWS.md (a heading "## VERSION (YYYY-MM-DD)" per release, newest
# first, each followed by items starting with "- ", longer ones going on over
# lines indented by two spaces) and writes what the package makes from it:
#
#   news.sh latest NEWS.md
#       the newest release: "VERSION DATE"
#   news.sh appstream NEWS.md
#       the <release> elements of the software-centre description
#   news.sh debian NEWS.md PACKAGE REVISION MAINTAINER
#       the Debian changelog, one entry per release, versioned
#       VERSION-REVISION, signed by MAINTAINER
#
# Exits with status 1, naming the line, when the file is not of that form.
set -eu

[ $# -ge 2 ] || { echo "usage: $0 latest|appstream|debian NEWS.md [PACKAGE REVISION MAINTAINER]" >&2; exit 2; }
mode=$1
news=$2
case "$mode" in
  latest | appstream) [ $# -eq 2 ] || { echo "$0: $mode takes only the file" >&2; exit 2; } ;;
  debian) [ $# -eq 5 ] || { echo "$0: debian needs PACKAGE REVISION MAINTAINER" >&2; exit 2; } ;;
  *) echo "$0: unknown mode $mode" >&2; exit 2 ;;
esac

LC_ALL=C awk -v mode="$mode" -v package="${3:-}" -v revision="${4:-}" -v maintainer="${5:-}" '
function fail(message) {
  printf "%s:%d: %s\n", FILENAME, FNR, message > "/dev/stderr"
  failed = 1
  exit 1
}
function close_item() {
  if (item != "") { count[n]++; items[n, count[n]] = item; item = "" }
}
# Day of the week of an ISO date, 0 for Sunday (Sakamoto).
function weekday(y, m, d,    t) {
  split("0 3 2 5 0 3 5 1 4 6 2 4", t, " ")
  if (m < 3) y--
  return (y + int(y / 4) - int(y / 100) + int(y / 400) + t[m] + d) % 7
}
function xml(text) {
  gsub(/&/, "\\&amp;", text); gsub(/</, "\\&lt;", text); gsub(/>/, "\\&gt;", text)
  return text
}
# Prints text as a changelog item: "  * " then lines of at most 78 columns.
function debian_item(text,    words, count, i, line) {
  count = split(text, words, " ")
  line = "  *"
  for (i = 1; i <= count; i++) {
    if (length(line) + 1 + length(words[i]) > 78 && line != "  *" && line != "   ") {
      print line
      line = "   "
    }
    line = line " " words[i]
  }
  print line
}

/^## / {
  close_item()
  if (!match($0, /^## [0-9]+(\.[0-9]+)* \([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\)$/))
    fail("a release heading is \"## VERSION (YYYY-MM-DD)\"")
  if (n > 0 && count[n] == 0) fail("release " version[n] " has no item")
  n++
  version[n] = $2
  date[n] = substr($3, 2, 10)
  if (n > 1 && date[n] > date[n - 1]) fail("releases go newest first")
  for (i = 1; i < n; i++) if (version[i] == version[n]) fail("release " version[n] " twice")
  next
}
n == 0 { next }
/^- / { close_item(); item = substr($0, 3); next }
/^  [^ ]/ {
  if (item == "") fail("an indented line belongs to an item")
  sub(/^ +/, ""); item = item " " $0; next
}
/^[ \t]*$/ { close_item(); next }
{ fail("inside a release, only items (\"- \") and their indented lines") }

END {
  if (failed) exit 1
  close_item()
  if (n == 0) { printf "%s: no release\n", FILENAME > "/dev/stderr"; exit 1 }
  if (count[n] == 0) { printf "%s: release %s has no item\n", FILENAME, version[n] > "/dev/stderr"; exit 1 }
  split("Sun Mon Tue Wed Thu Fri Sat", days, " ")
  split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", months, " ")
  if (mode == "latest") { print version[1], date[1]; exit 0 }
  for (r = 1; r <= n; r++) {
    if (mode == "appstream") {
      printf "    <release version=\"%s\" date=\"%s\">\n", version[r], date[r]
      print "      <description>"
      print "        <ul>"
      for (i = 1; i <= count[r]; i++) {
        text = items[r, i]; gsub(/`/, "", text)
        printf "          <li>%s</li>\n", xml(text)
      }
      print "        </ul>"
      print "      </description>"
      print "    </release>"
    } else {
      if (r > 1) print ""
      printf "%s (%s-%s) unstable; urgency=medium\n\n", package, version[r], revision
      for (i = 1; i <= count[r]; i++) {
        text = items[r, i]; gsub(/`/, "", text)
        debian_item(text)
      }
      y = substr(date[r], 1, 4) + 0; m = substr(date[r], 6, 2) + 0; d = substr(date[r], 9, 2) + 0
      printf "\n -- %s  %s, %02d %s %d 12:00:00 +0000\n", maintainer, days[weekday(y, m, d) + 1], d, months[m], y
    }
  }
}
' "$news"
