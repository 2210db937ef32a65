#!/usr/bin/env bash
# window_icon.sh PROGRAM (inside session.sh): the running program gives its window the
# flask in every size, as the window manager and taskbar read it (_NET_WM_ICON).
set -u
"$1" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

sizes=
for _ in $(seq 100); do
    for window in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        sizes=$(xprop -id "$window" _NET_WM_ICON 2>/dev/null | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' ')
    done
    [ -n "$sizes" ] && break
    sleep 0.1
done
expected="16x16 22x22 24x24 32x32 48x48 64x64 128x128 "
if [ "$sizes" = "$expected" ]; then
    echo "ok   the window's icon comes in $sizes"
    exit 0
fi
echo "FAIL the window's icon comes in '${sizes:-no size at all}', expected $expected"
exit 1
