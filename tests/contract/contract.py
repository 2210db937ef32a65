#!/usr/bin/env python3
"""contract.py --layer qt|win32 --design design.json [--scale S] [--inspector EXE] PROGRAM Test1|Test2 CASES

What a learner goes through, written once as a table of rows and run against
either window layer: the Qt programs on X read over AT-SPI (inside
tests/e2e/session.sh), or the Windows programs under Wine read by the inspector
(inside tests/win32/session.sh). CASES: learner | small_screen | scaled | error_box.

Every row starts from a state it makes itself (a click on Обнуление), so a miss in
one row does not carry into the next. After each step of a row the window must
come to what the rules' model (rules.py) predicts; expected places, texts and
colours come from design.json. A failing row prints what it waited for and the
last thing it saw; the run goes on to the end and exits 1."""

import argparse
import os
import subprocess
import sys
import time
import traceback

from rules import RIGHT_FILL, RIGHT_MARK, WRONG_FILL, WRONG_MARK, Model, band_of, fit_to_work_area, load, scaled
from wait import WaitTimeout, wait_for


class RowFailed(AssertionError):
    pass


def check(what, actual, expected):
    if actual != expected:
        raise RowFailed("%s: got %r, want %r" % (what, actual, expected))


def near(what, actual, expected, tolerance):
    if len(actual) != len(expected) or any(abs(a - e) > tolerance for a, e in zip(actual, expected)):
        raise RowFailed("%s: got %r, want %r (within %d px)" % (what, tuple(actual), tuple(expected), tolerance))


def hex_colour(rgb):
    return "#%02X%02X%02X" % rgb


# ---------------------------------------------------------------- the window against the model

