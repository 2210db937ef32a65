#!/usr/bin/python3
"""screenshots.py BINDIR OUTDIR [DESKTOP]: photographs each program, framed as the window
manager draws it, at start and after an end of test with some answers right and some
wrong. DESKTOP "small" photographs Test1 on the whole of a small screen session.sh made
(QUIZ_E2E_SCREEN, QUIZ_E2E_PANEL), scrolled to its buttons after an end of test; "dark"
photographs both programs after an end of test under qt6ct's dark palette; "zoom" Test1 at
200% after an end of test."""

import os
import subprocess
import sys

from harness import accessible, desktop
from harness.quizzes import END, QUIZZES, TALLY_START
from harness.rules import zoomed_box

# option per question, -1 unanswered: Test1 scores 3 of 5, Test2 scores 5 of 6
MIXED_ANSWERS = {"Test1": [3, 0, 2, 3, 1], "Test2": [0, 1, 3, 0, 1, 0]}


def photograph(running, path):
    desktop.move_pointer(0, 0)
    desktop.pause(0.3)
    x, y, w, h = running.outer_geometry()
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path], check=True)
    print("wrote", path)


def answer_and_finish(running, name, scroll=False):
    blocks = running.blocks()
    for block, option in zip(blocks, MIXED_ANSWERS[name]):
        if option >= 0:
            running.click_node(accessible.children(block)[option])
    if scroll:  # down to the buttons with the mouse wheel, as a learner does
        x, y, w, h = running.client_geometry()
        for _ in range(10):
            desktop.xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "5")
        desktop.pause(0.3)
    tally = next(n for n in running.nodes("label") if accessible.name(n) == TALLY_START)
    running.click_node(tally)
    running.click_node(running.button(END))
    accessible.wait_until(lambda: all(accessible.description(b) for b in blocks), "the verdicts")


def small_screen(bindir, outdir):
    with desktop.Program(os.path.join(bindir, "Test1")) as running:
        answer_and_finish(running, "Test1", scroll=True)
        desktop.xdotool("mousemove", "0", "0")
        desktop.pause(0.3)
        path = os.path.join(outdir, "Test1-1024x600-panel.png")
        subprocess.run(["import", "-window", "root", path], check=True)
        print("wrote", path)


def dark_desktop(bindir, outdir):
    from screens_e2e import set_dark_desktop
    set_dark_desktop()
    for name in ("Test1", "Test2"):
        with desktop.Program(os.path.join(bindir, name)) as running:
            answer_and_finish(running, name)
            photograph(running, os.path.join(outdir, name + "-dark-desktop.png"))


def zoom(bindir, outdir):
    with desktop.Program(os.path.join(bindir, "Test1")) as running:
        answer_and_finish(running, "Test1")
        block = running.blocks()[0]
        want = zoomed_box(QUIZZES["Test1"]["blocks"][0].bounds, 200)[2:]
        for _ in range(4):
            running.key("ctrl+plus")
        accessible.wait_until(lambda: accessible.extents(block)[2:] == want, "block 1 at 200%")
        photograph(running, os.path.join(outdir, "Test1-zoom-200.png"))


def main():
    bindir, outdir = sys.argv[1:3]
    os.makedirs(outdir, exist_ok=True)
    if len(sys.argv) > 3:
        {"small": small_screen, "dark": dark_desktop, "zoom": zoom}[sys.argv[3]](bindir, outdir)
        return
    for name in ("Test1", "Test2"):
        quiz = QUIZZES[name]
        with desktop.Program(os.path.join(bindir, name)) as running:
            accessible.wait_until(lambda: running.outer_geometry() == quiz["outer"], "the designed geometry")
            photograph(running, os.path.join(outdir, name + "-start.png"))
            answer_and_finish(running, name)
            photograph(running, os.path.join(outdir, name + "-finished.png"))
        if running.exit_code != 0:
            raise SystemExit("%s ended with code %d" % (name, running.exit_code))


if __name__ == "__main__":
    main()
