"""What every browser engine's driver shares: the page's controls read from its
elements (LOOK), in the shape every layer gives, the key names the contract presses,
and the learner's moves that need no protocol of their own. A driver gives script(),
the input events (click, tap, key, wheel), screen() and end(); PageDriver the rest."""

import json
import os
import re

from harness.view import Control, View
from harness.wait import wait_for

HERE = os.path.dirname(os.path.abspath(__file__))

# xdotool's key names, as the contract presses them: (key, code, Windows key code, text).
KEYS = {
    "Tab": ("Tab", "Tab", 9, ""), "Escape": ("Escape", "Escape", 27, ""),
    "Return": ("Enter", "Enter", 13, "\r"), "KP_Enter": ("Enter", "NumpadEnter", 13, "\r"),
    "space": (" ", "Space", 32, " "), "Right": ("ArrowRight", "ArrowRight", 39, ""),
    "Left": ("ArrowLeft", "ArrowLeft", 37, ""), "Up": ("ArrowUp", "ArrowUp", 38, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""), "Menu": ("ContextMenu", "ContextMenu", 93, ""),
    "F10": ("F10", "F10", 121, ""), "plus": ("+", "Equal", 187, "+"), "minus": ("-", "Minus", 189, "-"),
    "0": ("0", "Digit0", 48, "0"),
}
MODIFIERS = {"alt": 1, "ctrl": 2, "meta": 4, "shift": 8}


def menu_name(quiz):
    """The program's name in the desktop menus, from its desktop entry: the tab's title."""
    entry = os.path.join(HERE, "..", "..", "packaging", "hydrolysis-%s.desktop.in" % quiz.lower())
    with open(entry, encoding="utf-8") as file:
        return re.search(r"^Name\[ru\]=(.*)$", file.read(), re.M).group(1)


LOOK = """
const box = e => { const r = e.getBoundingClientRect(); return [Math.round(r.left), Math.round(r.top),
                   Math.round(r.width), Math.round(r.height)]; };
const focused = document.activeElement;
const control = (e, text, extra) => Object.assign({rect: box(e), text: text === undefined ? e.textContent : text,
                                                   focused: e === focused}, extra || {});
const stop = focused && focused.dataset ? focused.dataset.stop : null;
return JSON.stringify({
  ready: document.documentElement.dataset.ready === "true",
  title: document.title,
  client: [0, 0, document.documentElement.clientWidth, document.documentElement.clientHeight],
  scroll: [window.scrollX, window.scrollY, document.documentElement.scrollWidth,
           document.documentElement.scrollHeight],
  blocks: [...document.querySelectorAll("fieldset")].map(f => ({
    frame: control(f, f.querySelector("legend").textContent),
    options: [...f.querySelectorAll("label")].map(l => {
      const radio = l.querySelector("input");
      return control(l, l.querySelector("span").textContent, {checked: radio.checked, focused: radio === focused});
    })})),
  Label1: control(document.querySelector(".Label1")),
  Label11: control(document.querySelector(".Label11")),
  Panel1: control(document.querySelector(".Panel1")),
  BitBtn1: control(document.querySelector(".BitBtn1"), document.querySelector(".BitBtn1 span").textContent),
  Button1: control(document.querySelector(".Button1")),
  marks: [...document.querySelectorAll(".mark")].filter(m => getComputedStyle(m).display !== "none")
            .map(m => control(m, m.getAttribute("aria-label"))),
  focus: stop === "option" ? ["option", Number(focused.dataset.block), Number(focused.dataset.option)] : stop || null,
});
"""


def _control(found):
    return Control(found["rect"], found["text"], {"focused"} if found["focused"] else set(), found.get("checked"))




class PageDriver:
    """One page in one browser. Boxes are CSS pixels of the top-level viewport."""

    name = "web"
    engine = None  # "chromium", "firefox" or "webkit"
    scale = 1.0
    # What a row needs that this engine's protocol cannot give, and why: row code asks
    # can(what) and says so in its table instead of skipping silently.
    cannot = {}

    # Over Selenium's client (Chromium's and WebKit's drivers); Firefox's speaks BiDi itself.

    def script(self, code, *arguments):
        return self.browser.execute_script(code, *arguments)

    def frame_script(self, code, *arguments):
        """script() inside the top page's first frame."""
        self.browser.switch_to.frame(0)
        try:
            return self.browser.execute_script(code, *arguments)
        finally:
            self.browser.switch_to.default_content()

    @classmethod
    def can(cls, what):
        return what not in cls.cannot

    def wait_ready(self):
        # Until the page has built its controls, reading them throws.
        wait_for(self.raw, lambda state: state["ready"], "the page to become answerable", timeout=20,
                 errors=(Exception,))

    def wait_ready_in_frame(self):
        wait_for(lambda: self.frame_script("return document.documentElement.dataset.ready"), lambda ready: ready == "true",
                 "the page in the frame to become answerable", timeout=20, errors=(Exception,))

    def raw(self):
        return json.loads(self.script(LOOK))

    def look(self, boxes=False):
        state = self.raw()
        view = View()
        view.state = state
        view.title = state["title"]
        view.client = tuple(state["client"])
        view.outer = view.client
        view.scroll = state["scroll"]
        view.blocks = [(_control(b["frame"]), [_control(o) for o in b["options"]]) for b in state["blocks"]]
        for name in ("Label1", "Label11", "Panel1", "BitBtn1", "Button1"):
            setattr(view, name, _control(state[name]))
        view.focus = tuple(state["focus"]) if isinstance(state["focus"], list) else state["focus"]
        view.marks = sorted((_control(m) for m in state["marks"]), key=lambda mark: mark.rect[1])
        view.boxes = []
        return view

    def marks(self):
        return self.look().marks

    def settled(self, view):
        return True

    def idle(self):
        pass

    def in_view(self, control_of):
        """The control control_of(view) once scrolled wholly into the viewport, as a learner
        would scroll to it, at its place there."""
        control = control_of(self.look())
        x, y, w, h = control.rect
        self.script("window.scrollBy(0, arguments[0])", y + h // 2 - self.look().client[3] // 2)
        return control_of(self.look())

    def close(self):
        return 0
