#!/usr/bin/env bash
# A private desktop for one Windows test: Xvfb, openbox and a Wine prefix of its
# own, all ended afterwards.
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
for tool in Xvfb openbox "$quiz_wine"; do
    command -v "$tool" >/dev/null || { echo "session.sh: $tool is missing" >&2; exit 77; }
done
[ -z "$needs_32bit" ] || quiz_programs_64bit "$template" || quiz_wine_runs_32bit || exit 77

work=$(mktemp -d "${TMPDIR:-/tmp}/quiz-win32-session.XXXXXX")
prefix=$work/prefix
xvfb_pid=
wm_pid=
cleanup() {  # the test's own status stays the session's, whatever the tidying meets
    local status=$?
    set +e
    quiz_wine_end "$prefix"
    [ -z "$wm_pid" ] || { kill "$wm_pid"; wait "$wm_pid"; } 2>/dev/null
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid"; wait "$xvfb_pid"; } 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
# Under set -e a failed step would end the test with a bare status and no word.
trap 'echo "session.sh: line $LINENO: \"$BASH_COMMAND\" failed (status $?)" >&2
      [ ! -s "$work/xvfb.log" ] || tail -n 12 "$work/xvfb.log" | sed "s/^/    Xvfb: /" >&2' ERR

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -nolisten tcp -screen 0 "${screen}x24" 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r display_number <"$work/displayfd"
export DISPLAY=":$display_number"

# Without a window manager every close waits two seconds inside Wine.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# A test run without the window manager fails in ways that point elsewhere (keys
# that go nowhere, close requests nobody hears), so wait for it, however busy the
# machine is, and stop here if it never comes.
wm_wait_start=$SECONDS
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$wm_pid" 2>/dev/null || [ $((SECONDS - wm_wait_start)) -ge 60 ]; then
        echo "session.sh: openbox did not come up:" >&2
        sed 's/^/    openbox: /' "$work/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done

quiz_wine_prefix "$template" "$prefix"
export WINEPREFIX=$prefix QUIZ_WINE=$quiz_wine
[ "$dpi" = 96 ] || quiz_wine_dpi "$prefix" "$dpi"
[ -z "$dark" ] || quiz_wine_dark "$prefix"
[ -z "$high_contrast" ] || quiz_wine_high_contrast "$prefix"
# The prefix's services start now, not inside the first program a test runs.
quiz_wine_setup "$prefix" cmd /c exit
trap - ERR
"$@"
