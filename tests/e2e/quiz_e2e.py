#!/usr/bin/python3
"""quiz_e2e.py PROGRAM Test1|Test2 GROUP [SEED]

Drives a quiz program as a learner does, on the private desktop of session.sh: real
pointer clicks and key presses through xdotool, what a screen reader reports through
AT-SPI, colours read from screenshots. GROUP is one of: window, scoring, keyboard,
lifecycle. The random actions of lifecycle take SEED, or $QUIZ_E2E_SEED, or a fresh one
that is printed. Prints one line per check and ends with 1 when any failed."""

import os
import random
import sys
import traceback

import accessible
import desktop
from desktop import rgb
from quizzes import END, GRADE_START, QUIZZES, RESET, TALLY_START, Model, band_of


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
        """Clicks the tally line and returns what it then shows, once that is the expected text
        or the program has had ample time to get there."""
        self.show_tally()
        try:
            accessible.wait_until(lambda: accessible.name(self.tally) == expected, "the tally line", timeout=3)
        except AssertionError:
            pass
        return accessible.name(self.tally)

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


# ---------------------------------------------------------------- window: what opens

def check_window(window, checks):
    quiz, running = window.quiz, window.running
    checks.equal("title bar text", running.title(), quiz["title"])
    top = accessible.children(running.application)
    checks.equal("a screen reader meets one window named by its heading",
                 [(accessible.role(node), accessible.name(node)) for node in top], [("frame", quiz["heading"][0])])
    # The program takes the frame off its size once the window manager has drawn one.
    try:
        accessible.wait_until(lambda: running.outer_geometry() == quiz["outer"], "the outer geometry", timeout=5)
    except AssertionError:
        pass
    checks.equal("outer position and size, frame included", running.outer_geometry(), quiz["outer"])

    ox, oy = running.client_origin()

    def client_box(node):
        x, y, w, h = accessible.extents(node)
        return x - ox, y - oy, w, h

    # Colours first: the cell clicks below end with a reset, which empties the grade panel.
    shot = desktop.Screenshot()
    tx, ty, _ = quiz["tally"]
    if quiz["background"]:
        checks.equal("window background", desktop.hex_colour(shot.pixel(ox + 3, oy + 3)), quiz["background"])
    checks.equal("tally line background",
                 desktop.hex_colour(shot.most_common([(ox + tx + dx, oy + ty + 1) for dx in range(0, 150, 5)])),
                 quiz["tally"][2])
    checks.true("grade panel text in navy at start", window.grade_text_pixels(shot, "#000080") >= 10)
    px, py, pw, ph = window.screen_box(quiz["panel"])
    panel_face = desktop.hex_colour(shot.pixel(px + 4, py + 4))
    checks.true("grade panel keeps the button face, not the window's colour", panel_face != quiz["background"],
                panel_face)
    checks.equal("blocks start in the window's colour",
                 {window.block_colour(shot, q) for q in range(len(window.blocks))},
                 {desktop.hex_colour(shot.pixel(ox + 3, oy + 3))})

    for q, (node, block) in enumerate(zip(window.blocks, quiz["blocks"])):
        checks.equal("block %d role" % (q + 1), accessible.role(node), "panel")
        checks.equal("block %d name" % (q + 1), accessible.name(node), block.spoken_caption)
        checks.equal("block %d geometry" % (q + 1), client_box(node), block.bounds)
        checks.equal("block %d option names" % (q + 1), [accessible.name(o) for o in window.options[q]],
                     block.spoken_options)
        checks.equal("block %d nothing checked at start" % (q + 1), window.chosen(q), -1)
        check_option_cells(window, checks, q)

    heading, hx, hy = quiz["heading"]
    checks.equal("heading at its place", client_box(window.heading)[:2], (hx, hy))
    checks.equal("tally line at its place", client_box(window.tally)[:2], (tx, ty))
    checks.equal("grade panel geometry", client_box(window.grade), quiz["panel"])
    checks.equal("reset button geometry", client_box(window.reset_button), quiz["reset"])
    checks.equal("end button geometry", client_box(window.end_button), quiz["end"])
    checks.equal("focus at start", window.focus_name(), RESET)



