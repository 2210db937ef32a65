"""The hands and eyes on the Windows programs under Wine: xdotool input on the private X
display, the window's state read by the Win32 inspector (tests/win32/WindowReader.cpp)
running in the same prefix, colours from the screen."""

import json
import os
import subprocess

from harness import x11
from harness.screenshot import Screenshot
from harness.view import Control, View
from harness.wait import wait_for

WINE = os.environ.get("QUIZ_WINE", "wine64")
BS_TYPE, BS_RADIOBUTTON, BS_GROUPBOX = 0x0F, 0x04, 0x07
SS_TYPE, SS_OWNERDRAW, SS_ICON, SS_NOTIFY = 0x1F, 0x0D, 0x03, 0x100


def box(rect):
    left, top, right, bottom = rect
    return left, top, right - left, bottom - top


def control(c):
    found = Control(box(c["rect"]), c["text"], {"focused"} if c["focused"] else set(), bool(c["checked"]))
    found.kind = c["class"]
    return found


def classify(state):
    """What each child window of the form is, told apart by class and style alone."""
    controls = state["controls"]
    frames = sorted((c for c in controls if c["class"] == "Button" and c["style"] & BS_TYPE == BS_GROUPBOX),
                    key=lambda c: c["rect"][1])
    options = [c for c in controls if c["class"] == "Button" and c["style"] & BS_TYPE == BS_RADIOBUTTON]

    def inside(option, frame):
        l, t, r, b = frame["rect"]
        return l <= option["rect"][0] and option["rect"][2] <= r and t <= option["rect"][1] and option["rect"][3] <= b

    statics = [c for c in controls if c["class"] == "Static"]
    owner_drawn = [c for c in statics if c["style"] & SS_TYPE == SS_OWNERDRAW]
    found = {
        "blocks": [(f, [o for o in options if inside(o, f)]) for f in frames],
        "Label11": next(c for c in statics if c["style"] & SS_NOTIFY and c not in owner_drawn),
        "Panel1": next(c for c in owner_drawn if c["style"] & SS_NOTIFY),
        "Label1": next(c for c in statics if not c["style"] & SS_NOTIFY and c not in owner_drawn
                       and c["rect"][0] != c["rect"][2]),
        "marks": [c for c in owner_drawn if not c["style"] & SS_NOTIFY and c["visible"]],
    }
    return found


