# Sourced by every package check: each named check printed as it passes or fails
# and counted, and at the end one line of counts, the status 0 only when none failed.
passed=0 failed=0
check() {  # what, command...
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
        echo "ok   $what"
    else
        failed=$((failed + 1))
        echo "FAIL $what"
    fi
}
report() {  # what was checked
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
