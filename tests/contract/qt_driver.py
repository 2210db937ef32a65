"""The contract's hands and eyes on the Qt programs: xdotool input on the private X
display, what the window shows read over AT-SPI as a screen reader reads it."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import accessible  # noqa: E402
import desktop  # noqa: E402

from view import Control, View  # noqa: E402

MARK_NAMES = ("Верно", "Неверно")


class QtDriver:
    name = "qt"

    def __init__(self, program, design, scale):
        self.design, self.scale = design, scale
        self.running = desktop.Program(program).__enter__()
        self.pid = self.running.process.pid
        self.exit_code = None
        running = self.running
        blocks = running.blocks()
        self.block_nodes = blocks
        self.option_nodes = [[c for c in accessible.children(b) if accessible.role(c) == "radio button"] for b in blocks]
        labels = running.nodes("label")
        self.labels = labels
        by_name = {accessible.name(node): node for node in labels}
        self.tally_node = by_name[design["tally"]["text"]]
        self.grade_node = by_name[design["panel"]["text"]]
        self.heading_node = by_name[design["heading"]["text"]]
        self.reset_node = running.button(design["reset"]["text"])
        self.end_node = running.button(design["end"]["text"])

    # Eyes.

    def box(self, node):
        """A control's box in device pixels: Qt reports its own scaled pixels to assistive technology."""
        return tuple(round(value * self.scale) for value in accessible.extents(node))

    def control(self, node):
        return Control(self.box(node), accessible.name(node), accessible.states(node))

    def look(self, boxes=False):
        accessible.pump()
        running = self.running
        view = View()
        view.title = running.title()
        view.outer = running.outer_geometry() if running.frame_extents() else None
        view.client = running.client_geometry()
        view.blocks = []
        for node, options in zip(self.block_nodes, self.option_nodes):
            view.blocks.append((Control(self.box(node), accessible.name(node)), [self.control(o) for o in options]))
        view.tally, view.grade = self.control(self.tally_node), self.control(self.grade_node)
        view.heading = self.control(self.heading_node)
        view.reset, view.end = self.control(self.reset_node), self.control(self.end_node)
        view.focus = None
        for name in ("tally", "reset", "end"):
            if "focused" in getattr(view, name).states:
                view.focus = name
        for q, (_, options) in enumerate(view.blocks):
            for i, option in enumerate(options):
                if "focused" in option.states:
                    view.focus = ("option", q, i)
        view.scroll = None
        view.boxes = self.error_boxes() if boxes else []
        return view

    def marks(self):
        """The shown tick and cross marks, top to bottom: named only once shown, so looked for afresh."""
        found = [Control(self.box(node), accessible.name(node)) for node in self.running.nodes("label")
                 if accessible.name(node) in MARK_NAMES and "showing" in accessible.states(node)]
        return sorted(found, key=lambda mark: mark.rect[1])

    def error_boxes(self):
        found = []
        for top in accessible.children(self.running.application):
            if accessible.role(top) in ("alert", "dialog") and "showing" in accessible.states(top):
                texts, buttons = [], []
                for node, _ in accessible.walk(top):
                    role = accessible.role(node)
                    if role == "push button":
                        buttons.append(Control(self.box(node), accessible.name(node)))
                    elif role == "label" and accessible.name(node):
                        texts.append(accessible.name(node))
                found.append({"title": accessible.name(top), "texts": texts, "buttons": buttons,
                              "icon": accessible.role(top) == "alert"})
        return found

    def screen(self):
        return desktop.Screenshot()

    # Hands.

    def click(self, x, y):
        self.running.click_at(x, y)

    def key(self, name):
        self.running.key(name)

    def idle(self):
        accessible.pump()

    def close(self):
        self.exit_code = self.running.close()
        return self.exit_code

    def end(self):
        if self.running.process.poll() is None:
            self.running.__exit__(None, None, None)
