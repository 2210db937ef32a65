#!/usr/bin/env bash
# no_display.sh PROGRAM CASE: when no platform can start, the program says so in one line
# that names each platform tried with why it failed and the platforms available, and ends
# with status 1, instead of the toolkit's abort and core dump.
#   xcb                  no X display to connect to
#   unknown_platform     a platform name no module answers to
#   wayland              no Wayland compositor (or, without qt6-wayland, no module for it)
#   wayland_then_xcb     neither of two, and libwayland's own complaint on standard error
set -u
program=$1
case_name=$2
name=$(basename "$program")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quiz-no-display.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 0700 "$scratch/runtime"
errors=$scratch/errors
status=

run() {  # QT_QPA_PLATFORM value, env arguments...
    local platform=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$@" QT_QPA_PLATFORM="$platform" "$program" \
        2>"$errors" >/dev/null
    status=$?
}
prefix="^$name: окно не может быть показано: "
available='; доступные платформы: [a-z0-9, -]*xcb'
case "$case_name" in
xcb)
    run xcb XDG_RUNTIME_DIR="$scratch/runtime"
    expected="${prefix}could not connect to display (платформа xcb)$available"
    ;;
unknown_platform)
    run no-such-platform XDG_RUNTIME_DIR="$scratch/runtime"
    expected="${prefix}нет модуля платформы (платформа no-such-platform)$available"
    ;;
wayland)
    run wayland XDG_RUNTIME_DIR="$scratch/runtime"
    if grep -q "доступные платформы: .*wayland" "$errors"; then
        expected="${prefix}Failed to create wl_display .* (платформа wayland)$available"
    else
        expected="${prefix}нет модуля платформы (платформа wayland)$available"
    fi
    ;;
wayland_then_xcb)
    run 'wayland;xcb'
    expected="$prefix.* (платформа wayland); could not connect to display (платформа xcb)$available"
    ;;
*)
    echo "no_display.sh: unknown case $case_name" >&2
    exit 2
    ;;
esac
lines=$(grep -c '' "$errors")

failed=0
[ "$status" -eq 1 ] || { echo "FAIL exit status $status, expected 1"; failed=1; }
[ "$lines" -eq 1 ] || { echo "FAIL $lines lines on stderr, expected 1:"; cat "$errors"; failed=1; }
grep -q "$expected" "$errors" || { echo "FAIL the line does not match $expected:"; cat "$errors"; failed=1; }
[ "$failed" -eq 0 ] && echo "ok   $(cat "$errors")"
exit "$failed"
