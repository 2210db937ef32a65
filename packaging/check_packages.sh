#!/usr/bin/env bash
# check_packages.sh CHECK DIST: checks the Linux packages in DIST (./build.sh packages).
#   deb_install   each .deb installs and is removed here; the second replaces the first, dpkg saying so
#   qt5_depends   the Qt 5 .deb names no Qt 6 package among its dependencies
#   lintian       no lintian error in either .deb
#   rpm_root      the .rpm installs into a scratch root, its files where they belong, and rpm -e leaves nothing
#   rpm_requires  the .rpm requires libraries by soname only
#   rpmlint       no rpmlint error in the .rpm but its missing signature
#   metadata      every package's AppStream file and menu entries pass appstreamcli and desktop-file-validate
#   qt5_symbols   the Qt 5 programs, in the .deb and the .rpm, name no newer glibc, libstdc++ or Qt than below
#   qt5_requires  the Qt 5 .deb's Depends and the .rpm's Requires name none either
# Exit 77 (skipped) where a package or a tool is missing, or dpkg needs root.
set -euo pipefail
check=$1
dist=$(cd "$2" 2>/dev/null && pwd) || { echo "check_packages.sh: no $2; run ./build.sh packages" >&2; exit 77; }

skip() { echo "check_packages.sh: $*; skipping" >&2; exit 77; }
need() { for tool in "$@"; do command -v "$tool" >/dev/null || skip "$tool is not installed"; done; }
one() {  # pattern: the one package file in dist matching it
    local found=("$dist"/$1)
    [ -f "${found[0]}" ] || skip "no $1 in $dist; run ./build.sh packages"
    echo "${found[0]}"
}
deb6() { one 'hydrolysis-tests_*.deb'; }
deb5() { one 'hydrolysis-tests-qt5_*.deb'; }
rpm5() { one 'hydrolysis-tests-*.rpm'; }

# shellcheck source=report.sh
. "$(dirname "$0")/report.sh"
ok() { check "$@"; }

programs=usr/libexec/hydrolysis-tests
# What every package installs, apart from its licence and changelog.
expected_files() {
    printf '%s\n' "$programs/Test1" "$programs/Test2" usr/share/applications/hydrolysis-test1.desktop \
        usr/share/applications/hydrolysis-test2.desktop usr/share/metainfo/org.example.hydrolysis_tests.metainfo.xml \
        usr/share/pixmaps/hydrolysis-tests.xpm usr/share/icons/hicolor/scalable/apps/hydrolysis-tests.svg
    for size in 16 22 24 32 48 64 128; do
        echo "usr/share/icons/hicolor/${size}x${size}/apps/hydrolysis-tests.png"
    done
}
all_there() {  # root
    local file
    while read -r file; do
        [ -f "$1/$file" ] || { echo "  missing: /$file"; return 1; }
    done < <(expected_files)
}

# dpkg waits for nobody: retry while another dpkg or apt holds its lock.
dpkg_locked() {
    local output status
    for _ in $(seq 1 120); do
        status=0
        output=$(dpkg "$@" 2>&1) || status=$?
        if [ $status -ne 0 ] && grep -q 'lock' <<<"$output"; then
            sleep 5
            continue
        fi
        printf '%s\n' "$output"
        return $status
    done
    printf '%s\n' "$output"
    return 1
}
installed() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null | grep -qx installed; }

# The newest the Qt 5 programs may need: the C library of Astra Linux 1.7 and RED OS 7.3,
# GCC 8's C++ library (Astra Linux 1.7's), Qt 5.15. Debian's packages name the C++ library
# by the GCC release, libstdc++6 (>= 8).
max_glibc=2.28 max_glibcxx=3.4.25 max_qt=5.15 max_gcc=8
at_most() { [ "$(printf '%s\n' "$1" "$2" | sort -V | tail -n 1)" = "$2" ]; }  # version, limit
within() { [ -n "$1" ] && at_most "$1" "$2"; }  # a version found, and no newer than the limit
newest() {  # file, tag (GLIBC, GLIBCXX, Qt): the highest version of the tag its symbols name
    objdump -T "$1" | grep -oE "\b$2_[0-9][0-9.]*\b" | sed "s/^$2_//" | sort -V | tail -n 1
}
unpack() {  # package, folder
    mkdir -p "$2"
    case $1 in
    *.deb) dpkg-deb -x "$1" "$2" ;;
    *.rpm) (cd "$2" && rpm2cpio "$1" | cpio -idm --quiet) ;;
    esac
}

