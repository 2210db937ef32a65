#!/usr/bin/env bash
# check_install.sh BUILDDIR: installs the build into a scratch DESTDIR with prefix /usr
# and checks what a system would get.
set -euo pipefail
build=$1
source=$(cd "$(dirname "$0")/.." && pwd)
for tool in desktop-file-validate appstreamcli; do
    if ! command -v $tool >/dev/null; then
        echo "check_install.sh: $tool is not installed; skipping" >&2
        exit 77
    fi
done
stage=$(mktemp -d "${TMPDIR:-/tmp}/quiz-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr

# shellcheck source=report.sh
. "$(dirname "$0")/report.sh"
programs=libexec/hydrolysis-tests
for program in Test1 Test2; do
    check "$programs/$program is an executable" test -x "$root/$programs/$program" -a -f "$root/$programs/$program"
done
for n in 1 2; do
    entry=$root/share/applications/hydrolysis-test$n.desktop
    check "hydrolysis-test$n.desktop validates without a remark" test -z "$(desktop-file-validate "$entry" 2>&1)"
    check "hydrolysis-test$n.desktop starts /usr/$programs/Test$n" grep -qx "Exec=/usr/$programs/Test$n" "$entry"
    check "hydrolysis-test$n.desktop has a Russian name" grep -q '^Name\[ru\]=Тест '"$n" "$entry"
done
metainfo=$(find "$root/share/metainfo" -name '*.metainfo.xml')
check "one AppStream file in share/metainfo" test "$(echo "$metainfo" | wc -l)" = 1 -a -n "$metainfo"
check "appstreamcli validates it" appstreamcli validate --no-net --pedantic "$metainfo"
for n in 1 2; do
    check "it launches hydrolysis-test$n.desktop" \
        grep -q "<launchable type=\"desktop-id\">hydrolysis-test$n.desktop</launchable>" "$metainfo"
done
for attribute in '' ' xml:lang="ru"'; do
    check "it has a summary <summary$attribute>" grep -q "<summary$attribute>" "$metainfo"
    check "it has a description <p$attribute>" grep -q "<p$attribute>" "$metainfo"
done
while read -r shot; do
    name=${shot##*/}
    check "its screenshot $name is one of docs/screenshots" test -f "$source/docs/screenshots/$name"
done < <(grep -o '<image[^>]*>[^<]*' "$metainfo" | sed 's/.*>//')
png_size() {  # file: "WIDTHxHEIGHT" from the PNG header
    od -An -tu1 -j16 -N8 "$1" 2>/dev/null \
        | awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}
png_palette_entries() {  # file: colours in an indexed PNG's palette, nothing if not indexed
    [ "$(od -An -tu1 -j25 -N1 "$1" | tr -d ' ')" = 3 ] || return 0
    local at
    at=$(grep -obUa PLTE "$1" | head -n 1 | cut -d: -f1)
    [ -n "$at" ] && od -An -tu1 -j$((at - 4)) -N4 "$1" | awk '{ print ((($1*256+$2)*256+$3)*256+$4) / 3 }'
}
icon_name=$(sed -n 's/^Icon=//p' "$root/share/applications/hydrolysis-test1.desktop")
check "both entries show the icon $icon_name" grep -qx "Icon=$icon_name" "$root/share/applications/hydrolysis-test2.desktop"
for size in 16 22 24 32 48 64 128; do
    icon=share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    check "$icon is ${size}x${size}" test "$(png_size "$root/$icon")" = "${size}x${size}"
done
entries=$(png_palette_entries "$root/share/icons/hicolor/32x32/apps/$icon_name.png")
check "the 32x32 one keeps the design's 16 colours at most" test -n "$entries" -a "${entries:-99}" -le 16
check "share/icons/hicolor/scalable/apps/$icon_name.svg is a 32 by 32 drawing" \
    grep -q 'viewBox="0 0 32 32"' "$root/share/icons/hicolor/scalable/apps/$icon_name.svg"
check "share/pixmaps/$icon_name.xpm is a 32x32 picture" grep -q '"32 32 ' "$root/share/pixmaps/$icon_name.xpm"
unexpected=$(cd "$stage" && find . -type f | grep -v -e '^./usr/libexec/hydrolysis-tests/Test[12]$' \
             -e '^./usr/share/applications/hydrolysis-test[12].desktop$' -e '^./usr/share/icons/' \
             -e '^./usr/share/pixmaps/' -e '^./usr/share/metainfo/' -e '^./usr/share/doc/hydrolysis-tests[^/]*/' || true)
check "nothing else is installed" test -z "$unexpected"
[ -n "$unexpected" ] && echo "$unexpected"
report "install"
