#!/usr/bin/env bash
# The portable zip from a read-only folder, inside tests/win32/session.sh:
#   check_zip.sh ZIP INSPECTOR.exe
# Both programs start from the unpacked, write-protected folder, and afterwards that
# folder and the user's profile hold exactly what they held before: the programs write nothing.
set -uo pipefail
zip=$1 inspector=$2
here=$(cd "$(dirname "$0")" && pwd)
folder=$(mktemp -d "${TMPDIR:-/tmp}/quiz-zip.XXXXXX")
trap 'chmod -R u+w "$folder"; rm -rf "$folder"' EXIT
unzip -q "$zip" -d "$folder/HydrolysisTests" || exit 1
chmod -R a-w "$folder/HydrolysisTests"
# Root may write through the permission bits, so what is there is compared too.
snapshot() {
    find "$folder" "$WINEPREFIX/drive_c/users" -printf '%p %s %T@\n' 2>/dev/null | grep -v '/Temp/' | sort
}
before=$(snapshot)
status=0
"$here/start_installed.sh" "Z:${folder//\//\\}\\HydrolysisTests" "$inspector" || status=1
if [ "$(snapshot)" != "$before" ]; then
    echo "FAIL: the programs wrote files:" >&2
    diff <(echo "$before") <(snapshot) >&2
    status=1
fi
exit "$status"