case "$check" in
deb_install)
    need dpkg dpkg-query
    [ "$(id -u)" -eq 0 ] || skip "installing a .deb needs root"
    qt6=$(deb6)
    qt5=$(deb5)
    for package in hydrolysis-tests hydrolysis-tests-qt5; do
        installed $package && skip "$package is installed on this machine already; not touching it"
    done
    trap 'dpkg_locked --purge hydrolysis-tests hydrolysis-tests-qt5 >/dev/null 2>&1 || true' EXIT
    ok "the Qt 6 .deb installs" dpkg_locked -i "$qt6"
    ok "its files are in place" all_there /
    ok "its programs run on Qt 6" sh -c "ldd /$programs/Test1 | grep -q libQt6Widgets"
    said=$(dpkg_locked -i "$qt5" 2>&1) || true
    ok "the Qt 5 .deb installs in its place" installed hydrolysis-tests-qt5
    ok "dpkg says the Qt 6 one goes, and why" grep -q "removing hydrolysis-tests in favour of hydrolysis-tests-qt5" <<<"$said"
    ok "the Qt 6 .deb is gone" sh -c "! dpkg-query -W -f='\${db:Status-Status}' hydrolysis-tests 2>/dev/null | grep -qx installed"
    ok "the files are in place" all_there /
    ok "the programs run on Qt 5" sh -c "ldd /$programs/Test1 | grep -q libQt5Widgets"
    ok "the Qt 5 .deb is removed" dpkg_locked -r hydrolysis-tests-qt5
    ok "it leaves none of its files" sh -c "! ls /$programs /usr/share/metainfo/org.example.hydrolysis_tests.metainfo.xml \
        /usr/share/applications/hydrolysis-test1.desktop 2>/dev/null | grep -q ."
    ;;
qt5_depends)
    need dpkg-deb
    qt5=$(deb5)
    relations=$(for field in Pre-Depends Depends Recommends Suggests; do dpkg-deb -f "$qt5" "$field"; done)
    echo "$relations"
    ok "no Qt 6 package among them" bash -c "! grep -qi 'qt6' <<<'$relations'"
    ok "Qt 5's widgets among them" grep -q 'libqt5widgets5' <<<"$relations"
    ok "it replaces the Qt 6 one and conflicts with it" \
        sh -c "dpkg-deb -f '$qt5' Conflicts Replaces | grep -c 'hydrolysis-tests$' | grep -qx 2"
    ;;
lintian)
    need lintian
    for deb in "$(deb6)" "$(deb5)"; do
        report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges' || true)
        [ -z "$report" ] || echo "$report"
        ok "lintian finds no error in ${deb##*/}" bash -c "! grep -q '^E:' <<<'$report'"
    done
    ;;
rpm_root)
    need rpm
    package=$(rpm5)
    root=$(mktemp -d "${TMPDIR:-/tmp}/quiz-rpm.XXXXXX")
    trap 'rm -rf "$root"' EXIT
    ok "a scratch rpm database" rpm --root "$root" --initdb
    ok "the .rpm installs" rpm --root "$root" --nodeps -i "$package"
    ok "its files are in place" all_there "$root"
    ok "its licence is in place" test -f "$root/usr/share/licenses/hydrolysis-tests/LICENSE"
    ok "the menu entries start the programs where they are" \
        grep -qx "Exec=/$programs/Test1" "$root/usr/share/applications/hydrolysis-test1.desktop"
    ok "rpm -e removes it" rpm --root "$root" -e hydrolysis-tests
    database=$(rpm --eval '%_dbpath')
    left=$(cd "$root" && find . -type f -not -path ".$database/*" -not -path './var/tmp/*' | sed 's/^\.//')
    [ -z "$left" ] || echo "$left"
    ok "it leaves no file behind" test -z "$left"
    ok "nor its own folders" sh -c "! ls -d '$root/$programs' '$root/usr/share/licenses/hydrolysis-tests' 2>/dev/null | grep -q ."
    ;;
rpm_requires)
    need rpm
    requires=$(rpm -qpR "$(rpm5)")
    echo "$requires"
    others=$(grep -v -E '^(lib[^ ]+\.so\.[0-9.]+(\([^)]*\))+|rpmlib\(.*|rtld\(GNU_HASH\))$' <<<"$requires" || true)
    [ -z "$others" ] || echo "not a soname: $others"
    ok "it requires libraries by soname only" test -z "$others"
    ok "Qt 5's widgets among them" grep -q '^libQt5Widgets\.so\.5' <<<"$requires"
    ;;
