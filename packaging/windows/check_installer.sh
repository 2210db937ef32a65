#!/usr/bin/env bash
# The classroom installer under Wine, run inside tests/win32/session.sh:
#   check_installer.sh INSTALLER.exe INSPECTOR.exe
# Silent install, both programs started from their installed paths, the Start-menu
# entries, silent removal.
set -uo pipefail
installer=$1 inspector=$2
wine=${QUIZ_WINE:?run inside tests/win32/session.sh}
# shellcheck source=checks.sh
. "$(dirname "$0")/checks.sh"

package_places
uninstall_key="$hklm_software\Microsoft\Windows\CurrentVersion\Uninstall\HydrolysisTests"
install_dir="$WINEPREFIX/drive_c/$program_files/HydrolysisTests"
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
    "$wine" reg query "$uninstall_key" /v QuietUninstallString

"$(dirname "$0")/start_installed.sh" "C:\\$program_files\\HydrolysisTests" "$inspector" || failed=$((failed + 1))

"$wine" "C:\\$program_files\\HydrolysisTests\\Uninstall.exe" /S >/dev/null 2>&1
# The uninstaller returns at once and goes on from a copy of itself: wait for the prefix's programs.
WINEPREFIX=$WINEPREFIX "$(dirname "$wine")/wineserver" -w 2>/dev/null || true
check "program files removed" wait_for 60 bash -c "[ ! -e '$install_dir' ]"
check "Start-menu entries removed" wait_for 30 bash -c "[ ! -e '$menu_dir' ]"
check "uninstall entry removed" wait_for 30 bash -c \
    "! '$wine' reg query '$uninstall_key' >/dev/null 2>&1"

echo "installer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