class Win32Driver:
    """One running program under Wine and what its window shows. launcher: e.g. Windows'
    start command asking for a maximised window; arguments: the program's."""

    name = "win32"

    def __init__(self, program, quiz, inspector, scale=1.0, launcher=(), arguments=()):
        self.quiz, self.design, self.inspector, self.scale = quiz, quiz["design"], inspector, scale
        self.title = self.design["title"]
        self.looker = None
        self.exit_code = None
        self.process = subprocess.Popen([WINE, *launcher, program, *arguments], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        wait_for(self.raw, lambda s: s.get("active") and any(c["focused"] for c in s["controls"]),
                 "the window shown with the focus on a control", timeout=30)
        # xdotool walks the whole window tree and gives up when a window vanishes under
        # it, as Wine's short-lived windows do while a program starts: asked again.
        self.x_id = wait_for(self.x_windows, bool, "the X window titled %r" % self.title, timeout=10)[0]
        # Keys go where the window manager puts the X focus, whatever Wine thinks is
        # active. On a busy machine a new window has been left unactivated now and then;
        # a learner would click it, so it is activated as the taskbar would, and said so.
        try:
            wait_for(x11.active_window, lambda w: w == int(self.x_id), "the window manager to activate it", 5)
        except AssertionError:
            print("NOTE the window manager had not activated the new window " + self.x_state(), flush=True)
            subprocess.run(["wmctrl", "-i", "-a", self.x_id], check=False)
            wait_for(x11.active_window, lambda w: w == int(self.x_id), "the window manager to activate it", 5)

    def x_windows(self):
        return subprocess.run(["xdotool", "search", "--name", "^%s$" % self.title],
                              capture_output=True, text=True).stdout.split()

    def x_state(self):
        """What the window manager and X say about the window, for a failure's detail."""
        def xprop(*args):
            return " ".join(subprocess.run(["xprop", *args], capture_output=True, text=True).stdout.split())
        focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
        return "(X window %s; titled %r now: %s; X focus %s; %s; %s)" % (
            self.x_id, self.title, self.x_windows(), focus, xprop("-root", "_NET_ACTIVE_WINDOW"),
            xprop("-id", self.x_id, "WM_STATE", "_NET_FRAME_EXTENTS") if getattr(self, "x_id", None) else "")

    def x_box(self):
        """The window's X window as xwininfo sees it: where a click lands."""
        return x11.window_box(self.x_id)

    def raw(self):
        # One inspector serves every look: a Wine process start costs half a second.
        if self.looker is None:
            self.looker = subprocess.Popen([WINE, self.inspector, "--serve", self.title],
                                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.looker.stdin.write(b"look\n")
        self.looker.stdin.flush()
        return json.loads(self.looker.stdout.readline().decode("utf-8") or "{}")

    # Eyes, in the shape both layers give; the Windows-only extras beside.

    def look(self, boxes=False):
        state = self.raw()
        if not state:
            raise LookupError("no window titled %r" % self.title)
        found = classify(state)
        view = View()
        view.state = state
        view.title = state["title"]
        view.outer = box(state["rect"])
        view.client = box(state["client"])
        view.scroll = state["vscroll"] or state["hscroll"]
        view.blocks = [(control(f), [control(o) for o in options]) for f, options in found["blocks"]]
        for name in ("Label1", "Label11", "Panel1"):
            setattr(view, name, control(found[name]))
        buttons = [c for c in state["controls"] if c["class"] == "Button"]
        for name in ("BitBtn1", "Button1"):
            setattr(view, name, control(next(c for c in buttons if c["text"] == self.design[name]["text"])))
        view.marks = sorted((control(c) for c in found["marks"]), key=lambda m: m.rect[1])
        view.controls = [control(c) for c in state["controls"] if c["visible"]]
        view.tips = state.get("tips", [])
        view.focus = None
        for name in ("Label11", "BitBtn1", "Button1"):
            if "focused" in getattr(view, name).states:
                view.focus = name
        for q, (_, opts) in enumerate(view.blocks):
            for i, option in enumerate(opts):
                if "focused" in option.states:
                    view.focus = ("option", q, i)
        view.boxes = []
        for found_box in state.get("boxes", []):
            view.boxes.append({"title": found_box["title"],
                               "texts": [c["text"] for c in found_box["controls"] if c["class"] != "Button"],
                               "buttons": [control(c) for c in found_box["controls"] if c["class"] == "Button"],
                               "icon": any(c["class"] == "Static" and c["style"] & SS_TYPE == SS_ICON
                                           for c in found_box["controls"])})
        return view

    def wait(self, accept, what, timeout=10):
        """The view once accept(view) holds; on timeout WaitTimeout with the last view."""
        return wait_for(self.look, accept, what, timeout, interval=0.1, errors=(KeyError, IndexError, StopIteration))

    def marks(self):
        return self.look().marks

    def settled(self, view):
        """The window where Wine put it, in X too: a click goes where the window shows."""
        return self.x_box() == view.outer

    def screen(self):
        return Screenshot()

    # Hands.

    def click(self, x, y, button=1):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", str(button)], check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)

    def click_control(self, name, view=None):
        """A click on "Label1", "Label11", "Panel1", "BitBtn1", "Button1" or option (question, option)."""
        view = view or self.look()
        target = view.blocks[name[0]][1][name[1]] if isinstance(name, tuple) else getattr(view, name)
        self.click(*target.centre())

    def fresh(self):
        """Обнуление clicked: nothing selected, no grade; the view then."""
        self.click_control("BitBtn1")
        n = len(self.design["blocks"])
        return self.wait(lambda v: v.selections() == [-1] * n and v.Panel1.text == "" and v.focus == "BitBtn1",
                         "Обнуление to clear every selection and the grade")

    def wheel(self, x, y, notches, ctrl=False):
        x11.wheel(x, y, notches, ctrl)

    def idle(self):
        pass

    def close(self):
        """The program's exit code once a close request has ended it. A request unheard on
        a busy machine is made once more, as a learner would click the close box again."""
        if self.looker is not None:  # the inspector lets go of the window first
            self.looker.stdin.close()
            self.looker.wait(timeout=20)
            self.looker = None
        for attempt in (1, 2):
            subprocess.run(["wmctrl", "-i", "-c", self.x_id], check=False)
            try:
                self.exit_code = self.process.wait(timeout=10)
                return self.exit_code
            except subprocess.TimeoutExpired:
                print("NOTE close request %d unanswered after 10 s %s" % (attempt, self.x_state()), flush=True)
        raise AssertionError("the program did not end after two close requests")

    def end(self):
        if self.looker is not None:
            self.looker.kill()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
