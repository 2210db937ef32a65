#!/usr/bin/env bash
# Both programs start from one folder and close with 0, inside tests/win32/session.sh:
#   start_installed.sh 'C:\Windows\path\of\the\folder' INSPECTOR.exe
set -uo pipefail
folder=$1 inspector=$2
wine=${QUIZ_WINE:?run inside tests/win32/session.sh}
# shellcheck source=checks.sh
. "$(dirname "$0")/checks.sh"
window_up() {  # title: the quiz window exists and the inspector reads it
    "$wine" "$inspector" "$1" 2>/dev/null | grep -q '"title":"'"$1"'"'
}
for program in 1 2; do
    "$wine" "$folder\\Test$program.exe" >/dev/null 2>&1 &
    pid=$!
    check "Test$program starts from $folder" wait_for 30 window_up "$program"
    # xdotool gives up when a window vanishes while it walks the tree: try again.
    for _ in $(seq 50); do
        id=$(xdotool search --name "^$program\$" 2>/dev/null | head -1)
        [ -n "$id" ] && break
        sleep 0.2
    done
    check "Test$program has its X window" [ -n "$id" ]
    # A close request that reaches Wine while it is still setting the window up is
    # lost (seen with the 32-bit programs): ask again until the program has ended.
    for _ in 1 2 3 4; do
        [ -n "$id" ] && wmctrl -i -c "$id"
        wait_for 5 bash -c "! kill -0 $pid 2>/dev/null" && break
    done
    if kill -0 "$pid" 2>/dev/null; then
        check "Test$program ends when asked to close" false
        kill "$pid"
        wait "$pid"
    else
        wait "$pid"
        check "Test$program closes with 0" [ $? -eq 0 ]
    fi
done
echo "programs in $folder: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
