#!/usr/bin/env bash
# One entry point for a newcomer, a teacher and CI:
#   ./build.sh build | test | run Test1|Test2 | sanitize | bench | screenshots
# Every sub-command first installs the Debian packages it needs (only the missing ones).
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD

build_packages=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation2 libgtest-dev)
display_packages=(xvfb openbox xdotool x11-utils wmctrl imagemagick dbus at-spi2-core python3-pyatspi python3-gi desktop-file-utils dpkg-dev
                  icewm qt6ct python3-xlib x11-xserver-utils weston qt6-wayland)
bench_packages=(libx11-dev)
leak_packages=(valgrind)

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
    # Another install may hold the package lock for a while; wait for it rather than fail.
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

configure_and_build() {  # build dir, extra cmake arguments...
    local dir=$1; shift
    cmake -S "$root" -B "$dir" "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

cmd=${1:-}
case "$cmd" in
build)
    install_missing "${build_packages[@]}"
    configure_and_build build
    ;;
test)
    install_missing "${build_packages[@]}" "${display_packages[@]}" "${leak_packages[@]}"
    configure_and_build build
    cd build && ctest --output-on-failure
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
    install_missing "${build_packages[@]}" "${display_packages[@]}" "${bench_packages[@]}"
    configure_and_build build-bench -DCMAKE_BUILD_TYPE=Release
    exec bench/run.sh build-bench
    ;;
screenshots)
    install_missing "${build_packages[@]}" "${display_packages[@]}"
    configure_and_build build
    exec tests/e2e/screenshots.sh build docs/screenshots
    ;;
*)
    echo "usage: ./build.sh build | test | run Test1|Test2 | sanitize | bench | screenshots" >&2
    exit 2
    ;;
esac
