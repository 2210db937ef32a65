#!/usr/bin/env bash
# Runs one Windows program under Wine in a private prefix and returns its status:
#   wine-run.sh [--template DIR] program.exe [arguments...]
# CMake's cross-compiling emulator: CTest runs every Windows test through it.
# Exit status 77 (skipped) when Wine's 32-bit loader cannot start on this machine.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=wine-prefix.sh
. "$here/wine-prefix.sh"

template=${QUIZ_WINE_TEMPLATE:-${TMPDIR:-/tmp}/quiz-wine-template-$(id -u)}
if [ "${1:-}" = --template ]; then template=$2; shift 2; fi

# Skipped (77), not failed, where the 32-bit programs cannot start at all.
quiz_programs_64bit "$template" || quiz_wine_runs_32bit || exit 77
mkdir -p "$(dirname "$template")"
prefix=$(quiz_wine_new_prefix "$template")
trap 'quiz_wine_end "$prefix"' EXIT
quiz_wine_prefix "$template" "$prefix"
status=0
WINEPREFIX=$prefix "$quiz_wine" "$@" || status=$?
exit "$status"
