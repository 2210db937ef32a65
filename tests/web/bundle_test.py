#!/usr/bin/env python3
"""bundle_test.py --design design.json --regular LiberationSans-Regular.ttf --bold LiberationSans-Bold.ttf
   --zip HydrolysisTests-VERSION-web.zip Test1.html Test2.html

What the bundler promises of each built page, read from the page itself: a policy that
names every inline script and style by its hash and allows nothing else inline, no base
and no form target; typeface files that keep their copyright and licence records and
drop the licence's reserved names; typeface files carrying the characters each weight
draws and no more; the licence beside the pages in the zip. Then in headless Chromium:
the page starts under its policy without a complaint, and what a script injected later
puts into the page inline is refused. Expected values come from the page's own bytes
(hashed here), the original font files, the Debian copyright of the fonts, design.json
and what Chromium computes."""

import argparse
import base64
import hashlib
import io
import os
import re
import sys
import zipfile

from fontTools.ttLib import TTFont

from harness.checks import Checks, RowFailed, require as check
from harness.rules import load
from harness.wait import WaitTimeout, wait_for

WEB = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web")

LICENCE_FILE = "LICENSE-LiberationSans.txt"
OFL_TITLE = "SIL OPEN FONT LICENSE Version 1.1"
LICENCE_RECORDS = (0, 13, 14)  # copyright, licence description, licence address
FAMILY_RECORDS = (1, 4, 6, 16, 21)  # the names a font is known by
CHROMIUM_LOG_CSP = "Content Security Policy"

# Engines beside Chromium, and why these rows are not run in them.
ENGINE_NOTES = {
    "firefox": "the start row reads the console through Chromium's log capability, which geckodriver lacks; "
               "the injection rows would run, but the policy they try is the same bytes",
    "webkit": "the start row reads the console through Chromium's log capability, which WebKitWebDriver "
              "lacks; the injection rows would run, but the policy they try is the same bytes",
}


