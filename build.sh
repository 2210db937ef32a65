#!/usr/bin/env bash
# One entry point for a newcomer, a teacher and CI:
#   ./build.sh check | build [--qt 5] | test | packages | run Test1|Test2 | sanitize | bench | screenshots |
#              orca [RUNS] | windows
# check is the everyday loop and installs nothing; every other sub-command first
# installs the Debian packages it needs (only the missing ones).
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

build_packages=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation2 libgtest-dev)
display_packages=(xvfb openbox xdotool x11-utils wmctrl imagemagick dbus at-spi2-core python3-pyatspi python3-gi desktop-file-utils dpkg-dev
                  icewm qt6ct python3-xlib x11-xserver-utils weston qt6-wayland)
bench_packages=(libx11-dev)
# The same window on Qt 5.15, for the desktops that have no Qt 6 (Astra Linux, the RPM families).
qt5_packages=(qtbase5-dev libx11-dev)
# The Linux packages: CPack's .deb and .rpm, their linters and validators, and mmdebstrap
# for the Debian 11 root the Qt 5 ones are built in.
package_packages=(dpkg-dev rpm rpmlint lintian appstream desktop-file-utils cpio gzip mmdebstrap)
leak_packages=(valgrind)
# The screen reader the end-to-end tests listen to, with a speech synthesiser behind it.
screen_reader_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
# The Windows build, 32-bit: cross compiler, GoogleTest's sources, Wine with its 32-bit
# loader and fonts, NSIS, wixl and msitools for the MSI; the tests' desktop.
windows_packages=(cmake make python3 g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix googletest wine64 wine32:i386 fonts-wine nsis
                  wixl msitools zip unzip xvfb openbox xdotool x11-utils wmctrl)

