#!/usr/bin/env bash
# session.sh COMMAND [ARG...]
# Runs COMMAND inside a private desktop: its own Xvfb display (a free number chosen
# by the server itself), openbox as window manager, a private D-Bus session and an
# AT-SPI bus, so that a program's window can be driven with real input and read as
# a screen reader reads it. Everything started here is ended when COMMAND ends;
# COMMAND's exit code is the script's; 77 when a tool for the desktop is missing.
# The desktop can be made like a learner's:
#   QUIZ_E2E_SCREEN=WxH     screen size (default 1400x900)
#   QUIZ_E2E_PANEL=N        a dock reserving N pixels along the bottom, as a taskbar does
#   QUIZ_E2E_DPI=N          Xft.dpi, the scale a desktop sets (96 is one to one)
#   QUIZ_E2E_WM=NAME        openbox (default) or icewm
set -euo pipefail

screen=${QUIZ_E2E_SCREEN:-1400x900}
wm=${QUIZ_E2E_WM:-openbox}
extra_tools=()
[ -n "${QUIZ_E2E_DPI:-}" ] && extra_tools+=(xrdb)
for tool in dbus-run-session Xvfb "$wm" xdotool xprop xwininfo wmctrl import /usr/libexec/at-spi-bus-launcher "${extra_tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "session.sh: $tool is not installed; skipping" >&2
        exit 77
    fi
done

if [ -z "${QUIZ_E2E_SESSION_BUS:-}" ]; then
    export QUIZ_E2E_SESSION_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quiz-e2e.XXXXXX")
started=()
finish() {
    local pid
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        pid=${started[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap finish EXIT

# Nothing of the caller's desktop may leak in, and nothing is left behind.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
export XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_HOME=$scratch/data
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER

wait_for() {  # what, tries, command...
    local what=$1 tries=$2
    shift 2
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ]; then
            echo "session.sh: $what did not come up" >&2
            exit 1
        fi
        sleep 0.1
    done
}

# By default the layouts, which reach x = 1275 and y = 787 with the frame, have room around them.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
wait_for "Xvfb" 100 test -s "$scratch/display"
export DISPLAY=:$(head -n 1 "$scratch/display")

if [ -n "${QUIZ_E2E_DPI:-}" ]; then
    echo "Xft.dpi: $QUIZ_E2E_DPI" | xrdb -merge
fi

case "$wm" in
openbox) openbox --sm-disable >"$scratch/wm.log" 2>&1 & ;;
icewm) icewm >"$scratch/wm.log" 2>&1 & ;;
*) echo "session.sh: unknown window manager $wm" >&2; exit 2 ;;
esac
started+=($!)
wait_for "$wm" 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

if [ -n "${QUIZ_E2E_PANEL:-}" ]; then
    coproc PANEL { /usr/bin/python3 "$(dirname "$0")/panel.py" "$QUIZ_E2E_PANEL"; }
    started+=($PANEL_PID)
    read -r -t 10 ready <&"${PANEL[0]}" || true
    if [ "${ready:-}" != ready ]; then
        echo "session.sh: the panel did not come up" >&2
        exit 1
    fi
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$scratch/at-spi.log" 2>&1 &
started+=($!)
wait_for "the AT-SPI bus" 100 sh -c 'xprop -root AT_SPI_BUS | grep -q unix'

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_STYLE_OVERRIDE

set +e
"$@"
status=$?
set -e
exit "$status"
