#!/usr/bin/env python3
"""The Windows screenshots in docs/screenshots/, made under Wine with the window frame as
Windows draws it. Run inside tests/win32/session.sh, with tests/ on PYTHONPATH:

  screenshots.py INSPECTOR.exe BINDIR OUTDIR
  screenshots.py INSPECTOR.exe BINDIR OUTDIR high-contrast   (in a session started with --high-contrast)
"""
import os
import subprocess
import sys

from harness.quizzes import QUIZZES, band_of
from harness.rules import every_answer_given, zoomed_box
from harness.win32 import Win32Driver


def finish(window, quiz):
    for q, i in enumerate(every_answer_given(quiz["design"], 3)):
        window.click_control((q, i))
    window.click_control("Button1")
    window.wait(lambda v: v.Panel1.text == band_of(quiz, 3)[0], "the grade")
    window.click_control("Label11")
    window.wait(lambda v: v.Label11.text == "3", "the tally")


def photograph(window, target):
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    subprocess.run(["import", "-window", window.x_id, target], check=True)
    window.close()
    print(target)


def main():
    inspector, bindir, outdir = sys.argv[1:4]
    high_contrast = sys.argv[4:] == ["high-contrast"]
    shots = (("Test1", True),) if high_contrast else (("Test1", True), ("Test2", False))
    for name, finished in shots:
        quiz = QUIZZES[name]
        if high_contrast:  # the test-only build that is told high contrast is on
            window = Win32Driver(os.path.join(bindir, "Win32_high_contrast.exe"), quiz, inspector, arguments=(name,))
        else:
            window = Win32Driver(os.path.join(bindir, name + ".exe"), quiz, inspector)
        if finished:
            finish(window, quiz)
        look = "high-contrast" if high_contrast else "finished" if finished else "start"
        photograph(window, os.path.join(outdir, "%s-windows-%s.png" % (name, look)))
    # Test1 zoomed to 200% with Ctrl+Plus, its answers chosen.
    quiz = QUIZZES["Test1"]
    window = Win32Driver(os.path.join(bindir, "Test1.exe"), quiz, inspector)
    for q, i in enumerate(every_answer_given(quiz["design"], 3)[:2]):
        window.click_control((q, i))
    for _ in range(4):
        window.key("ctrl+plus")
    width = zoomed_box(quiz["blocks"][0].bounds, 200)[2]
    window.wait(lambda v: v.blocks[0][0].rect[2] == width, "200%")
    photograph(window, os.path.join(outdir, "Test1-windows-zoom-200.png"))


if __name__ == "__main__":
    main()
