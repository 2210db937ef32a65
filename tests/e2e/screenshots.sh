#!/usr/bin/env bash
# screenshots.sh BUILDDIR OUTDIR: regenerates the pictures of both programs from the
# real programs on a private X server with openbox: on a large screen, on a small
# one with a taskbar, and under a dark desktop palette.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bindir=$(cd "$1/bin" && pwd)
mkdir -p "$2"
outdir=$(cd "$2" && pwd)
export PYTHONPATH=$here/..${PYTHONPATH:+:$PYTHONPATH}
"$here/session.sh" /usr/bin/python3 "$here/screenshots.py" "$bindir" "$outdir"
QUIZ_E2E_SCREEN=1024x600 QUIZ_E2E_PANEL=40 "$here/session.sh" /usr/bin/python3 "$here/screenshots.py" "$bindir" "$outdir" small
"$here/session.sh" /usr/bin/python3 "$here/screenshots.py" "$bindir" "$outdir" dark
QUIZ_E2E_SCREEN=1400x1600 "$here/session.sh" /usr/bin/python3 "$here/screenshots.py" "$bindir" "$outdir" zoom
