#!/usr/bin/env bash
# session.sh COMMAND [ARG...]
# Runs COMMAND on a private desktop (tests/session/x-session.sh) with an AT-SPI bus
# and Qt set to talk to it. The desktop can be made like a learner's:
#   QUIZ_E2E_SCREEN=WxH     screen size (default 1400x900)
#   QUIZ_E2E_PANEL=N        a dock reserving N pixels along the bottom, as a taskbar does
#   QUIZ_E2E_DPI=N          Xft.dpi, the scale a desktop sets (96 is one to one)
#   QUIZ_E2E_WM=NAME        openbox (default) or icewm
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

for tool in xdotool xwininfo wmctrl import; do
    if ! command -v "$tool" >/dev/null; then
        echo "session.sh: $tool is not installed; skipping" >&2
        exit 77
    fi
done

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_STYLE_OVERRIDE
# By default the layouts, which reach x = 1275 and y = 787 with the frame, have room around them.
exec "$here/../session/x-session.sh" --atspi --screen "${QUIZ_E2E_SCREEN:-1400x900}" --wm "${QUIZ_E2E_WM:-openbox}" \
    ${QUIZ_E2E_PANEL:+--panel "$QUIZ_E2E_PANEL"} ${QUIZ_E2E_DPI:+--dpi "$QUIZ_E2E_DPI"} -- "$@"
