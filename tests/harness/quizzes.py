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
        "Label1": (design["Label1"]["text"], *design["Label1"]["bounds"][:2]),
        "Label11": (*design["Label11"]["bounds"][:2], design["Label11"]["colour"]),
        "Panel1": tuple(design["Panel1"]["bounds"]),
        "BitBtn1": tuple(design["BitBtn1"]["bounds"]),
        "Button1": tuple(design["Button1"]["bounds"]),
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
_SHARED = {"TALLY_START": ("Label11", "text"), "GRADE_START": ("Panel1", "text"), "RESET": ("BitBtn1", "text"),
           "END": ("Button1", "text"), "SKY_BLUE": ("colour",), "NAVY": ("Panel1", "text_colour")}


def __getattr__(name):
    if name not in _SHARED:
        raise AttributeError(name)
    value = QUIZZES["Test1"]["design"]
    for key in _SHARED[name]:
        value = value[key]
    return value


def band_of(quiz, score):
    return rules.band_of(quiz["design"], score)
