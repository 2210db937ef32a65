"""The literal table of tests/ExpectedPlaces.inc: where each control stands at a zoom,
and the outer window's size on each layer, as the C++ tests read it too."""

import os
import re

TABLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "ExpectedPlaces.inc")
_ROW = re.compile(r"^(PLACE|OUTER|CELL)\(([^)]*)\)\s*$")


def _rows():
    with open(TABLE, encoding="utf-8") as file:
        for line in file:
            match = _ROW.match(line.strip())
            if match:
                fields = [field.strip() for field in match.group(2).split(",")]
                yield match.group(1), fields


def places(program, percent):
    """{control: (left, top, width, height)} at percent, in the window's client pixels at 96 dpi."""
    return {f[2]: tuple(int(v) for v in f[3:7]) for kind, f in _rows()
            if kind == "PLACE" and f[0] == program and int(f[1]) == percent}


def cells(program, layer, block, percent=100):
    """The options' cells of block (from 1) at percent, relative to the block, for the line
    height of layer's font, in option order."""
    rows = sorted((int(f[4]), tuple(int(v) for v in f[5:9])) for kind, f in _rows()
                  if kind == "CELL" and f[0] == program and f[1] == layer and int(f[2]) == percent
                  and int(f[3]) == block)
    return [cell for _, cell in rows]


def outer(program, percent, layer):
    """(frame width, frame height, outer width, outer height) on layer, or None where the table has no row."""
    for kind, f in _rows():
        if kind == "OUTER" and f[0] == program and int(f[1]) == percent and f[2] == layer:
            return tuple(int(v) for v in f[3:7])
    return None
