#!/usr/bin/python3
"""screenshots.py BINDIR OUTDIR: photographs each program, framed as the window manager
draws it, at start and after an end of test with some answers right and some wrong."""

import os
import subprocess
import sys

import accessible
import desktop
from quizzes import QUIZZES, END, TALLY_START

# option per question, -1 unanswered: Test1 scores 3 of 5, Test2 scores 5 of 6
MIXED_ANSWERS = {"Test1": [3, 0, 2, 3, 1], "Test2": [0, 1, 3, 0, 1, 0]}


def photograph(running, path):
    desktop.xdotool("mousemove", "--sync", "0", "0")
    desktop.pause(0.3)
    x, y, w, h = running.outer_geometry()
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path], check=True)
    print("wrote", path)


def main():
    bindir, outdir = sys.argv[1:3]
    os.makedirs(outdir, exist_ok=True)
    for name in ("Test1", "Test2"):
        quiz = QUIZZES[name]
        with desktop.Program(os.path.join(bindir, name)) as running:
            accessible.wait_until(lambda: running.outer_geometry() == quiz["outer"], "the designed geometry")
            photograph(running, os.path.join(outdir, name + "-start.png"))
            blocks = running.blocks()
            for block, option in zip(blocks, MIXED_ANSWERS[name]):
                if option >= 0:
                    running.click_node(accessible.children(block)[option])
            tally = next(n for n in running.nodes("label") if accessible.name(n) == TALLY_START)
            running.click_node(tally)
            running.click_node(running.button(END))
            accessible.wait_until(lambda: all(accessible.description(b) for b in blocks), "the verdicts")
            photograph(running, os.path.join(outdir, name + "-finished.png"))
        if running.exit_code != 0:
            raise SystemExit("%s ended with code %d" % (name, running.exit_code))


if __name__ == "__main__":
    main()
