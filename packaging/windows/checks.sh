# Sourced by the package checks, which run inside tests/win32/session.sh: named checks
# counted as they pass or fail, a poll, and where a 32-bit package lands in the prefix.
# shellcheck source=../report.sh
. "$(dirname "${BASH_SOURCE[0]}")/../report.sh"
wait_for() {  # seconds, command...: polls until the command succeeds
    local deadline=$((SECONDS + $1)); shift
    until "$@"; do [ $SECONDS -ge $deadline ] && return 1; sleep 0.2; done
}
# A 32-bit package lands where 64-bit Windows keeps 32-bit programs, its registry in the
# 32-bit view: sets program_files and hklm_software.
package_places() {
    if [ -d "$WINEPREFIX/drive_c/Program Files (x86)" ]; then
        program_files="Program Files (x86)" hklm_software='HKLM\Software\Wow6432Node'
    else
        program_files="Program Files" hklm_software='HKLM\Software'
    fi
}
