#!/usr/bin/env bash
# Renders the flask's renditions once; they are committed, so building needs neither tool.
#   hydrolysis-tests-<n>.png  hicolor sizes from hydrolysis-tests.svg (rsvg-convert, Debian's librsvg2-bin)
#   hydrolysis-tests-32.png   the 16-colour window icon itself, pixel for pixel from window/ProgramIcon.xpm
#   flask.ico                 Windows icon, 16 to 256; its 32 x 32 is the 16-colour one, 4 bits a pixel (ImageMagick)
set -euo pipefail
cd "$(dirname "$0")"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

for n in 16 22 24 48 64 128; do
    rsvg-convert -w "$n" -h "$n" hydrolysis-tests.svg -o "hydrolysis-tests-$n.png"
done
rsvg-convert -w 256 -h 256 hydrolysis-tests.svg -o "$scratch/256.png"
convert ../../window/ProgramIcon.xpm -define png:exclude-chunks=date,time hydrolysis-tests-32.png
convert hydrolysis-tests-16.png hydrolysis-tests-24.png \( hydrolysis-tests-32.png -type PaletteMatte \) \
        hydrolysis-tests-48.png hydrolysis-tests-64.png hydrolysis-tests-128.png "$scratch/256.png" flask.ico
