#!/usr/bin/env bash
# A private desktop for one Windows test: the X session of tests/session/x-session.sh
# (Xvfb and openbox) and a Wine prefix of its own on top, all ended afterwards.
#   session.sh TEMPLATE [--screen WxH] [--dpi N] [--dark] [--high-contrast] [--no-32bit] command...
# The command finds the desktop in DISPLAY and the prefix in WINEPREFIX; QUIZ_WINE
# names the wine program. Exit status 77 (skipped) when Xvfb or Wine is missing, or
# when Wine cannot start 32-bit programs here, unless the command starts none (--no-32bit).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-prefix.sh
. "$here/wine-prefix.sh"

template=$1; shift
screen=1280x1024
dpi=96
dark=
high_contrast=
needs_32bit=1
while [ $# -gt 0 ]; do
    case "$1" in
    --screen) screen=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    --dark) dark=1; shift ;;
    --high-contrast) high_contrast=1; shift ;;
    --no-32bit) needs_32bit=; shift ;;
    *) break ;;
    esac
done

if [ -z "${QUIZ_WIN32_IN_SESSION:-}" ]; then
    command -v "$quiz_wine" >/dev/null || { echo "session.sh: $quiz_wine is missing" >&2; exit 77; }
    [ -z "$needs_32bit" ] || quiz_programs_64bit "$template" || quiz_wine_runs_32bit || exit 77
    # Without a window manager every close waits two seconds inside Wine.
    QUIZ_WIN32_IN_SESSION=1 exec "$here/../session/x-session.sh" --screen "$screen" --wm openbox -- \
        "$0" "$template" --dpi "$dpi" ${dark:+--dark} ${high_contrast:+--high-contrast} "$@"
fi
unset QUIZ_WIN32_IN_SESSION

work=$(mktemp -d "${TMPDIR:-/tmp}/quiz-win32-session.XXXXXX")
prefix=$(quiz_wine_new_prefix "$template")
cleanup() {  # the test's own status stays the session's, whatever the tidying meets
    local status=$?
    set +e
    quiz_wine_end "$prefix"
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'echo "session.sh: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2' ERR

quiz_wine_prefix "$template" "$prefix"
export WINEPREFIX=$prefix QUIZ_WINE=$quiz_wine
[ "$dpi" = 96 ] || quiz_wine_dpi "$prefix" "$dpi"
[ -z "$dark" ] || quiz_wine_dark "$prefix"
[ -z "$high_contrast" ] || quiz_wine_high_contrast "$prefix"
# The prefix's services start now, not inside the first program a test runs.
quiz_wine_setup "$prefix" cmd /c exit
trap - ERR
"$@"
