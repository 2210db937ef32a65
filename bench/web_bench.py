#!/usr/bin/env python3
"""web_bench.py BUILD_WEB [ROUNDS] [--before OLD_BUILD_WEB]

The pages' start in headless Chromium against a bare page: for each of Test1.html and
Test2.html, a static copy of the same page as it stands once started (the same controls,
texts, styles and typeface, inlined alike) with no WebAssembly and no script but a mark.
Each round opens them from file:// in the same browser, in turn, and reads the time from
navigation to the page's "answerable" mark: the page's handlers attached to its
controls, from when a learner's click or key counts, for the pages; the document parsed,
for the bare one. For the pages also the "form ready" mark, when the form's module has
started and taken what the learner did before; for all, the first contentful paint. --before adds the pages of another build
(an earlier commit's) to the same rounds. Prints a Markdown table of medians."""

import argparse
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from harness.wait import wait_for  # noqa: E402
from harness.web import chromium  # noqa: E402

# An earlier build's page marks "answerable" only once its form is ready, and no "form ready".
MARKS = """const at = name => (performance.getEntriesByName(name)[0] || {}).startTime || null;
           return at('answerable') && at('first-contentful-paint') &&
                  [at('answerable'), at('form ready') || at('answerable'),
                   document.documentElement.dataset.ready === 'true', at('first-contentful-paint')]"""


def bare_copy(browser, page, out):
    """The built page without its scripts: the same bytes a learner's browser draws."""
    browser.get("file://" + page)
    wait_for(lambda: browser.execute_script("return document.documentElement.dataset.ready"), bool,
             "the page's form to start", timeout=30)
    html = browser.execute_script("""
        const copy = document.documentElement.cloneNode(true);
        // The policy names the page's own scripts by their hashes: the mark would be refused.
        // data-ready stays: the page's styles show the quiz only where it can run.
        copy.querySelectorAll('script, #too-old, meta[http-equiv="Content-Security-Policy"]').forEach(e => e.remove());
        return '<!DOCTYPE html>\\n' + copy.outerHTML;""")
    html = html.replace("</body>", "<script>performance.mark('answerable')</script></body>")
    with open(out, "w", encoding="utf-8") as file:
        file.write(html)


def marks_ms(browser, path, bare):
    browser.get("about:blank")
    browser.get("file://" + path)
    return wait_for(lambda: browser.execute_script(MARKS), lambda m: m and (bare or m[2]), "answerable", timeout=30)


def sizes(path):
    with open(path, "rb") as file:
        data = file.read()
    return len(data), len(gzip.compress(data, 9))


def quartiles(values):
    ms = sorted(values)
    return statistics.median(ms), ms[len(ms) // 4], ms[3 * len(ms) // 4]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("rounds", nargs="?", type=int, default=31)
    parser.add_argument("--before")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    browser = chromium()
    try:
        rows = []
        for quiz in ("Test1", "Test2"):
            page = os.path.join(build, quiz + ".html")
            bare = os.path.join(build, "bench-bare-%s.html" % quiz)
            bare_copy(browser, page, bare)
            named = [("bare page of " + quiz, bare), (quiz + ".html", page)]
            if args.before:
                named.append((quiz + ".html before", os.path.join(os.path.abspath(args.before), quiz + ".html")))
            times = {path: [] for _, path in named}
            for _ in range(args.rounds):
                for _, path in named:
                    times[path].append(marks_ms(browser, path, path == bare))
            floor = statistics.median(t[0] for t in times[bare])
            for name, path in named:
                answerable = quartiles([t[0] for t in times[path]])
                ready = "-" if path == bare else "%.1f" % quartiles([t[1] for t in times[path]])[0]
                painted = quartiles([t[3] for t in times[path]])[0]
                raw, packed = sizes(path)
                rows.append("| %s | %.1f (%.1f-%.1f) | %.2fx | %s | %.1f | %d | %d |" % (
                    name, *answerable, answerable[0] / floor, ready, painted, raw, packed))
        print("| page | answerable ms (p25-p75) | / bare | form ready ms | first contentful paint ms | bytes | gzipped |")
        print("|---|---|---|---|---|---|---|")
        print("\n".join(rows))
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
