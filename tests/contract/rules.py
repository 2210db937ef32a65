"""The quiz rules as a learner meets them, written from the rules themselves, and
the designs read from design.json (written by quiz_design_export from layout/ and
content/). Nothing here is taken from the programs' form code."""

import json
import math

RIGHT_FILL, WRONG_FILL = "#008000", "#FF0000"
RIGHT_MARK, WRONG_MARK = "Верно", "Неверно"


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


def fit_to_work_area(outer, area):
    """The window moves the least distance into the work area and, where larger, takes its size."""
    fitted = list(outer)
    for start, length in ((0, 2), (1, 3)):
        fitted[length] = min(fitted[length], area[length])
        fitted[start] = max(area[start], min(fitted[start], area[start] + area[length] - fitted[length]))
    return tuple(fitted)


class Model:
    """What the window must show after a sequence of actions, from a fresh start."""

    def __init__(self, design):
        self.keys = [block["key"] for block in design["blocks"]]
        self.design = design
        self.selection = [-1] * len(self.keys)
        self.score = 0
        self.tally = design["tally"]["text"]
        self.grade = design["panel"]["text"]
        self.verdicts = [None] * len(self.keys)  # None until the first end of test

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

    def stops(self):
        """The keyboard order: each block at its selected option or its first, the tally line, the buttons."""
        return [("option", q, max(chosen, 0)) for q, chosen in enumerate(self.selection)] + ["tally", "reset", "end"]
