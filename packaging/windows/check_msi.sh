#!/usr/bin/env bash
# The Group Policy MSI under Wine, run inside tests/win32/session.sh:
#   check_msi.sh lifecycle MSI VERSION WXS STAGE  silent install, an upgrade from an older version,
#                                          a refused downgrade, silent removal
#   check_msi.sh programs MSI INSPECTOR    both programs start from their installed paths
# STAGE holds what wixl packs (the .exe files, the icon): the older version is made from it.
set -uo pipefail
mode=$1 msi=$2
wine=${QUIZ_WINE:?run inside tests/win32/session.sh}
# shellcheck source=checks.sh
. "$(dirname "$0")/checks.sh"
winpath() { echo "Z:${1//\//\\}"; }
msiexec() { "$wine" msiexec "$@" >/dev/null 2>&1; }

package_places
install_dir="$WINEPREFIX/drive_c/$program_files/HydrolysisTests"
menu_dir="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/HydrolysisTests"
user_menus="$WINEPREFIX/drive_c/users"
product_code() { msiinfo export "$1" Property | awk '$1 == "ProductCode" { print $2 }' | tr -d '\r'; }
arp_key() { echo "$hklm_software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1"; }
arp_version() {  # product code: DisplayVersion of its uninstall entry
    "$wine" reg query "$(arp_key "$1")" /v DisplayVersion 2>/dev/null | awk '$1 == "DisplayVersion" { print $3 }' | tr -d '\r'
}
installed_as() {  # product code, version
    [ "$(arp_version "$1")" = "$2" ] && [ -f "$install_dir/Test1.exe" ] && [ -f "$install_dir/Test2.exe" ]
}
no_user_shortcut() { ! find "$user_menus" -path '*Start Menu*' -iname 'Test ?.lnk' | grep -q .; }

case "$mode" in
lifecycle)
    version=$3 wxs=$4 stage=$5
    older=$(mktemp -d)
    trap 'rm -rf "$older"' EXIT
    (cd "$stage" && wixl -a x86 -D Version=0.9 -o "$older/HydrolysisTests-0.9.msi" "$wxs") || exit 1
    old_msi=$older/HydrolysisTests-0.9.msi
    old_code=$(product_code "$old_msi") new_code=$(product_code "$msi")
    check "the older MSI has a product code of its own" [ -n "$old_code" ] && [ "$old_code" != "$new_code" ]

    msiexec /i "$(winpath "$old_msi")" /qn
    check "the older version installs silently" [ $? -eq 0 ]
    check "the older version is installed" installed_as "$old_code" 0.9

    msiexec /i "$(winpath "$msi")" /qn
    check "the newer version installs over it silently" [ $? -eq 0 ]
    check "the newer version is installed" installed_as "$new_code" "$version"
    check "the older version is gone from the uninstall entries" [ -z "$(arp_version "$old_code")" ]
    for shortcut in "Test 1.lnk" "Test 2.lnk"; do
        check "Start-menu entry $shortcut for all users" [ -f "$menu_dir/$shortcut" ]
    done
    check "no Start-menu entry in a user's own menu" no_user_shortcut
    check "the uninstall entry names the product" \
        bash -c "'$wine' reg query '$(arp_key "$new_code")' /v DisplayName 2>/dev/null | grep -q HydrolysisTests"

    msiexec /i "$(winpath "$old_msi")" /qn
    check "the older version is refused over the newer one" [ $? -ne 0 ]
    check "the newer version stays installed" installed_as "$new_code" "$version"

    msiexec /x "$(winpath "$msi")" /qn
    check "silent removal exits 0" [ $? -eq 0 ]
    check "program files removed" [ ! -e "$install_dir" ]
    check "Start-menu entries removed" [ ! -e "$menu_dir" ]
    check "uninstall entry removed" [ -z "$(arp_version "$new_code")" ]
    check "no registry key left" bash -c "! '$wine' reg query '$hklm_software\\HydrolysisTests' >/dev/null 2>&1"
    ;;
programs)
    inspector=$3
    msiexec /i "$(winpath "$msi")" /qn
    check "installs silently" [ $? -eq 0 ]
    "$(dirname "$0")/start_installed.sh" "C:\\$program_files\\HydrolysisTests" "$inspector" || failed=$((failed + 1))
    msiexec /x "$(winpath "$msi")" /qn
    check "silent removal exits 0" [ $? -eq 0 ]
    ;;
*) echo "usage: check_msi.sh lifecycle|programs MSI ..." >&2; exit 2 ;;
esac
echo "msi $mode: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
