#!/usr/bin/env python3
"""bundle.py --quiz Test1 --text page-text.json --module Test1-module.js --wasm Test1-module.wasm
   --regular LiberationSans-Regular.ttf --bold LiberationSans-Bold.ttf -o Test1.html

One self-contained page: the template web/page.html with the module's loader, its
WebAssembly in base64, the page's script and styles, and the typeface cut down to the
characters the page shows, as WOFF2 in data: URLs. Nothing is left to load."""

import argparse
import base64
import io
import json
import os

from fontTools import subset
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))


def header_constant(name):
    """A number from web/PageFont.h, where the option cells' line height is worked out."""
    with open(os.path.join(HERE, "PageFont.h"), encoding="utf-8") as file:
        for line in file:
            if "int %s =" % name in line:
                return int(line.split("=")[1].split(";")[0])
    raise SystemExit("bundle.py: PageFont.h names no %s" % name)


def font_face(path, weight, shown, face):
    font = TTFont(path)
    header = (font["head"].unitsPerEm, font["hhea"].ascent, -font["hhea"].descent)
    expected = tuple(header_constant(n) for n in ("UnitsPerEm", "Ascender", "Descender"))
    if header != expected:
        raise SystemExit("bundle.py: %s has em, ascender, descender %r; web/PageFont.h says %r" % (path, header, expected))
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = [1, 2]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=shown)
    subsetter.subset(font)
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    data = base64.b64encode(out.getvalue()).decode("ascii")
    return ("@font-face { font-family: '%s'; font-weight: %s; font-display: block; "
            "src: url(data:font/woff2;base64,%s) format('woff2'); }" % (face, weight, data))


def main():
    parser = argparse.ArgumentParser()
    for name in ("quiz", "text", "module", "wasm", "regular", "bold", "output"):
        parser.add_argument("-o" if name == "output" else "--" + name, dest=name, required=True)
    args = parser.parse_args()
    with open(args.text, encoding="utf-8") as file:
        text = json.load(file)
    page = text[args.quiz]
    # Every printable ASCII character besides: a space, the brackets and digits the
    # texts use, and those a browser's own controls might draw.
    shown = "".join(sorted(set(page["shown"]) | {chr(c) for c in range(0x20, 0x7F)}))
    face = "Liberation Sans"
    fonts = "\n".join((font_face(args.regular, "normal", shown, face), font_face(args.bold, "bold", shown, face)))

    def read(path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    with open(args.wasm, "rb") as file:
        wasm = base64.b64encode(file.read()).decode("ascii")
    html = read(os.path.join(HERE, "page.html"))
    for key, value in (("@TITLE@", page["title"]), ("@TOO_OLD@", text["tooOld"]), ("@FONTS@", fonts),
                       ("@STYLE@", read(os.path.join(HERE, "page.css"))), ("@MODULE@", read(args.module)),
                       ("@WASM@", wasm), ("@SCRIPT@", read(os.path.join(HERE, "page.js")))):
        if "</script" in value.lower() and key in ("@MODULE@", "@SCRIPT@"):
            raise SystemExit("bundle.py: %s would end its script element early" % key)
        html = html.replace(key, value, 1)
    with open(args.output, "w", encoding="utf-8") as file:
        file.write(html)


if __name__ == "__main__":
    main()
