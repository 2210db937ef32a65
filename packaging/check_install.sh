#!/usr/bin/env bash
# check_install.sh BUILDDIR: installs the build into a scratch DESTDIR with prefix /usr
# and checks what a Debian system would get.
set -euo pipefail
build=$1
if ! command -v desktop-file-validate >/dev/null; then
    echo "check_install.sh: desktop-file-validate is not installed; skipping" >&2
    exit 77
fi
stage=$(mktemp -d "${TMPDIR:-/tmp}/quiz-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr

failures=0
check() {  # what, command...
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what"
        failures=$((failures + 1))
    fi
}
for program in Test1 Test2; do
    check "bin/$program is an executable" test -x "$root/bin/$program" -a -f "$root/bin/$program"
done
for n in 1 2; do
    entry=$root/share/applications/hydrolysis-test$n.desktop
    check "hydrolysis-test$n.desktop validates without a remark" test -z "$(desktop-file-validate "$entry" 2>&1)"
    check "hydrolysis-test$n.desktop starts Test$n" grep -qx "Exec=Test$n" "$entry"
    check "hydrolysis-test$n.desktop has a Russian name" grep -q '^Name\[ru\]=Тест '"$n" "$entry"
done
for icon in share/icons/hicolor/32x32/apps/hydrolysis-tests.xpm share/pixmaps/hydrolysis-tests.xpm; do
    check "$icon is a 32x32 picture" grep -q '"32 32 ' "$root/$icon"
done
unexpected=$(cd "$stage" && find . -type f | grep -v -e '^./usr/bin/Test[12]$' -e '^./usr/share/applications/' \
             -e '^./usr/share/icons/' -e '^./usr/share/pixmaps/' || true)
check "nothing else is installed" test -z "$unexpected"
[ -n "$unexpected" ] && echo "$unexpected"
exit $((failures > 0))
