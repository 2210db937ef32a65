#!/usr/bin/env python3
"""bundle.py --quiz Test1 --parts page-parts.json --wasm Test1_module.wasm
   --regular LiberationSans-Regular.ttf --bold LiberationSans-Bold.ttf -o Test1.html
bundle.py --licence /usr/share/doc/fonts-liberation2/copyright -o LICENSE-LiberationSans.txt

One self-contained page: the template web/page.html with the page's controls and their
places (page-parts.json, from the host build of web/PageParts.cpp), the page's script
and styles, the form's WebAssembly in base64, and the typeface cut down to the
characters the page shows, as WOFF2 in data: URLs. Nothing is left to load, and the
page's Content-Security-Policy lets run only the scripts and styles it was built with,
each named by its hash. The second form writes the typeface's licence, which travels
beside the pages."""

import argparse
import base64
import hashlib
import html
import html.parser
import io
import json
import os
import logging
import re

from fontTools import subset
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
logging.getLogger("fontTools.subset").setLevel(logging.ERROR)  # the tables it drops, which we do not want

# The OFL keeps a modified font from using the Reserved Font Names ("Liberation", and
# Arimo, Tinos, Cousine before it) as its name, and a subset is modified: inside the font
# files the family takes this name. The copyright (0), trademark (7), licence (13) and
# licence address (14) records stay as they are.
SUBSET_FAMILY = "Quiz Sans"
KEPT_NAMES = [0, 1, 2, 7, 13, 14]

# How each placeholder's text is made safe where it stands: "text" in the page's text,
# "markup" as elements of the page's body (no script, style or handler among them),
# "script" and "style" as a whole element's content, "base64" inside a script's string.
PLACEHOLDERS = {"TITLE": "text", "TOO_OLD": "text", "MARKUP": "markup", "FONTS": "style", "STYLE": "style",
                "PLACES": "style", "SCRIPT": "script", "WASM": "base64", "SCRIPT_HASHES": "policy",
                "STYLE_HASHES": "policy"}
# What the controls' markup may not hold: anything that runs, loads or styles.
UNSAFE_IN_MARKUP = {"script", "style", "link", "base", "meta", "iframe", "object", "embed", "template", "title"}
# What would end a script element early, or start the parser's escaped script state, in
# which a later "<script" keeps the element open past its end tag.
CLOSERS = {"script": re.compile(r"</script|<!--", re.I), "style": re.compile(r"</style", re.I)}


def fail(message):
    raise SystemExit("bundle.py: " + message)


def header_constant(name):
    """A number from web/PageFont.h, where the option cells' line height is worked out."""
    with open(os.path.join(HERE, "PageFont.h"), encoding="utf-8") as file:
        for line in file:
            if "int %s =" % name in line:
                return int(line.split("=")[1].split(";")[0])
    fail("PageFont.h names no %s" % name)


def font_face(path, weight, shown, face):
    font = TTFont(path)
    header = (font["head"].unitsPerEm, font["hhea"].ascent, -font["hhea"].descent)
    expected = tuple(header_constant(n) for n in ("UnitsPerEm", "Ascender", "Descender"))
    if header != expected:
        fail("%s has em, ascender, descender %r; web/PageFont.h says %r" % (path, header, expected))
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["kern", "liga"]
    options.name_IDs = KEPT_NAMES
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=shown)
    subsetter.subset(font)
    names = font["name"]
    for record in names.names:
        if record.nameID == 1:
            names.setName(SUBSET_FAMILY, 1, record.platformID, record.platEncID, record.langID)
    missing = {0, 13, 14} - {record.nameID for record in names.names}
    if missing:
        fail("%s has no name records %s, which its licence asks to keep" % (path, sorted(missing)))
    out = io.BytesIO()
    font.flavor = "woff2"
    font.save(out)
    data = base64.b64encode(out.getvalue()).decode("ascii")
    return ("@font-face { font-family: '%s'; font-weight: %s; font-display: block; "
            "src: url(data:font/woff2;base64,%s) format('woff2'); }" % (face, weight, data))


