"""What each program must show, in the shape the end-to-end scripts read it, from
design.json (written by the build from layout/ and content/). design.json is
$QUIZ_DESIGN_JSON, which CTest sets, or build/design.json."""

import os
import re

from harness import rules

GREEN, RED = rules.RIGHT_FILL, rules.WRONG_FILL


def spoken(text):
    """What a screen reader is given for a shown text: a space after its leading number or letter."""
    return re.sub(r"^(\d+\.|[^\W\d_]\))(?=\S)", r"\1 ", text)


class Block:
    def __init__(self, bounds, columns, caption, options, key):
        self.bounds, self.columns, self.caption, self.options, self.key = bounds, columns, caption, options, key
        self.spoken_caption = spoken(caption)
        self.spoken_options = [spoken(option) for option in options]


def design_path():
    here = os.path.dirname(os.path.abspath(__file__))
    return os.environ.get("QUIZ_DESIGN_JSON") or os.path.join(here, "..", "..", "build", "design.json")


def quiz(name):
    return shape(rules.load(design_path(), name))


def shape(design):
    return {
        "design": design,
        "title": design["title"],
        "outer": tuple(design["outer"]),
        "background": design["colour"],  # None: the desktop's button face
        "heading": (design["heading"]["text"], *design["heading"]["bounds"][:2]),
        "tally": (*design["tally"]["bounds"][:2], design["tally"]["colour"]),
        "panel": tuple(design["panel"]["bounds"]),
        "reset": tuple(design["reset"]["bounds"]),
        "end": tuple(design["end"]["bounds"]),
        "blocks": [Block(tuple(b["bounds"]), b["columns"], b["caption"], b["options"], b["key"])
                   for b in design["blocks"]],
        "bands": [(b["low"], b["high"], b["text"], b["colour"]) for b in design["bands"]],
    }


class _Quizzes(dict):
    """Each design read the first time it is asked for."""

    def __missing__(self, name):
        self[name] = quiz(name)
        return self[name]


QUIZZES = _Quizzes()

# The words and colours both designs share, as Test1's design has them, read when first asked for.
_SHARED = {"TALLY_START": ("tally", "text"), "GRADE_START": ("panel", "text"), "RESET": ("reset", "text"),
           "END": ("end", "text"), "SKY_BLUE": ("colour",), "NAVY": ("panel", "text_colour")}


def __getattr__(name):
    if name not in _SHARED:
        raise AttributeError(name)
    value = QUIZZES["Test1"]["design"]
    for key in _SHARED[name]:
        value = value[key]
    return value


def band_of(quiz, score):
    return rules.band_of(quiz["design"], score)
