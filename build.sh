#!/usr/bin/env bash
# One entry point for a newcomer, a teacher and CI:
#   ./build.sh check | build [--qt 5] | test | packages | run Test1|Test2 | sanitize | bench | screenshots |
#              orca [RUNS] | windows | web [--test|--bench|--screenshots]
# check is the everyday loop and installs nothing; every other sub-command first
# installs the Debian packages it needs (only the missing ones).
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
# The tests read and write Russian file names (the Windows Start-menu entries among them),
# which Wine writes in the locale's character set: without a UTF-8 locale they are lost.
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then
    export LC_ALL=C.UTF-8
fi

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
# The web pages: Emscripten, the bundler's font tools and the typeface; their tests
# drive Debian's Chromium through its driver, Firefox ESR over WebDriver BiDi (a
# websocket) and WebKitGTK through WebKitWebDriver, in a bare window of its own on Xvfb.
web_packages=(cmake g++ make emscripten python3 python3-fonttools python3-brotli fonts-liberation2)
web_test_packages=(chromium chromium-driver python3-selenium python3-pil firefox-esr python3-websocket
                   webkit2gtk-driver gir1.2-webkit2-4.1 python3-gi xvfb imagemagick)
# npm for web.compat's checkers of the oldest browsers promised; a node from elsewhere
# (NodeSource's) brings its own npm and refuses Debian's.
command -v npm >/dev/null || web_test_packages+=(nodejs npm)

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

# The Linux builds CI tests and packs: RelWithDebInfo's -O2 without its debug information,
# which nothing there reads (the packages are stripped; a leak report names functions),
# and about a quarter of their compile time. The sanitizer build keeps -g for its reports.
linux_release=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")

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

# On a machine that cannot start 32-bit programs, the 32-bit build makes only what schools
# get and what checks it without running it: the programs, the zip, the installer, the MSI.
build_windows_deliverables() {
    cmake -S "$root" -B build-windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQUIZ_WIN32=ON \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-windows -j "$(nproc)" --target Test1 Test2 windows_zip windows_msi windows_installer
}

# The sanitizer build makes only what its tests run: the unit, window and storm tests.
# Line tables are all a sanitizer's report needs to name each frame's file and line; full
# debug information made the build an eighth slower (100 s against 87 s on 2 quiet cores).
build_sanitize() {
    cmake -S "$root" -B build-sanitize -DQUIZ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 >/dev/null
    cmake --build build-sanitize -j "$(nproc)" --target quiz_unit_tests layout_unit_tests form_unit_tests \
        window_tests storm_tests handler_error_box_test
}

