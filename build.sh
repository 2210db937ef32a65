#!/usr/bin/env bash
# One entry point for a newcomer, a teacher and CI:
#   ./build.sh build | test | run Test1|Test2 | sanitize | bench | screenshots | orca [RUNS] | windows
# Every sub-command first installs the Debian packages it needs (only the missing ones).
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

build_packages=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation2 libgtest-dev)
display_packages=(xvfb openbox xdotool x11-utils wmctrl imagemagick dbus at-spi2-core python3-pyatspi python3-gi desktop-file-utils dpkg-dev
                  icewm qt6ct python3-xlib x11-xserver-utils weston qt6-wayland)
bench_packages=(libx11-dev)
leak_packages=(valgrind)
# The screen reader the end-to-end tests listen to, with a speech synthesiser behind it.
screen_reader_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng)
# The Windows build, 32-bit: cross compiler, GoogleTest's sources, Wine with its 32-bit
# loader and fonts, NSIS, wixl and msitools for the MSI; the tests' desktop.
windows_packages=(cmake make python3 g++-mingw-w64-i686-posix googletest wine64 wine32:i386 fonts-wine nsis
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

cmd=${1:-}
case "$cmd" in
build)
    install_missing "${build_packages[@]}"
    configure_and_build build
    ;;
test)
    install_missing "${build_packages[@]}" "${display_packages[@]}" "${leak_packages[@]}" "${screen_reader_packages[@]}" \
        "${windows_packages[@]}"
    configure_and_build build
    status=0
    (cd build && ctest --output-on-failure) || status=$?
    # The Windows suite: unit tests, end-to-end and installer, all under Wine.
    build_windows
    (cd build-windows && ctest --output-on-failure -j 2) || status=$?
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
    build_windows
    exec bench/run_windows.sh build-bench build-windows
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
            if tests/e2e/session.sh /usr/bin/python3 tests/e2e/orca_e2e.py "build/bin/$program" "$program" \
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
    echo "usage: ./build.sh build | test | run Test1|Test2 | sanitize | bench | screenshots | orca [RUNS] | windows" >&2
    exit 2
    ;;
esac
