#!/usr/bin/env python3
"""The zoom of the Windows programs as a learner who sees poorly uses it, under Wine: Ctrl
with plus, minus and zero, Ctrl with the wheel, the zoom items of the system menu and of the
window's context menu. Real keys
and clicks through xdotool, the window read back by the inspector. Run inside
tests/win32/session.sh:

  zoom_e2e.py --inspector inspector.exe PROGRAM.exe Test1|Test2 GROUP

GROUP: keys | small_screen | menu | wheel.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from win32_e2e import GREEN, QUIZZES, RED, Checks, Screen, Window, answers_scoring, band_of, design_rect  # noqa: E402

STEPS = [100, 125, 150, 175, 200, 250, 300]
# The system menu ends with "Крупнее", "Мельче", "Обычный размер": Up from its top
# reaches the last first.
MENU_UP = {"Крупнее": 3, "Мельче": 2, "Обычный размер": 1}


class ZoomWindow(Window):
    def menu(self, item):
        """The system menu's item, chosen with the keys once a click on the title bar's
        icon has opened the menu (openbox keeps Alt+Space for its own window menu). A
        greyed item chosen closes the menu and does nothing."""
        # Not so soon after the last click on the icon that the two make a double click,
        # which closes the window.
        time.sleep(0.8)
        l, t = self.read()["rect"][:2]
        subprocess.run(["xdotool", "mousemove", str(l + 12), str(t + 12), "click", "1"], check=True)
        time.sleep(0.5)
        for _ in range(MENU_UP[item]):
            self.key("Up")
        self.key("Return")

    def zoom(self, state=None):
        """The zoom the window shows: block 1's width against the design's."""
        frame = self.blocks(state)[0][0]["rect"]
        return (frame[2] - frame[0]) * 100 / self.quiz["blocks"][0].bounds[2]

    def x_rect(self):
        info = subprocess.run(["xwininfo", "-id", self.x_id[0]], capture_output=True, text=True).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        left, top = int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])
        return [left, top, left + int(fields["Width"]), top + int(fields["Height"])]

    def settled(self, state):
        """The window where Wine put it, in X too: a click goes where the window shows."""
        return not self.x_id or self.x_rect() == state["rect"]

    def at_design(self, designed, what):
        state = self.wait(what, lambda s: geometry(self, s) == designed and self.settled(s), report=False)
        self.checks.equal(what + ": every rectangle as designed", geometry(self, state), designed)
        return state

    def at_zoom(self, percent, what):
        # Within a pixel per step of rounding, as the edges are rounded one by one.
        tolerance = 100 * (STEPS.index(percent) + 1) / self.quiz["blocks"][0].bounds[2]
        state = self.wait(what, lambda s: abs(self.zoom(s) - percent) <= tolerance and self.settled(s), report=False)
        self.checks.true(what, abs(self.zoom(state) - percent) <= tolerance,
                         "(block 1 at %.1f%%, want %d%%)" % (self.zoom(state), percent))
        return state

    def wheel(self, x, y, button):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "keydown", "ctrl", "click", str(button),
                        "keyup", "ctrl"], check=True)


def geometry(window, state):
    """Every rectangle the window shows, to compare before and after a zoom; of the tally
    line, whose size follows its text, the corner."""
    tally = window.control("Label11", state)
    return [state["rect"], state["client"]] + [c["rect"][:2] if c is tally else c["rect"]
                                               for c in state["controls"] if c["visible"]]


def check_scaled(window, quiz, checks, state, scale):
    steps = STEPS.index(round(scale * 100)) + 1
    # Where the scrolled contents start: block 1 is placed from it as the design says.
    first = window.blocks(state)[0][0]["rect"]
    left, top = design_rect({"client": [0, 0]}, quiz["blocks"][0].bounds, scale)[:2]
    state = dict(state, client=[first[0] - left, first[1] - top])
    for q, (frame, _) in enumerate(window.blocks(state)):
        want = design_rect(state, quiz["blocks"][q].bounds, scale)
        checks.true("block %d rectangle at %d%%" % (q + 1, scale * 100),
                    all(abs(a - b) <= steps for a, b in zip(frame["rect"], want)), "%s, want %s" % (frame["rect"], want))
    for name, key in (("Panel1", "panel"), ("BitBtn1", "reset"), ("Button1", "end")):
        want = design_rect(state, quiz[key], scale)
        got = window.control(name, state)["rect"]
        checks.true("%s rectangle at %d%%" % (name, scale * 100), all(abs(a - b) <= steps for a, b in zip(got, want)),
                    "%s, want %s" % (got, want))


def check_keys(window, quiz, checks):
    n = len(quiz["blocks"])
    start = window.state
    designed = geometry(window, start)

    checks.row = "Ctrl+Plus four times: 200%"
    for step in STEPS[1:5]:
        window.key("ctrl+plus")
        state = window.at_zoom(step, "Ctrl+Plus gives %d%%" % step)
    check_scaled(window, quiz, checks, state, 2.0)
    heading = window.control("Label1", state)["rect"]
    checks.true("the heading's font twice as tall", heading[3] - heading[1] >= 2 * 24, str(heading))
    l, t, r, b = state["rect"]
    checks.true("the window grew", r - l > quiz["outer"][2] and b - t > quiz["outer"][3], str(state["rect"]))

    checks.row = "a click at an option's place at 200% selects it"
    q, i = 1, quiz["blocks"][1].key
    option = window.option(q, i)
    window.choose(q, i)
    state = window.wait("option chosen by a click", lambda s: window.selections(s)[q] == i, report=False)
    checks.equal("the option clicked is selected", window.selections(state), [i if b == q else -1 for b in range(n)])
    window.tally("1", "the tally counts it")
    checks.true("the option stands where the zoom puts it",
                design_rect(state, quiz["blocks"][q].bounds, 2.0)[0] <= option["rect"][0])

    checks.row = "Ctrl+0 restores the designed geometry exactly; answers and tally stay"
    window.key("ctrl+0")
    state = window.at_design(designed, "Ctrl+0")
    checks.equal("the answer stays", window.selections(state)[q], i)
    checks.equal("the tally line stays", window.control("Label11", state)["text"], "1")

    checks.row = "the keypad's plus and minus, and the plain '=' key"
    for key, step in (("ctrl+KP_Add", 125), ("ctrl+equal", 150), ("ctrl+KP_Subtract", 125), ("ctrl+minus", 100)):
        window.key(key)
        window.at_zoom(step, "%s gives %d%%" % (key, step))
    window.at_design(designed, "the way down")

    checks.row = "past either end nothing happens"
    window.key("ctrl+minus")
    window.key("ctrl+plus")
    window.at_zoom(125, "Ctrl+Minus at 100%, then Ctrl+Plus: 125%")
    for step in STEPS[2:]:
        window.key("ctrl+plus")
        window.at_zoom(step, "Ctrl+Plus gives %d%%" % step)
    window.key("ctrl+plus")
    window.key("ctrl+minus")
    window.at_zoom(250, "Ctrl+Plus at 300%, then Ctrl+Minus: 250%")

    checks.row = "the end of test at 300%: grade, colours and marks; Escape still resets"
    answers = answers_scoring(quiz, 3)
    window.key("ctrl+0")
    window.at_design(designed, "Ctrl+0 at 300%")
    for q, i in answers:
        window.choose(q, i)
    window.wait("answers chosen", lambda s: window.selections(s) == [i for _, i in answers])
    window.click(window.control("Button1"))
    grade, colour = band_of(quiz, 3)
    window.wait("grade shown", lambda s: window.control("Panel1", s)["text"] == grade)
    window.tally("3", "the tally after the end of test")
    # One step at a time, as a learner sees each: keys sent while the window is still
    # growing under a busy machine's window manager were seen to go astray.
    for step in STEPS[1:]:
        window.key("ctrl+plus")
        state = window.at_zoom(step, "Ctrl+Plus gives %d%% after the end of test" % step)
    checks.equal("answers unchanged", window.selections(state), [i for _, i in answers])
    checks.equal("grade unchanged", window.control("Panel1", state)["text"], grade)
    checks.equal("tally unchanged", window.control("Label11", state)["text"], "3")
    marks = window.marks(state)
    checks.equal("a mark beside every block", len(marks), n)
    for mark in marks:
        checks.equal("mark scaled", mark["rect"][2] - mark["rect"][0], 14 * 3)
    screen = Screen()
    client = state["client"]
    for q, (frame, _) in enumerate(window.blocks(state)):
        l, t, r, b = frame["rect"]
        y = (t + b) // 2
        if client[1] <= y < client[3] and client[0] <= l + 6 < client[2]:
            checks.equal("block %d colour" % (q + 1), screen.at(l + 6, y), GREEN if q < 3 else RED)
    window.key("Escape")
    state = window.wait("Escape resets", lambda s: window.selections(s) == [-1] * n)
    checks.true("Escape leaves the zoom", abs(window.zoom(state) - 300) < 2)
    window.key("ctrl+0")
    state = window.wait("Ctrl+0 after the end of test", lambda s: s["rect"] == start["rect"])
    checks.equal("blocks as designed", [f["rect"] for f, _ in window.blocks(state)],
                 [f["rect"] for f, _ in window.blocks(start)])
    checks.equal("exit status", window.close(), 0)


def check_small_screen(window, quiz, checks):
    width, height = 1024, 768
    start = window.state
    designed = geometry(window, start)

    def inside(rect, area):
        return area[0] <= rect[0] and rect[2] <= area[2] and area[1] <= rect[1] and rect[3] <= area[3]

    step = 0
    # At 200% the blocks are narrower than the screen; the wheel scrolls up and down.
    for percent in (200,):
        checks.row = "on a 1024x768 screen at %d%%" % percent
        while STEPS[step] < percent:
            step += 1
            window.key("ctrl+plus")
            window.at_zoom(STEPS[step], "Ctrl+Plus gives %d%%" % STEPS[step])
        state = window.state
        checks.true("the window inside the screen", inside(state["rect"], [0, 0, width, height]), str(state["rect"]))
        checks.equal("as tall as the screen", state["rect"][3] - state["rect"][1], height)

        # The keyboard's way: every stop the focus takes is brought into view.
        for _ in range(len(quiz["blocks"]) + 3):
            window.key("Tab")
            state = window.wait("the focused control in view", lambda s: any(
                c["focused"] and inside(c["rect"], s["client"]) for c in s["controls"]))
        # The wheel's and the scroll bar's way: every control comes wholly into view.
        unseen = {i for i, c in enumerate(state["controls"]) if c["visible"]}
        for direction in ("5", "4"):
            for _ in range(40):
                state = window.read()
                unseen -= {i for i in unseen if inside(state["controls"][i]["rect"], state["client"])}
                cl, ct, cr, cb = state["client"]
                subprocess.run(["xdotool", "mousemove", str(cl + 5), str((ct + cb) // 2), "click", direction],
                               check=True)
                time.sleep(0.05)
        checks.equal("controls never wholly in view by scrolling",
                     [state["controls"][i]["text"] or state["controls"][i]["class"] for i in sorted(unseen)], [])

    checks.row = "on the way down the window shrinks; Ctrl+0 restores the design"
    wide = window.state["rect"][2] - window.state["rect"][0]
    window.key("ctrl+minus")
    window.key("ctrl+minus")
    window.key("ctrl+minus")
    state = window.at_zoom(125, "down to 125%")
    l, t, r, b = state["rect"]
    checks.true("narrower again", r - l < wide and r - l < width, str(state["rect"]))
    window.key("ctrl+0")
    window.at_design(designed, "Ctrl+0")
    checks.equal("exit status", window.close(), 0)


def check_menu(window, quiz, checks):
    designed = geometry(window, window.state)

    checks.row = "the system menu's zoom items do what the keys do"
    window.menu("Мельче")
    window.menu("Обычный размер")
    window.menu("Крупнее")
    window.at_zoom(125, "greyed at 100%, Мельче and Обычный размер do nothing; Крупнее gives 125%")
    for step in STEPS[2:5]:
        window.menu("Крупнее")
        state = window.at_zoom(step, "Крупнее gives %d%%" % step)
    check_scaled(window, quiz, checks, state, 2.0)
    window.menu("Мельче")
    window.at_zoom(175, "Мельче gives 175%")
    for step in STEPS[4:6]:
        window.menu("Крупнее")
        window.at_zoom(step, "Крупнее gives %d%%" % step)
    # Wine's system menu does not open again once the window is at 300%: the top step is
    # left to Ctrl+Plus (zoom_keys).
    window.menu("Обычный размер")
    window.at_design(designed, "Обычный размер")

    checks.row = "the window's context menu: a right click on the background, Shift+F10, the menu key"

    def right_click():
        client = window.read()["client"]
        subprocess.run(["xdotool", "mousemove", str(client[0] + 6), str(client[1] + 6), "click", "3"], check=True)

    openers = (("a right click on the background", right_click), ("Shift+F10", lambda: window.key("shift+F10")),
               ("the menu key", lambda: window.key("Menu")))
    for percent, (how, open_menu) in zip(STEPS[1:], openers):
        open_menu()
        time.sleep(0.5)
        window.key("Down")
        window.key("Return")
        window.at_zoom(percent, "%s opens it, and Крупнее gives %d%%" % (how, percent))
    window.key("ctrl+0")
    window.at_design(designed, "Ctrl+0")
    checks.equal("exit status", window.close(), 0)


def check_wheel(window, quiz, checks):
    designed = geometry(window, window.state)

    def centre(rect):
        return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2

    # A notch at a time: the window moves as it grows and shrinks, and the next notch
    # is turned where the window now is.
    checks.row = "Ctrl with the wheel, a step per notch, over a control or the window"
    for where, button, percent in (("an option", 4, 125), ("the window", 4, 150), ("the end-of-test button", 4, 175),
                                   ("the heading", 5, 150), ("the window", 5, 125), ("an option", 5, 100)):
        state = window.read()
        client = state["client"]
        x, y = {"an option": lambda: centre(window.blocks(state)[0][1][0]["rect"]),
                "the window": lambda: (client[0] + 6, client[1] + 6),
                "the end-of-test button": lambda: centre(window.control("Button1", state)["rect"]),
                "the heading": lambda: centre(window.control("Label1", state)["rect"])}[where]()
        window.wheel(x, y, button)
        if percent == 100:
            window.at_design(designed, "a notch down over %s: as designed" % where)
        else:
            window.at_zoom(percent, "a notch %s over %s gives %d%%" % ("up" if button == 4 else "down", where, percent))
    checks.equal("nothing selected by the wheel", window.selections(), [-1] * len(quiz["blocks"]))

    checks.row = "a notch down at 100% does nothing"
    client = window.state["client"]
    window.wheel(client[0] + 6, client[1] + 6, 5)
    window.wheel(client[0] + 6, client[1] + 6, 4)
    window.at_zoom(125, "a notch down at 100%, then up: 125%")
    checks.equal("exit status", window.close(), 0)


def main():
    args = sys.argv[1:]
    inspector = args[args.index("--inspector") + 1]
    del args[args.index("--inspector"):args.index("--inspector") + 2]
    exe, name, group = args
    quiz = QUIZZES[name]
    checks = Checks()
    started = time.monotonic()
    window = ZoomWindow(exe, inspector, quiz["title"], checks)
    window.quiz = quiz
    {"keys": check_keys, "small_screen": check_small_screen, "menu": check_menu,
     "wheel": check_wheel}[group](window, quiz, checks)
    if window.process.poll() is None:
        window.close()
    print("%s zoom %s: %d passed, %d failed (%.1f s)" % (name, group, checks.passed, checks.failed,
                                                         time.monotonic() - started))
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
