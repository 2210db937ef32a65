#!/usr/bin/python3
"""window_maps.py PROGRAM Test1|Test2: starts PROGRAM on the X display of x-session.sh, waits
until its window is mapped at the designed place and size, closes it through the window
manager and expects it to end with status 0. Reads nothing over AT-SPI, so that a program
started in another root, without the desktop's accessibility bus, can be tried too."""

import subprocess
import sys

from harness.quizzes import QUIZZES
from harness.wait import wait_for
from harness.x11 import run, window_box


def mapped_window(process):
    if process.poll() is not None:
        raise AssertionError("the program ended at start with code %d: %s"
                             % (process.returncode, process.stderr.read().decode()))
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], capture_output=True,
                           text=True).stdout.split()
    return int(found[0]) if len(found) == 1 else None


def outer_geometry(window):
    text = run("xprop", "-id", str(window), "-notype", "_NET_FRAME_EXTENTS")
    if "=" not in text:
        return None
    left, right, top, bottom = (int(value) for value in text.split("=", 1)[1].split(","))
    x, y, w, h = window_box(window)
    return x - left, y - top, w + left + right, h + top + bottom


def main():
    program, name = sys.argv[1:3]
    quiz = QUIZZES[name]
    failed = 0
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        window = wait_for(lambda: mapped_window(process), lambda found: found is not None, "the program's window",
                          timeout=60)
        try:
            outer = wait_for(lambda: outer_geometry(window), lambda box: box == quiz["outer"],
                             "the designed outer place and size %r" % (quiz["outer"],), timeout=10)
            print("ok   %s: its window maps at %r" % (name, outer))
        except AssertionError as problem:
            print("FAIL %s: %s" % (name, problem))
            failed += 1
        run("wmctrl", "-i", "-c", hex(window))
        code = process.wait(timeout=30)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    if code == 0:
        print("ok   %s: closed by the window manager, exit status 0" % name)
    else:
        print("FAIL %s: closed by the window manager, exit status %d: %s" % (name, code, process.stderr.read().decode()))
        failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
