#!/usr/bin/env bash
# x-session.sh [OPTION...] COMMAND [ARG...]
# Runs COMMAND on a private X display of its own: Xvfb on a free display number
# chosen by the server itself, a window manager, and where asked a private D-Bus
# session with an AT-SPI bus, so that a program's window can be driven with real
# input and read as a screen reader reads it. Every end-to-end test, the Windows
# tests under Wine and the benches start their display here. Everything started
# is ended when COMMAND ends; COMMAND's exit code is the script's; 77 when a
# tool for the session is missing.
#   --screen WxH   screen size (default 1400x900)
#   --wm NAME      openbox (default), icewm, or none
#   --panel N      a dock reserving N pixels along the bottom, as a taskbar does
#   --dpi N        Xft.dpi, the scale a desktop sets (96 is one to one)
#   --atspi        a private D-Bus session, an AT-SPI bus and a scratch home
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

screen=1400x900 wm=openbox panel= dpi= atspi=
while [ $# -gt 0 ]; do
    case "$1" in
    --screen) screen=$2; shift 2 ;;
    --wm) wm=$2; shift 2 ;;
    --panel) panel=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    --atspi) atspi=1; shift ;;
    --) shift; break ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: x-session.sh [--screen WxH] [--wm openbox|icewm|none] [--panel N] [--dpi N] [--atspi] COMMAND..." >&2; exit 2; }

tools=(Xvfb xprop)
[ "$wm" = none ] || tools+=("$wm")
[ -z "$dpi" ] || tools+=(xrdb)
[ -z "$atspi" ] || tools+=(dbus-run-session /usr/libexec/at-spi-bus-launcher)
for tool in "${tools[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "x-session.sh: $tool is not installed; skipping" >&2
        exit 77
    fi
done

if [ -n "$atspi" ] && [ -z "${QUIZ_X_SESSION_BUS:-}" ]; then
    export QUIZ_X_SESSION_BUS=1
    exec dbus-run-session -- "$0" --screen "$screen" --wm "$wm" ${panel:+--panel "$panel"} ${dpi:+--dpi "$dpi"} \
        --atspi -- "$@"
fi
unset QUIZ_X_SESSION_BUS

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quiz-x-session.XXXXXX")
started=()
finish() {
    local status=$? i
    set +e
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null
        wait "${started[i]}" 2>/dev/null
    done
    rm -rf "$scratch"
    exit "$status"
}
trap finish EXIT

wait_for() {  # what, seconds, command...
    local what=$1 end=$((SECONDS + $2))
    shift 2
    until "$@" >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$end" ]; then
            echo "x-session.sh: $what did not come up" >&2
            for log in "$scratch"/*.log; do
                [ -s "$log" ] && tail -n 12 "$log" | sed "s|^|    $(basename "$log"): |" >&2
            done
            exit 1
        fi
        sleep 0.1
    done
}

if [ -n "$atspi" ]; then
    # Nothing of the caller's desktop may leak in, and nothing is left behind.
    export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
    export XDG_RUNTIME_DIR=$scratch/runtime XDG_DATA_HOME=$scratch/data
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY SESSION_MANAGER
fi

Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
wait_for "Xvfb" 30 test -s "$scratch/display"
export DISPLAY=:$(head -n 1 "$scratch/display")

[ -z "$dpi" ] || echo "Xft.dpi: $dpi" | xrdb -merge

# A test run without its window manager fails in ways that point elsewhere (keys
# that go nowhere, close requests nobody hears): wait for it however busy the
# machine is.
case "$wm" in
none) ;;
openbox) openbox --sm-disable >"$scratch/wm.log" 2>&1 & started+=($!) ;;
icewm) icewm >"$scratch/wm.log" 2>&1 & started+=($!) ;;
*) echo "x-session.sh: unknown window manager $wm" >&2; exit 2 ;;
esac
[ "$wm" = none ] || wait_for "$wm" 60 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

if [ -n "$panel" ]; then
    coproc PANEL { /usr/bin/python3 "$here/../e2e/panel.py" "$panel"; }
    started+=($PANEL_PID)
    read -r -t 10 ready <&"${PANEL[0]}" || true
    if [ "${ready:-}" != ready ]; then
        echo "x-session.sh: the panel did not come up" >&2
        exit 1
    fi
fi

if [ -n "$atspi" ]; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$scratch/at-spi.log" 2>&1 &
    started+=($!)
    wait_for "the AT-SPI bus" 10 sh -c 'xprop -root AT_SPI_BUS | grep -q unix'
fi

export QUIZ_X_SESSION=$DISPLAY
set +e
"$@"
status=$?
set -e
exit "$status"