class Contract:
    def __init__(self, driver, design):
        self.driver, self.design = driver, design
        self.scale = driver.scale
        # Whole-pixel scales place every control exactly; fractional ones round once.
        self.tolerance = 0 if self.scale == int(self.scale) else 1
        self.model = Model(design)
        self.focus = "reset"
        self.n = len(design["blocks"])
        self.last_click, self.last_click_time = None, 0.0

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
        return {"selections": self.model.selection, "focus": self.focus, "tally": self.model.tally,
                "grade": self.model.grade}

    @staticmethod
    def seen(view):
        return {"selections": view.selections(), "focus": view.focus, "tally": view.tally.text,
                "grade": view.grade.text}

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
        m = self.model
        if isinstance(name, tuple):
            m.select(*name)
            self.focus = ("option",) + name
        elif name == "tally":
            m.show_tally()
        elif name == "reset":
            m.reset()
            self.focus = "reset"
        elif name == "end":
            m.finish()
            self.focus = "end"

    def key(self, name):
        self.driver.key(name)
        m, focus = self.model, self.focus
        stops = m.stops()
        position = next(i for i, stop in enumerate(stops) if stop == focus or
                        (isinstance(stop, tuple) and isinstance(focus, tuple) and stop[1] == focus[1]))
        if name in ("Tab", "shift+Tab"):
            self.focus = stops[(position + (1 if name == "Tab" else -1)) % len(stops)]
        elif name in ("Right", "Down", "Left", "Up"):
            step = 1 if name in ("Right", "Down") else -1
            if isinstance(focus, tuple):
                option = (focus[2] + step) % 4
                m.select(focus[1], option)
                self.focus = ("option", focus[1], option)
            elif focus != "tally":  # arrows on the push buttons walk the keyboard order
                self.focus = stops[(position + step) % len(stops)]
        elif name in ("space", "Return"):
            if isinstance(focus, tuple):
                if name == "space":
                    m.select(focus[1], focus[2])
            elif focus == "tally":
                m.show_tally()
            elif focus == "reset":
                m.reset()
            else:
                m.finish()
        elif name == "Escape":
            m.reset()

    def fresh_row(self):
        """Every row starts here: Обнуление clicked, its focus on it, the tally line as it was."""
        self.click("reset")
        view = self.settle_reset()
        self.model = Model(self.design)
        self.model.reset()
        self.model.tally = view.tally.text
        self.finished_in_row = False

    def settle_reset(self):
        return self.wait(lambda v: v.selections() == [-1] * self.n and v.grade.text == "" and v.focus == "reset",
                         "Обнуление to clear every selection and the grade, with the focus on it")

    def run_steps(self, steps):
        for step in steps:
            kind, what = step
            if kind == "click":
                self.click(what)
            else:
                self.key(what)
            if (kind, what) in (("click", "end"),) or (kind == "key" and what in ("space", "Return")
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
        for q, mark in enumerate(marks):
            near("block %d verdict mark's place" % (q + 1), mark.rect,
                 self.design_rect(view, self.design["blocks"][q]["mark"]), self.tolerance)

    def block_fill(self, screen, frame):
        """The fill between a block's frame line and its options, at mid height."""
        x, y, w, h = frame.rect
        return hex_colour(screen.most_common([(x + round(dx * self.scale), y + h // 2 + dy)
                                              for dx in (4, 5, 6) for dy in (-2, 0, 2)]))

    def grade_colour(self, view, colour):
        screen = self.driver.screen()
        x, y, w, h = view.grade.rect
        inner = (x + 2, y + 2, w - 4, h - 4)
        counts = {c: screen.count(tuple(int(c[i:i + 2], 16) for i in (1, 3, 5)), inner)
                  for c in {band["colour"] for band in self.design["bands"]}}
        if counts[colour] < 10 or any(count >= 3 for c, count in counts.items() if c != colour):
            raise RowFailed("grade written in %s: pixels of each band's colour in the panel %r" % (colour, counts))


# ---------------------------------------------------------------- the rows

def answers_scoring(design, score):
    """score questions right, the one after wrong, the rest left unanswered."""
    steps = []
    for q, block in enumerate(design["blocks"]):
        if q <= score and q < len(design["blocks"]):
            steps.append(("click", (q, block["key"] if q < score else (block["key"] + 1) % 4)))
    return steps


def start_state(c, view):
    d = c.design
    check("title", view.title, d["title"])
    check("selections", view.selections(), [-1] * c.n)
    check("tally line", view.tally.text, d["tally"]["text"])
    check("grade panel", view.grade.text, d["panel"]["text"])
    check("focus", view.focus, "reset")
    check("verdict marks", c.driver.marks(), [])
    check("heading", view.heading.text, d["heading"]["text"])
    check("buttons", (view.reset.text, view.end.text), (d["reset"]["text"], d["end"]["text"]))
    check("block count", len(view.blocks), c.n)
    for q, ((frame, options), block) in enumerate(zip(view.blocks, d["blocks"])):
        check("block %d caption" % (q + 1), frame.text.replace(" ", ""), block["caption"].replace(" ", ""))
        check("block %d options" % (q + 1), [o.text.replace(" ", "") for o in options],
              [text.replace(" ", "") for text in block["options"]])
        near("block %d place" % (q + 1), frame.rect, c.design_rect(view, block["bounds"]), c.tolerance)
        if c.tolerance == 0:  # the cells at fractional scales are each layer's own rounding
            option_cells(c, view, q, options, block)
    for name, key in (("grade", "panel"), ("reset", "reset"), ("end", "end")):
        near(name + " place", getattr(view, name).rect, c.design_rect(view, d[key]["bounds"]), c.tolerance)
    for name, key in (("heading", "heading"), ("tally", "tally")):
        near(name + " corner", getattr(view, name).rect[:2], c.design_rect(view, d[key]["bounds"])[:2], c.tolerance)
    screen = c.driver.screen()
    cx, cy = view.client[:2]
    window = hex_colour(screen.pixel(cx + 3, cy + 3))
    if d["colour"]:
        check("window colour", window, d["colour"])
    check("blocks in the window's colour", {c.block_fill(screen, frame) for frame, _ in view.blocks}, {window})
    tx, ty, _, th = view.tally.rect
    check("tally line colour", hex_colour(screen.most_common([(tx + dx, ty + 1) for dx in range(0, 150, 5)])),
          d["tally"]["colour"] or window)
    x, y, w, h = view.grade.rect
    navy = screen.count(tuple(int(d["panel"]["text_colour"][i:i + 2], 16) for i in (1, 3, 5)), (x + 2, y + 2, w - 4, h - 4))
    if navy < 10:
        raise RowFailed("grade panel text in %s: %d pixels" % (d["panel"]["text_colour"], navy))


def option_cells(c, view, q, options, block):
    """Options stand in their cells (design.json, one set per line height of the block's
    font): left edges at the cells' and each centred in its row."""
    def fits(cells):
        for option, cell in zip(options, cells):
            ox, oy, _, oh = option.rect
            x, y, _, ch = c.design_rect(view, [block["bounds"][0] + cell[0], block["bounds"][1] + cell[1],
                                              cell[2], cell[3]])
            if abs(ox - x) > c.tolerance or abs((oy - y) - (ch - oh) / 2) > 1 + c.tolerance:
                return False
        return True

    if not any(fits(cells) for cells in block["cells"].values()):
        raise RowFailed("block %d options in no line height's cells: %r" % (q + 1, [o.rect for o in options]))


def learner_rows(design):
    keys = [block["key"] for block in design["blocks"]]
    n = len(keys)
    wrong = [(k + 1) % 4 for k in keys]
    stops_forward = ["end"] + [("option", q, 0) for q in range(n)] + ["tally", "reset"]
    rows = [
        # name, steps ("click", target) or ("key", name)
        ("tally with nothing selected", [("click", "tally")]),
        ("tally: every question right", [("click", (q, keys[q])) for q in range(n)] + [("click", "tally")]),
        ("tally: question 2 right, wrong, right again counts twice",
         [("click", (1, keys[1])), ("click", (1, wrong[1])), ("click", (1, keys[1])), ("click", "tally")]),
        ("tally: a wrong answer to question 1 restarts the count at 0",
         [("click", (q, keys[q])) for q in range(1, n)] + [("click", (0, wrong[0])), ("click", "tally")]),
        ("tally: a right answer to question 1 restarts the count at 1",
         [("click", (q, keys[q])) for q in range(1, n)] + [("click", (0, keys[0])), ("click", "tally")]),
        ("tally: a click on the selected option adds nothing",
         [("click", (2, keys[2])), ("click", (2, keys[2])), ("click", "tally")]),
    ]
    for score in range(n + 1):
        text = band_of(design, score)[0]
        rows.append(("end of test with %d right: %s" % (score, text),
                     answers_scoring(design, score) + [("click", "end"), ("click", "tally")]))
    after_end = answers_scoring(design, 2) + [("click", "end"), ("click", "tally")]
    rows += [
        ("a selection after the end of test keeps the verdicts", after_end + [("click", (n - 1, wrong[n - 1]))]),
        ("reset by the button keeps colours, marks and the tally text", after_end + [("click", "reset")]),
        ("reset by Escape, the focus on an option", after_end + [("click", (0, 0)), ("key", "Escape")]),
        ("Shift+Escape is no reset", [("click", (1, 0)), ("key", "shift+Escape"), ("click", "tally")]),
        ("Tab cycle from Обнуление, selecting nothing", [("key", "Tab")] * len(stops_forward)),
        ("Shift+Tab cycle from Обнуление", [("key", "shift+Tab")] * len(stops_forward)),
        ("Tab stops at a block's selected option",
         [("click", (1, 2)), ("click", (3, 1)), ("key", "shift+Tab"), ("key", "shift+Tab"), ("key", "Tab"),
          ("key", "Tab")] + [("key", "Tab")] * n),
    ]
    for key_name, start in (("Right", 3), ("Down", 3), ("Left", 0), ("Up", 0), ("Right", 1), ("Up", 2)):
        rows.append(("%s from option %d of block 2 moves, wraps, selects and counts" % (key_name, start + 1),
                     [("click", (1, start)), ("key", key_name), ("click", "tally")]))
    for start_keys, start in (([], "reset"), ([("key", "Tab")], "end"), ([("key", "shift+Tab")], "tally")):
        for key_name in ("Right", "Down", "Left", "Up"):
            rows.append(("%s on %s" % (key_name, start), start_keys + [("key", key_name)]))
    rows += [
        ("Space selects the focused option", [("key", "Tab"), ("key", "Tab"), ("key", "space"), ("click", "tally")]),
        ("Enter on an option presses nothing", [("click", (1, keys[1])), ("key", "Return"), ("click", "tally")]),
        ("Space on the tally line shows the tally",
         [("click", (1, keys[1])), ("key", "Tab")] + [("key", "Tab")] * (n - 2) + [("key", "space")]),
        ("Enter on the tally line shows the tally",
         [("click", (2, keys[2])), ("key", "Tab")] + [("key", "Tab")] * (n - 3) + [("key", "Return")]),
        ("Enter on Конец теста ends the test", [("click", (0, keys[0])), ("key", "shift+Tab"), ("key", "Return")]),
        ("Space on Конец теста ends the test", [("click", (0, keys[0])), ("key", "shift+Tab"), ("key", "space")]),
        ("Enter on Обнуление resets", [("click", (0, keys[0])), ("key", "shift+Tab"), ("key", "shift+Tab"),
                                      ("key", "Return")]),
    ]
    return rows


# ---------------------------------------------------------------- running

class Run:
    def __init__(self):
        self.failed = self.passed = 0

    def row(self, name, body):
        started = time.monotonic()
        try:
            body()
        except (RowFailed, WaitTimeout) as problem:
            self.failed += 1
            print("FAIL %s: %s" % (name, problem), flush=True)
            return False
        except Exception:
            self.failed += 1
            print("FAIL %s: %s" % (name, traceback.format_exc().strip().splitlines()[-1]), flush=True)
            traceback.print_exc()
            return False
        self.passed += 1
        print("ok   %s (%.1f s)" % (name, time.monotonic() - started), flush=True)
        return True


def work_area():
    text = subprocess.run(["xprop", "-root", "-notype", "_NET_WORKAREA"], capture_output=True, text=True).stdout
    values = text.split("=", 1)[1].split(",")[:4]
    return tuple(int(v) for v in values)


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


def close_row(c):
    def body():
        check("exit code after the window manager's close", c.driver.close(), 0)
    return body


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--layer", choices=("qt", "win32"), required=True)
    parser.add_argument("--design", required=True)
    parser.add_argument("--scale", type=float)
    parser.add_argument("--inspector")
    parser.add_argument("--only", help="run only the rows whose names hold this text")
    parser.add_argument("program")
    parser.add_argument("quiz")
    parser.add_argument("cases", choices=("learner", "small_screen", "scaled", "error_box"))
    args = parser.parse_args()
    design = load(args.design, args.quiz)
    scale = args.scale or (int(os.environ.get("QUIZ_E2E_DPI", "96")) / 96 if args.layer == "qt" else 1.0)
    started = time.monotonic()
    if args.layer == "qt":
        from qt_driver import QtDriver
        driver = QtDriver(args.program, design, scale)
    else:
        from win32_driver import Win32Driver
        driver = Win32Driver(args.program, design, scale, args.inspector)
    c = Contract(driver, design)
    run = Run()
    try:
        if args.cases in ("learner", "scaled"):
            run.row("start state, every control at its designed place", lambda: start_state(c, c.look()))
            rows = learner_rows(design)
            if args.cases == "scaled":
                rows = [row for row in rows if row[0].startswith(("end of test with", "Tab cycle"))]
            for name, steps in rows:
                if args.only and args.only not in name:
                    continue
                run.row(name, step_row(c, steps))
            if args.cases == "scaled":
                def outer():
                    view = c.look()
                    near("outer size", view.outer[2:], [scaled(v, scale) for v in design["outer"][2:]], 2)
                run.row("outer size scaled", outer)
        elif args.cases == "small_screen":
            def fitted():
                view = c.look()
                area = work_area()
                near("outer geometry", view.outer, fit_to_work_area(design["outer"], area), 0)
            run.row("the window fitted into the work area", fitted)

            def end_in_view():
                # From the window as it opened: Обнуление may lie below the screen's edge.
                c.finished_in_row = False
                c.run_steps([("key", "Tab")])
                c.wait(lambda v: v.client[1] <= v.end.rect[1] and
                       v.end.rect[1] + v.end.rect[3] <= v.client[1] + v.client[3],
                       "Конец теста scrolled into view by Tab")
                c.run_steps([("key", "Return")])
            run.row("Tab brings Конец теста into view; Enter ends the test", end_in_view)
        else:
            title = os.path.basename(args.program).split(".")[0]
            for name, control, message in (("a standard exception from Конец теста", "end", "Сбой при подсчёте: 42"),
                                           ("something not an exception from the tally line", "tally",
                                            "Неизвестная ошибка")):
                def box_row(control=control, message=message):
                    c.driver.click(*c.target(c.look(), control).centre())
                    view = c.wait(lambda v: len(v.boxes) == 1, "one error box", boxes=True)
                    box = view.boxes[0]
                    check("caption", box["title"], title)
                    check("message", message in box["texts"], True)
                    check("error icon", box["icon"], True)
                    check("buttons", [b.text for b in box["buttons"]], ["OK"])
                    c.driver.click(*box["buttons"][0].centre())
                    c.wait(lambda v: not v.boxes, "the error box to close", boxes=True)
                    c.focus = view.focus
                    c.fresh_row()
                    c.run_steps([("click", (0, design["blocks"][0]["key"]))])
                run.row(name + " shows an error box; the window goes on", box_row)
        run.row("closed by the window manager: exit code 0", close_row(c))
    finally:
        driver.end()
    print("%s %s %s: %d passed, %d failed (%.1f s)" % (args.layer, args.quiz, args.cases, run.passed, run.failed,
                                                      time.monotonic() - started), flush=True)
    return 1 if run.failed else 0


if __name__ == "__main__":
    sys.exit(main())
