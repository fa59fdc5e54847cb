#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The copyright file against the word lists the dictionaries are made from.
# Usage: copyright_test.sh COPYRIGHT DICTIONARY_SOURCES
#
# Checks that the copyright file is machine-readable as Debian reads it (the
# format line, a Copyright and a License field in each Files paragraph), that
# it names each list of tools/dictionary_sources.txt once and no other, each
# with a licence found in its paragraph's License field, that each licence
# named has one stand-alone License paragraph and each such paragraph is used,
# and, where a list's Debian package is installed here, that the list belongs
# to that package; where tools/dictionary_sources.txt records the package
# (its fourth column), the same package. Then checks that the same check fails
# on broken copies.
set -eu

copyright=$1
sources=$2

# Prints each fault, one a line; exits 1 when there is one.
check() {
  LC_ALL=C awk -v sources="$2" '
    function fault(text) { print "copyright: " text; faults++ }
    function end_paragraph() {
      if (kind == "files") {
        if (!has_copyright) fault("the paragraph of " files " has no Copyright field")
        if (licence == "") fault("the paragraph of " files " has no License field")
        n = split(licence, names, / (and|or) /)
        for (i = 1; i <= n; i++) { gsub(/[()]/, "", names[i]); used[names[i]] = 1; in_paragraph[names[i]] = 1 }
        for (j = 1; j <= listed; j++) {
          if (!(list_licence[j] in in_paragraph))
            fault(list_path[j] " is under " list_licence[j] ", which is not in the License field of " files)
          line_paragraph[list_path[j]] = files
        }
      } else if (kind == "licence") {
        if (licence in standalone) fault("two License paragraphs for " licence)
        standalone[licence] = 1
      }
      kind = ""; field = ""; has_copyright = 0; licence = ""; files = ""; listed = 0
      delete in_paragraph
    }
    BEGIN {
      while ((getline line < sources) > 0) {
        if (line ~ /^[ \t]*(#|$)/) continue
        split(line, fields, /[ \t]+/)
        recorded[fields[1]] = 1
        if (4 in fields) recorded_package[fields[1]] = fields[4]
        order[++recorded_count] = fields[1]
      }
    }
    NR == 1 && $0 !~ /^Format: https:\/\/www\.debian\.org\/doc\/packaging-manuals\/copyright-format\/1\.0\/?$/ {
      fault("the first line is not the format line of machine-readable copyright files")
    }
    /^[ \t]*$/ { end_paragraph(); next }
    /^[A-Za-z-]+:/ {
      field = substr($0, 1, index($0, ":") - 1)
      value = substr($0, index($0, ":") + 1); sub(/^[ \t]+/, "", value); sub(/[ \t]+$/, "", value)
      if (field == "Files") { kind = "files"; files = value }
      else if (field == "License") { licence = value; if (kind == "") kind = "licence" }
      else if (field == "Copyright") has_copyright = (value != "")
      next
    }
    /^[ \t]/ {
      if (field == "Copyright") has_copyright = 1
      if (field == "Comment" && kind == "files" && match($0, /^ [^ ]+: [^ ,]+, [^ ]+$/)) {
        line = substr($0, 2)
        path = substr(line, 1, index(line, ": ") - 1)
        rest = substr(line, index(line, ": ") + 2)
        listed++
        list_path[listed] = path
        list_licence[listed] = substr(rest, index(rest, ", ") + 2)
        list_package[path] = substr(rest, 1, index(rest, ",") - 1)
        named[path]++
      }
      next
    }
    { fault("line " NR " is neither a field nor its continuation: " $0) }
    END {
      end_paragraph()
      for (i = 1; i <= recorded_count; i++) {
        path = order[i]
        if (!(path in named))
          fault("the dictionaries are made from " path ": add \"" path ": <package>, <licence>\" to the Comment of their Files paragraph")
        else if (named[path] > 1) fault(path " is named " named[path] " times")
        else if ((path in recorded_package) && recorded_package[path] != list_package[path])
          fault(path " is of the package " recorded_package[path] ", not " list_package[path])
      }
      for (path in named) if (!(path in recorded))
        fault(path " is named but the dictionaries are not made from it (tools/dictionary_sources.txt)")
      for (name in used) if (!(name in standalone)) fault("no License paragraph for " name)
      for (name in standalone) if (!(name in used)) fault("the License paragraph of " name " is used by no file")
      for (path in list_package) print "package\t" path "\t" list_package[path] > "/dev/stderr"
      exit (faults > 0)
    }
  ' "$1" 2>"$3"
}

test_name=copyright
. "$(dirname -- "$0")/test_lib.sh"

# The files as they are.
check "$copyright" "$sources" "$work/packages" || fault "the copyright file is at fault"
# Where a list's package is installed, the list is one of its files.
while IFS='	' read -r _ path package; do
  if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    if ! dpkg-query -L "$package" | grep -qx "/$path"; then
      fault "$path is not a file of the package $package"
    fi
  fi
done <"$work/packages"

# Broken copies must fail, each for its own reason.
expect_fault() {
  if check "$1" "$2" /dev/null >"$work/out"; then
    fault "the check passed on $3"
  elif ! grep -q -- "$4" "$work/out"; then
    fault "on $3 the check did not say \"$4\" but: $(cat "$work/out")"
  fi
}
first=$(grep -m1 -v '^[[:space:]]*\(#\|$\)' "$sources" | awk '{ print $1 }')

{ cat "$sources"; echo "usr/share/dict/new-list 10 0123456789abcdef"; } >"$work/more_sources"
expect_fault "$copyright" "$work/more_sources" "a new word list" "usr/share/dict/new-list: <package>"

grep -v "^ $first: " "$copyright" >"$work/less_named"
expect_fault "$work/less_named" "$sources" "a list left out" "made from $first"

grep -v "^ *$first *" "$sources" >"$work/less_sources"
expect_fault "$copyright" "$work/less_sources" "a list no longer used" "$first is named but"

sed "s|^\( $first: [^,]*\), .*|\1, Unheard-1.0|" "$copyright" >"$work/wrong_licence"
expect_fault "$work/wrong_licence" "$sources" "a list under a licence of no paragraph" \
  "Unheard-1.0, which is not in the License field"

awk 'BEGIN { RS = ""; ORS = "\n\n" } !/^License: MPL-2\.0\n/' "$copyright" >"$work/no_paragraph"
expect_fault "$work/no_paragraph" "$sources" "a missing License paragraph" "no License paragraph for MPL-2.0"

sed "s|^\( $first: \)[^,]*|\1another-package|" "$copyright" >"$work/wrong_package"
expect_fault "$work/wrong_package" "$sources" "a list of another package" "not another-package"

sed '1s/.*/Format: none/' "$copyright" >"$work/no_format"
expect_fault "$work/no_format" "$sources" "a file without its format line" "format line"

finish "every word list named, with its licence"
