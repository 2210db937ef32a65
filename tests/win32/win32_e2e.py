#!/usr/bin/env python3
"""What only the Windows window layer does, under Wine: real pointer clicks and key
presses through xdotool, the window's state read back by a small Win32 inspector run in
the same prefix, colours from screenshots. The learner's path through the quiz and the
zoom are the contract's (tests/contract). Run inside tests/win32/session.sh, with tests/
on PYTHONPATH:

  win32_e2e.py --inspector inspector.exe PROGRAM.exe Test1|Test2 GROUP

GROUP: mouse | small_work_area | dark_desktop | maximised | announcements | high_contrast |
dpi_change | system_menu. Every row sets up the state it needs from the window as it is;
a failing row names itself and the run goes on to the end.
"""
import json
import subprocess
import sys
import threading
import time

from harness import x11, zoom
from harness.checks import Checks, require
from harness.quizzes import GREEN, NAVY, QUIZZES, RED, SKY_BLUE, TALLY_START, band_of
from harness.rules import Model, ZOOM_STEPS, every_answer_given, scaled
from harness.screenshot import Screenshot
from harness.wait import wait_for
from harness.win32 import WINE, Win32Driver


def design_box(view, bounds, scale=1.0):
    """A design rectangle on the screen, for a window whose client area starts where the view's does."""
    x, y, w, h = bounds
    return view.client[0] + scaled(x, scale), view.client[1] + scaled(y, scale), scaled(w, scale), scaled(h, scale)


def inside(box, area):
    x, y, w, h = box
    ax, ay, aw, ah = area
    return ax <= x and x + w <= ax + aw and ay <= y and y + h <= ay + ah


def finish_with(window, answers):
    """From a fresh row: the answers chosen, then Конец теста; the view with the grade shown."""
    n = len(answers)
    window.fresh()
    for q, i in enumerate(answers):
        window.click_control((q, i))
    window.wait(lambda v: v.selections() == answers, "the answers chosen")
    window.click_control("Button1")
    grade = band_of(window.quiz, sum(a == b.key for a, b in zip(answers, window.quiz["blocks"])))[0]
    return window.wait(lambda v: v.Panel1.text == grade and len(v.marks) == n, "the grade %r and the marks" % grade)


def check_places(checks, view, quiz, scale=1.0):
    """Every control where the design puts it, at a scale; every control inside the client area."""
    for q, (frame, options) in enumerate(view.blocks):
        block = quiz["blocks"][q]
        checks.equal("block %d caption" % (q + 1), frame.text, block.caption)
        checks.equal("block %d rectangle" % (q + 1), frame.rect, design_box(view, block.bounds, scale))
        checks.equal("block %d options" % (q + 1), [o.text for o in options], block.options)
        columns = sorted({o.rect[0] for o in options})
        checks.equal("block %d columns in use" % (q + 1), len(columns), 2)
        checks.true("block %d options fill columns top to bottom" % (q + 1),
                    options[0].rect[0] == options[1].rect[0] and options[1].rect[1] > options[0].rect[1]
                    and options[2].rect[0] > options[0].rect[0])
    for name in ("Panel1", "BitBtn1", "Button1"):
        checks.equal(name + " rectangle", getattr(view, name).rect, design_box(view, quiz[name], scale))
    heading, hx, hy = quiz["Label1"]
    checks.equal("heading text", view.Label1.text, heading)
    checks.equal("heading corner", view.Label1.rect[:2], design_box(view, (hx, hy, 0, 0), scale)[:2])
    tx, ty, _ = quiz["Label11"]
    checks.equal("tally line corner", view.Label11.rect[:2], design_box(view, (tx, ty, 0, 0), scale)[:2])
    for control in view.controls:
        checks.true("%r lies inside the client area" % control.text, inside(control.rect, view.client), str(control.rect))


# ---------------------------------------------------------------- mouse

