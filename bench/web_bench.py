#!/usr/bin/env python3
"""web_bench.py BUILD_WEB [ROUNDS]

The pages' start in headless Chromium against a bare page: for each of Test1.html and
Test2.html, a static copy of the same page as it stands once built (the same controls,
texts, styles and typeface, inlined alike) with no WebAssembly and no script but a mark.
Each round opens both from file:// in the same browser, alternating, and reads the time
from navigation to the page's "answerable" mark: the form's handlers attached for the
page, the document parsed for the bare one. Prints a Markdown table of medians."""

import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from harness.wait import wait_for  # noqa: E402
from harness.web import chromium  # noqa: E402

MARK = "return (performance.getEntriesByName('answerable')[0] || {}).startTime || null"


def bare_copy(browser, page, out):
    """The built page without its scripts: the same bytes a learner's browser draws."""
    browser.get("file://" + page)
    wait_for(lambda: browser.execute_script(MARK), bool, "the page to become answerable", timeout=30)
    html = browser.execute_script("""
        const copy = document.documentElement.cloneNode(true);
        // The policy names the page's own scripts by their hashes: the mark would be refused.
        copy.querySelectorAll('script, #too-old, meta[http-equiv="Content-Security-Policy"]').forEach(e => e.remove());
        copy.removeAttribute('data-ready');
        return '<!DOCTYPE html>\\n' + copy.outerHTML;""")
    html = html.replace("</body>", "<script>performance.mark('answerable')</script></body>")
    with open(out, "w", encoding="utf-8") as file:
        file.write(html)


def answerable_ms(browser, path):
    browser.get("about:blank")
    browser.get("file://" + path)
    return wait_for(lambda: browser.execute_script(MARK), bool, "answerable", timeout=30)


def sizes(path):
    with open(path, "rb") as file:
        data = file.read()
    return len(data), len(gzip.compress(data, 9))


def main():
    build = os.path.abspath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 31
    browser = chromium()
    try:
        rows = []
        for quiz in ("Test1", "Test2"):
            page = os.path.join(build, quiz + ".html")
            bare = os.path.join(build, "bench-bare-%s.html" % quiz)
            bare_copy(browser, page, bare)
            times = {page: [], bare: []}
            for _ in range(rounds):
                for path in (bare, page):
                    times[path].append(answerable_ms(browser, path))
            floor = statistics.median(times[bare])
            for name, path in (("bare page of " + quiz, bare), (quiz + ".html", page)):
                ms = sorted(times[path])
                raw, packed = sizes(path)
                rows.append("| %s | %.1f (%.1f-%.1f) | %.2fx | %d | %d |" % (
                    name, statistics.median(ms), ms[len(ms) // 4], ms[3 * len(ms) // 4], statistics.median(ms) / floor,
                    raw, packed))
        print("| page | answerable ms (p25-p75) | / bare | bytes | gzipped |")
        print("|---|---|---|---|---|")
        print("\n".join(rows))
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