class Elements(html.parser.HTMLParser):
    """The page's elements in order, and the text of each script and style, as the
    browser's parser hands them to the policy's hashes."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tags, self.contents, self.policy_at, self._open = [], {"script": [], "style": []}, None, None

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        self.tags.append(tag)
        handlers = sorted(name for name in attributes if name.startswith("on") or name == "style")
        if handlers:
            fail("<%s %s=...>: the page's policy refuses inline handlers and style attributes" % (tag, handlers[0]))
        if tag == "meta" and (attributes.get("http-equiv") or "").lower() == "content-security-policy":
            self.policy_at = len(self.tags) - 1
        if tag in ("script", "style"):
            if "src" in attributes:
                fail("<script src>: the page loads nothing")
            self._open = tag
            self.contents[tag].append("")

    def handle_data(self, data):
        if self._open:
            self.contents[self._open][-1] += data

    def handle_endtag(self, tag):
        self.tags.append("/" + tag)
        if tag == self._open:
            self._open = None

    def close(self, policy_needed=True):
        super().close()
        if not policy_needed:
            return
        first = next((i for i, tag in enumerate(self.tags) if tag in ("script", "style", "link")), None)
        if self.policy_at is None or (first is not None and first < self.policy_at):
            fail("the Content-Security-Policy meta must come before every script and style")


def sources(texts):
    return " ".join("'sha256-%s'" % base64.b64encode(hashlib.sha256(t.encode("utf-8")).digest()).decode("ascii")
                    for t in sorted(set(texts)))


def fill(template, values):
    """The template's placeholders filled in one pass over it, so that no inserted text
    is read for placeholders again; the policy's hashes last, from the finished page."""
    pieces, policy, used, at, markup = [], {}, set(), 0, None
    for match in re.finditer(r"@([A-Z][A-Z0-9_]*)@", template):
        name = match.group(1)
        if name not in PLACEHOLDERS:
            fail("page.html has an unknown placeholder @%s@" % name)
        pieces.append(template[at:match.start()])
        at = match.end()
        used.add(name)
        kind = PLACEHOLDERS[name]
        if kind == "policy":
            policy[len(pieces)] = name
            pieces.append("")
            continue
        value = values[name].replace("\r\n", "\n").replace("\r", "\n")
        if "\0" in value:
            fail("@%s@ holds a NUL character" % name)
        if kind == "text":
            value = html.escape(value)
        elif kind == "markup":
            elements = Elements()
            elements.feed(value)
            elements.close(policy_needed=False)
            unsafe = sorted(UNSAFE_IN_MARKUP & {tag.lstrip("/") for tag in elements.tags})
            if unsafe:
                fail("@%s@ holds <%s>" % (name, unsafe[0]))
            markup = value
        elif kind == "base64":
            if not re.fullmatch(r"[A-Za-z0-9+/]*={0,2}", value):
                fail("@%s@ is not base64" % name)
        elif CLOSERS[kind].search(value):
            fail("@%s@ holds %r, which would end its %s element early" % (name, CLOSERS[kind].search(value).group(0), kind))
        pieces.append(value)
    pieces.append(template[at:])
    if used != set(PLACEHOLDERS):
        fail("page.html lacks %s" % ", ".join("@%s@" % n for n in sorted(set(PLACEHOLDERS) - used)))
    page = "".join(pieces)

    # The elements the template makes with the controls' markup in its place, and no more.
    template_elements, page_elements = Elements(), Elements()
    template_elements.feed(template.replace("@MARKUP@", markup or ""))
    template_elements.close()
    page_elements.feed(page)
    page_elements.close()
    if page_elements.tags != template_elements.tags:
        fail("the filled page's elements differ from the template's: an inserted text made or ended one")
    # The template's own scripts too: past a "<!--" this parser and a browser's part ways.
    if any("<!--" in text for text in page_elements.contents["script"]):
        fail("a script element holds \"<!--\"")
    hashes = {"SCRIPT_HASHES": sources(page_elements.contents["script"]),
              "STYLE_HASHES": sources(page_elements.contents["style"])}
    for index, name in policy.items():
        pieces[index] = hashes[name]
    return "".join(pieces)


def licence(copyright_path):
    """The typeface's copyright lines and licence text, from Debian's machine-readable
    copyright file: its paragraph for the fonts themselves, not for the packaging."""
    with open(copyright_path, encoding="utf-8", errors="replace") as file:
        paragraphs = re.split(r"\n\s*\n", file.read())
    for paragraph in paragraphs:
        fields, name = {}, None
        for line in paragraph.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name].append("" if line.strip() == "." else line[1:])
            elif ":" in line:
                name, first = line.split(":", 1)
                fields[name] = [first.strip()] if first.strip() else []
        if fields.get("Files") == ["*"] and "License" in fields and "Copyright" in fields:
            return "\n".join(["Test1.html and Test2.html carry the characters they show of the typeface Liberation Sans",
                              "(inside the cut-down font files named \"%s\"), under this copyright and licence:" % SUBSET_FAMILY, ""]
                             + [line.strip() for line in fields["Copyright"]] + ["", "License: " + fields["License"][0]]
                             + fields["License"][1:]).rstrip() + "\n"
    fail("%s has no paragraph for Files: * with its copyright and licence" % copyright_path)


def main():
    parser = argparse.ArgumentParser()
    for name in ("quiz", "parts", "wasm", "regular", "bold", "licence", "output"):
        parser.add_argument("-o" if name == "output" else "--" + name, dest=name, required=name == "output")
    args = parser.parse_args()
    if args.licence:
        with open(args.output, "w", encoding="utf-8") as file:
            file.write(licence(args.licence))
        return
    missing = [n for n in ("quiz", "parts", "wasm", "regular", "bold") if not getattr(args, n)]
    if missing:
        parser.error("a page needs --" + ", --".join(missing))

    with open(args.parts, encoding="utf-8") as file:
        text = json.load(file)
    page = text[args.quiz]
    face = "Liberation Sans"
    # Only what the page draws in the typeface: its texts and the tally's digits, which
    # page-parts.json lists. The sentence for a too old browser is set in the browser's own
    # sans-serif, and the live regions' words are never drawn.
    fonts = [font_face(args.regular, "normal", "".join(sorted(set(page["shown"]))), face)]
    if page["bold"]:
        fonts.append(font_face(args.bold, "bold", "".join(sorted(set(page["bold"]))), face))

    def read(path):
        with open(path, encoding="utf-8") as file:
            return file.read()

    with open(args.wasm, "rb") as file:
        wasm = base64.b64encode(file.read()).decode("ascii")
    values = {"TITLE": page["title"], "TOO_OLD": text["tooOld"], "FONTS": "\n".join(fonts),
              "STYLE": read(os.path.join(HERE, "page.css")), "MARKUP": page["markup"], "PLACES": page["places"],
              "WASM": wasm,
              "SCRIPT": read(os.path.join(HERE, "page.js"))}
    page_html = fill(read(os.path.join(HERE, "page.html")).replace("\r\n", "\n"), values)
    with open(args.output, "w", encoding="utf-8", newline="\n") as file:
        file.write(page_html)


if __name__ == "__main__":
    main()
