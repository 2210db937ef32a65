#!/usr/bin/env bash
# The classroom installer under Wine, run inside tests/win32/session.sh:
#   check_installer.sh INSTALLER.exe INSPECTOR.exe
# Silent install, both programs started from their installed paths, the Start-menu
# entries, silent removal.
set -uo pipefail
installer=$1 inspector=$2
wine=${QUIZ_WINE:?run inside tests/win32/session.sh}
failed=0 passed=0
check() {  # description, command...
    local what=$1; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $what" >&2; fi
}
wait_for() {  # seconds, command...: polls until the command succeeds
    local deadline=$((SECONDS + $1)); shift
    until "$@"; do [ $SECONDS -ge $deadline ] && return 1; sleep 0.2; done
}

install_dir="$WINEPREFIX/drive_c/Program Files/HydrolysisTests"
menu_dir="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Самопроверка по гидролизу"
shortcuts=("Тест 1 (гидролиз органических веществ).lnk" "Тест 2 (гидролиз солей).lnk" "Удалить.lnk")

"$wine" "$installer" /S >/dev/null 2>&1
check "installer exits 0" [ $? -eq 0 ]
for file in Test1.exe Test2.exe Uninstall.exe; do
    check "$file installed" [ -f "$install_dir/$file" ]
done
for shortcut in "${shortcuts[@]}"; do
    check "Start-menu entry $shortcut" [ -f "$menu_dir/$shortcut" ]
done
check "uninstall entry in the registry" \
    "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\HydrolysisTests' /v QuietUninstallString

window_up() {  # title: the quiz window exists and the inspector reads it
    "$wine" "$inspector" "$1" 2>/dev/null | grep -q '"title":"'"$1"'"'
}
for program in 1 2; do
    "$wine" "C:\\Program Files\\HydrolysisTests\\Test$program.exe" >/dev/null 2>&1 &
    pid=$!
    check "Test$program starts from its installed path" wait_for 30 window_up "$program"
    # xdotool gives up when a window vanishes while it walks the tree: try again.
    for _ in $(seq 50); do
        id=$(xdotool search --name "^$program\$" 2>/dev/null | head -1)
        [ -n "$id" ] && break
        sleep 0.2
    done
    check "Test$program has its X window" [ -n "$id" ]
    [ -n "$id" ] && wmctrl -i -c "$id"
    wait_for 20 bash -c "! kill -0 $pid 2>/dev/null"
    wait "$pid"
    check "Test$program closes with 0" [ $? -eq 0 ]
done

"$wine" "C:\\Program Files\\HydrolysisTests\\Uninstall.exe" /S >/dev/null 2>&1
# The uninstaller returns at once and goes on from a copy of itself.
check "program files removed" wait_for 60 bash -c "[ ! -e '$install_dir' ]"
check "Start-menu entries removed" wait_for 30 bash -c "[ ! -e '$menu_dir' ]"
check "uninstall entry removed" wait_for 30 bash -c \
    "! '$wine' reg query 'HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\HydrolysisTests' >/dev/null 2>&1"

echo "installer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
