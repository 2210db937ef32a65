#!/usr/bin/python3
"""a11y_e2e.py PROGRAM Test1|Test2 walk|names

What a screen reader rests on, read over AT-SPI from the real program on the private
desktop of session.sh. walk: driven with real keys, the window's name, where the focus
goes and what the focused control is called, that a block names its question only once,
the tally line's press action, and the notifications that tell what the window did when
the focused control does not show it. names: each control's role and name, each block's
verdict as its description, and which events change a name: the tally, the grade and
the reset do; a selection does not. Nothing may speak of a verdict before the end of
test. Prints one line per check and ends with 1 when any failed."""

import sys
import traceback

import pyatspi

from harness import accessible, desktop
from harness.checks import Checks
from harness.qt import QtDriver
from harness.quizzes import END, GREEN, QUIZZES, RED, TALLY_START, band_of
from harness.rules import mixed_answers
from harness.screenshot import Screenshot


def heard(notes, message):
    """True once a notification with this text has appeared since the last call; a timeout
    fails with the texts heard."""
    texts = []

    def read():
        texts.extend(notes.take(settle=0))
        return list(texts)

    accessible.wait_value(read, lambda seen: message in seen, "the notification %r" % message, timeout=5)
    return True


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
    notes = accessible.Notifications(running.process.pid)

    top = accessible.children(running.application)[0]
    checks.equal("the window is named by its heading, not by the bare title", accessible.name(top), quiz["Label1"][0])
    checks.equal("the title bar still reads", running.title(), quiz["title"])
    for q, block in enumerate(window.blocks):
        relations = [(r.getRelationType(), r.getTarget(0)) for o in window.options[q] for r in o.getRelationSet()]
        checks.true("block %d: its options are not also labelled by it (the question is read once)" % (q + 1),
                    not any(kind == pyatspi.RELATION_LABELLED_BY and target == block for kind, target in relations))

    # The keyboard walk: Tab reaches the first block without answering it, Space answers.
    checks.equal("Tab from Обнуление", window.press_and_read("Tab"), END)
    checks.equal("Tab into the first block: its first option", window.press_and_read("Tab"),
                 blocks[0].spoken_options[0])
    checks.equal("passing through selects nothing", window.chosen(0), -1)
    running.key("space")
    accessible.wait_until(lambda: window.chosen(0) == 0, "Space to select", timeout=3)
    checks.equal("Space selects the focused option", window.selections(), [0] + [-1] * (n - 1))
    checks.equal("arrow Right moves and selects", (window.press_and_read("Right"), window.chosen(0)),
                 (blocks[0].spoken_options[1], 1))
    checks.equal("Tab into the second block", window.press_and_read("Tab"), blocks[1].spoken_options[0])
    running.key("Down")
    accessible.wait_until(lambda: window.chosen(1) == 1, "Down to select", timeout=3)
    keys = [b.key for b in blocks]
    score = (1 == keys[0]) + (1 == keys[1])
    texts = texts_in_tree(running.application)
    checks.equal("no verdict can be read before the end of test", speaks_of_verdict(texts), [])

    # The tally line: a Tab stop before Обнуление, pressed by Space or by its accessible action.
    for _ in range(n - 2):
        window.press_and_read("Tab")
    checks.equal("the tally line is the stop after the last block", window.press_and_read("Tab"), TALLY_START)
    checks.true("the tally line is focusable", "focusable" in accessible.states(window.Label11))
    running.key("space")
    checks.true("Space on the tally line: the new number is announced with its meaning",
                heard(notes, "Количество набранных баллов: %d" % score))
    checks.equal("Space on the tally line shows it", accessible.name(window.Label11), str(score))
    action = window.Label11.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    checks.equal("the tally line's accessible action", names, ["Press"])
    window.choose(2, keys[2])
    action.doAction(names.index("Press"))
    checks.true("the press action announces the tally", heard(notes, "Количество набранных баллов: %d" % (score + 1)))
    checks.equal("the press action shows the tally", accessible.name(window.Label11), str(score + 1))
    checks.equal("the press action leaves the focus where it was", window.focus_name(), blocks[2].spoken_options[keys[2]])

    # The end of test: grade word and the count spoken; each block's name then carries its verdict.
    window.press_and_read("shift+Tab")
    window.press_and_read("shift+Tab")
    checks.equal("Shift+Tab from the first block reaches Конец теста", window.press_and_read("shift+Tab"), END)
    running.key("Return")
    chosen = [1, 1, keys[2]] + [-1] * (n - 3)
    right = [chosen[q] == keys[q] for q in range(n)]
    grade = band_of(quiz, sum(right))[0]
    checks.true("Конец теста announces the grade and the count",
                heard(notes, "%s Верно %d из %d" % (grade, sum(right), n)))
    checks.equal("after the end of test each block is named with its verdict",
                 [accessible.name(b) for b in window.blocks],
                 [named_with_verdict(b.spoken_caption, ok) for b, ok in zip(blocks, right)])
    checks.equal("Tab into the first block after the end of test", window.press_and_read("Tab"),
                 blocks[0].spoken_options[1])

    running.key("Escape")
    checks.true("Escape announces the reset", heard(notes, "Ответы и оценка сброшены"))
    checks.equal("the focus stays after the reset", window.focus_name(), blocks[0].spoken_options[1])
    shown = running.nodes("notification")
    checks.true("the notification takes no room on the screen",
                all(accessible.extents(node)[2:] == (0, 0) for node in shown), repr([accessible.extents(x) for x in shown]))
    notes.close()


