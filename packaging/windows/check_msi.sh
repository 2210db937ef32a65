#!/usr/bin/env bash
# The Group Policy MSI:
#   check_msi.sh names MSI                 the names an administrator reads, from the database alone
# and under Wine, inside tests/win32/session.sh:
#   check_msi.sh lifecycle MSI VERSION WXS STAGE  silent install, an upgrade from an older version,
#                                          a refused downgrade, silent removal
#   check_msi.sh programs MSI INSPECTOR    both programs start from their installed paths
# STAGE holds what wixl packs (the .exe files, the icon): the older version is made from it.
set -uo pipefail
mode=$1 msi=$2
here=$(dirname "$0")
# shellcheck source=checks.sh
. "$here/checks.sh"
winpath() { echo "Z:${1//\//\\}"; }
msiexec() { "$wine" msiexec "$@" >/dev/null 2>&1; }

product='Самопроверка по гидролизу (Тест 1, Тест 2)'
maker='Самопроверка по химии'
menu_folder='Самопроверка по гидролизу'
shortcuts=('Тест 1 (гидролиз органических веществ)' 'Тест 2 (гидролиз солей)')

table_value() {  # table, key: the second column of the key's row, as Windows Installer decodes it
    msiinfo export "$msi" "$1" | awk -F'\t' -v key="$2" '$1 == key { print $2 }' | tr -d '\r'
}
table_has() {  # table, text: a row holds the text as a whole column
    msiinfo export "$msi" "$1" | tr -d '\r' | tr '\t' '\n' | grep -qxF "$2"
}
summary() {  # field: as msiinfo reads it, the bytes decoded from codepage 1251
    msiinfo suminfo "$msi" | iconv -f CP1251 -t UTF-8 | sed -n "s/^$1: //p"
}
summary_codepage() {  # the codepage the summary information says its texts are in
    msiinfo extract "$msi" $'\005SummaryInformation' 2>/dev/null | python3 -c '
import struct, sys
data = sys.stdin.buffer.read()
section = struct.unpack_from("<I", data, 44)[0]
count = struct.unpack_from("<I", data, section + 4)[0]
for i in range(count):
    pid, at = struct.unpack_from("<II", data, section + 8 + 8 * i)
    if pid == 1:
        print(struct.unpack_from("<H", data, section + at + 4)[0])'
}

if [ "$mode" = names ]; then
    check "the database is in codepage 1251" bash -c "msiinfo export '$msi' _ForceCodepage | grep -q '^1251'"
    check "product name" [ "$(table_value Property ProductName)" = "$product" ]
    check "manufacturer" [ "$(table_value Property Manufacturer)" = "$maker" ]
    check "Start-menu folder" table_has Directory "$menu_folder"
    for shortcut in "${shortcuts[@]}"; do
        check "shortcut $shortcut" table_has Shortcut "$shortcut"
    done
    check "summary information in codepage 1251" [ "$(summary_codepage)" = 1251 ]
    check "summary subject" [ "$(summary Subject)" = "$product" ]
    check "summary author" [ "$(summary Author)" = "$maker" ]
    check "summary template: Russian" [ "$(summary Template)" = "Intel;1049" ]
    echo "msi names: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
fi

wine=${QUIZ_WINE:?run inside tests/win32/session.sh}
package_places
install_dir="$WINEPREFIX/drive_c/$program_files/HydrolysisTests"
menu_dir="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$menu_folder"
user_menus="$WINEPREFIX/drive_c/users"
product_code() { msiinfo export "$1" Property | awk '$1 == "ProductCode" { print $2 }' | tr -d '\r'; }
arp_key() { echo "$hklm_software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$1"; }
arp_version() {  # product code: DisplayVersion of its uninstall entry
    "$wine" reg query "$(arp_key "$1")" /v DisplayVersion 2>/dev/null | awk '$1 == "DisplayVersion" { print $3 }' | tr -d '\r'
}
arp_name() {  # product code: DisplayName of its uninstall entry, read from an export (UTF-16) to keep its Cyrillic
    "$wine" reg export "$(arp_key "$1")" 'C:\arp.reg' /y >/dev/null 2>&1 || return
    iconv -f UTF-16 -t UTF-8 "$WINEPREFIX/drive_c/arp.reg" | tr -d '\r' | sed -n 's/^"DisplayName"="\(.*\)"$/\1/p'
}
installed_as() {  # product code, version
    [ "$(arp_version "$1")" = "$2" ] && [ -f "$install_dir/Test1.exe" ] && [ -f "$install_dir/Test2.exe" ]
}
no_user_shortcut() { ! find "$user_menus" -path '*Start Menu*' -iname '*.lnk' | grep -qF "${shortcuts[0]}"; }

case "$mode" in
lifecycle)
    version=$3 wxs=$4 stage=$5
    older=$(mktemp -d)
    trap 'rm -rf "$older"' EXIT
    (cd "$stage" && "$here/build_msi.sh" "$wxs" 0.9 "$older/HydrolysisTests-0.9.msi") || exit 1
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
    for shortcut in "${shortcuts[@]}"; do
        check "Start-menu entry $shortcut for all users" [ -f "$menu_dir/$shortcut.lnk" ]
    done
    check "no Start-menu entry in a user's own menu" no_user_shortcut
    check "the uninstall entry names the product" [ "$(arp_name "$new_code")" = "$product" ]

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
    "$here/start_installed.sh" "C:\\$program_files\\HydrolysisTests" "$inspector" || failed=$((failed + 1))
    msiexec /x "$(winpath "$msi")" /qn
    check "silent removal exits 0" [ $? -eq 0 ]
    ;;
*) echo "usage: check_msi.sh lifecycle|programs MSI ..." >&2; exit 2 ;;
esac
echo "msi $mode: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
