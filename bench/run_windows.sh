#!/usr/bin/env bash
# Start-up cost of Test1.exe and Test2.exe under Wine against the floor: a bare
# Win32 window with the same controls, texts, fonts and geometry (bench_floor32).
#
#   bench/run_windows.sh <linux builddir> <windows builddir>   e.g. build-bench build-windows
#
# bench_probe (from the Linux build) starts each program through Wine and
# measures exec to the map of its window on a private Xvfb without a window
# manager, and VmRSS / VmHWM of the Windows process after a settle. One private
# Wine prefix with a warm wineserver serves every start, as on a classroom
# computer that has run a program before. BENCH_WIN_ROUNDS rounds (15 unless
# told), the order rotated each round.
set -euo pipefail

probe_bin=$(cd "${1:?usage: bench/run_windows.sh <linux builddir> <windows builddir>}/bin" && pwd)
windows=$(cd "${2:?usage: bench/run_windows.sh <linux builddir> <windows builddir>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
rounds=${BENCH_WIN_ROUNDS:-15}
settle=${BENCH_SETTLE_MS:-200}
for program in bench_floor32.exe Test1.exe Test2.exe; do
    [ -f "$windows/bin/$program" ] || { echo "bench/run_windows.sh: $windows/bin/$program is not built" >&2; exit 1; }
done
[ -x "$probe_bin/bench_probe" ] || { echo "bench/run_windows.sh: $probe_bin/bench_probe is not built" >&2; exit 1; }
# shellcheck source=../tests/win32/wine-prefix.sh
. "$here/../tests/win32/wine-prefix.sh"
quiz_programs_64bit "$windows/wine-template" || quiz_wine_runs_32bit || exit 1

# The private display, without a window manager, from the script every test uses.
if [ -z "${QUIZ_X_SESSION:-}" ]; then
    exec "$here/../tests/session/x-session.sh" --screen 1280x1024 --wm none -- "$0" "$@"
fi
display_number=${DISPLAY#:}

work=$(mktemp -d)
prefix=$(quiz_wine_new_prefix "$windows/wine-template")
cleanup() {
    quiz_wine_end "$prefix"
    rm -rf "$work"
}
trap cleanup EXIT

quiz_wine_prefix "$windows/wine-template" "$prefix"
export WINEPREFIX=$prefix
"$quiz_wineserver" -p
"$quiz_wine" cmd /c exit >/dev/null 2>&1 </dev/null

# Each program under the loader of its own width: wine64 hands a 32-bit program on to a
# process of the 32-bit loader, whose window the probe would not see as its child's.
launcher=$quiz_wine32
quiz_programs_64bit "$windows/wine-template" && launcher=$quiz_wine

probe() {  # name, program and its arguments
    local name=$1; shift
    local line
    line=$("$probe_bin/bench_probe" --settle-ms "$settle" --timeout-s 30 "$launcher" "$@" 2>>"$work/programs.log") || return 0
    echo "$name $line"
}

names=(floor1 Test1 floor2 Test2)
declare -A command=(
    [floor1]="$windows/bin/bench_floor32.exe 1"
    [Test1]="$windows/bin/Test1.exe"
    [floor2]="$windows/bin/bench_floor32.exe 2"
    [Test2]="$windows/bin/Test2.exe"
)
# shellcheck source=rounds.sh
. "$here/rounds.sh"
run_rounds

echo "Windows start-up under Wine against a bare Win32 window, medians of $rounds rounds"
echo "(Xvfb :$display_number, no window manager, warm wineserver, settle before reading memory: ${settle} ms)"
echo
printf '%-8s %8s %13s %9s %9s %10s %10s\n' program "map ms" "(p25-p75)" "RSS MiB" "HWM MiB" "map/floor" "RSS/floor"
declare -A map rss hwm spread
for name in "${names[@]}"; do
    map[$name]=$(median "$name" map_us)
    spread[$name]=$(spread "$name" map_us)
    rss[$name]=$(median "$name" rss_kib)
    hwm[$name]=$(median "$name" hwm_kib)
done
verdict=within
for name in "${names[@]}"; do
    case $name in Test*) floor=floor${name#Test} ;; *) floor=$name ;; esac
    awk -v n="$name" -v m="${map[$name]}" -v s="${spread[$name]}" -v r="${rss[$name]}" -v h="${hwm[$name]}" \
        -v fm="${map[$floor]}" -v fr="${rss[$floor]}" \
        'BEGIN { printf "%-8s %8.1f %13s %9.1f %9.1f %9.3fx %9.3fx\n", n, m / 1000, s, r / 1024, h / 1024, m / fm, r / fr }'
    if awk -v m="${map[$name]}" -v r="${rss[$name]}" -v fm="${map[$floor]}" -v fr="${rss[$floor]}" \
        'BEGIN { exit !(m / fm > 1.10 || r / fr > 1.10) }'; then
        verdict=over
    fi
done
echo
echo "floor1 / floor2: bench_floor32.exe 1 / 2, the bare Win32 window of Test1's / Test2's design"
echo "Target: each program within 1.10x of its floor on both figures: $verdict"
echo "Samples per program: $(awk '$1 == "Test1"' "$work/samples" | wc -l); failed starts: $(grep -c 'showed no window' "$work/programs.log" || true)"
echo
echo "Command: BENCH_WIN_ROUNDS=$rounds BENCH_SETTLE_MS=$settle bench/run_windows.sh $1 $2"