def mouse_rows(window, quiz, checks):
    keys = [block.key for block in quiz["blocks"]]
    n = len(keys)

    def outer():
        view = window.look()
        checks.equal("window rectangle", view.outer, quiz["outer"])
        checks.equal("X window as xwininfo sees it", window.x_box(), quiz["outer"])

    def frames():
        view = window.fresh()
        for frame, _ in view.blocks[:2]:
            x, y, w, h = frame.rect
            for px, py in ((x + 12, y + 4), (x + 2, y + h // 2), (x + w - 2, y + h - 2)):
                window.click(px, py)
        window.click_control("Label11")
        view = window.wait(lambda v: v.Label11.text == "0", "the tally line to show 0")
        checks.equal("nothing selected", view.selections(), [-1] * n)

    def option_colours():
        view = finish_with(window, keys)
        screen = Screenshot()
        for q, (_, options) in enumerate(view.blocks):
            x, y, w, h = options[0].rect
            checks.equal("block %d colour inside an option" % (q + 1), screen.colour(x + w - 2, y + h - 2), GREEN)

    def tooltip():
        text = band_of(quiz, n)[0]
        view = finish_with(window, keys)
        x, y = view.Panel1.centre()
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        window.wait(lambda v: text in v.tips, "the tooltip %r" % text)

    def double_clicks():
        view = window.fresh()
        model = Model(quiz["design"])
        for q in (1, 2):
            x, y = view.blocks[q][1][keys[q]].centre()
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "60", "1"],
                           check=True)
            model.select(q, keys[q])
        window.wait(lambda v: v.selections()[1:3] == [keys[1], keys[2]], "double-clicked options selected")
        x, y = view.Label11.centre()
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", "2", "--delay", "60", "1"],
                       check=True)
        window.wait(lambda v: v.Label11.text == str(model.score), "the tally %d after a double click" % model.score)
        # The focus is on block 3's right option: away and back adds a point, and a
        # second click on the tally line a moment after the first must show it.
        subprocess.run(["xdotool", "click", "1", "key", "Right", "key", "Left", "click", "1"], check=True)
        model.select(2, (keys[2] + 1) % 4)
        model.select(2, keys[2])
        window.wait(lambda v: v.Label11.text == str(model.score), "a quick second click on the tally line to show %d"
                    % model.score)

    return [("the window's outer rectangle, frame included, as designed; X agrees", outer),
            ("a click on a block's caption or frame selects nothing", frames),
            ("after the end of test the radio buttons take their block's colour", option_colours),
            ("the whole grade word in the grade panel's tooltip", tooltip),
            ("quick double clicks count once", double_clicks)]


# ---------------------------------------------------------------- desktops

def small_work_area_rows(window, quiz, checks):
    def fitted():
        # From the window as it opened, the focus on Обнуление.
        screen_w, screen_h = 800, 600
        view = window.look()
        x, y, w, h = view.outer
        checks.true("window inside the work area", 0 <= x and x + w <= screen_w and 0 <= y and y + h <= screen_h,
                    str(view.outer))
        checks.equal("height fitted to the work area", h, screen_h)
        checks.equal("width kept", w, quiz["outer"][2])
        checks.true("contents scroll", view.scroll)
        window.key("Tab")
        window.wait(lambda v: v.focus == "Button1" and inside(v.Button1.rect, v.client),
                    "Tab to scroll the end-of-test button into view")
        window.key("Return")
        window.wait(lambda v: v.Panel1.text == band_of(quiz, 0)[0], "Enter to end the test")

    return [("a work area smaller than the design", fitted)]


def dark_desktop_rows(window, quiz, checks):
    def classic():
        view = window.look()
        checks.equal("the desktop itself is dark (window, window text)", view.state["desktop"][:2], [0, 0xFFFFFF])
        screen = Screenshot()
        checks.equal("window background", screen.colour(view.client[0] + 2, view.client[1] + 2),
                     quiz["background"] or "#F0F0F0")
        checks.equal("grade panel face", screen.colour(view.Panel1.rect[0] + 3, view.Panel1.rect[1] + 3), "#F0F0F0")
        checks.true("heading written in black", screen.count("#000000", view.Label1.rect) > 20)

    return [("a dark desktop: the window keeps the classic light colours", classic)]


