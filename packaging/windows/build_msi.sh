#!/usr/bin/env bash
# The Group Policy MSI with its Russian names, from the folder that holds what it packs:
#   build_msi.sh WXS VERSION OUT.msi
# wixl 0.101 turns table strings into the codepage of the language it is told it runs
# in, and empties what does not fit: told Russian, it keeps Cyrillic in codepage 1251,
# which the database is then marked with so that Windows reads it in any locale. Its
# summary information it writes as UTF-8 whatever the codepage says: the subject and
# the author are written again, in 1251, from the database's own product name and maker.
set -euo pipefail
wxs=$1 version=$2 out=$3

WINDOWS_LANGUAGE=ru wixl -a x86 -D Version="$version" -o "$out" "$wxs"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '\n\n1251\t_ForceCodepage\n' >"$work/_ForceCodepage.idt"
WINDOWS_LANGUAGE=ru msibuild "$out" -i "$work/_ForceCodepage.idt"

property() {  # name: its value, in codepage 1251
    msiinfo export "$out" Property | awk -F'\t' -v name="$1" '$1 == name { print $2 }' | tr -d '\r\n' |
        iconv -f UTF-8 -t CP1251
}
msibuild "$out" -s "$(property ProductName)" "$(property Manufacturer)" "Intel;1049"