rpmlint)
    need rpmlint
    report=$(rpmlint "$(rpm5)" 2>&1 || true)
    echo "$report"
    ok "rpmlint finds no error but the missing signature" \
        bash -c "! grep ': E: ' <<<'$report' | grep -v ': E: no-signature' | grep -q ."
    ;;
metadata)
    need appstreamcli desktop-file-validate dpkg-deb rpm2cpio cpio
    stage=$(mktemp -d "${TMPDIR:-/tmp}/quiz-packages.XXXXXX")
    trap 'rm -rf "$stage"' EXIT
    for package in "$(deb6)" "$(deb5)" "$(rpm5)"; do
        name=${package##*/}
        mkdir "$stage/$name"
        case $name in
        *.deb) dpkg-deb -x "$package" "$stage/$name" ;;
        *.rpm) (cd "$stage/$name" && rpm2cpio "$package" | cpio -idm --quiet) ;;
        esac
        ok "$name: appstreamcli accepts its metadata" \
            appstreamcli validate --no-net "$stage/$name/usr/share/metainfo/org.example.hydrolysis_tests.metainfo.xml"
        for n in 1 2; do
            entry=$stage/$name/usr/share/applications/hydrolysis-test$n.desktop
            ok "$name: desktop-file-validate accepts hydrolysis-test$n.desktop" test -z "$(desktop-file-validate "$entry" 2>&1)"
        done
        ok "$name: everything else in place" all_there "$stage/$name"
    done
    ;;
qt5_symbols)
    need objdump dpkg-deb rpm2cpio cpio
    stage=$(mktemp -d "${TMPDIR:-/tmp}/quiz-packages.XXXXXX")
    trap 'rm -rf "$stage"' EXIT
    for package in "$(deb5)" "$(rpm5)"; do
        name=${package##*/}
        unpack "$package" "$stage/$name"
        for program in Test1 Test2; do
            file=$stage/$name/$programs/$program
            for limit in "GLIBC $max_glibc" "GLIBCXX $max_glibcxx" "Qt $max_qt"; do
                read -r tag most <<<"$limit"
                found=$(newest "$file" "$tag")
                ok "$name: $program names ${tag}_${found:-(none)}, at most ${tag}_$most" within "$found" "$most"
            done
            ok "$name: $program uses no private Qt interface" sh -c "! objdump -T '$file' | grep -q PRIVATE_API"
        done
    done
    ;;
qt5_requires)
    need dpkg-deb rpm
    depends=$(dpkg-deb -f "$(deb5)" Depends)
    echo "Depends: $depends"
    # "libc6 (>= 2.28), libqt5core5a (>= 5.15.1), ..." as one "package version" a line.
    versions=$(tr ',' '\n' <<<"$depends" | sed -nE 's/^ *([^ ]+) \(>= ([^)]+)\).*/\1 \2/p')
    for limit in "libc6 $max_glibc" "libstdc++6 $max_gcc"; do
        read -r package most <<<"$limit"
        found=$(awk -v p="$package" '$1 == p { print $2 }' <<<"$versions")
        ok "the .deb asks for $package ${found:-(no version)}, at most $most" within "$found" "$most"
    done
    # By Qt release: libqt5widgets5 (>= 5.15.1) asks for Qt 5.15.
    qt=$(awk '$1 ~ /^libqt5/ { print $2 }' <<<"$versions" | grep -oE '^[0-9]+\.[0-9]+' | sort -V | tail -n 1 || true)
    ok "the .deb asks for the Qt libraries of Qt ${qt:-(no version)}, at most $max_qt" within "$qt" "$max_qt"
    requires=$(rpm -qpR "$(rpm5)")
    for limit in "libc.so.6 GLIBC $max_glibc" "libstdc++.so.6 GLIBCXX $max_glibcxx" "libQt5*.so.5 Qt $max_qt"; do
        read -r soname tag most <<<"$limit"
        pattern=$(sed -e 's/[.+]/\\&/g' -e 's/\*/[A-Za-z]+/' <<<"$soname")
        found=$(grep -E "^$pattern\(${tag}_" <<<"$requires" | grep -oE "\(${tag}_[0-9.]+\)" | tr -d '()' \
                | sed "s/^${tag}_//" | sort -V | tail -n 1 || true)
        ok "the .rpm asks for $soname(${tag}_${found:-(none)}), at most ${tag}_$most" within "$found" "$most"
    done
    ;;
*)
    echo "usage: check_packages.sh deb_install|qt5_depends|lintian|rpm_root|rpm_requires|rpmlint|metadata|qt5_symbols|qt5_requires DIST" >&2
    exit 2
    ;;
esac
report "$1"