def page_text(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def policy(page):
    metas = re.findall(r"""<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"\s*>""", page, re.I)
    check("Content-Security-Policy metas", len(metas), 1)
    directives = {}
    for part in metas[0].split(";"):
        words = part.split()
        if words:
            directives[words[0].lower()] = words[1:]
    return directives


def inline(page, tag):
    return re.findall(r"<%s(?:\s[^>]*)?>(.*?)</%s\s*>" % (tag, tag), page, re.S | re.I)


def hash_source(text):
    return "'sha256-%s'" % base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode("ascii")


def faces(page):
    """Each @font-face's weight and font, decoded from its data: URL."""
    found = re.findall(r"@font-face\s*\{[^}]*?font-weight:\s*(\w+);[^}]*?base64,([A-Za-z0-9+/=]+)", page)
    return {weight: TTFont(io.BytesIO(base64.b64decode(data))) for weight, data in found}


def names(font):
    return {record.nameID: record.toUnicode() for record in font["name"].names if record.platformID == 3}


def reserved_names(licence):
    """The Reserved Font Names the copyright lines declare."""
    reserved = []
    for declared in re.findall(r"with Reserved Font(?: Names?)? ([^.\n]+)", licence):
        reserved += [n.strip() for n in re.split(r",| and ", declared) if n.strip()]
    return reserved


# The static rows.

def policy_row(args, page_path):
    page = page_text(page_path)
    directives = policy(page)
    head_end = page.lower().index("</head>")
    first_inline = min(page.lower().index("<script"), page.lower().index("<style"))
    check("the policy comes before the first script and style",
          page.lower().index("content-security-policy") < first_inline < head_end, True)
    for name, wanted in (("default-src", ["'none'"]), ("base-uri", ["'none'"]), ("form-action", ["'none'"]),
                         ("font-src", ["data:"])):
        check(name, directives.get(name), wanted)
    for directive in ("script-src", "style-src"):
        sources = directives.get(directive, [])
        check(directive + " allows 'unsafe-inline'", "'unsafe-inline'" in sources, False)
        check(directive + " allows 'unsafe-hashes' or '*'", bool({"'unsafe-hashes'", "*"} & set(sources)), False)
    check("script-src compiles WebAssembly", "'wasm-unsafe-eval'" in directives["script-src"], True)
    check("script-src evaluates strings", "'unsafe-eval'" in directives["script-src"], False)
    for tag, directive in (("script", "script-src"), ("style", "style-src")):
        texts = inline(page, tag)
        check("inline %s elements" % tag, len(texts) > 0, True)
        missing = [i for i, text in enumerate(texts) if hash_source(text) not in directives[directive]]
        check("inline %s elements whose hash %s does not list" % (tag, directive), missing, [])
        extra = set(directives[directive]) - {hash_source(t) for t in texts} - {"'wasm-unsafe-eval'"}
        check("%s sources for no element" % directive, sorted(extra), [])
    handlers = re.findall(r"<[a-z][^>]*\s(on[a-z]+|style)\s*=", re.sub(r"<(script|style)\b.*?</\1\s*>", "", page,
                                                                          flags=re.S | re.I), re.I)
    check("inline handlers and style attributes", handlers, [])


def licence_records_row(args, page_path):
    licence = zipfile.ZipFile(args.zip).read(LICENCE_FILE).decode("utf-8")
    reserved = reserved_names(licence)
    check("reserved names found in the licence", "Liberation" in reserved, True)
    originals = {"normal": names(TTFont(args.regular)), "bold": names(TTFont(args.bold))}
    found = faces(page_text(page_path))
    check("a regular face", "normal" in found, True)
    for weight, font in found.items():
        records = names(font)
        for record in LICENCE_RECORDS:
            check("%s face's name record %d" % (weight, record), records.get(record), originals[weight][record])
        for record in FAMILY_RECORDS:
            used = [n for n in reserved if n.lower() in records.get(record, "").lower()]
            check("%s face's name record %d holds a reserved name" % (weight, record), used, [])


def characters(design):
    """Which texts each control of the page can show, by the selector Chromium finds it at."""
    shown = {
        ".Label1": [design["Label1"]["text"]],
        ".Label11": [design["Label11"]["text"], "0123456789"],  # the tally counts on past the questions
        ".Panel1": [design["Panel1"]["text"]] + [band["text"] for band in design["bands"]],
        ".BitBtn1 span": [design["BitBtn1"]["text"]],
        ".Button1": [design["Button1"]["text"]],
    }
    for q, block in enumerate(design["blocks"]):
        shown[".block:nth-of-type(%d) > legend" % (q + 1)] = [block["caption"]]
        for i, option in enumerate(block["options"]):
            shown[".block:nth-of-type(%d) .option:nth-child(%d) span" % (q + 1, i + 1)] = [option]
    return shown


def typeface_row(args, page_path):
    """Each control's texts in the face of the weight Chromium draws it in; each face
    holds no character that no control of its weight shows."""
    design = load(args.design, os.path.splitext(os.path.basename(page_path))[0])
    found = faces(page_text(page_path))
    browser = open_answerable(page_path)
    try:
        weights = browser.execute_script(
            "return Object.fromEntries(arguments[0].map(function (s) {"
            "  var node = document.querySelector('#window ' + s);"
            "  return [s, node ? Number(getComputedStyle(node).fontWeight) : null]; }))",
            list(characters(design)))
    finally:
        browser.quit()
    wanted = {"normal": set(), "bold": set()}
    for selector, texts in characters(design).items():
        check("a control at %r" % selector, weights[selector] is not None, True)
        weight = "bold" if weights[selector] >= 600 else "normal"
        if weight not in found:  # a synthesized bold, from the regular face
            weight = "normal"
        wanted[weight] |= set("".join(texts))
    wanted["normal"] |= wanted["bold"]  # the page may draw any text in either weight
    for weight, font in found.items():
        carried = {chr(c) for c in font.getBestCmap()}
        check("characters the %s face lacks" % weight, "".join(sorted(wanted[weight] - carried)), "")
        check("characters the %s face carries for nothing" % weight, "".join(sorted(carried - wanted[weight])), "")
    check("a bold face only where a control is bold", "bold" in found, bool(wanted["bold"]))


def zip_row(args, pages):
    archive = zipfile.ZipFile(args.zip)
    check("files in the zip", sorted(archive.namelist()),
          sorted([os.path.basename(p) for p in pages] + [LICENCE_FILE]))
    licence = archive.read(LICENCE_FILE).decode("utf-8")
    check("the licence's title", OFL_TITLE in licence, True)
    for line in ("Copyright (c) 2012 Red Hat, Inc.", "Digitized data copyright (c) 2010 Google Corporation"):
        check("the licence names " + line, line in licence, True)
    for page in pages:
        with open(page, "rb") as file:
            built = hashlib.sha256(file.read()).hexdigest()
        check(os.path.basename(page) + " in the zip is the page built",
              hashlib.sha256(archive.read(os.path.basename(page))).hexdigest(), built)


# What the bundler inserts, and what it must do with it: (placeholder, value, what the
# page must then hold, or None where the bundler must refuse the value).
HOSTILE = [
    ("TITLE", "</title><script>alert(1)</script>", "<title>&lt;/title&gt;&lt;script&gt;alert(1)&lt;/script&gt;</title>"),
    ("TOO_OLD", "a & b <b>\"c\"</b>", "a &amp; b &lt;b&gt;&quot;c&quot;&lt;/b&gt;"),
    ("TITLE", "@SCRIPT@ @WASM@", "<title>@SCRIPT@ @WASM@</title>"),
    ("SCRIPT", "var a = '@TITLE@';", "var a = '@TITLE@';"),
    ("SCRIPT", "var a = '</ScRiPt>';", None),
    ("SCRIPT", "var a = '</script ';", None),
    ("SCRIPT", "if (a <!-- b) {}", None),
    ("MARKUP", "<main><script>alert(1)</script></main>", None),
    ("MARKUP", "<main><style>p {}</style></main>", None),
    ("MARKUP", "<img alt=\"\" src=\"data:,\" onerror=\"alert(1)\">", None),
    ("MARKUP", "<p style=\"color: red\">", None),
    ("STYLE", "p::after { content: '</STYLE>'; }", None),
    ("FONTS", "@font-face { src: url('</style'); }", None),
    ("WASM", "AGFzbQ==\";alert(1);//", None),
]


def one_pass_row(args, page_path):
    sys.path.insert(0, WEB)
    import bundle
    with open(os.path.join(WEB, "page.html"), encoding="utf-8") as file:
        template = file.read()
    plain = {"TITLE": "t", "TOO_OLD": "o", "MARKUP": "<main></main>", "FONTS": "", "STYLE": "", "PLACES": "",
             "SCRIPT": "", "WASM": "AGFzbQ=="}
    for name, value, wanted in HOSTILE:
        try:
            page = bundle.fill(template, dict(plain, **{name: value}))
        except SystemExit:
            page = None
        if wanted is None:
            check("@%s@ = %r refused" % (name, value), page, None)
        else:
            check("@%s@ = %r filled as %r" % (name, value, wanted), page is not None and wanted in page, True)


# The browser rows.

def open_answerable(page_path):
    from harness.web import chromium
    browser = chromium()
    browser.get("file://" + os.path.abspath(page_path))
    try:
        wait_for(lambda: browser.execute_script("return document.documentElement.dataset.ready || ''"),
                 lambda ready: ready == "true", "the page to be answerable", timeout=30)
    except WaitTimeout as problem:
        complaints = csp_complaints(browser)
        browser.quit()
        raise RowFailed("%s; the policy's complaints: %r" % (problem, complaints)) from None
    return browser


def csp_complaints(browser):
    return [entry["message"] for entry in browser.get_log("browser") if CHROMIUM_LOG_CSP in entry["message"]]


def starts_row(args, page_path):
    browser = open_answerable(page_path)
    try:
        check("console complaints of the policy", csp_complaints(browser), [])
        check("fonts loaded", browser.execute_script(
            "return Array.from(document.fonts).every(function (f) { return f.status === 'loaded'; })"), True)
    finally:
        browser.quit()


# What a script that got into the page would try: (what, the DOM it adds, the directive
# that refuses it, the check that nothing came of it: a script returning true).
INJECTIONS = [
    ("an inline script element",
     "var s = document.createElement('script'); s.textContent = 'window.injected = 1;';"
     "document.body.appendChild(s);",
     "script-src-elem", "return window.injected === undefined;"),
    ("an inline style element",
     "var s = document.createElement('style'); s.textContent = 'body { background-color: rgb(1, 2, 3) !important; }';"
     "document.head.appendChild(s);",
     "style-src-elem", "return getComputedStyle(document.body).backgroundColor === arguments[0];"),
    ("a style attribute",
     "document.body.setAttribute('style', 'background-color: rgb(1, 2, 3) !important');",
     "style-src-attr", "return getComputedStyle(document.body).backgroundColor === arguments[0];"),
    ("an inline event handler",
     "document.body.insertAdjacentHTML('beforeend', '<img alt=\"\" src=\"data:,\" onerror=\"window.handled = 1\">');",
     "script-src-attr", "return window.handled === undefined;"),
    ("a base element",
     "var b = document.createElement('base'); b.href = 'https://example.invalid/'; document.head.appendChild(b);",
     "base-uri", "return document.baseURI === location.href;"),
    # To the page itself, which nothing outside the machine answers; Chromium lets about:blank through.
    ("a form sent anywhere",
     "var f = document.createElement('form'); f.action = location.pathname + '?sent'; document.body.appendChild(f);"
     "f.submit();",
     "form-action", "return location.search === '';"),
]


def injected_row(args, page_path):
    browser = open_answerable(page_path)
    try:
        background = browser.execute_script("return getComputedStyle(document.body).backgroundColor")
        browser.execute_script(
            "window.refused = []; document.addEventListener('securitypolicyviolation', function (e) {"
            "  window.refused.push(e.effectiveDirective); });")
        for what, inject, directive, unchanged in INJECTIONS:
            browser.execute_script(inject)
            wait_for(lambda: browser.execute_script("return window.refused.slice()"),
                     lambda refused: directive in refused, "the policy to refuse " + what)
            check(what + ": nothing came of it", browser.execute_script(unchanged, background), True)
        check("the page still answerable", browser.execute_script("return document.documentElement.dataset.ready"),
              "true")
    finally:
        browser.quit()


def main():
    parser = argparse.ArgumentParser()
    for name in ("design", "regular", "bold", "zip"):
        parser.add_argument("--" + name, required=True)
    parser.add_argument("pages", nargs="+")
    args = parser.parse_args()
    checks = Checks()
    for page in args.pages:
        name = os.path.basename(page)
        for title, body in (
            ("the policy lists every inline script and style by its hash, and allows nothing else", policy_row),
            ("the typeface keeps its copyright and licence records, not the reserved names", licence_records_row),
            ("each weight's face carries the characters the page draws in it, and no more", typeface_row),
            ("Chromium: the page starts under its policy without a complaint", starts_row),
            ("Chromium: inline script, style, handler, base and form put in later are refused", injected_row),
        ):
            checks.run("%s: %s" % (name, title), body, args, page)
    checks.run("the zip: the pages and the typeface's licence", zip_row, args, args.pages)
    checks.run("the bundler escapes the texts it inserts, fills each once and refuses what would end "
               "an element", one_pass_row, args, args.pages[0])
    for engine, reason in ENGINE_NOTES.items():
        print("not run in %s: %s" % (engine, reason), flush=True)
    print("web bundle: %d passed, %d failed" % (checks.passed, checks.failed), flush=True)
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
