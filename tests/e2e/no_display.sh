#!/usr/bin/env bash
# no_display.sh PROGRAM: with no display to open, the program says so in one line
# and ends with status 1, instead of the toolkit's abort and core dump.
set -u
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>"$errors" >/dev/null
status=$?
lines=$(grep -c '' "$errors")
name=$(basename "$program")

failed=0
[ "$status" -eq 1 ] || { echo "FAIL exit status $status, expected 1"; failed=1; }
[ "$lines" -eq 1 ] || { echo "FAIL $lines lines on stderr, expected 1:"; cat "$errors"; failed=1; }
grep -q "^$name: окно не может быть показано: could not connect to display" "$errors" \
    || { echo "FAIL the line does not name the program and the reason:"; cat "$errors"; failed=1; }
[ "$failed" -eq 0 ] && echo "ok   $(cat "$errors")"
exit "$failed"
