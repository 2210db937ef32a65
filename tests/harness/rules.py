"""The quiz rules as a learner meets them, written from the rules themselves, and
the designs read from design.json (written by quiz_design_export from layout/ and
content/). Nothing here is taken from the programs' form code.

A control is named by its name in the design: ("option", question, option) (an option
has none of its own), "Label11", "BitBtn1", "Button1"."""

import json
import math

RIGHT_FILL, WRONG_FILL = "#008000", "#FF0000"
RIGHT_MARK, WRONG_MARK = "Верно", "Неверно"
ZOOM_STEPS = (100, 125, 150, 175, 200, 250, 300)


def load(path, name):
    with open(path, encoding="utf-8") as file:
        return json.load(file)[name]


def band_of(design, score):
    for band in design["bands"]:
        if band["low"] <= score <= band["high"]:
            return band["text"], band["colour"]
    raise AssertionError("no grade band holds %d" % score)


def scaled(value, scale):
    """A design length in device pixels, rounded as MulDiv and Qt round."""
    return math.floor(value * scale + 0.5)


def zoomed(value, percent):
    """A design length at a zoom step, halves rounded away from zero."""
    return (value * percent + 50) // 100


def zoomed_box(box, percent):
    """A design rectangle at a zoom step: its edges zoomed, so that neighbours stay neighbours."""
    x, y, w, h = box
    return (zoomed(x, percent), zoomed(y, percent), zoomed(x + w, percent) - zoomed(x, percent),
            zoomed(y + h, percent) - zoomed(y, percent))


def fit_to_work_area(outer, area):
    """The window moves the least distance into the work area and, where larger, takes its size."""
    fitted = list(outer)
    for start, length in ((0, 2), (1, 3)):
        fitted[length] = min(fitted[length], area[length])
        fitted[start] = max(area[start], min(fitted[start], area[start] + area[length] - fitted[length]))
    return tuple(fitted)


def mixed_answers(design, score):
    """One option or -1 per question, worth score: the first score questions right, the
    next one wrong, the rest left unanswered."""
    keys = [block["key"] for block in design["blocks"]]
    return [key if q < score else (key + 1) % 4 if q == score else -1 for q, key in enumerate(keys)]


def every_answer_given(design, score):
    """One option per question, worth score: the first score questions right, every other wrong."""
    keys = [block["key"] for block in design["blocks"]]
    return [key if q < score else (key + 1) % 4 for q, key in enumerate(keys)]


class Model:
    """What the window must show after a sequence of actions, from a fresh start: the
    selections, the running count, the tally line, the grade, the verdicts, and where
    the keyboard focus is."""

    def __init__(self, design):
        self.keys = [block["key"] for block in design["blocks"]]
        self.design = design
        self.selection = [-1] * len(self.keys)
        self.score = 0
        self.tally = design["Label11"]["text"]
        self.grade = design["Panel1"]["text"]
        self.verdicts = [None] * len(self.keys)  # None until the first end of test
        self.focus = "BitBtn1"

    def select(self, question, option):
        if self.selection[question] == option:
            return
        self.selection[question] = option
        # The first question starts a new attempt: the running count begins again there.
        if question == 0:
            self.score = 0
        if option == self.keys[question]:
            self.score += 1

    def show_tally(self):
        self.tally = str(self.score)

    def finish(self):
        self.verdicts = [chosen == key for chosen, key in zip(self.selection, self.keys)]
        self.score = sum(self.verdicts)
        self.grade = band_of(self.design, self.score)[0]

    def reset(self):
        self.score = 0
        self.selection = [-1] * len(self.selection)
        self.grade = ""

    # The learner's hands.

    def stops(self):
        """The keyboard order: each block at its selected option or its first, the tally line, the buttons."""
        return ([("option", q, max(chosen, 0)) for q, chosen in enumerate(self.selection)]
                + ["Label11", "BitBtn1", "Button1"])

    def click(self, name):
        """A click on a control; the tally line takes no focus."""
        if isinstance(name, tuple):
            self.select(name[1], name[2])
            self.focus = name
        elif name == "Label11":
            self.show_tally()
        elif name == "BitBtn1":
            self.reset()
            self.focus = "BitBtn1"
        elif name == "Button1":
            self.finish()
            self.focus = "Button1"

    def press(self, key):
        """A key as xdotool names it, on the focused control."""
        focus, stops = self.focus, self.stops()
        position = next(i for i, stop in enumerate(stops) if stop == focus or
                        (isinstance(stop, tuple) and isinstance(focus, tuple) and stop[1] == focus[1]))
        if key in ("Tab", "shift+Tab"):
            self.focus = stops[(position + (1 if key == "Tab" else -1)) % len(stops)]
        elif key in ("Right", "Down", "Left", "Up"):
            step = 1 if key in ("Right", "Down") else -1
            if isinstance(focus, tuple):
                option = (focus[2] + step) % 4
                self.select(focus[1], option)
                self.focus = ("option", focus[1], option)
            elif focus != "Label11":  # arrows on the push buttons walk the keyboard order
                self.focus = stops[(position + step) % len(stops)]
        elif key in ("space", "Return"):
            if isinstance(focus, tuple):
                if key == "space":
                    self.select(focus[1], focus[2])
            elif focus == "Label11":
                self.show_tally()
            elif focus == "BitBtn1":
                self.reset()
            else:
                self.finish()
        elif key == "Escape":
            self.reset()
