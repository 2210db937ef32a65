#!/usr/bin/env python3
"""contract.py --layer qt|win32 --design design.json [--scale S] [--inspector EXE] PROGRAM Test1|Test2 CASES

What a learner goes through, written once as a table of rows and run against
either window layer: the Qt programs on X read over AT-SPI (inside
tests/e2e/session.sh), or the Windows programs under Wine read by the inspector
(inside tests/win32/session.sh). CASES: learner | small_screen | scaled | error_box |
zoom | zoom_small_screen | outer. Run with tests/ on PYTHONPATH (CTest sets it).

Every row starts from a state it makes itself (the design's size, a click on
Обнуление), so a miss in one row does not carry into the next. After each step of a
row the window must come to what the rules' model (harness/rules.py) predicts;
expected places, texts and colours come from design.json. A failing row prints what
it waited for and the last thing it saw; the run goes on to the end and exits 1."""

import argparse
import os
import sys
import time

from harness import expected, x11, zoom
from harness.checks import Checks, RowFailed, require as check, require_near as near
from harness.colour import hex_colour
from harness.quizzes import shape
from harness.rules import (RIGHT_FILL, RIGHT_MARK, WRONG_FILL, WRONG_MARK, ZOOM_STEPS, Model, band_of,
                           every_answer_given, fit_to_work_area, load, mixed_answers, scaled, zoomed, zoomed_box)
from harness.wait import WaitTimeout, wait_for


# ---------------------------------------------------------------- the window against the model

