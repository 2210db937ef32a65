"""The hands and eyes on the Qt programs: xdotool input on the private X display, what
the window shows read over AT-SPI as a screen reader reads it, colours from the screen."""

from harness import accessible, desktop, x11
from harness.colour import hex_colour, rgb
from harness.rules import RIGHT_MARK, WRONG_MARK
from harness.screenshot import Screenshot
from harness.view import Control, View

MARK_NAMES = (RIGHT_MARK, WRONG_MARK)


class QtDriver:
    """One running program with the quiz it shows (a quizzes.QUIZZES entry), its controls
    found by their accessible names. scale: the screen's device pixels per Qt pixel, as
    Qt 6.4 reports boxes to assistive technology in its own pixels."""

    name = "qt"

    def __init__(self, running, quiz, scale=1.0):
        self.running, self.quiz, self.design, self.scale = running, quiz, quiz["design"], scale
        self.exit_code = None
        blocks = running.blocks()
        if len(blocks) != len(quiz["blocks"]):
            raise AssertionError("%d question blocks on the AT-SPI bus, %d expected" % (len(blocks), len(quiz["blocks"])))
        self.blocks = blocks
        self.options = [[child for child in accessible.children(block) if accessible.role(child) == "radio button"]
                        for block in blocks]
        by_name = {accessible.name(node): node for node in running.nodes("label")}
        self.Label11 = by_name[self.design["Label11"]["text"]]
        self.Panel1 = by_name[self.design["Panel1"]["text"]]
        self.Label1 = by_name[self.design["Label1"]["text"]]
        self.BitBtn1 = running.button(self.design["BitBtn1"]["text"])
        self.Button1 = running.button(self.design["Button1"]["text"])

    @classmethod
    def start(cls, program, quiz, scale=1.0):
        return cls(desktop.Program(program).__enter__(), quiz, scale)

    # Eyes, in the shape both layers give.

    def box(self, node):
        """A control's box in the screen's device pixels."""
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
        for node, options in zip(self.blocks, self.options):
            view.blocks.append((Control(self.box(node), accessible.name(node)), [self.control(o) for o in options]))
        for name in ("Label1", "Label11", "Panel1", "BitBtn1", "Button1"):
            setattr(view, name, self.control(getattr(self, name)))
        view.focus = None
        for name in ("Label11", "BitBtn1", "Button1"):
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

    def settled(self, view):
        return True

    def screen(self):
        return Screenshot()

    # Hands.

    def click(self, x, y, button=1):
        self.running.click_at(x, y, button)

    def key(self, name):
        self.running.key(name)

    def wheel(self, x, y, notches, ctrl=False):
        x11.wheel(x, y, notches, ctrl)

    def idle(self):
        accessible.pump()

    def close(self):
        self.exit_code = self.running.close()
        return self.exit_code

    def end(self):
        if self.running.process.poll() is None:
            self.running.__exit__(None, None, None)

    # The steps of the Qt-only scripts, each waiting for what it does.

    def choose(self, question, option):
        self.running.click_node(self.options[question][option])
        accessible.wait_until(lambda: self.chosen(question) == option,
                              "option %d of question %d to be checked" % (option + 1, question + 1))

    def answer(self, answers):
        """answers: one option index or -1 per question."""
        for question, option in enumerate(answers):
            if option >= 0:
                self.choose(question, option)

    def show_tally(self):
        x, y = self.quiz["Label11"][:2]
        self.running.click_client(x + 4, y + 4)

    def press_reset(self, by="button"):
        if by == "button":
            self.running.click_node(self.BitBtn1)
        else:
            self.running.key("Escape")
        accessible.wait_until(lambda: accessible.name(self.Panel1) == "", "the grade panel to be emptied")

    def press_end(self):
        self.running.click_node(self.Button1)
        accessible.wait_until(lambda: all(accessible.description(block) for block in self.blocks),
                              "the verdicts after Конец теста")

    def chosen(self, question):
        checked = [i for i, option in enumerate(self.options[question]) if "checked" in accessible.states(option)]
        if len(checked) > 1:
            raise AssertionError("question %d has %d options checked" % (question + 1, len(checked)))
        return checked[0] if checked else -1

    def selections(self):
        return [self.chosen(q) for q in range(len(self.blocks))]

    def tally_after_click(self, expected):
        """Clicks the tally line and returns what it then shows, once that is the expected text;
        a timeout fails with the text last seen."""
        self.show_tally()
        return accessible.wait_value(lambda: accessible.name(self.Label11), lambda text: text == expected,
                                     "the tally line to show %r" % expected, timeout=3)

    def focus_name(self):
        node = self.running.focused()
        return accessible.name(node) if node is not None else None

    def press_and_read(self, key):
        """Presses a key that moves the focus and returns the name of where it went."""
        before = self.focus_name()
        self.running.key(key)
        return accessible.wait_value(self.focus_name, lambda focus: focus != before,
                                     "the focus to move from %r on %s" % (before, key), timeout=2)

    def screen_box(self, bounds):
        ox, oy = self.running.client_origin()
        x, y, w, h = bounds
        return ox + x, oy + y, w, h

    def block_colour(self, shot, question):
        """The fill of a block, read from the strip above its frame on the right, where no text is."""
        x, y, w, _ = self.screen_box(self.quiz["blocks"][question].bounds)
        return hex_colour(shot.most_common([(x + w - dx, y + dy) for dx in range(3, 40, 3) for dy in (1, 2)]))

    def grade_text_pixels(self, shot, colour):
        x, y, w, h = self.screen_box(self.quiz["Panel1"])
        return shot.count(rgb(colour), (x + 2, y + 2, w - 4, h - 4))

    def verdict_marks(self):
        """Accessible names of the shown tick and cross marks, ordered top to bottom, with their extents."""
        marks = [node for node in self.running.nodes("label")
                 if accessible.name(node) in MARK_NAMES and "showing" in accessible.states(node)]
        return sorted(((accessible.extents(node), accessible.name(node)) for node in marks), key=lambda m: m[0][1])
