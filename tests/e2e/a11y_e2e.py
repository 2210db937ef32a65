#!/usr/bin/python3
"""a11y_e2e.py PROGRAM Test1|Test2

What a screen reader rests on, read over AT-SPI from the real program on the private
desktop of session.sh while it is driven with real keys: the window's name, where the
focus goes and what the focused control is called, that a block names its question only
once, the tally line's press action, and the notifications that tell what the window did
when the focused control does not show it. Nothing may speak of a verdict before the end
of test. Prints one line per check and ends with 1 when any failed."""

import sys
import traceback

import accessible
import desktop
import pyatspi
from quiz_e2e import Checks, Window, press_and_read
from quizzes import QUIZZES, RESET, END, TALLY_START, band_of


class Notifications:
    """Collects the names of notifications of one program as they appear."""

    EVENT = "object:state-changed:showing"

    def __init__(self, pid):
        self.pid = pid
        self.shown = []
        pyatspi.Registry.registerEventListener(self._on_event, self.EVENT)

    def _on_event(self, event):
        try:
            source = event.source
            if event.detail1 and source.get_process_id() == self.pid and accessible.role(source) == "notification":
                self.shown.append(accessible.name(source))
        except Exception:
            pass

    def wait_for(self, message, timeout=5.0):
        """True once a notification with this text has appeared since the last wait."""
        try:
            accessible.wait_until(lambda: message in self.shown, "the notification %r" % message, timeout)
            found = True
        except AssertionError:
            found = False
        self.shown = []
        return found

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, self.EVENT)


def named_with_verdict(caption, right):
    caption = caption.rstrip()
    return "%s%s%s" % (caption, " " if caption[-1] in "?!." else ". ", "Верно" if right else "Неверно")


def texts_in_tree(application):
    return [text for node, _ in accessible.walk(application)
            for text in (accessible.name(node), accessible.description(node))]


def speaks_of_verdict(texts):
    return [text for text in texts if "Верно" in text or "Неверно" in text]


def check_accessible(window, checks):
    quiz, running = window.quiz, window.running
    blocks = quiz["blocks"]
    n = len(blocks)
    heard = Notifications(running.process.pid)

    top = accessible.children(running.application)[0]
    checks.equal("the window is named by its heading, not by the bare title", accessible.name(top), quiz["heading"][0])
    checks.equal("the title bar still reads", running.title(), quiz["title"])
    for q, block in enumerate(window.blocks):
        relations = [(r.getRelationType(), r.getTarget(0)) for o in window.options[q] for r in o.getRelationSet()]
        checks.true("block %d: its options are not also labelled by it (the question is read once)" % (q + 1),
                    not any(kind == pyatspi.RELATION_LABELLED_BY and target == block for kind, target in relations))

    # The keyboard walk: Tab reaches the first block without answering it, Space answers.
    checks.equal("Tab from Обнуление", press_and_read(window, "Tab"), END)
    checks.equal("Tab into the first block: its first option", press_and_read(window, "Tab"),
                 blocks[0].spoken_options[0])
    checks.equal("passing through selects nothing", window.chosen(0), -1)
    running.key("space")
    accessible.wait_until(lambda: window.chosen(0) == 0, "Space to select", timeout=3)
    checks.equal("Space selects the focused option", window.selections(), [0] + [-1] * (n - 1))
    checks.equal("arrow Right moves and selects", (press_and_read(window, "Right"), window.chosen(0)),
                 (blocks[0].spoken_options[1], 1))
    checks.equal("Tab into the second block", press_and_read(window, "Tab"), blocks[1].spoken_options[0])
    running.key("Down")
    accessible.wait_until(lambda: window.chosen(1) == 1, "Down to select", timeout=3)
    keys = [b.key for b in blocks]
    score = (1 == keys[0]) + (1 == keys[1])
    texts = texts_in_tree(running.application)
    checks.equal("no verdict can be read before the end of test", speaks_of_verdict(texts), [])

    # The tally line: a Tab stop before Обнуление, pressed by Space or by its accessible action.
    for _ in range(n - 2):
        press_and_read(window, "Tab")
    checks.equal("the tally line is the stop after the last block", press_and_read(window, "Tab"), TALLY_START)
    checks.true("the tally line is focusable", "focusable" in accessible.states(window.tally))
    running.key("space")
    checks.true("Space on the tally line: the new number is announced with its meaning",
                heard.wait_for("Количество набранных баллов: %d" % score))
    checks.equal("Space on the tally line shows it", accessible.name(window.tally), str(score))
    action = window.tally.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    checks.equal("the tally line's accessible action", names, ["Press"])
    window.choose(2, keys[2])
    action.doAction(names.index("Press"))
    checks.true("the press action announces the tally", heard.wait_for("Количество набранных баллов: %d" % (score + 1)))
    checks.equal("the press action shows the tally", accessible.name(window.tally), str(score + 1))
    checks.equal("the press action leaves the focus where it was", window.focus_name(), blocks[2].spoken_options[keys[2]])

    # The end of test: grade word and the count spoken; each block's name then carries its verdict.
    press_and_read(window, "shift+Tab")
    press_and_read(window, "shift+Tab")
    checks.equal("Shift+Tab from the first block reaches Конец теста", press_and_read(window, "shift+Tab"), END)
    running.key("Return")
    chosen = [1, 1, keys[2]] + [-1] * (n - 3)
    right = [chosen[q] == keys[q] for q in range(n)]
    grade = band_of(quiz, sum(right))[0]
    checks.true("Конец теста announces the grade and the count",
                heard.wait_for("%s Верно %d из %d" % (grade, sum(right), n)))
    checks.equal("after the end of test each block is named with its verdict",
                 [accessible.name(b) for b in window.blocks],
                 [named_with_verdict(b.spoken_caption, ok) for b, ok in zip(blocks, right)])
    checks.equal("Tab into the first block after the end of test", press_and_read(window, "Tab"),
                 blocks[0].spoken_options[1])

    running.key("Escape")
    checks.true("Escape announces the reset", heard.wait_for("Ответы и оценка сброшены"))
    checks.equal("the focus stays after the reset", window.focus_name(), blocks[0].spoken_options[1])
    notes = running.nodes("notification")
    checks.true("the notification takes no room on the screen",
                all(accessible.extents(node)[2:] == (0, 0) for node in notes), repr([accessible.extents(x) for x in notes]))
    heard.close()


def main():
    program, quiz_name = sys.argv[1:3]
    checks = Checks()
    try:
        with desktop.Program(program) as running:
            check_accessible(Window(running, QUIZZES[quiz_name]), checks)
        checks.equal("closed by the window manager: exit code", running.exit_code, 0)
    except Exception:
        traceback.print_exc()
        checks.failures += 1
    print("%s accessible: %d failed" % (quiz_name, checks.failures))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
