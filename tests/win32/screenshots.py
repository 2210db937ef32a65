#!/usr/bin/env python3
"""The Windows screenshots in docs/screenshots/, made under Wine with the window frame as
Windows draws it. Run inside tests/win32/session.sh:

  screenshots.py INSPECTOR.exe BINDIR OUTDIR
  screenshots.py INSPECTOR.exe BINDIR OUTDIR high-contrast   (in a session started with --high-contrast)
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from win32_e2e import QUIZZES, Checks, Window, answers_scoring, band_of  # noqa: E402


def main():
    inspector, bindir, outdir = sys.argv[1:4]
    high_contrast = sys.argv[4:] == ["high-contrast"]
    checks = Checks()
    shots = (("Test1", True),) if high_contrast else (("Test1", True), ("Test2", False))
    for name, finish in shots:
        quiz = QUIZZES[name]
        if high_contrast:  # the test-only build that is told high contrast is on
            window = Window(os.path.join(bindir, "Win32_high_contrast.exe"), inspector, quiz["title"], checks,
                            arguments=(name,))
        else:
            window = Window(os.path.join(bindir, name + ".exe"), inspector, quiz["title"], checks)
        if finish:
            for q, i in answers_scoring(quiz, 3):
                window.choose(q, i)
            window.click(window.control("Button1"))
            window.wait("grade", lambda s: window.control("Panel1", s)["text"] == band_of(quiz, 3)[0])
            window.tally("3", "tally")
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
        look = "high-contrast" if high_contrast else "finished" if finish else "start"
        target = os.path.join(outdir, "%s-windows-%s.png" % (name, look))
        subprocess.run(["import", "-window", window.x_id[0], target], check=True)
        window.close()
        print(target)
    # Test1 zoomed to 200% with Ctrl+Plus, its answers chosen.
    quiz = QUIZZES["Test1"]
    window = Window(os.path.join(bindir, "Test1.exe"), inspector, quiz["title"], checks)
    for q, i in answers_scoring(quiz, 3)[:2]:
        window.choose(q, i)
    width = window.blocks()[0][0]["rect"][2] - window.blocks()[0][0]["rect"][0]
    for _ in range(4):
        window.key("ctrl+plus")
    window.wait("200%", lambda s: window.blocks(s)[0][0]["rect"][2] - window.blocks(s)[0][0]["rect"][0] == 2 * width)
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    target = os.path.join(outdir, "Test1-windows-zoom-200.png")
    subprocess.run(["import", "-window", window.x_id[0], target], check=True)
    window.close()
    print(target)
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
