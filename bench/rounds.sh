# Sourced by the benchmark scripts. Each defines probe NAME PROGRAM [ARGS...], which
# prints "NAME key=value ...", the array `names` and the map `command` from a name to
# its command line; $rounds and $work come from the caller.

# One warm-up start of each, then the rounds, the order rotated each round so that
# no program always follows the same one. Samples go to $work/samples.
run_rounds() {
    local name round i
    for name in "${names[@]}"; do
        # shellcheck disable=SC2086
        probe "$name" ${command[$name]} >/dev/null
    done
    for ((round = 0; round < rounds; round++)); do
        for ((i = 0; i < ${#names[@]}; i++)); do
            name=${names[(i + round) % ${#names[@]}]}
            # shellcheck disable=SC2086
            probe "$name" ${command[$name]}
        done
    done >"$work/samples"
}

quantile() {  # name, field, q (0.5 for the median), nearest rank
    awk -v name="$1" -v field="$2" '$1 == name { for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == field) print kv[2] } }' \
        "$work/samples" | sort -n | awk -v q="$3" '{ v[NR] = $1 } END { r = int(q * (NR - 1) + 0.5) + 1; print v[r] }'
}
median() { quantile "$1" "$2" 0.5; }
spread() {  # name, field in microseconds: "(p25-p75)" in milliseconds
    awk -v a="$(quantile "$1" "$2" 0.25)" -v b="$(quantile "$1" "$2" 0.75)" \
        'BEGIN { printf "(%.1f-%.1f)", a / 1000, b / 1000 }'
}