class Contract:
    def __init__(self, driver, design, quiz, layer):
        self.driver, self.design, self.quiz, self.layer = driver, design, quiz, layer
        self.scale = driver.scale
        # Whole-pixel scales place every control exactly; fractional ones round once.
        self.tolerance = 0 if self.scale == int(self.scale) else 1
        self.model = Model(design)
        self.n = len(design["blocks"])
        self.last_click, self.last_click_time = None, 0.0
        self.designed = None  # the window's geometry as it opened, once a zoom row asks

    def look(self, boxes=False):
        return self.driver.look(boxes)

    def wait(self, accept, what, timeout=10, boxes=False):
        return wait_for(lambda: self.look(boxes), accept, what, timeout, idle=self.driver.idle)

    def design_rect(self, view, bounds):
        cx, cy = view.client[:2]
        x, y, w, h = bounds
        s = self.scale
        return cx + scaled(x, s), cy + scaled(y, s), scaled(w, s), scaled(h, s)

    # What the model predicts, compared with one look.

    def expected(self):
        return {"selections": self.model.selection, "focus": self.model.focus, "tally": self.model.tally,
                "grade": self.model.grade}

    @staticmethod
    def seen(view):
        return {"selections": view.selections(), "focus": view.focus, "tally": view.Label11.text,
                "grade": view.Panel1.text}

    def settle(self, step):
        want = self.expected()
        try:
            return self.wait(lambda v: self.seen(v) == want, "%s to give %r" % (step, want), timeout=6)
        except WaitTimeout as timeout:
            last = self.seen(timeout.last) if hasattr(timeout.last, "blocks") else timeout.last
            raise RowFailed("after %s: want %r, last seen %r" % (step, want, last)) from None

    # The learner's steps, each told to the model too.

    def target(self, view, name):
        if isinstance(name, tuple):
            return view.blocks[name[0]][1][name[1]]
        return getattr(view, name)

    def click(self, name):
        view = self.look()
        # Two clicks on one spot within the double-click time are a double click.
        if self.last_click == name:
            time.sleep(max(0.0, self.last_click_time + 0.7 - time.monotonic()))
        self.driver.click(*self.target(view, name).centre())
        self.last_click, self.last_click_time = name, time.monotonic()
        self.model.click(("option",) + name if isinstance(name, tuple) else name)

    def key(self, name):
        self.driver.key(name)
        self.model.press(name)

    def fresh_row(self):
        """Every row starts here: Обнуление clicked, its focus on it, the tally line as it was."""
        self.click("BitBtn1")
        view = self.settle_reset()
        self.model = Model(self.design)
        self.model.reset()
        self.model.tally = view.Label11.text
        self.finished_in_row = False

    def settle_reset(self):
        return self.wait(lambda v: v.selections() == [-1] * self.n and v.Panel1.text == "" and v.focus == "BitBtn1",
                         "Обнуление to clear every selection and the grade, with the focus on it")

    def run_steps(self, steps):
        for step in steps:
            kind, what = step
            if kind == "click":
                self.click(what)
            else:
                self.key(what)
            if (kind, what) in (("click", "Button1"),) or (kind == "key" and what in ("space", "Return")
                                                      and self.model.verdicts[0] is not None):
                self.finished_in_row = True
            self.settle("%s %s" % step)

    # What the end of test paints.

    def verdict_display(self, view):
        verdicts = self.model.verdicts
        screen = self.driver.screen()
        fills = [RIGHT_FILL if v else WRONG_FILL for v in verdicts]
        check("block fills", [self.block_fill(screen, frame) for frame, _ in view.blocks], fills)
        marks = self.driver.marks()
        check("verdict marks", [m.text for m in marks], [RIGHT_MARK if v else WRONG_MARK for v in verdicts])
        places = expected.places(self.quiz, 100)
        for q, mark in enumerate(marks):
            near("block %d verdict mark's place" % (q + 1), mark.rect,
                 self.design_rect(view, places["VerdictMark%d" % (q + 1)]), self.tolerance)

    def block_fill(self, screen, frame, factor=None):
        """The fill between a block's frame line and its options, at mid height; factor: the
        screen's scale times the zoom's."""
        x, y, w, h = frame.rect
        factor = factor or self.scale
        return hex_colour(screen.most_common([(x + round(dx * factor), y + h // 2 + dy)
                                              for dx in (4, 5, 6) for dy in (-2, 0, 2)]))

    def grade_colour(self, view, colour):
        screen = self.driver.screen()
        x, y, w, h = view.Panel1.rect
        inner = (x + 2, y + 2, w - 4, h - 4)
        counts = {c: screen.count(c, inner) for c in {band["colour"] for band in self.design["bands"]}}
        if counts[colour] < 10 or any(count >= 3 for c, count in counts.items() if c != colour):
            raise RowFailed("grade written in %s: pixels of each band's colour in the panel %r" % (colour, counts))


# ---------------------------------------------------------------- the rows

def answer_clicks(design, score):
    """Clicks on mixed_answers: score questions right, the one after wrong, the rest left unanswered."""
    return [("click", (q, i)) for q, i in enumerate(mixed_answers(design, score)) if i >= 0]


def start_state(c, view):
    d = c.design
    # A browser tab shows the name the desktop menus give, where a window's title bar shows "1".
    check("title", view.title, getattr(c.driver, "title", None) or d["title"])
    check("selections", view.selections(), [-1] * c.n)
    check("tally line", view.Label11.text, d["Label11"]["text"])
    check("grade panel", view.Panel1.text, d["Panel1"]["text"])
    check("focus", view.focus, "BitBtn1")
    check("verdict marks", c.driver.marks(), [])
    check("heading", view.Label1.text, d["Label1"]["text"])
    check("buttons", (view.BitBtn1.text, view.Button1.text), (d["BitBtn1"]["text"], d["Button1"]["text"]))
    check("block count", len(view.blocks), c.n)
    for q, ((frame, options), block) in enumerate(zip(view.blocks, d["blocks"])):
        check("block %d caption" % (q + 1), frame.text.replace(" ", ""), block["caption"].replace(" ", ""))
        check("block %d options" % (q + 1), [o.text.replace(" ", "") for o in options],
              [text.replace(" ", "") for text in block["options"]])
        near("block %d place" % (q + 1), frame.rect, c.design_rect(view, block["bounds"]), c.tolerance)
        option_cells(c, view, q, options, block)
    for name in ("Panel1", "BitBtn1", "Button1"):
        near(name + " place", getattr(view, name).rect, c.design_rect(view, d[name]["bounds"]), c.tolerance)
    for name in ("Label1", "Label11"):
        near(name + " corner", getattr(view, name).rect[:2], c.design_rect(view, d[name]["bounds"])[:2], c.tolerance)
    screen = c.driver.screen()
    cx, cy = view.client[:2]
    window = hex_colour(screen.pixel(cx + 3, cy + 3))
    if d["colour"]:
        check("window colour", window, d["colour"])
    check("blocks in the window's colour", {c.block_fill(screen, frame) for frame, _ in view.blocks}, {window})
    tx, ty, _, th = view.Label11.rect
    check("tally line colour", hex_colour(screen.most_common([(tx + dx, ty + 1) for dx in range(0, 150, 5)])),
          d["Label11"]["colour"] or window)
    x, y, w, h = view.Panel1.rect
    navy = screen.count(d["Panel1"]["text_colour"], (x + 2, y + 2, w - 4, h - 4))
    if navy < 10:
        raise RowFailed("grade panel text in %s: %d pixels" % (d["Panel1"]["text_colour"], navy))


def option_cells(c, view, q, options, block):
    """Options stand in their cells (tests/ExpectedPlaces.inc, for this layer's font): left
    edges at the cells' and each centred in its row. On a scaled screen Windows lays its
    window out in the screen's pixels, and its cells are those of the zoom as large."""
    in_screen_pixels = c.layer == "win32" and c.scale != 1
    percent = round(100 * c.scale) if in_screen_pixels else 100
    cells = expected.cells(c.quiz, c.layer, q + 1, percent)
    check("block %d: a cell of tests/ExpectedPlaces.inc for each option on %s at %d%%" % (q + 1, c.layer, percent),
          len(cells), len(options))
    bx, by = c.design_rect(view, block["bounds"])[:2]
    for i, (option, cell) in enumerate(zip(options, cells)):
        ox, oy, _, oh = option.rect
        if in_screen_pixels:
            x, y, ch = bx + cell[0], by + cell[1], cell[3]
        else:
            x, y, _, ch = c.design_rect(view, [block["bounds"][0] + cell[0], block["bounds"][1] + cell[1],
                                              cell[2], cell[3]])
        if abs(ox - x) > c.tolerance or abs((oy - y) - (ch - oh) / 2) > 1 + c.tolerance:
            raise RowFailed("block %d option %d at %r, not in its cell %r" % (q + 1, i + 1, option.rect,
                                                                             (x, y, cell[2], ch)))


def learner_rows(design, wraps=True):
    """wraps: the keyboard order goes round at its ends, as in a window; on a page Tab
    leaves at the ends instead, so no row there walks past them."""
    keys = [block["key"] for block in design["blocks"]]
    n = len(keys)
    wrong = [(k + 1) % 4 for k in keys]
    stops_forward = ["Button1"] + [("option", q, 0) for q in range(n)] + ["Label11", "BitBtn1"]
    rows = [
        # name, steps ("click", target) or ("key", name)
        ("tally with nothing selected", [("click", "Label11")]),
        ("tally: every question right", [("click", (q, keys[q])) for q in range(n)] + [("click", "Label11")]),
        ("tally: question 2 right, wrong, right again counts twice",
         [("click", (1, keys[1])), ("click", (1, wrong[1])), ("click", (1, keys[1])), ("click", "Label11")]),
        ("tally: a wrong answer to question 1 restarts the count at 0",
         [("click", (q, keys[q])) for q in range(1, n)] + [("click", (0, wrong[0])), ("click", "Label11")]),
        ("tally: a right answer to question 1 restarts the count at 1",
         [("click", (q, keys[q])) for q in range(1, n)] + [("click", (0, keys[0])), ("click", "Label11")]),
        ("tally: a click on the selected option adds nothing",
         [("click", (2, keys[2])), ("click", (2, keys[2])), ("click", "Label11")]),
    ]
    for score in range(n + 1):
        text = band_of(design, score)[0]
        rows.append(("end of test with %d right: %s" % (score, text),
                     answer_clicks(design, score) + [("click", "Button1"), ("click", "Label11")]))
    after_end = answer_clicks(design, 2) + [("click", "Button1"), ("click", "Label11")]
    rows += [
        ("a selection after the end of test keeps the verdicts", after_end + [("click", (n - 1, wrong[n - 1]))]),
        ("reset by the button keeps colours, marks and the tally text", after_end + [("click", "BitBtn1")]),
        ("reset by Escape, the focus on an option", after_end + [("click", (0, 0)), ("key", "Escape")]),
        ("Shift+Escape is no reset", [("click", (1, 0)), ("key", "shift+Escape"), ("click", "Label11")]),
    ]
    if wraps:
        rows += [("Tab cycle from Обнуление, selecting nothing", [("key", "Tab")] * len(stops_forward)),
                 ("Shift+Tab cycle from Обнуление", [("key", "shift+Tab")] * len(stops_forward))]
    else:
        back_to_first = [("key", "shift+Tab")] * (n + 1)
        rows += [("Shift+Tab from Обнуление to the first stop, selecting nothing", back_to_first),
                 ("Tab from the first stop to Конец теста, selecting nothing",
                  back_to_first + [("key", "Tab")] * (n + 2))]
    rows.append(("Tab stops at a block's selected option",
                 [("click", (1, 2)), ("click", (3, 1)), ("key", "shift+Tab"), ("key", "shift+Tab"), ("key", "Tab"),
                  ("key", "Tab")] + [("key", "Tab")] * (n if wraps else n - 1)))
    # From Обнуление to the first block's first option, round or back.
    to_first = [("key", "Tab")] * 2 if wraps else [("key", "shift+Tab")] * (n + 1)
    for key_name, start in (("Right", 3), ("Down", 3), ("Left", 0), ("Up", 0), ("Right", 1), ("Up", 2)):
        rows.append(("%s from option %d of block 2 moves, wraps, selects and counts" % (key_name, start + 1),
                     [("click", (1, start)), ("key", key_name), ("click", "Label11")]))
    for start_keys, start in (([], "BitBtn1"), ([("key", "Tab")], "Button1"), ([("key", "shift+Tab")], "Label11")):
        for key_name in ("Right", "Down", "Left", "Up"):
            rows.append(("%s on %s" % (key_name, start), start_keys + [("key", key_name)]))
    rows += [
        ("Space selects the focused option", to_first + [("key", "space"), ("click", "Label11")]),
        ("Enter on an option presses nothing", [("click", (1, keys[1])), ("key", "Return"), ("click", "Label11")]),
        ("Space on the tally line shows the tally",
         [("click", (1, keys[1])), ("key", "Tab")] + [("key", "Tab")] * (n - 2) + [("key", "space")]),
        ("Enter on the tally line shows the tally",
         [("click", (2, keys[2])), ("key", "Tab")] + [("key", "Tab")] * (n - 3) + [("key", "Return")]),
    ]
    # From the first block back round to the buttons, or on a page forward from the last.
    if wraps:
        to_button1 = [("click", (0, keys[0])), ("key", "shift+Tab")]
        to_bitbtn1 = to_button1 + [("key", "shift+Tab")]
    else:
        to_bitbtn1 = [("click", (n - 1, keys[n - 1])), ("key", "Tab"), ("key", "Tab")]
        to_button1 = to_bitbtn1 + [("key", "Tab")]
    rows += [
        ("Enter on Конец теста ends the test", to_button1 + [("key", "Return")]),
        ("Space on Конец теста ends the test", to_button1 + [("key", "space")]),
        ("Enter on Обнуление resets", to_bitbtn1 + [("key", "Return")]),
    ]
    return rows


# ---------------------------------------------------------------- the zoom

def wait_shown(c, accept, what, show):
    """The view once accept holds; a timeout fails the row with show(last view)."""
    try:
        return c.wait(accept, what)
    except WaitTimeout as timeout:
        last = show(timeout.last) if hasattr(timeout.last, "blocks") else timeout.last
        raise RowFailed("timed out waiting for %s; last seen %s" % (what, last)) from None


def at_zoom(c, percent, what):
    if percent == 100:
        return at_design(c, what)
    want = zoomed_box(c.design["blocks"][0]["bounds"], percent)[2:]
    return wait_shown(c, lambda v: zoom.laid_out(c.design, v, percent, c.quiz) and c.driver.settled(v),
                      "%s: block 1 at %d%% (%dx%d), every control at its zoomed place" % (what, percent, *want),
                      lambda v: "block 1 %dx%d, options per block %r" % (
                          *v.blocks[0][0].rect[2:], [len(options) for _, options in v.blocks]))


def at_design(c, what):
    def differences(view):
        return [(i, got, want) for i, (got, want) in enumerate(zip(zoom.geometry(view), c.designed)) if got != want][:4]
    return wait_shown(c, lambda v: zoom.geometry(v) == c.designed and c.driver.settled(v),
                      "%s: every box as the window opened" % what, lambda v: "(index, got, want) %r" % differences(v))


def zoom_by_keys(c, steps, what=""):
    """steps: (key, percent it gives), each waited for before the next key."""
    view = None
    for key, percent in steps:
        c.driver.key(key)
        view = at_zoom(c, percent, "%s%s gives %d%%" % (what, key, percent))
    return view


def up_to(percent, start=100):
    return [("ctrl+plus", p) for p in ZOOM_STEPS if start < p <= percent]


def fresh_zoom_row(c):
    """The design's size, then a fresh row."""
    c.driver.key("ctrl+0")
    at_design(c, "Ctrl+0 before the row")
    c.fresh_row()


def wholly_in(box, view):
    return x11.inside(box, view.client)


def look_whole(c):
    """The window read with every block and all its options: a window read while it scrolls
    may show a block with fewer."""
    return c.wait(lambda v: len(v.blocks) == c.n and all(
        len(v.blocks[q][1]) == len(c.design["blocks"][q]["options"]) for q in range(c.n)),
        "every block read with all its options")


def bring_into_view(c, box_of, what):
    """Turns the wheel over the window, as a learner would, until box_of(view) is wholly in it."""
    for _ in range(60):
        view = look_whole(c)
        box = box_of(view)
        if wholly_in(box, view):
            return view
        x, y, w, h = box
        cx, cy, cw, ch = view.client
        if y + h > cy + ch or y < cy:
            c.driver.wheel(cx + 5, cy + ch // 2, -1 if y + h > cy + ch else 1)
        else:  # sideways: buttons 6 and 7
            c.driver.click(cx + 5, cy + ch // 2, 7 if x + w > cx + cw else 6)
        time.sleep(0.05)
    raise RowFailed("%s not brought wholly into view by the wheel: %r in %r" % (what, box, view.client))


def reach_and_click(c, name):
    bring_into_view(c, lambda v: c.target(v, name).rect, repr(name))
    c.click(name)


def zoom_rows(c):
    d = c.design
    keys = [block["key"] for block in d["blocks"]]
    rows = []

    def twice():
        fresh_zoom_row(c)
        before = c.look()
        view = zoom_by_keys(c, up_to(200))
        zoom.check_places(c.design, view, 200, c.quiz)
        check("the heading's text twice as tall", view.Label1.rect[3] >= 2 * before.Label1.rect[3] - 2, True)
        check("the window grew", view.outer[2] > before.outer[2] and view.outer[3] > before.outer[3], True)
    rows.append(("Ctrl+Plus four times gives 200%: every block and button at twice its design place", twice))

    def click_at_200():
        fresh_zoom_row(c)
        q, i = 1, keys[1]
        before = c.look()
        ox, oy = before.blocks[q][1][i].centre()
        dx, dy = ox - before.blocks[q][0].rect[0], oy - before.blocks[q][0].rect[1]
        zoom_by_keys(c, up_to(200))
        view = bring_into_view(c, lambda v: v.blocks[q][0].rect, "block %d" % (q + 1))
        bx, by = view.blocks[q][0].rect[:2]
        c.driver.click(bx + zoomed(dx, 200), by + zoomed(dy, 200))
        c.model.click(("option", q, i))
        c.settle("a click where the zoom puts option %d of block %d" % (i + 1, q + 1))
        reach_and_click(c, "Label11")
        c.settle("a click on the tally line")
        zoom_by_keys(c, [("ctrl+minus", 175), ("ctrl+0", 100)])
        c.settle("Ctrl+0")
    rows.append(("at 200% a click where an option is drawn selects it; Ctrl+Minus gives 175%, Ctrl+0 the design "
                 "exactly, with the answer and the tally kept", click_at_200))

    def other_keys():
        fresh_zoom_row(c)
        zoom_by_keys(c, [("ctrl+KP_Add", 125), ("ctrl+equal", 150), ("ctrl+KP_Subtract", 125), ("ctrl+minus", 100)])
    rows.append(("the keypad's plus and minus and the '=' key zoom too", other_keys))

    def ends():
        fresh_zoom_row(c)
        c.driver.key("ctrl+minus")
        zoom_by_keys(c, [("ctrl+plus", 125)], "at 100% Ctrl+Minus, then ")
        zoom_by_keys(c, up_to(300, 125))
        c.driver.key("ctrl+plus")
        zoom_by_keys(c, [("ctrl+minus", 250)], "at 300% Ctrl+Plus, then ")
    rows.append(("past either end a zoom key does nothing", ends))

    def finished_at_300():
        fresh_zoom_row(c)
        for q, i in enumerate(every_answer_given(d, 3)):
            c.click((q, i))
        c.click("Button1")
        c.click("Label11")
        c.settle("the end of test")
        # One step at a time, as a learner sees each.
        view = zoom_by_keys(c, up_to(300))
        c.settle("the zoom to 300%")
        marks = c.driver.marks()
        check("verdict marks", [m.text for m in marks], [RIGHT_MARK if v else WRONG_MARK for v in c.model.verdicts])
        places = expected.places(c.quiz, 300)
        for q, mark in enumerate(marks):
            check("mark %d's size at 300%%" % (q + 1), mark.rect[2:], places["VerdictMark%d" % (q + 1)][2:])
        screen = c.driver.screen()
        for q, (frame, _) in enumerate(view.blocks):
            x, y, w, h = frame.rect
            if wholly_in((x, y + h // 2 - 2, 20, 5), view):
                check("block %d fill at 300%%" % (q + 1), c.block_fill(screen, frame, 3 * c.scale),
                      RIGHT_FILL if c.model.verdicts[q] else WRONG_FILL)
        c.key("Escape")
        view = c.settle("Escape")
        check("Escape keeps the zoom", zoom.shows(c.design, view, 300, c.quiz), True)
        zoom_by_keys(c, [("ctrl+0", 100)])
    rows.append(("the end of test at 300%: answers, grade, tally, colours and marks kept and scaled; Escape resets "
                 "and keeps the zoom", finished_at_300))

    def wheel():
        fresh_zoom_row(c)

        def centre(box):
            return box[0] + box[2] // 2, box[1] + box[3] // 2

        # A notch at a time: the window moves as it grows and shrinks, and the next notch
        # is turned where the window now is.
        # A control the zoom has scrolled away is first scrolled back, as a learner would.
        boxes = {"an option": lambda v: v.blocks[0][1][0].rect, "the window": lambda v: v.client[:2] + (12, 12),
                 "Конец теста": lambda v: v.Button1.rect, "the heading": lambda v: v.Label1.rect}
        for where, notch, percent in (("an option", 1, 125), ("the window", 1, 150), ("Конец теста", 1, 175),
                                      ("the heading", -1, 150), ("the window", -1, 125), ("an option", -1, 100)):
            view = bring_into_view(c, boxes[where], where)
            x, y = centre(boxes[where](view))
            c.driver.wheel(x, y, notch, ctrl=True)
            at_zoom(c, percent, "a notch %s over %s" % ("up" if notch > 0 else "down", where))
        c.settle("the wheel")  # nothing selected, the focus kept
    rows.append(("Ctrl with the wheel zooms a step a notch, over a control or the window", wheel))

    def wheel_at_ends():
        fresh_zoom_row(c)
        view = c.look()
        x, y = view.client[0] + 6, view.client[1] + 6
        c.driver.wheel(x, y, -1, ctrl=True)
        c.driver.wheel(x, y, 1, ctrl=True)
        at_zoom(c, 125, "a notch down at 100%, then up")
    rows.append(("a Ctrl+wheel notch down at 100% does nothing", wheel_at_ends))

    def right_click():
        x, y = c.look().client[:2]
        c.driver.click(x + 4, y + 4, 3)

    openers = (("a right click on the window's background", right_click),
               ("Shift+F10", lambda: c.driver.key("shift+F10")), ("the Menu key", lambda: c.driver.key("Menu")))
    for name, opener in openers:
        def first_item(opener=opener):
            fresh_zoom_row(c)
            choose_from_menu(c, opener, 0)
            at_zoom(c, 125, "the menu's first item")
            c.settle("the menu's first item")  # the keys went to the menu: nothing selected, the focus kept
        rows.append(("%s opens the context menu; its first item gives 125%%" % name, first_item))

    def menu_items():
        fresh_zoom_row(c)
        menu_key = openers[2][1]
        choose_from_menu(c, right_click, 0)
        at_zoom(c, 125, "Крупнее")
        choose_from_menu(c, right_click, 2)
        at_design(c, "Обычный размер")
        for percent, opener in zip(ZOOM_STEPS[1:5], (right_click, menu_key, right_click, menu_key)):
            choose_from_menu(c, opener, 0)
            at_zoom(c, percent, "Крупнее")
        choose_from_menu(c, menu_key, 1)
        at_zoom(c, 175, "Мельче")
        choose_from_menu(c, right_click, 2)
        at_design(c, "Обычный размер")
        c.settle("the menu")
    rows.append(("the context menu's Крупнее, Мельче and Обычный размер do what the zoom keys do", menu_items))

    def indicators():
        fresh_zoom_row(c)
        view = at_design(c, "the design's size")
        screen = c.driver.screen()
        small = [[screen.painted_extent(option.rect) for option in options] for _, options in view.blocks]
        view = zoom_by_keys(c, up_to(200))
        screen = c.driver.screen()
        measured = []
        for q, (_, options) in enumerate(view.blocks):
            for i, option in enumerate(options):
                if wholly_in(option.rect, view):
                    measured.append(((q + 1, i + 1), small[q][i], screen.painted_extent(option.rect)))
        check("options wholly in view at 200%", len(measured) >= 4, True)
        print("     indicator of option %r: %r at 100%%, %r at 200%%" % measured[0], flush=True)
        small_ones = [(where, was, now) for where, was, now in measured
                      if not (was[0] and was[1] and now[0] >= 1.6 * was[0] and now[1] >= 1.6 * was[1])]
        check("indicators under 1.6 times their size (%d of %d; the first: block, option, size at 100%%, at 200%%)"
              % (len(small_ones), len(measured)), small_ones[:3], [])
    rows.append(("at 200% each option's indicator is painted at least 1.6 times its size at 100%", indicators))
    return rows


# Qt's menus pass over disabled items, and at the design's size Down reaches Крупнее
# only: each item is chosen when those above it are enabled. The keys wait for the menu.
def choose_from_menu(c, opener, index):
    shown = x11.popups()
    opener()
    wait_for(x11.popups, lambda now: now - shown, "the context menu to open")
    for key in ["Down"] * (index + 1) + ["Return"]:
        c.driver.key(key)


def focused_box(c, view):
    focus = c.model.focus
    return c.target(view, focus[1:] if isinstance(focus, tuple) else focus).rect


def small_screen_zoom_rows(c):
    rows = []

    def fitted():
        fresh_zoom_row(c)
        view = zoom_by_keys(c, up_to(200))
        area = x11.work_area()
        check("the window inside the work area at 200%% (%r in %r)" % (view.outer, area), x11.inside(view.outer, area),
              True)
        check("the window as tall as the work area", view.outer[3], area[3])
    rows.append(("at 200% the window stays in the work area, as tall as it", fitted))

    def tab():
        fresh_zoom_row(c)
        zoom_by_keys(c, up_to(200))
        for _ in range(c.n + 3):
            c.key("Tab")
            c.settle("Tab")
            wait_shown(c, lambda v: wholly_in(focused_box(c, v), v), "%r scrolled into view" % (c.model.focus,),
                       lambda v: "%r in %r" % (focused_box(c, v), v.client))
    rows.append(("at 200% Tab brings every stop it takes into view", tab))

    def wheel_reach():
        fresh_zoom_row(c)
        zoom_by_keys(c, up_to(200))
        # Each block's frame as (q,), each option as (q, i).
        names = ["Label1", "Label11", "Panel1", "BitBtn1", "Button1"] + [(q,) for q in range(c.n)] + [
            (q, i) for q in range(c.n) for i in range(len(c.design["blocks"][q]["options"]))]

        def box_of(view, name):
            if isinstance(name, tuple) and len(name) == 1:
                return view.blocks[name[0]][0].rect
            return c.target(view, name).rect
        unseen = set(names)
        # Three notches between looks scroll less than a control's height short of the window's.
        for notches in (-3, 3):
            for _ in range(15):
                view = look_whole(c)
                unseen -= {name for name in unseen if wholly_in(box_of(view, name), view)}
                if not unseen:
                    break
                cx, cy, cw, ch = view.client
                c.driver.wheel(cx + 5, cy + ch // 2, notches)
                time.sleep(0.05)
        for name in sorted(unseen, key=repr):  # sideways, where the wheel up and down cannot reach
            bring_into_view(c, lambda v: box_of(v, name), repr(name))
        reach_and_click(c, "Button1")
        c.settle("Конец теста at 200%")
    rows.append(("at 200% every control comes wholly into view by the wheel; Конец теста pressed there shows a grade",
                 wheel_reach))

    def way_down():
        fresh_zoom_row(c)
        wide = zoom_by_keys(c, up_to(200)).outer[2]
        view = zoom_by_keys(c, [("ctrl+minus", p) for p in (175, 150, 125)])
        check("narrower at 125%% than at 200%% and than the work area (%d, %d)" % (view.outer[2], wide),
              view.outer[2] < min(wide, x11.work_area()[2]), True)
        zoom_by_keys(c, [("ctrl+0", 100)])
    rows.append(("on the way down from 200% the window narrows; Ctrl+0 gives back the design", way_down))
    return rows


def outer_rows(c, quiz, layer):
    """On a screen with room for the window at 200%: its outer size from the literal
    table, for the frame this layer's desktop draws."""
    def at_200():
        fresh_zoom_row(c)
        row = expected.outer(quiz, 200, layer)
        check("a row of tests/ExpectedPlaces.inc for %s at 200%% on %s" % (quiz, layer), row is not None, True)
        before = c.look()
        frame = (before.outer[2] - before.client[2], before.outer[3] - before.client[3])
        check("the frame the table's row is for (outer less client at 100%)", frame, row[:2])
        zoom_by_keys(c, up_to(200))
        wait_shown(c, lambda v: tuple(v.outer[2:]) == row[2:], "the outer window %dx%d at 200%%" % row[2:],
                   lambda v: "outer %r, client %r" % (v.outer, v.client))
        zoom_by_keys(c, [("ctrl+0", 100)])
    return [("at 200% the outer window is its client at 200% in one frame", at_200)]


# ---------------------------------------------------------------- running

def step_row(c, steps):
    def body():
        c.fresh_row()
        c.run_steps(steps)
        if c.finished_in_row:
            view = c.look()
            c.verdict_display(view)
            if c.model.grade:
                c.grade_colour(view, band_of(c.design, sum(c.model.verdicts))[1])
    return body


def small_screen_rows(c):
    def fitted():
        view = c.look()
        near("outer geometry", view.outer, fit_to_work_area(c.design["outer"], x11.work_area()), 0)

    def end_in_view():
        # From the window as it opened: Обнуление may lie below the screen's edge.
        c.finished_in_row = False
        c.run_steps([("key", "Tab")])
        c.wait(lambda v: v.client[1] <= v.Button1.rect[1]
               and v.Button1.rect[1] + v.Button1.rect[3] <= v.client[1] + v.client[3],
               "Конец теста scrolled into view by Tab")
        c.run_steps([("key", "Return")])
    return [("the window fitted into the work area", fitted),
            ("Tab brings Конец теста into view; Enter ends the test", end_in_view)]


def error_box_rows(c, program):
    title = os.path.basename(program).split(".")[0]
    rows = []
    for name, control, message in (("a standard exception from Конец теста", "Button1", "Сбой при подсчёте: 42"),
                                   ("something not an exception from the tally line", "Label11", "Неизвестная ошибка")):
        def box_row(control=control, message=message):
            c.driver.click(*c.target(c.look(), control).centre())
            view = c.wait(lambda v: len(v.boxes) == 1, "one error box", boxes=True)
            box = view.boxes[0]
            check("caption", box["title"], title)
            check("message", message in box["texts"], True)
            check("error icon", box["icon"], True)
            check("buttons", [b.text for b in box["buttons"]], ["OK"])
            c.driver.click(*box["buttons"][0].centre())
            try:
                c.wait(lambda v: not v.boxes, "the error box to close", boxes=True)
            except WaitTimeout:
                # Under load Wine once dropped the click that came as the box first showed;
                # a box still open takes a second one, and must close then.
                still = c.look(boxes=True).boxes
                if not still:
                    raise
                c.driver.click(*still[0]["buttons"][0].centre())
                c.wait(lambda v: not v.boxes, "the error box to close after a second click on OK", boxes=True)
            c.model.focus = view.focus
            c.fresh_row()
            c.run_steps([("click", (0, c.design["blocks"][0]["key"]))])
        rows.append((name + " shows an error box; the window goes on", box_row))
    return rows


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--layer", choices=("qt", "win32", "web"), required=True)
    parser.add_argument("--design", required=True)
    parser.add_argument("--scale", type=float)
    parser.add_argument("--inspector")
    parser.add_argument("--engine", default="chromium", help="the browser engine of --layer web")
    parser.add_argument("--only", help="run only the rows whose names hold this text")
    parser.add_argument("--part", help="K/N: run every Nth row from the Kth on, so that N tests share a long table")
    parser.add_argument("program")
    parser.add_argument("quiz")
    parser.add_argument("cases", choices=("learner", "small_screen", "scaled", "error_box", "zoom",
                                          "zoom_small_screen", "outer"))
    args = parser.parse_args()
    design = load(args.design, args.quiz)
    scale = args.scale or (int(os.environ.get("QUIZ_E2E_DPI", "96")) / 96 if args.layer == "qt" else 1.0)
    started = time.monotonic()
    if args.layer == "qt":
        from harness.qt import QtDriver
        driver = QtDriver.start(args.program, shape(design), scale)
    elif args.layer == "web":
        # The page in a browser at a desktop width: the browser has its own zoom, no
        # work area to fit and no error box, so only the learner's rows apply.
        if args.cases != "learner":
            print("web %s %s: not a page's case" % (args.quiz, args.cases))
            return 77
        from harness.engines import open_page
        driver = open_page(args.engine, args.program, shape(design), args.quiz)
    else:
        from harness.win32 import Win32Driver
        driver = Win32Driver(args.program, shape(design), args.inspector, scale)
    c = Contract(driver, design, args.quiz, args.layer)
    checks = Checks()
    try:
        rows = []
        if args.cases in ("learner", "scaled"):
            rows.append(("start state, every control at its designed place", lambda: start_state(c, c.look())))
            steps = learner_rows(design, wraps=args.layer != "web")
            if args.cases == "scaled":
                steps = [row for row in steps if row[0].startswith(("end of test with", "Tab cycle"))]
            rows += [(name, step_row(c, row_steps)) for name, row_steps in steps]
            if args.cases == "scaled":
                def outer():
                    near("outer size", c.look().outer[2:], [scaled(v, scale) for v in design["outer"][2:]], 2)
                rows.append(("outer size scaled", outer))
        elif args.cases == "small_screen":
            rows = small_screen_rows(c)
        elif args.cases == "error_box":
            rows = error_box_rows(c, args.program)
        else:
            c.designed = zoom.geometry(c.wait(driver.settled, "the window where X shows it"))
            if args.cases == "outer":
                rows = outer_rows(c, args.quiz, args.layer)
            else:
                rows = zoom_rows(c) if args.cases == "zoom" else small_screen_zoom_rows(c)
        if args.part:
            part, parts = (int(n) for n in args.part.split("/"))
            rows = rows[part - 1::parts]
        for name, body in rows:
            if not args.only or args.only in name:
                checks.run(name, body)
        if args.layer != "web":  # a tab closes with no program to end
            checks.run("closed by the window manager: exit code 0",
                       lambda: check("exit code after the window manager's close", c.driver.close(), 0))
    finally:
        driver.end()
    print("%s %s %s: %d passed, %d failed (%.1f s)" % (args.layer, args.quiz, args.cases, checks.passed, checks.failed,
                                                      time.monotonic() - started), flush=True)
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