def maximised_rows(window, quiz, checks):
    def maximised():
        view = window.wait(lambda v: v.state["zoomed"], "maximised")
        checks.equal("the blocks keep their design place", view.blocks[0][0].rect,
                     design_box(view, quiz["blocks"][0].bounds))

    return [("started maximised when the launcher asks for it", maximised)]


# Windows' "High Contrast Black" as tests/win32/wine-prefix.sh sets it: black grounds,
# white text and lines, grey shadows, a cyan highlight, green disabled text.
HIGH_CONTRAST = {"#000000", "#FFFFFF", "#808080", "#1AEBFF", "#3FF23F"}


def high_contrast_rows(window, quiz, checks):
    n = len(quiz["blocks"])

    def scheme():
        view = window.look()
        checks.equal("the scheme reaches the system colours (window, text, button face)", view.state["desktop"],
                     [0, 0xFFFFFF, 0])
        untipped = x11.popups()  # before the end of test, no control has a tooltip
        view = finish_with(window, every_answer_given(quiz["design"], 3))
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
        # The pointer's departure repaints nothing of the window, but the tooltip goes.
        wait_for(x11.popups, lambda shown: shown <= untipped, "the tooltip to go")
        screen = Screenshot()
        seen = screen.histogram(view.client)

        def grey(colour):
            return colour[1:3] == colour[3:5] == colour[5:7]

        foreign = sorted((c for c in seen if c not in HIGH_CONTRAST and not grey(c)), key=lambda c: -seen[c])
        checks.equal("colours outside the scheme (greys are its text's edges)", [(c, seen[c]) for c in foreign[:8]],
                     [])
        for name, colour in (("green", GREEN), ("red", RED), ("sky blue", SKY_BLUE), ("navy", NAVY),
                             ("the grade's blue", band_of(quiz, 3)[1])):
            checks.equal("no %s" % name, seen.get(colour, 0), 0)
        for q, (frame, _) in enumerate(view.blocks):
            x, y, w, h = frame.rect
            checks.equal("block %d not filled" % (q + 1), screen.colour(x + 4, y + h // 2), "#000000")
        checks.equal("verdict marks", [m.text for m in view.marks], ["Верно" if q < 3 else "Неверно" for q in range(n)])
        for q, mark in enumerate(view.marks):
            checks.true("mark %d drawn in the text colour" % (q + 1), screen.count("#FFFFFF", mark.rect) > 8)
        checks.true("grade written in the text colour", screen.count("#FFFFFF", view.Panel1.rect) > 20)
        checks.equal("grade panel face", screen.colour(view.Panel1.rect[0] + 3, view.Panel1.rect[1] + 3), "#000000")
        checks.equal("tally line ground", screen.colour(view.Label11.rect[0] + 1, view.Label11.rect[1] + 1), "#000000")

    return [("high contrast: after an end of test only the scheme's colours in the window", scheme)]


# ---------------------------------------------------------------- announcements

OBJID_CLIENT = -4


class Listener:
    """What a screen reader outside the program hears: alerts and name changes, in order."""

    def __init__(self, inspector, title):
        self.events = []
        self.process = subprocess.Popen([WINE, inspector, "--events", title], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        ready = self.process.stdout.readline().strip()
        if ready != b"ready":
            raise AssertionError("the listener did not hook the window's events: %r" % ready)
        self.heard = 0  # the alerts already heard
        self.thread = threading.Thread(target=self.collect, daemon=True)
        self.thread.start()

    def collect(self):
        for line in self.process.stdout:
            try:
                self.events.append(json.loads(line.decode("utf-8")))
            except ValueError:
                pass

    def alerts(self):
        return [e for e in list(self.events) if e["event"] == "alert"]

    def next_alert(self, what):
        alerts = wait_for(self.alerts, lambda found: len(found) > self.heard, what)
        self.heard += 1
        return alerts[self.heard - 1]

    def name_changes(self):
        return [e for e in list(self.events) if e["event"] == "namechange" and e["object"] == OBJID_CLIENT]

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=20)


def announcement_rows(window, quiz, checks):
    keys = [block.key for block in quiz["blocks"]]
    wrong = [(k + 1) % 4 for k in keys]
    listener = None
    reset_words = "Ответы и оценка сброшены"

    def hear(what, expected, focus):
        alert = listener.next_alert(what)
        checks.equal(what + ": the alert's text", alert["text"], expected)
        checks.equal("the alert from the window's client", [alert.get("class"), alert.get("object")],
                     ["Static", OBJID_CLIENT])
        x, y, r, b = alert["rect"]
        checks.true("the alert window is not seen", x == r or y == b, str(alert["rect"]))
        view = window.wait(lambda v: v.focus == focus, "the focus to stay on %r" % (focus,))
        focused = next((c.text for c in view.controls if "focused" in c.states), None)
        checks.equal(what + ": the focus did not move while it was told", alert["focus"], focused)

    def fresh():
        """The design's size, Обнуление clicked and its announcement heard."""
        view = window.look()
        if view.blocks[0][0].rect[2] != quiz["blocks"][0].bounds[2]:
            window.key("ctrl+0")
            window.wait(lambda v: zoom.shows(quiz["design"], v, 100), "the design's size")
            hear("Ctrl+0 before the row", "Масштаб 100%", view.focus)
        window.fresh()
        hear("the fresh row's reset", reset_words, "BitBtn1")

    def tally():
        fresh()
        window.click_control((0, keys[0]))
        window.click_control((1, wrong[1]))
        window.wait(lambda v: v.selections()[:2] == [keys[0], wrong[1]], "selected")
        window.key("Right")
        moved = (wrong[1] + 1) % 4
        # The inspector reads the focus before the checks: both, for a look taken
        # while the key was being handled.
        view = window.wait(lambda v: v.selections()[1] == moved and v.focus == ("option", 1, moved), "an arrow selects")
        model = Model(quiz["design"])
        for q, i in ((0, keys[0]), (1, wrong[1]), (1, moved)):
            model.select(q, i)
        window.click_control("Label11", view)
        # The first alert after the reset is the tally's: no selection raised one before it.
        hear("tally", "%s: %d" % (TALLY_START, model.score), view.focus)
        checks.true("the tally line's new caption is a name change",
                    any(e["text"] == str(model.score) for e in listener.name_changes()), str(listener.name_changes()))

    def end_by_enter():
        fresh()
        window.click_control((0, keys[0]))
        window.click_control((1, wrong[1]))
        window.wait(lambda v: v.selections()[:2] == [keys[0], wrong[1]], "selected")
        view = window.look()
        for _ in range(len(keys) + 4):
            if view.focus == "Button1":
                break
            focus = view.focus
            window.key("Tab")
            view = window.wait(lambda v: v.focus not in (None, focus), "Tab to move the focus from %r" % (focus,))
        right = sum(chosen == key for chosen, key in zip(view.selections(), keys))
        grade = band_of(quiz, right)[0]
        window.key("Return")
        hear("end of test", "%s Верно %d из %d" % (grade, right, len(keys)), "Button1")
        checks.true("the grade panel's new caption is a name change",
                    any(e["text"] == grade for e in listener.name_changes()), str(listener.name_changes()))

    def escape():
        fresh()
        window.click_control("Button1")
        hear("end of test", "%s Верно 0 из %d" % (band_of(quiz, 0)[0], len(keys)), "Button1")
        window.key("Escape")
        hear("reset", reset_words, "Button1")

    def reset_by_click():
        fresh()
        window.click_control((2, keys[2]))
        window.wait(lambda v: v.selections()[2] == keys[2], "selected")
        window.click_control("BitBtn1")
        hear("reset by click", reset_words, "BitBtn1")
        window.click_control((3, keys[3]))
        view = window.wait(lambda v: v.selections()[3] == keys[3], "selected")
        window.click_control("Label11", view)
        hear("tally after a reset", "%s: 1" % TALLY_START, ("option", 3, keys[3]))

    def zoom_steps():
        fresh()
        window.click_control((3, keys[3]))
        window.wait(lambda v: v.selections()[3] == keys[3], "selected")
        for percent in ZOOM_STEPS[1:5]:
            window.key("ctrl+plus")
            hear("Ctrl+Plus", "Масштаб %d%%" % percent, ("option", 3, keys[3]))
        window.key("ctrl+0")
        hear("Ctrl+0", "Масштаб 100%", ("option", 3, keys[3]))

    def listen():
        nonlocal listener
        listener = Listener(window.inspector, window.title)

    def stop():
        listener.close()

    return [("a screen reader's listener hooks the window's events", listen),
            ("selections by click and arrow key announce nothing; a click on the tally line announces it", tally),
            ("Enter on the end-of-test button announces the grade and the count", end_by_enter),
            ("Escape announces the reset", escape),
            ("a click on the reset button announces it too; a selection after it nothing", reset_by_click),
            ("each zoom step is announced, the focus staying on its option", zoom_steps),
            ("the listener lets go", stop)]


# ---------------------------------------------------------------- a screen of another dpi

def dpi_change_rows(window, quiz, checks):
    ol, ot, ow, oh = quiz["outer"]
    designed = (ol, ot, ow, oh)
    suggested = (40, 20, scaled(ow, 1.5), scaled(oh, 1.5))

    def send(dpi, box):
        x, y, w, h = box
        out = subprocess.run([WINE, window.inspector, "--dpi", window.title, str(dpi), str(x), str(y), str(x + w),
                              str(y + h)], capture_output=True, text=True, timeout=60).stdout
        require("the message delivered", '"sent":true' in out, True)
        return window.wait(lambda v: v.outer == box, "the suggested rectangle %r taken" % (box,))

    def at_144():
        before = send(96, designed)
        view = send(144, suggested)
        checks.equal("window rectangle", view.outer, suggested)
        checks.equal("texts kept (title, tally, grade, selections)",
                     (view.title, view.Label11.text, view.Panel1.text, view.selections()),
                     (before.title, before.Label11.text, before.Panel1.text, before.selections()))
        check_places(checks, view, quiz, 1.5)
        checks.true("heading taller than 24 px x 1.5", view.Label1.rect[3] >= 36, str(view.Label1.rect))

    def marks_and_glyph():
        send(96, designed)
        view = finish_with(window, every_answer_given(quiz["design"], 0))
        check_places(checks, view, quiz)
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
        glyph = "#C00000"  # the cross on the reset button

        def relative(view, box):
            return [box[0] - view.client[0], box[1] - view.client[1], box[2], box[3]]

        small_marks = [relative(view, m.rect) for m in view.marks]
        small_glyph = Screenshot().count(glyph, view.BitBtn1.rect)
        send(144, suggested)
        view = window.wait(lambda v: v.Button1.rect == design_box(v, quiz["Button1"], 1.5), "relaid out")
        marks = [relative(view, m.rect) for m in view.marks]
        for q, (small, big) in enumerate(zip(small_marks, marks)):
            checks.true("mark %d at 1.5 times its place and size" % (q + 1),
                        all(abs(b - v * 1.5) <= 1 for v, b in zip(small, big)), "%s -> %s" % (small, big))
        big_glyph = Screenshot().count(glyph, view.BitBtn1.rect)
        checks.true("the reset glyph drawn larger", small_glyph > 0 and big_glyph >= 2 * small_glyph,
                    "%d -> %d pixels" % (small_glyph, big_glyph))

    return [("moved to a 144 dpi screen: the suggested rectangle and every control at 1.5 times", at_144),
            ("after an end of test at 96 dpi, then at 144: marks and the reset glyph scale", marks_and_glyph)]


# ---------------------------------------------------------------- the system menu

# The system menu ends with "Крупнее", "Мельче", "Обычный размер": Up from its top
# reaches the last first.
MENU_UP = {"Крупнее": 3, "Мельче": 2, "Обычный размер": 1}


def system_menu_rows(window, quiz, checks):
    designed = zoom.geometry(window.look())

    last_click = [0.0]

    def choose(item):
        """The system menu's item, chosen with the keys once a click on the title bar's icon
        has opened the menu (openbox keeps Alt+Space for its own window menu). A greyed
        item chosen closes the menu and does nothing."""
        # Not so soon after the last click on the icon that the two make a double click,
        # which closes the window.
        time.sleep(max(0.0, last_click[0] + 0.8 - time.monotonic()))
        x, y = window.look().outer[:2]
        shown = x11.popups()
        window.click(x + 12, y + 12)
        last_click[0] = time.monotonic()
        wait_for(x11.popups, lambda now: now - shown, "the system menu to open")
        for _ in range(MENU_UP[item]):
            window.key("Up")
        window.key("Return")

    def at_zoom(percent, what):
        if percent == 100:
            return window.wait(lambda v: zoom.geometry(v) == designed and window.settled(v),
                               what + ": every rectangle as designed")
        return window.wait(lambda v: zoom.laid_out(quiz["design"], v, percent) and window.settled(v),
                           "%s: %d%%" % (what, percent))

    def items():
        window.key("ctrl+0")
        at_zoom(100, "Ctrl+0 before the row")
        choose("Мельче")
        choose("Обычный размер")
        choose("Крупнее")
        at_zoom(125, "greyed at 100%, Мельче and Обычный размер do nothing; Крупнее")
        for step in ZOOM_STEPS[2:5]:
            choose("Крупнее")
            view = at_zoom(step, "Крупнее")
        zoom.check_places(quiz["design"], view, 200)
        choose("Мельче")
        at_zoom(175, "Мельче")
        for step in ZOOM_STEPS[4:6]:
            choose("Крупнее")
            at_zoom(step, "Крупнее")
        # Wine's system menu does not open again once the window is at 300%: the top step
        # is left to Ctrl+Plus (the contract).
        choose("Обычный размер")
        at_zoom(100, "Обычный размер")

    return [("the system menu's zoom items do what the keys do", items)]


GROUPS = {"mouse": mouse_rows, "small_work_area": small_work_area_rows, "dark_desktop": dark_desktop_rows,
          "maximised": maximised_rows, "announcements": announcement_rows, "high_contrast": high_contrast_rows,
          "dpi_change": dpi_change_rows, "system_menu": system_menu_rows}


def main():
    args = sys.argv[1:]
    inspector = args[args.index("--inspector") + 1]
    del args[args.index("--inspector"):args.index("--inspector") + 2]
    exe, name, group = args
    quiz = QUIZZES[name]
    checks = Checks()
    started = time.monotonic()
    launcher = ("start", "/wait", "/max", "/unix") if group == "maximised" else ()
    # The test-only high-contrast program is either quiz, as its argument says.
    arguments = (name,) if group == "high_contrast" else ()
    window = Win32Driver(exe, quiz, inspector, launcher=launcher, arguments=arguments)
    try:
        for row, body in GROUPS[group](window, quiz, checks):
            checks.run(row, body)
        checks.run("closed by the window manager: exit code 0",
                   lambda: require("exit status" + (" through start /wait" if launcher else ""), window.close(), 0))
    finally:
        window.end()
    print("%s %s: %d passed, %d failed (%.1f s)" % (name, group, checks.passed, checks.failed,
                                                    time.monotonic() - started))
    sys.exit(checks.status())


if __name__ == "__main__":
    main()
