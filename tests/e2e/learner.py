"""Driving a quiz program as a learner does, on the private desktop of session.sh: real
pointer clicks and key presses through xdotool, what a screen reader reports through
AT-SPI, colours read from screenshots; and the line-per-check report of the scripts
that use it."""

import accessible
import desktop
from desktop import rgb
from quizzes import END, GRADE_START, RESET, TALLY_START


class Checks:
    def __init__(self):
        self.failures = 0

    def equal(self, what, actual, expected):
        ok = actual == expected
        print("%s %s: %r%s" % ("ok  " if ok else "FAIL", what, actual, "" if ok else " (expected %r)" % (expected,)))
        self.failures += not ok
        return ok

    def true(self, what, condition, detail=""):
        print("%s %s%s" % ("ok  " if condition else "FAIL", what, "" if condition or not detail else ": " + detail))
        self.failures += not condition
        return condition


class Window:
    """One running program with the quiz it shows: the controls found by their accessible names."""

    def __init__(self, running, quiz):
        self.running, self.quiz = running, quiz
        blocks = running.blocks()
        if len(blocks) != len(quiz["blocks"]):
            raise AssertionError("%d question blocks on the AT-SPI bus, %d expected" % (len(blocks), len(quiz["blocks"])))
        self.blocks = blocks
        self.options = [[child for child in accessible.children(block) if accessible.role(child) == "radio button"]
                        for block in blocks]
        labels = running.nodes("label")
        self.tally = next(node for node in labels if accessible.name(node) == TALLY_START)
        self.grade = next(node for node in labels if accessible.name(node) == GRADE_START)
        self.heading = next(node for node in labels if accessible.name(node) == quiz["heading"][0])
        self.reset_button = running.button(RESET)
        self.end_button = running.button(END)

    # Actions.

    def choose(self, question, option):
        self.running.click_node(self.options[question][option])
        accessible.wait_until(lambda: self.chosen(question) == option,
                              "option %d of question %d to be checked" % (option + 1, question + 1))

    def answer(self, answers):
        """answers: one option index or -1 per question."""
        for question, option in enumerate(answers):
            if option >= 0:
                self.choose(question, option)

    def show_tally(self):
        x, y = self.quiz["tally"][:2]
        self.running.click_client(x + 4, y + 4)

    def press_reset(self, by="button"):
        if by == "button":
            self.running.click_node(self.reset_button)
        else:
            self.running.key("Escape")
        accessible.wait_until(lambda: accessible.name(self.grade) == "", "the grade panel to be emptied")

    def press_end(self):
        self.running.click_node(self.end_button)
        accessible.wait_until(lambda: all(accessible.description(block) for block in self.blocks),
                              "the verdicts after Конец теста")

    # Reading.

    def chosen(self, question):
        checked = [i for i, option in enumerate(self.options[question]) if "checked" in accessible.states(option)]
        if len(checked) > 1:
            raise AssertionError("question %d has %d options checked" % (question + 1, len(checked)))
        return checked[0] if checked else -1

    def selections(self):
        return [self.chosen(q) for q in range(len(self.blocks))]

    def tally_after_click(self, expected):
        """Clicks the tally line and returns what it then shows, once that is the expected text;
        a timeout fails with the text last seen."""
        self.show_tally()
        return accessible.wait_value(lambda: accessible.name(self.tally), lambda text: text == expected,
                                     "the tally line to show %r" % expected, timeout=3)

    def focus_name(self):
        node = self.running.focused()
        return accessible.name(node) if node is not None else None

    def screen_box(self, bounds):
        ox, oy = self.running.client_origin()
        x, y, w, h = bounds
        return ox + x, oy + y, w, h

    def block_colour(self, shot, question):
        """The fill of a block, read from the strip above its frame on the right, where no text is."""
        x, y, w, _ = self.screen_box(self.quiz["blocks"][question].bounds)
        return desktop.hex_colour(shot.most_common([(x + w - dx, y + dy) for dx in range(3, 40, 3) for dy in (1, 2)]))

    def grade_text_pixels(self, shot, colour):
        x, y, w, h = self.screen_box(self.quiz["panel"])
        return shot.count(rgb(colour), (x + 2, y + 2, w - 4, h - 4))

    def verdict_marks(self):
        """Accessible names of the shown tick and cross marks, ordered top to bottom, with their extents."""
        marks = [node for node in self.running.nodes("label")
                 if accessible.name(node) in ("Верно", "Неверно") and "showing" in accessible.states(node)]
        return sorted(((accessible.extents(node), accessible.name(node)) for node in marks), key=lambda m: m[0][1])


def answers_scoring(quiz, score):
    """A mixed set of answers worth score: the first score questions right, the next one wrong,
    the rest left unanswered."""
    answers = []
    for q, block in enumerate(quiz["blocks"]):
        if q < score:
            answers.append(block.key)
        elif q == score:
            answers.append((block.key + 1) % 4)
        else:
            answers.append(-1)
    return answers


def press_and_read(window, key):
    """Presses a key that moves the focus and returns the name of where it went."""
    before = window.focus_name()
    window.running.key(key)
    return accessible.wait_value(window.focus_name, lambda focus: focus != before,
                                 "the focus to move from %r on %s" % (before, key), timeout=2)
