#!/usr/bin/python3
"""lifecycle_e2e.py PROGRAM Test1|Test2 [SEED]

A quiz program's life on the private desktop of session.sh, beyond the learner's path
the contract walks (tests/contract): closed right after start, started with arguments
meant for the toolkit, known to the desktop by its file name, and random clicks and keys
against the rules' model (harness/rules.py), read over AT-SPI. The random actions take SEED, or
$QUIZ_E2E_SEED, or a fresh one that is printed. Prints one line per check and ends with
1 when any failed."""

import os
import random
import sys
import traceback

from harness import accessible, desktop
from harness.checks import Checks
from harness.qt import QtDriver
from harness.quizzes import QUIZZES
from harness.rules import Model


def check_lifecycle(program, quiz, checks, seed):
    with desktop.Program(program) as running:
        pass
    checks.equal("closed by the window manager right after start: exit code", running.exit_code, 0)

    # Neither the program nor the toolkit acts on arguments: these would otherwise
    # move it off screen, resize it, restyle it or take it off this display.
    hostile = ["-platform", "offscreen", "-geometry", "100x100+0+0", "-style", "windows", "-reverse", "--help"]
    with desktop.Program(program, hostile) as running:
        accessible.wait_until(lambda: running.outer_geometry() == quiz["outer"], "the designed geometry", timeout=5)
        checks.equal("with arguments: title", running.title(), quiz["title"])
        checks.equal("with arguments: outer position and size", running.outer_geometry(), quiz["outer"])
        name = os.path.basename(program).split(".")[0]
        checks.true("the desktop knows the program by its file name", ('"%s"' % name) in running.window_class(),
                    running.window_class())
    checks.equal("with arguments: exit code", running.exit_code, 0)

    rng = random.Random(seed)
    count = rng.randint(10, 40)
    print("random actions: seed %d, %d actions (rerun with that seed as the last argument)" % (seed, count))
    with desktop.Program(program) as running:
        window = QtDriver(running, quiz)
        model = Model(quiz["design"])
        n = len(quiz["blocks"])
        for step in range(count):
            action = rng.choice(["option", "option", "option", "Label11", "BitBtn1", "Button1", "escape", "tab",
                                 "backtab", "arrow", "space"])
            if action == "arrow" and not isinstance(model.focus, tuple):
                action = "tab"
            if action == "option":
                q, i = rng.randrange(n), rng.randrange(4)
                running.click_node(window.options[q][i])
                model.click(("option", q, i))
            elif action == "Label11":
                window.show_tally()
                model.click("Label11")
            elif action in ("BitBtn1", "Button1"):
                running.click_node(getattr(window, action))
                model.click(action)
            else:
                key = {"escape": "Escape", "tab": "Tab", "backtab": "shift+Tab", "space": "space",
                       "arrow": rng.choice(["Right", "Down", "Left", "Up"])}[action]
                running.key(key)
                model.press(key)
            print("  %2d %-7s -> selection %s, score %d, focus %s" % (step + 1, action, model.selection, model.score,
                                                                     model.focus))
            desktop.pause(0.05)
        window.show_tally()
        model.show_tally()
        accessible.wait_until(lambda: accessible.name(window.Label11) == model.tally, "the tally %r" % model.tally,
                              timeout=5)
        checks.equal("random actions: tally", accessible.name(window.Label11), model.tally)
        checks.equal("random actions: selections", window.selections(), model.selection)
        checks.equal("random actions: grade panel", accessible.name(window.Panel1), model.grade)
        if model.verdicts[0] is not None:
            checks.equal("random actions: verdicts", [accessible.description(b) for b in window.blocks],
                         ["Верно" if v else "Неверно" for v in model.verdicts])
    checks.equal("closed by the window manager after random actions: exit code", running.exit_code, 0)


def main():
    program, quiz_name = sys.argv[1:3]
    seed_text = sys.argv[3] if len(sys.argv) > 3 else os.environ.get("QUIZ_E2E_SEED", "")
    seed = int(seed_text) if seed_text else random.SystemRandom().randrange(1 << 31)
    checks = Checks()
    try:
        check_lifecycle(program, QUIZZES[quiz_name], checks, seed)
    except Exception:
        traceback.print_exc()
        checks.failed += 1
    print("%s lifecycle: %d failed" % (quiz_name, checks.failed))
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