install_missing() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null | grep -qx installed || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "build.sh: missing packages (${missing[*]}); run as root or install them with apt-get." >&2
        exit 1
    fi
    echo "build.sh: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # wine32:i386 needs the i386 architecture known before the package lists are read.
    local pkg
    for pkg in "${missing[@]}"; do
        if [[ $pkg == *:i386 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
            dpkg --add-architecture i386
        fi
    done
    # Another install may hold the package lock for a while; wait for it rather than fail.
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

missing_packages() {  # prints those of the named packages that are not installed
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null | grep -qx installed || printf '%s ' "$pkg"
    done
}

# A compiler cache, where the machine has one, makes rebuilds of a fresh tree quick.
if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi

configure_and_build() {  # build dir, extra cmake arguments...
    local dir=$1; shift
    cmake -S "$root" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

# Test1.exe, Test2.exe (32-bit), the zip, the installer and the MSI in build-windows/ (programs in bin/).
build_windows() {
    configure_and_build build-windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQUIZ_WIN32=ON \
        -DCMAKE_BUILD_TYPE=Release
}

# The same programs and tests built 64-bit, in build-windows-x64/: Wine runs them where
# Linux cannot start 32-bit programs (a kernel without 32-bit support), so that the
# Windows tests run everywhere. Where the 32-bit programs run, it is not built.
build_windows_x64() {
    configure_and_build build-windows-x64 -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQUIZ_WIN32=ON \
        -DQUIZ_MINGW_TRIPLET=x86_64-w64-mingw32 -DCMAKE_BUILD_TYPE=Release
}

# The Qt 5 build on this machine, in build-qt5/ (./build.sh build --qt 5). Its packages
# and its tests are built on Debian 11, below. The targets of each: the programs; what the
# Qt 5 run of the tests needs (the window tests, the contract, the storm), nothing more.
qt5_program_targets=(Test1 Test2)
qt5_test_targets=(window_tests handler_error_box_test storm_tests qt_throwing quiz_design)
build_qt5() {  # target...
    cmake -S "$root" -B build-qt5 -DQUIZ_QT=5 -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
    cmake --build build-qt5 -j "$(nproc)" --target "$@"
}
# Its tests: the Qt 6 run's window tests, contract and storm, on the Qt 5 programs built
# on Debian 11, with this machine's desktop, AT-SPI and Qt 5 libraries.
test_qt5() {  # parallel jobs
    (cd "$qt5_build" && ctest --output-on-failure -j "${1:-$(nproc)}" -L 'window|contract|storm')
}

# The Qt 5 programs, their .deb and the .rpm are built in a Debian 11 root, the oldest
# release they are for: built on Debian 12 they would need its glibc 2.34, which Astra
# Linux 1.7, ALT p10 and RED OS 7.3 lack. The roots are made once per machine under
# $QUIZ_ROOTS; a file beside each, written last, says it is whole.
roots=${QUIZ_ROOTS:-/var/cache/hydrolysis-tests}
debian11=$roots/debian11              # bullseye as installed: where the Qt 5 .deb is tried
debian11_build=$roots/debian11-build  # the same with what building needs
debian11_mirror=http://deb.debian.org/debian
debian11_build_packages=(g++ cmake make qtbase5-dev libx11-dev libgtest-dev python3 dpkg-dev file rpm)
qt5_build=build-debian11

# Runs a command as root inside a root, with /proc, /dev, and this tree read-only at the
# same path but for its Qt 5 build folder; the mounts end with the command.
in_root() {  # root, command...
    local dir=$1; shift
    mkdir -p "$root/$qt5_build" "$dir$root"
    unshare --mount --propagation private -- bash -euc '
        dir=$1 tree=$2 out=$3; shift 3
        mount -t proc proc "$dir/proc"
        mount --rbind /dev "$dir/dev"
        mount --bind -o ro "$tree" "$dir$tree"
        mount --bind "$tree/$out" "$dir$tree/$out"
        exec chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 ${CI:+CI=$CI} "$@"
    ' in_root "$dir" "$root" "$qt5_build" "$@"
}

# A half-made root is removed whole, but never across a mount left inside it (a /dev or a
# /proc of a run that was killed).
remove_root() {  # folder
    local mounted
    mounted=$(findmnt -rn -o TARGET | grep -F "$1/" || true)
    if [ -n "$mounted" ]; then
        echo "build.sh: $(head -n 1 <<<"$mounted") is still mounted; unmount it (umount -R) and run again" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}

make_debian11_root() {
    [ -e "$debian11.made" ] && [ -e "$debian11_build.made" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "build.sh: the Qt 5 packages are built in a Debian 11 root, and only root can make it ($roots); run as root" >&2
        return 1
    fi
    if ! timeout 60 /usr/lib/apt/apt-helper download-file "$debian11_mirror/dists/bullseye/InRelease" \
        "$(mktemp -u)" >/dev/null 2>&1; then
        echo "build.sh: Debian 11's packages cannot be reached at $debian11_mirror, and the Qt 5 packages are built only on Debian 11" >&2
        return 1
    fi
    install_missing mmdebstrap
    mkdir -p "$roots" || return 1
    local log=$roots/debian11.log
    if [ -d "$debian11" ] || [ -d "$debian11_build" ]; then
        echo "build.sh: the Debian 11 root in $roots is half-made (an interrupted run?); making it again (log: $log)"
    else
        echo "build.sh: making the Debian 11 root for the Qt 5 build in $roots, once for this machine (log: $log)"
    fi
    : >"$log"
    if [ ! -e "$debian11.made" ]; then
        rm -f "$debian11_build.made"
        remove_root "$debian11" || return 1
        if ! mmdebstrap --variant=minbase bullseye "$debian11" "deb $debian11_mirror bullseye main" \
            "deb $debian11_mirror bullseye-updates main" "deb ${debian11_mirror}-security bullseye-security main" \
            >>"$log" 2>&1; then
            echo "build.sh: mmdebstrap could not make the Debian 11 root: $(grep -m1 -E '^E:|error' "$log" || tail -n 1 "$log")" >&2
            return 1
        fi
        touch "$debian11.made"
    fi
    remove_root "$debian11_build" || return 1
    cp -a "$debian11" "$debian11_build" && cp -L /etc/resolv.conf "$debian11_build/etc/resolv.conf" || return 1
    if ! in_root "$debian11_build" sh -c 'apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y \
        --no-install-recommends "$@" && apt-get clean' sh "${debian11_build_packages[@]}" >>"$log" 2>&1; then
        echo "build.sh: the Debian 11 root lacks what building needs: $(grep -m1 '^E:' "$log" || tail -n 1 "$log")" >&2
        return 1
    fi
    touch "$debian11_build.made"
}

# The Qt 5 build in build-debian11/, made in the Debian 11 root: the programs, or what the
# Qt 5 run of the tests needs (test_qt5 runs them here, outside the root).
build_qt5_in_root() {  # target...
    make_debian11_root || return 1
    in_root "$debian11_build" sh -c 'tree=$1 out=$1/$2 jobs=$3; shift 3
        cmake -S "$tree" -B "$out" -DQUIZ_QT=5 -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null &&
        cmake --build "$out" -j "$jobs" --target "$@"' sh "$root" "$qt5_build" "$(nproc)" "$@"
}

# The .debs (Qt 6 and Qt 5) and the .rpm (Qt 5) in dist/, from the programs built in
# build/ and, in the Debian 11 root, build-debian11/: dpkg-shlibdeps and rpm there name
# that release's versions.
pack() {
    rm -rf dist && mkdir dist
    (cd build && cpack -G DEB -B "$root/build/cpack" >/dev/null)
    in_root "$debian11_build" sh -c 'cd "$1" && cpack -G "DEB;RPM" -B "$1/cpack" >/dev/null' sh "$root/$qt5_build" \
        || return 1
    cp build/cpack/*.deb "$qt5_build"/cpack/*.deb "$qt5_build"/cpack/*.rpm dist/
}
make_packages() {
    make_debian11_root
    cmake -S "$root" -B build -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
    cmake --build build -j "$(nproc)" --target Test1 Test2
    build_qt5_in_root "${qt5_program_targets[@]}"
    pack
}

# Wine's 32-bit loader starts only on a kernel with 32-bit support.
runs_32bit_programs() {
    /usr/lib/wine/wine --version >/dev/null 2>&1
}

cmd=${1:-}
case "$cmd" in
check)
    # The quick loop, as any user: build, then the unit, layout, form and window tests
    # (offscreen). Installs nothing; names what is missing.
    missing=$(missing_packages "${build_packages[@]}")
    if [ -n "$missing" ]; then
        echo "build.sh check: missing Debian packages: $missing" >&2
        echo "install them with: sudo apt-get install --no-install-recommends $missing" >&2
        exit 1
    fi
    cmake -S "$root" -B build >/dev/null
    cmake --build build -j "$(nproc)" --target quiz_unit_tests layout_unit_tests form_unit_tests window_tests \
        handler_error_box_test
    (cd build && QT_QPA_PLATFORM=offscreen ctest -j "$(nproc)" -L 'unit|window' --output-on-failure)
    # Style drift fails the check in the files a change touches: those that differ from
    # where the branch left main (committed or not) and new ones; on main itself, all.
    if command -v clang-format >/dev/null && git rev-parse --git-dir >/dev/null 2>&1; then
        base=$(git merge-base HEAD main 2>/dev/null || git merge-base HEAD origin/main 2>/dev/null || true)
        touched=$({ [ -z "$base" ] || git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h'
                    git ls-files --others --exclude-standard -- '*.cpp' '*.h'; } | sort -u)
        [ -n "$touched" ] || touched=$(git ls-files '*.cpp' '*.h')
        drift=()
        while IFS= read -r file; do
            clang-format --style=file "$file" | cmp -s - "$file" || drift+=("$file")
        done <<< "$touched"
        if [ ${#drift[@]} -ne 0 ]; then
            echo "clang-format: ${#drift[@]} changed files differ from .clang-format (clang-format -i them): ${drift[*]}" >&2
            exit 1
        fi
        echo "clang-format: no drift"
    fi
    ;;
build)
    case "${2:-} ${3:-}" in
    " ") install_missing "${build_packages[@]}"; configure_and_build build ;;
    "--qt 6") install_missing "${build_packages[@]}"; configure_and_build build ;;
    "--qt 5") install_missing "${build_packages[@]}" "${qt5_packages[@]}"; build_qt5 "${qt5_program_targets[@]}"
              ls -l build-qt5/bin/Test1 build-qt5/bin/Test2 ;;
    *) echo "usage: ./build.sh build [--qt 5|6]" >&2; exit 2 ;;
    esac
    ;;
packages)
    install_missing "${build_packages[@]}" "${package_packages[@]}"
    make_packages
    ls -l dist/
    ;;
test)
    install_missing "${build_packages[@]}" "${display_packages[@]}" "${leak_packages[@]}" "${screen_reader_packages[@]}" \
        "${windows_packages[@]}" "${qt5_packages[@]}" "${package_packages[@]}"
    configure_and_build build -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
    status=0
    # The Qt 5 build in the Debian 11 root (made first on a fresh machine), the packages and
    # the Qt 5 programs through the same window tests, contract and storm (the field, Orca
    # and Wayland runs stay on Qt 6) go on beside the Qt 6 and Windows suites, which mostly
    # wait on X, Orca and Wine; its tests one at a time.
    mkdir -p "$qt5_build"
    (build_qt5_in_root "${qt5_program_targets[@]}" "${qt5_test_targets[@]}" && pack && test_qt5 1) >"$qt5_build/test.log" 2>&1 &
    qt5_run=$!
    # End-to-end tests run on private displays of their own, so they run side by side;
    # the two screen-reader walks hold a lock, as only one Orca may speak. The package
    # checks wait for dist/.
    (cd build && ctest --output-on-failure -j "$(nproc)" -LE package) || status=$?
    # The Windows suite under Wine: the 32-bit deliverable's checks and installers, and
    # the programs' tests on whichever build this machine can run.
    build_windows
    (cd build-windows && ctest --output-on-failure -j "$(nproc)") || status=$?
    if ! runs_32bit_programs; then
        echo "build.sh test: 32-bit programs cannot start here; running the Windows tests on the 64-bit build" >&2
        build_windows_x64
        (cd build-windows-x64 && ctest --output-on-failure -j "$(nproc)") || status=$?
    fi
    qt5_status=0
    wait "$qt5_run" || qt5_status=$?
    echo "build.sh test: the Qt 5 build on Debian 11, packages and run ($qt5_build/test.log):"
    cat "$qt5_build/test.log"
    [ "$qt5_status" -eq 0 ] || status=$qt5_status
    (cd build && ctest --output-on-failure -L package) || status=$?
    exit "$status"
    ;;
windows)
    install_missing "${windows_packages[@]}"
    build_windows
    ls -l build-windows/bin/Test1.exe build-windows/bin/Test2.exe build-windows/HydrolysisTests-*-windows.zip \
        build-windows/HydrolysisTests-*-windows-installer.exe build-windows/HydrolysisTests-*-windows.msi
    ;;
run)
    program=${2:-}
    case "$program" in Test1|Test2) ;; *) echo "usage: ./build.sh run Test1|Test2" >&2; exit 2 ;; esac
    install_missing "${build_packages[@]}"
    configure_and_build build
    exec "build/bin/$program"
    ;;
sanitize)
    # Address and undefined-behaviour checks over the logic, the window and the input storm.
    install_missing "${build_packages[@]}"
    configure_and_build build-sanitize -DQUIZ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    # Leaks are looked for too; tests/leak/lsan.supp names those inside the libraries beneath the window.
    cd build-sanitize && QT_QPA_PLATFORM=offscreen \
        LSAN_OPTIONS="suppressions=$root/tests/leak/lsan.supp:print_suppressions=0" \
        ctest --output-on-failure -L 'unit|window|storm'
    ;;
bench)
    install_missing "${build_packages[@]}" "${display_packages[@]}" "${bench_packages[@]}" "${windows_packages[@]}"
    configure_and_build build-bench -DCMAKE_BUILD_TYPE=Release
    bench/run.sh build-bench
    # The .exe files under Wine against a bare Win32 window (bench_probe from build-bench).
    # The 32-bit programs where this Linux can start them, else the 64-bit test build.
    build_windows
    windows_build=build-windows
    if ! runs_32bit_programs; then
        echo "build.sh bench: 32-bit programs cannot start here; timing the 64-bit build instead" >&2
        build_windows_x64
        windows_build=build-windows-x64
    fi
    exec bench/run_windows.sh build-bench "$windows_build"
    ;;
screenshots)
    install_missing "${build_packages[@]}" "${display_packages[@]}"
    configure_and_build build
    exec tests/e2e/screenshots.sh build docs/screenshots
    ;;
orca)
    # The Orca walk of both programs RUNS times in a row (default 1), each transcript kept.
    runs=${2:-1}
    install_missing "${build_packages[@]}" "${display_packages[@]}" "${screen_reader_packages[@]}"
    configure_and_build build
    out=build/orca
    mkdir -p "$out"
    passed=0 failed=0
    for ((run = 1; run <= runs; run++)); do
        for program in Test1 Test2; do
            if PYTHONPATH="$root/tests" tests/e2e/session.sh /usr/bin/python3 tests/e2e/orca_e2e.py "build/bin/$program" "$program" \
                "$out/$program-$run.txt" >"$out/$program-$run.log" 2>&1; then
                passed=$((passed + 1)); echo "run $run $program: passed"
            else
                failed=$((failed + 1)); echo "run $run $program: FAILED (see $out/$program-$run.log)"
            fi
        done
    done
    echo "orca: $passed passed, $failed failed; transcripts in $out"
    [ "$failed" -eq 0 ]
    ;;
*)
    echo "usage: ./build.sh check | build [--qt 5] | test | packages | run Test1|Test2 | sanitize | bench | screenshots |" \
         "orca [RUNS] | windows" >&2
    exit 2
    ;;
esac
