#!/usr/bin/python3
"""lifecycle_e2e.py PROGRAM Test1|Test2 [SEED]

A quiz program's life on the private desktop of session.sh, beyond the learner's path
the contract walks (tests/contract): closed right after start, started with arguments
meant for the toolkit, known to the desktop by its file name, and random clicks and keys
against the rules' model, read over AT-SPI. The random actions take SEED, or
$QUIZ_E2E_SEED, or a fresh one that is printed. Prints one line per check and ends with
1 when any failed."""

import os
import random
import sys
import traceback

import accessible
import desktop
from learner import Checks, Window
from quizzes import END, QUIZZES, RESET, Model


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
        window = Window(running, quiz)
        model = Model(quiz)
        focus = ("button", RESET)
        n = len(quiz["blocks"])
        for step in range(count):
            action = rng.choice(["option", "option", "option", "tally", "reset", "end", "escape", "tab",
                                 "backtab", "arrow", "space"])
            if action == "arrow" and focus[0] != "option":
                action = "tab"
            if action == "option":
                q, i = rng.randrange(n), rng.randrange(4)
                running.click_node(window.options[q][i])
                model.select(q, i)
                focus = ("option", q, i)
            elif action == "tally":
                window.show_tally()
                model.show_tally()
            elif action in ("reset", "end"):
                running.click_node(window.reset_button if action == "reset" else window.end_button)
                model.reset() if action == "reset" else model.finish()
                focus = ("button", RESET if action == "reset" else END)
            elif action == "escape":
                running.key("Escape")
                model.reset()
            elif action in ("tab", "backtab"):
                running.key("Tab" if action == "tab" else "shift+Tab")
                focus = next_focus(model, focus, action == "tab")
            elif action == "arrow":
                key_name = rng.choice(["Right", "Down", "Left", "Up"])
                running.key(key_name)
                _, q, i = focus
                i = (i + (1 if key_name in ("Right", "Down") else -1)) % 4
                model.select(q, i)
                focus = ("option", q, i)
            elif action == "space":
                running.key("space")
                if focus[0] == "option":
                    model.select(focus[1], focus[2])
                elif focus[0] == "tally":
                    model.show_tally()
                elif focus[1] == RESET:
                    model.reset()
                else:
                    model.finish()
            print("  %2d %-7s -> selection %s, score %d, focus %s" % (step + 1, action, model.selection, model.score,
                                                                     focus[1:]))
            desktop.pause(0.05)
        window.show_tally()
        model.show_tally()
        accessible.wait_until(lambda: accessible.name(window.tally) == model.tally, "the tally %r" % model.tally,
                              timeout=5)
        checks.equal("random actions: tally", accessible.name(window.tally), model.tally)
        checks.equal("random actions: selections", window.selections(), model.selection)
        checks.equal("random actions: grade panel", accessible.name(window.grade), model.grade)
        if model.verdicts[0] is not None:
            checks.equal("random actions: verdicts", [accessible.description(b) for b in window.blocks],
                         ["Верно" if v else "Неверно" for v in model.verdicts])
    checks.equal("closed by the window manager after random actions: exit code", running.exit_code, 0)


def next_focus(model, focus, forward):
    """Every block is a stop, at its selected option or its first one; then the tally line and the buttons."""
    n = len(model.selection)
    stops = [("option", q, max(model.selection[q], 0)) for q in range(n)]
    stops += [("tally",), ("button", RESET), ("button", END)]

    def position(stop):
        if stop[0] == "option":
            return stop[1]
        if stop[0] == "tally":
            return n
        return n + 1 if stop[1] == RESET else n + 2

    current = position(focus)
    if forward:
        return next((s for s in stops if position(s) > current), stops[0])
    return next((s for s in reversed(stops) if position(s) < current), stops[-1])


def main():
    program, quiz_name = sys.argv[1:3]
    seed_text = sys.argv[3] if len(sys.argv) > 3 else os.environ.get("QUIZ_E2E_SEED", "")
    seed = int(seed_text) if seed_text else random.SystemRandom().randrange(1 << 31)
    checks = Checks()
    try:
        check_lifecycle(program, QUIZZES[quiz_name], checks, seed)
    except Exception:
        traceback.print_exc()
        checks.failures += 1
    print("%s lifecycle: %d failed" % (quiz_name, checks.failures))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
