#!/usr/bin/env python3
"""The page's styles and scripts against the oldest browsers the pages are promised for
(tests/web/compat/package.json's browserslist): doiuse over the style sheet,
eslint-plugin-compat over the script and the page's inline head script, and MDN's
compatibility data over what neither checker can see (compat/unseen.cjs). Fails listing
each finding: feature, file:line, the browsers that lack it.

The checkers come from npm, installed by `npm ci` from the lock file beside them into
PREFIX on the first run, and again whenever the lock file changes. Their browser data
is caniuse-lite's and @mdn/browser-compat-data's as locked; to take newer data, in
compat/: `npm update caniuse-lite @mdn/browser-compat-data --omit-lockfile-registry-resolved`,
then remove the node_modules it leaves there.

Before the page's files, a few known snippets go through the same checkers, so that a
checker that has stopped seeing anything, or a wrong browser list, fails here instead
of passing quietly.

    compat_check.py --prefix BUILD/compat web/page.css web/page.js web/page.html
"""
import argparse
import fcntl
import json
import os
import pathlib
import shutil
import subprocess
import sys
import time

HERE = pathlib.Path(__file__).resolve().parent
COMPAT = HERE / "compat"
ROOT = HERE.parent.parent
LOCKED = ("package.json", "package-lock.json")

# file, text, the feature as the checker names it, reported or not, and why, from MDN's
# and caniuse's tables for the promised browsers (Chrome 109, Firefox 115, Safari 16).
CONTROLS = [
    ("has.css", "a:has(b) { color: red; }\n", "css-has", True, "Firefox has :has() from 121"),
    ("container.css", "@container (min-width: 1px) { a { color: red; } }\n", "css-container-queries", False,
     "Chrome 105, Firefox 110, Safari 16"),
    ("segmenter.js", "new Intl.Segmenter();\n", "Intl.Segmenter()", True, "Firefox has Intl.Segmenter from 125"),
    ("idle.js", "requestIdleCallback(function () {});\n", "requestIdleCallback", True, "Safari has none"),
    ("clone.js", "structuredClone({});\n", "structuredClone", False, "Chrome 98, Firefox 94, Safari 15.4"),
    ("guarded.js", "if (window.requestIdleCallback) requestIdleCallback(function () {});\n", "requestIdleCallback",
     True, "Safari has none, and a use inside an if counts as any other"),
]


def tool(name):
    found = shutil.which(name)
    if not found:
        sys.exit(f"compat_check: no {name} on PATH; on Debian: apt-get install nodejs npm")
    return found


def install(prefix):
    """npm ci into PREFIX unless what is there came from the same lock file."""
    prefix.mkdir(parents=True, exist_ok=True)
    with open(prefix / ".install.lock", "w") as guard:
        fcntl.flock(guard, fcntl.LOCK_EX)
        current = all((prefix / name).is_file() and (prefix / name).read_bytes() == (COMPAT / name).read_bytes()
                      for name in LOCKED)
        if current and (prefix / "node_modules" / ".package-lock.json").is_file():
            return None
        for name in LOCKED:
            shutil.copyfile(COMPAT / name, prefix / name)
        start = time.monotonic()
        subprocess.run([tool("npm"), "ci", "--no-audit", "--no-fund", "--prefix", str(prefix)],
                       cwd=prefix, check=True, stdout=sys.stderr)
        took = time.monotonic() - start
        print(f"compat_check: npm ci into {prefix} took {took:.1f} s")
        return took


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--prefix", required=True, type=pathlib.Path, help="where npm ci installs the checkers")
    parser.add_argument("files", nargs="+", type=pathlib.Path)
    args = parser.parse_args()
    prefix = args.prefix.resolve()
    print(f"compat_check: node {subprocess.check_output([tool('node'), '--version'], text=True).strip()}"
          f" ({tool('node')})")
    install(prefix)

    controls = prefix / "controls"
    controls.mkdir(exist_ok=True)
    for name, text, *_ in CONTROLS:
        (controls / name).write_text(text)
    env = dict(os.environ, BROWSERSLIST_IGNORE_OLD_DATA="1")
    run = subprocess.run([tool("node"), str(COMPAT / "check.cjs"), "--prefix", str(prefix), "--root", str(ROOT),
                          *map(str, args.files), *(str(controls / c[0]) for c in CONTROLS)],
                         env=env, capture_output=True, text=True)
    sys.stderr.write(run.stderr)
    if run.returncode != 0:
        sys.exit(f"compat_check: check.cjs failed ({run.returncode})")
    result = json.loads(run.stdout)
    print("compat_check: browsers " + ", ".join(result["browsers"]))

    control_dir = os.path.relpath(controls, ROOT)
    control_findings = [f for f in result["findings"] if f["file"].startswith(control_dir + os.sep)]
    findings = [f for f in result["findings"] if f not in control_findings]
    failed = 0
    for name, _, feature, reported, why in CONTROLS:
        seen = any(f["file"].endswith(os.sep + name) and f["feature"] == feature for f in control_findings)
        if seen != reported:
            failed += 1
            print(f"FAIL control {name}: {feature} {'not ' if reported else ''}reported, though {why}")

    for f in result["excused"]:
        where = f" at {f['file']}:{f['line']}" if f["file"] else ""
        print(f"excused: {f['feature']}{where} ({f['checker']}: {f['what']} {f['browsers']})\n    why: {f['why']}")
    for f in findings:
        print(f"FAIL {f['feature']} at {f['file']}:{f['line']} ({f['checker']}): {f['what']}"
              f"{': ' + f['browsers'] if f['browsers'] else ''}")
    print(f"compat_check: {len(findings)} findings, {len(result['excused'])} excused, {failed} control rows wrong")
    return 1 if findings or failed else 0


if __name__ == "__main__":
    sys.exit(main())
