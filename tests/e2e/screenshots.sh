#!/usr/bin/env bash
# screenshots.sh BUILDDIR OUTDIR: regenerates the pictures of both programs from the
# real programs on a private X server with openbox.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bindir=$(cd "$1/bin" && pwd)
mkdir -p "$2"
outdir=$(cd "$2" && pwd)
exec "$here/session.sh" /usr/bin/python3 "$here/screenshots.py" "$bindir" "$outdir"