def check_option_cells(window, checks, question):
    """The options stand in the cells of the block's grid: their left edges at the column starts and
    each centred in its row, for one line height t of the block's font; a click anywhere in a cell,
    even in the corner far from the text, selects that option."""
    block = window.quiz["blocks"][question]
    bx, by, bw, bh = block.bounds
    ox, oy = window.running.client_origin()
    rows = 2
    column_width = (bw - 10) // block.columns
    extents = [accessible.extents(o) for o in window.options[question]]

    def cell(t, index):
        row_height = (bh - t - 5) // rows
        top = t + 1 + (bh - t - 5 - row_height * rows) // 2
        return (bx + (index // rows) * column_width + 8, by + top + (index % rows) * row_height,
                column_width, row_height)

    def fits(t):
        for index, (x, y, _, h) in enumerate(extents):
            cx, cy, _, ch = cell(t, index)
            if x - ox != cx or abs((y - oy - cy) - (ch - h) / 2) > 1:
                return False
        return True

    heights = [t for t in range(8, 30) if fits(t)]
    if not checks.true("block %d options lie in a %d-column grid" % (question + 1, block.columns), bool(heights),
                       "option extents %r" % extents):
        return
    # One corner click per block, on the option that is not checked yet.
    index = question % 4
    cx, cy, cw, ch = cell(heights[0], index)
    window.running.click_client(cx + cw - 3, cy + ch - 3 if index % 2 else cy + 2)
    try:
        accessible.wait_until(lambda: window.chosen(question) == index, "a click in the cell's corner", timeout=3)
    except AssertionError:
        pass
    checks.equal("block %d: a click in the far corner of cell %d selects it" % (question + 1, index + 1),
                 window.chosen(question), index)
    window.press_reset()


# ---------------------------------------------------------------- scoring: tally, grades, reset

def tally_cases(quiz):
    keys = [block.key for block in quiz["blocks"]]
    n = len(keys)
    wrong = [(k + 1) % 4 for k in keys]
    return [
        ("nothing selected shows 0", [], "0"),
        ("every question right once", [(q, keys[q]) for q in range(n)], str(n)),
        ("question 2 right, wrong, right again counts twice", [(1, keys[1]), (1, wrong[1]), (1, keys[1])], "2"),
        ("questions 2.. right, then a wrong first answer restarts at 0",
         [(q, keys[q]) for q in range(1, n)] + [(0, wrong[0])], "0"),
        ("questions 2.. right, then a right first answer restarts at 1",
         [(q, keys[q]) for q in range(1, n)] + [(0, keys[0])], "1"),
        ("clicking the checked option again adds nothing", [(2, keys[2]), (2, keys[2])], "1"),
    ]


def check_scoring(window, checks):
    quiz, running = window.quiz, window.running
    events = accessible.NameChanges(running.process.pid)
    n = len(quiz["blocks"])

    for case, clicks, expected in tally_cases(quiz):
        window.press_reset()
        events.take()
        for question, option in clicks:
            running.click_node(window.options[question][option])
            accessible.wait_until(lambda: window.chosen(question) == option, "the click on an option")
        checks.equal("selections reveal nothing: no name changes (%s)" % case, events.take(), [])
        before = accessible.name(window.tally)
        checks.equal("tally: " + case, window.tally_after_click(expected), expected)
        changed = events.take()
        if before != expected:
            checks.true("the new tally is announced (%s)" % case, ("label", expected) in changed, repr(changed))

    # Every score from 0 to n, each answered by a mixed set; reset empties the panel between them.
    previous = None
    for score in range(n + 1):
        window.press_reset()
        events.take()
        answers = answers_scoring(quiz, score)
        window.answer(answers)
        window.press_end()
        text, colour = band_of(quiz, score)
        changed = events.take()
        checks.equal("score %d: grade panel reads" % score, accessible.name(window.grade), text)
        checks.true("score %d: the grade change is announced" % score, ("label", text) in changed, repr(changed))
        checks.equal("score %d: verdicts to a screen reader" % score,
                     [accessible.description(block) for block in window.blocks],
                     ["Верно" if q < score else "Неверно" for q in range(n)])
        shot = desktop.Screenshot()
        checks.equal("score %d: block colours" % score, [window.block_colour(shot, q) for q in range(n)],
                     ["#008000" if q < score else "#FF0000" for q in range(n)])
        others = {c for _, _, _, c in quiz["bands"]} - {colour}
        checks.true("score %d: grade written in %s" % (score, colour),
                    window.grade_text_pixels(shot, colour) >= 10
                    and all(window.grade_text_pixels(shot, other) < 3 for other in others),
                    "%d pixels in that colour" % window.grade_text_pixels(shot, colour))
        marks = window.verdict_marks()
        block_boxes = [window.screen_box(block.bounds) for block in quiz["blocks"]]
        checks.equal("score %d: tick and cross marks" % score, [name for _, name in marks],
                     ["Верно" if q < score else "Неверно" for q in range(n)])
        checks.true("score %d: each mark stands left of its block, level with its top" % score,
                    len(marks) == n and all(x + w <= bx and y == by for ((x, y, w, _), _), (bx, by, _, _)
                                            in zip(marks, block_boxes)), repr(marks))
        checks.equal("score %d: the tally shows the evaluated score" % score, window.tally_after_click(str(score)),
                     str(score))
        previous = answers

    # After an end of test, a new selection changes no colour and reveals nothing.
    events.take()
    question = n - 1
    option = (quiz["blocks"][question].key + 1) % 4
    window.choose(question, option)
    shot = desktop.Screenshot()
    checks.equal("a selection after the end of test announces no name change", events.take(), [])
    was_right = previous[question] == quiz["blocks"][question].key
    checks.equal("a selection after the end of test keeps the verdict", accessible.description(window.blocks[question]),
                 "Верно" if was_right else "Неверно")
    checks.equal("a selection after the end of test keeps the block colour", window.block_colour(shot, question),
                 "#008000" if was_right else "#FF0000")

    # Reset by the button and by Escape: selections and grade go, colours, marks and the tally line stay.
    for by in ("button", "Escape"):
        window.press_reset()
        window.answer(answers_scoring(quiz, 2))
        window.press_end()
        window.tally_after_click("2")
        before = desktop.Screenshot()
        colours = [window.block_colour(before, q) for q in range(n)]
        if by == "Escape":
            running.click_node(window.options[0][0])  # Escape works with the focus on an option too
            accessible.wait_until(lambda: window.chosen(0) == 0, "the click on an option")
        events.take()
        window.press_reset(by)
        changed = events.take()
        after = desktop.Screenshot()
        checks.equal("reset by %s: no option checked" % by, window.selections(), [-1] * n)
        checks.equal("reset by %s: grade panel empty" % by, accessible.name(window.grade), "")
        checks.true("reset by %s: the emptied grade is announced" % by, ("label", "") in changed, repr(changed))
        checks.equal("reset by %s: block colours stay" % by, [window.block_colour(after, q) for q in range(n)], colours)
        checks.equal("reset by %s: tick and cross marks stay" % by, len(window.verdict_marks()), n)
        checks.equal("reset by %s: tally line keeps its text" % by, accessible.name(window.tally), "2")
        checks.equal("reset by %s: then the tally shows 0" % by, window.tally_after_click("0"), "0")
    events.close()


# ---------------------------------------------------------------- keyboard

def focus_stop(window, answered, position):
    """The accessible name of the Tab stop at position: a block's selected option or its first one,
    then the tally line and the two buttons."""
    n = len(window.blocks)
    if position == n:
        return accessible.name(window.tally)
    if position == n + 1:
        return RESET
    if position == n + 2:
        return END
    return window.quiz["blocks"][position].spoken_options[answered.get(position, 0)]


def check_keyboard(window, checks):
    quiz, running = window.quiz, window.running
    n = len(quiz["blocks"])
    first_option = quiz["blocks"][0].spoken_options[0]
    checks.equal("at start Tab goes to Конец теста", press_and_read(window, "Tab"), END)
    checks.equal("and wraps to the first option of the first block", press_and_read(window, "Tab"), first_option)
    checks.equal("which Tab does not select", window.chosen(0), -1)
    checks.equal("Shift+Tab wraps back to Конец теста", press_and_read(window, "shift+Tab"), END)
    checks.equal("Shift+Tab from Обнуление goes to the tally line", (press_and_read(window, "shift+Tab"),
                 press_and_read(window, "shift+Tab")), (RESET, TALLY_START))

    answered_sets = [
        ("every block answered", list(range(n))),
        ("first, third and fourth answered", [0, 2, 3]),
        ("only the last answered", [n - 1]),
    ]
    for case, questions in answered_sets:
        window.press_reset()
        answered = {q: (q + 1) % 4 for q in questions}
        for q in questions:
            window.choose(q, answered[q])
        positions = list(range(n + 3))
        start = positions.index(questions[-1])
        forward = [focus_stop(window, answered, positions[(start + i) % len(positions)])
                   for i in range(1, len(positions) + 1)]
        seen = [press_and_read(window, "Tab") for _ in forward]
        checks.equal("Tab cycle, %s" % case, seen, forward)
        backward = [focus_stop(window, answered, positions[(start - i) % len(positions)])
                    for i in range(1, len(positions) + 1)]
        seen = [press_and_read(window, "shift+Tab") for _ in backward]
        checks.equal("Shift+Tab cycle, %s" % case, seen, backward)

    question = 1  # not the first question, so that the tally counts every change of selection
    key = quiz["blocks"][question].key
    arrows = [("Right", 3, 0), ("Down", 3, 0), ("Left", 0, 3), ("Up", 0, 3), ("Right", 1, 2), ("Up", 2, 1)]
    for key_name, start, target in arrows:
        window.press_reset()
        window.choose(question, start)
        running.key(key_name)
        accessible.wait_until(lambda: window.chosen(question) == target, "the arrow to move the selection", timeout=3)
        names = quiz["blocks"][question].spoken_options
        checks.equal("%s from option %d: focus" % (key_name, start + 1), window.focus_name(), names[target])
        checks.equal("%s from option %d: selection" % (key_name, start + 1), window.chosen(question), target)
        expected = (start == key) + (target == key)
        checks.equal("%s from option %d: the move counts once in the tally" % (key_name, start + 1),
                     window.tally_after_click(str(expected)), str(expected))

    window.press_reset()
    window.choose(1, 1)
    running.key("Return")
    desktop.pause(0.3)
    checks.equal("Enter on an option presses nothing", accessible.name(window.grade), "")
    press_and_read(window, "shift+Tab")  # to the first block
    press_and_read(window, "shift+Tab")  # to Конец теста
    running.key("Return")
    accessible.wait_until(lambda: accessible.name(window.grade), "Enter to press Конец теста", timeout=3)
    checks.equal("Enter presses the focused Конец теста", accessible.name(window.grade), band_of(quiz, 1)[0])


def press_and_read(window, key):
    before = window.focus_name()
    window.running.key(key)
    try:
        accessible.wait_until(lambda: window.focus_name() != before, "the focus to move", timeout=2)
    except AssertionError:
        pass
    return window.focus_name()


# ---------------------------------------------------------------- lifecycle: closing, random use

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
        try:
            accessible.wait_until(lambda: accessible.name(window.tally) == model.tally, "the tally", timeout=5)
        except AssertionError:
            pass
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


# ----------------------------------------------------------------

def main():
    program, quiz_name, group = sys.argv[1:4]
    seed_text = sys.argv[4] if len(sys.argv) > 4 else os.environ.get("QUIZ_E2E_SEED", "")
    seed = int(seed_text) if seed_text else random.SystemRandom().randrange(1 << 31)
    quiz = QUIZZES[quiz_name]
    checks = Checks()
    try:
        if group == "lifecycle":
            check_lifecycle(program, quiz, checks, seed)
        else:
            run = {"window": check_window, "scoring": check_scoring, "keyboard": check_keyboard}[group]
            with desktop.Program(program) as running:
                run(Window(running, quiz), checks)
            checks.equal("closed by the window manager: exit code", running.exit_code, 0)
    except Exception:
        traceback.print_exc()
        checks.failures += 1
    print("%s %s: %d failed" % (quiz_name, group, checks.failures))
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