def check_names(window, checks):
    quiz, running = window.quiz, window.running
    blocks = quiz["blocks"]
    n = len(blocks)
    top = accessible.children(running.application)
    checks.equal("a screen reader meets one window named by its heading",
                 [(accessible.role(node), accessible.name(node)) for node in top], [("frame", quiz["Label1"][0])])
    for q, (node, block) in enumerate(zip(window.blocks, blocks)):
        checks.equal("block %d: a panel named by its question" % (q + 1),
                     (accessible.role(node), accessible.name(node)), ("panel", block.spoken_caption))
        checks.equal("block %d: its options' names" % (q + 1), [accessible.name(o) for o in window.options[q]],
                     block.spoken_options)

    changes = accessible.NameChanges(running.process.pid)
    keys = [block.key for block in blocks]
    for case, clicks, expected in (("nothing selected", [], "0"),
                                   ("every question right", [(q, keys[q]) for q in range(n)], str(n))):
        window.press_reset()
        changes.take()
        for question, option in clicks:
            window.choose(question, option)
        checks.equal("selections change no name (%s)" % case, changes.take(), [])
        window.tally_after_click(expected)
        checks.true("the tally's new text is a name change (%s)" % case, ("label", expected) in changes.take())

    for score in (0, n - 1):
        window.press_reset()
        window.answer(mixed_answers(quiz["design"], score))
        changes.take()
        window.press_end()
        text = band_of(quiz, score)[0]
        accessible.wait_until(lambda: accessible.name(window.Panel1) == text, "the grade %r" % text)
        checks.true("score %d: the grade is a name change" % score, ("label", text) in changes.take())
        checks.equal("score %d: each block's verdict as its description" % score,
                     [accessible.description(block) for block in window.blocks],
                     ["Верно" if q < score else "Неверно" for q in range(n)])
        checks.equal("score %d: the tick and cross marks" % score, [name for _, name in window.verdict_marks()],
                     ["Верно" if q < score else "Неверно" for q in range(n)])
        shot = Screenshot()
        checks.equal("score %d: the blocks' colours agree" % score,
                     [window.block_colour(shot, q) for q in range(n)], [GREEN if q < score else RED for q in range(n)])

    window.choose(n - 1, keys[n - 1])
    checks.equal("a selection after the end of test changes no name", changes.take(), [])
    for by in ("button", "Escape"):
        window.answer(mixed_answers(quiz["design"], 1))
        window.press_end()
        changes.take()
        window.press_reset(by)
        checks.true("reset by %s: the emptied grade is a name change" % by, ("label", "") in changes.take())
    changes.close()


def main():
    program, quiz_name, group = sys.argv[1:4]
    checks = Checks()
    try:
        with desktop.Program(program) as running:
            {"walk": check_accessible, "names": check_names}[group](QtDriver(running, QUIZZES[quiz_name]), checks)
        checks.equal("closed by the window manager: exit code", running.exit_code, 0)
    except Exception:
        traceback.print_exc()
        checks.failed += 1
    print("%s accessible %s: %d failed" % (quiz_name, group, checks.failed))
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