# Where the time of ./build.sh test goes: each phase's wall time, one line each in $phases.
phase() {  # name, command...
    local name=$1 start=$SECONDS status=0
    shift
    "$@" || status=$?
    printf '%s\t%s\n' "$((SECONDS - start))" "$name" >>"$phases"
    return "$status"
}
ctest_in() {  # build dir, report name, ctest arguments...: each test's time in DIR/junit-NAME.xml
    local dir=$1 report=$2
    shift 2
    (cd "$dir" && ctest --output-on-failure --output-junit "$root/$dir/junit-$report.xml" "$@")
}
# A suite that mostly waits (on X, AT-SPI, Orca, Wine) runs with more jobs than cores;
# its output goes to DIR/suite.log, printed whole when every suite is done.
suite_jobs=$(($(nproc) * 2))
suite() {  # name, build dir, ctest arguments...
    local name=$1 dir=$2
    shift 2
    phase "tests: $name" ctest_in "$dir" suite -j "$suite_jobs" "$@" >"$dir/suite.log" 2>&1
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
# Qt 5 run of the tests needs. Its tests run here, outside the root, on this machine's
# desktop, AT-SPI and Qt 5 libraries: the Qt 6 run's window tests, contract and storm.
build_qt5_in_root() {  # target...
    make_debian11_root || return 1
    in_root "$debian11_build" sh -c 'tree=$1 out=$1/$2 jobs=$3; shift 3
        cmake -S "$tree" -B "$out" -DQUIZ_QT=5 -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DCMAKE_BUILD_TYPE=Release \
            "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" >/dev/null &&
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
    cmake -S "$root" -B build -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${linux_release[@]}" >/dev/null
    cmake --build build -j "$(nproc)" --target Test1 Test2
    build_qt5_in_root "${qt5_program_targets[@]}"
    pack
}

# build-web/Test1.html, Test2.html and their zip. Emscripten's JavaScript optimiser
# needs Debian's acorn, which a node from elsewhere does not look for.
build_web() {
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    emcmake cmake -S "$root" -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
    cmake --build build-web -j "$(nproc)"
}
test_web() {
    (cd build-web && ctest --output-on-failure -L web)
}

# Wine's 32-bit loader starts only on a kernel with 32-bit support. QUIZ_NO_32BIT=1 makes a
# machine that could start it take the path of one that cannot (the 64-bit Windows build and
# its tests, the 32-bit deliverables' checks skipping what would run them), so that both
# paths can be tried and timed on one machine; tests/win32/wine-prefix.sh reads it too.
runs_32bit_programs() {
    [ "${QUIZ_NO_32BIT:-0}" = 0 ] || return 1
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
    # The flags of ./build.sh test's Qt 6 build, so that each builds on the other's objects;
    # without debug information a fresh clone's check takes 103 s, not 130 (2 cores).
    cmake -S "$root" -B build "${linux_release[@]}" >/dev/null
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
    mkdir -p build
    phases=$root/build/phases.tsv
    : >"$phases"
    rm -f build*/junit-*.xml
    # The compiler and Qt come first, so that the Qt 6 build goes on while the rest installs.
    phase "install: compiler and Qt" install_missing "${build_packages[@]}" mmdebstrap
    # The Debian 11 root for the Qt 5 build is mostly downloads: it is made beside the rest.
    phase "make the Debian 11 root (once per machine)" make_debian11_root &
    making_root=$!
    phase "install: displays, Wine, Orca, Qt 5, packaging" install_missing "${display_packages[@]}" \
        "${leak_packages[@]}" "${screen_reader_packages[@]}" "${windows_packages[@]}" "${qt5_packages[@]}" \
        "${package_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}" >build/install.log 2>&1 &
    installing=$!
    phase "build: Qt 6" configure_and_build build -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${linux_release[@]}"
    wait "$installing" || { cat build/install.log; exit 1; }
    # Configured again now that valgrind and the rest are there to be found.
    cmake -S "$root" -B build >/dev/null
    # The builds compute, so they go one after another; the suites mostly wait on X, Orca
    # and Wine, so each starts as soon as its build is done and runs beside the next build,
    # with more jobs than cores. Every end-to-end test has a display of its own; Orca's
    # walks hold a lock.
    suite "Qt 6" build -LE package &
    suites=($!)
    if runs_32bit_programs; then
        phase "build: Windows 32-bit" build_windows
        # Wine under more jobs than cores lost a click's focus, once in three runs: one job a core.
        suite_jobs=$(nproc) suite "Windows 32-bit" build-windows &
        suites+=($!)
    else
        echo "build.sh test: 32-bit programs cannot start here; the Windows tests run on the 64-bit build" >&2
        # The 32-bit build still makes what schools get: the programs, the zip, the installer and
        # the MSI, and their checks that need no 32-bit code to run.
        phase "build: Windows 32-bit deliverables" build_windows_deliverables
        phase "build: Windows 64-bit" build_windows_x64
        suite "Windows 32-bit deliverables" build-windows -L package &
        suites+=($!)
        suite_jobs=$(nproc) suite "Windows 64-bit" build-windows-x64 &
        suites+=($!)
    fi
    # The Qt 5 programs, built on Debian 11, through the same window tests, contract and
    # storm (the field, Orca and Wayland runs stay on Qt 6).
    wait "$making_root" || exit 1
    phase "build: Qt 5 in the Debian 11 root" build_qt5_in_root "${qt5_program_targets[@]}" "${qt5_test_targets[@]}"
    phase "pack: .deb and .rpm" pack
    suite "Qt 5 (the Debian 11 build)" "$qt5_build" -L 'window|contract|storm' &
    suites+=($!)
    phase "build: the web pages" build_web
    suite "web pages" build-web -L web &
    suites+=($!)
    # The packages' checks need only the packages, and share build/ with the Qt 6 suite,
    # long done by now: one ctest at a time in a build folder.
    status=0
    wait "${suites[0]}" || status=1
    suites=("${suites[@]:1}")
    phase "tests: Linux packages" ctest_in build packages -L package >build/packages.log 2>&1 &
    suites+=($!)
    # CI runs the sanitizers next: their build is the last one, while the suites still wait.
    if [ -n "${CI:-}" ] && [ "${CI}" != false ]; then
        phase "build: sanitizers (for ./build.sh sanitize)" build_sanitize
    fi
    for job in "${suites[@]}"; do wait "$job" || status=1; done
    for log in build*/suite.log build/packages.log; do
        echo "build.sh test: ${log%.log}:"
        cat "$log"
    done
    python3 tests/suite_report.py "$phases" build*/junit-*.xml
    exit "$status"
    ;;
windows)
    install_missing "${windows_packages[@]}"
    build_windows
    ls -l build-windows/bin/Test1.exe build-windows/bin/Test2.exe build-windows/HydrolysisTests-*-windows.zip \
        build-windows/HydrolysisTests-*-windows-installer.exe build-windows/HydrolysisTests-*-windows.msi
    ;;
web)
    # The pages; --test runs their tests in headless Chromium, --bench times their start
    # against a bare page (bench/README.md), --screenshots writes docs/screenshots/*-web-*.png.
    install_missing "${web_packages[@]}"
    build_web
    ls -l build-web/Test1.html build-web/Test2.html build-web/HydrolysisTests-*-web.zip
    case "${2:-}" in
    "") ;;
    --test) install_missing "${web_test_packages[@]}"; test_web ;;
    --bench) install_missing "${web_test_packages[@]}"; /usr/bin/python3 bench/web_bench.py build-web "${BENCH_ROUNDS:-31}" ${BENCH_BEFORE:+--before "$BENCH_BEFORE"} ;;
    --screenshots) install_missing "${web_test_packages[@]}"
                   PYTHONPATH="$root/tests" /usr/bin/python3 tests/web/screenshots.py build-web docs/screenshots ;;
    *) echo "usage: ./build.sh web [--test|--bench|--screenshots]" >&2; exit 2 ;;
    esac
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
    build_sanitize
    # Leaks are looked for too; tests/leak/lsan.supp names those inside the libraries beneath the window.
    cd build-sanitize && QT_QPA_PLATFORM=offscreen \
        LSAN_OPTIONS="suppressions=$root/tests/leak/lsan.supp:print_suppressions=0" \
        ctest --output-on-failure -j "$(nproc)" -L 'unit|window|storm'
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
         "orca [RUNS] | windows | web [--test|--bench|--screenshots]" >&2
    exit 2
    ;;
esac
