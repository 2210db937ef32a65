#!/usr/bin/env bash
# Start-up cost of Test1 and Test2 against the floor: a bare Qt window with the
# same controls, texts, fonts and geometry (bench_floor, one per design), its
# cancel glyph from the desktop's icon theme; and against the same bare window
# with the programs' own drawn cross (glyph1, glyph2).
#
#   bench/run.sh <builddir>        e.g. bench/run.sh build-bench
#
# A private Xvfb without a window manager; each program is started once to warm
# the caches, then BENCH_ROUNDS rounds (31 unless told) start all four programs,
# the order rotated each round. bench_probe measures exec to map of the window,
# and VmRSS / VmHWM after a settle of BENCH_SETTLE_MS (200 unless told).
#
# Wall-clock figures on a shared machine scatter by several per cent. With
# BENCH_INSTRUCTIONS=1 (needs valgrind) each program is also started once under
# callgrind and the instructions it ran from exec to the map are counted; that
# count barely moves between runs.
set -euo pipefail

builddir=${1:?usage: bench/run.sh <builddir>}
bin=$(cd "$builddir/bin" && pwd)
rounds=${BENCH_ROUNDS:-31}
settle=${BENCH_SETTLE_MS:-200}
for program in bench_probe bench_floor Test1 Test2; do
    [ -x "$bin/$program" ] || { echo "bench/run.sh: $bin/$program is not built" >&2; exit 1; }
done

# The private display, without a window manager, from the script every test uses.
if [ -z "${QUIZ_X_SESSION:-}" ]; then
    exec "$(dirname "$0")/../tests/session/x-session.sh" --screen 1280x1024 --wm none -- "$0" "$@"
fi
display_number=${DISPLAY#:}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# The same small environment for every program, so that none inherits settings
# (style, scale, accessibility bus) the others do not get.
probe() {  # name, program and its arguments
    local name=$1; shift
    local line
    line=$(env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
        DISPLAY=":$display_number" "$bin/bench_probe" --settle-ms "$settle" "$@" 2>>"$work/programs.log") || return 0
    echo "$name $line"
}

names=(floor1 glyph1 Test1 floor2 glyph2 Test2)
declare -A command=(
    [floor1]="$bin/bench_floor 1 theme"
    [glyph1]="$bin/bench_floor 1 embedded"
    [Test1]="$bin/Test1"
    [floor2]="$bin/bench_floor 2 theme"
    [glyph2]="$bin/bench_floor 2 embedded"
    [Test2]="$bin/Test2"
)

# shellcheck source=rounds.sh
. "$(dirname "$0")/rounds.sh"
run_rounds

echo "Start-up of the quiz programs against the floor, medians of $rounds rounds"
echo "(Xvfb :$display_number, no window manager, settle before reading memory: ${settle} ms)"
echo
printf '%-8s %8s %13s %9s %9s %8s %10s %10s %10s\n' program "map ms" "(p25-p75)" "RSS MiB" "HWM MiB" "CPU ms" \
    "map/floor" "RSS/floor" "CPU/floor"
declare -A map rss hwm cpu spread
for name in "${names[@]}"; do
    map[$name]=$(median "$name" map_us)
    spread[$name]=$(spread "$name" map_us)
    rss[$name]=$(median "$name" rss_kib)
    hwm[$name]=$(median "$name" hwm_kib)
    cpu[$name]=$(median "$name" cpu_us)
done
verdict=within
for name in "${names[@]}"; do
    case $name in Test* | glyph*) floor=floor${name: -1} ;; *) floor=$name ;; esac
    awk -v n="$name" -v m="${map[$name]}" -v s="${spread[$name]}" -v r="${rss[$name]}" -v h="${hwm[$name]}" \
        -v c="${cpu[$name]}" -v fm="${map[$floor]}" -v fr="${rss[$floor]}" -v fc="${cpu[$floor]}" \
        'BEGIN { printf "%-8s %8.1f %13s %9.1f %9.1f %8.1f %9.3fx %9.3fx %9.3fx\n", n, m / 1000, s, r / 1024, h / 1024, c / 1000, m / fm, r / fr, c / fc }'
    if [[ $name == Test* ]] && awk -v m="${map[$name]}" -v r="${rss[$name]}" -v fm="${map[$floor]}" -v fr="${rss[$floor]}" \
        'BEGIN { exit !(m / fm > 0.85 || r / fr > 1.05) }'; then
        verdict=over
    fi
done
echo
echo "floor1 / floor2: bench_floor 1 / 2, the bare window of Test1's / Test2's design, its cancel glyph"
echo "from the icon theme; glyph1 / glyph2: the same with the programs' own drawn cross. Every ratio"
echo "is to floor1 / floor2"
echo "map: exec to the map of the window; RSS, HWM: VmRSS, VmHWM after the settle;"
echo "CPU: user + system time over the whole run (start, first paint, settle)"
echo "Target: each program at most 0.85x its floor's map time and 1.05x its RSS: $verdict"
echo "Samples per program: $(awk '$1 == "Test1"' "$work/samples" | wc -l); failed starts: $(grep -c 'showed no window' "$work/programs.log" || true)"

if [ "${BENCH_INSTRUCTIONS:-0}" = 1 ]; then
    echo
    echo "Instructions from exec to map (callgrind, the program's own process; its forked helpers not counted)"
    printf '%-8s %14s %10s\n' program "instructions" "/floor"
    valgrind=$(command -v valgrind) || { echo "bench/run.sh: BENCH_INSTRUCTIONS=1 needs valgrind" >&2; exit 1; }
    declare -A instructions
    for name in "${names[@]}"; do
        # shellcheck disable=SC2086
        set -- ${command[$name]}
        line=$(env -i PATH=/usr/bin:/bin HOME="$work" LANG=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" \
            DISPLAY=":$display_number" "$bin/bench_probe" --settle-ms 0 --stop-signal 15 --timeout-s 300 \
            "$valgrind" --tool=callgrind --callgrind-out-file="$work/callgrind.%p" "$@" 2>>"$work/programs.log") || line=
        pid=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$line")
        instructions[$name]=
        if [ -n "$pid" ] && [ -f "$work/callgrind.$pid" ]; then
            instructions[$name]=$(awk '/^(summary|totals):/ { print $2; exit }' "$work/callgrind.$pid")
        fi
        case $name in Test* | glyph*) floor=floor${name: -1} ;; *) floor=$name ;; esac
        awk -v n="$name" -v i="${instructions[$name]:-0}" -v f="${instructions[$floor]:-0}" \
            'BEGIN { printf "%-8s %14d %9.3fx\n", n, i, f ? i / f : 0 }'
    done
fi
echo
echo "Command: BENCH_INSTRUCTIONS=${BENCH_INSTRUCTIONS:-0} BENCH_ROUNDS=$rounds BENCH_SETTLE_MS=$settle bench/run.sh $builddir"
