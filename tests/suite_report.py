#!/usr/bin/env python3
"""Where a run of ./build.sh test spent its time: each phase's wall time, then the
slowest tests of every suite, read from the JUnit files CTest wrote.
    suite_report.py PHASES_FILE JUNIT_FILE...
PHASES_FILE holds one line per phase: seconds, a tab, the phase's name."""
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def phases(path):
    rows = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        seconds, _, name = line.partition("\t")
        rows.append((name, float(seconds)))
    return rows


def tests(paths):
    rows = []
    for path in paths:
        if not Path(path).exists():
            continue
        suite = Path(path).parent.name
        for case in ET.parse(path).getroot().iter("testcase"):
            rows.append((float(case.get("time", 0)), f"{suite}: {case.get('name')}", case.get("status", "")))
    return rows


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    print("build.sh test: where the time went")
    print(f"  {'phase':<48} {'wall s':>7}")
    for name, seconds in phases(argv[1]):
        print(f"  {name:<48} {seconds:7.0f}")
    rows = sorted(tests(argv[2:]), reverse=True)
    print(f"  the ten slowest of {len(rows)} tests:")
    for seconds, name, status in rows[:10]:
        print(f"  {name:<64} {seconds:7.1f} s {status}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
