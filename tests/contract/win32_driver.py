"""The contract's hands and eyes on the Windows programs under Wine: xdotool input
on the private X display, the window's state read by the Win32 inspector
(tests/win32/WindowReader.cpp) running in the same prefix."""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import screen  # noqa: E402

from view import Control, View  # noqa: E402
from wait import wait_for  # noqa: E402
from wine_close import close_window, stop_inspector  # noqa: E402

WINE = os.environ.get("QUIZ_WINE", "wine64")
BS_TYPE, BS_RADIOBUTTON, BS_GROUPBOX = 0x0F, 0x04, 0x07
SS_TYPE, SS_OWNERDRAW, SS_ICON, SS_NOTIFY = 0x1F, 0x0D, 0x03, 0x100


def box(rect):
    left, top, right, bottom = rect
    return left, top, right - left, bottom - top


class Win32Driver:
    name = "win32"

    def __init__(self, program, design, scale, inspector):
        self.design, self.inspector, self.scale = design, inspector, scale
        self.looker = None
        self.exit_code = None
        self.process = subprocess.Popen([WINE, program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(self.raw, lambda s: s.get("active") and any(c["focused"] for c in s["controls"]),
                 "the window shown with the focus on a control", timeout=30)
        self.x_id = wait_for(self.x_windows, bool, "the X window titled %r" % design["title"], timeout=10)[0]
        # Keys go where the window manager puts the X focus; a window left unactivated
        # on a busy machine is activated as the taskbar would.
        try:
            wait_for(self.active_window, lambda w: w == int(self.x_id), "the window manager to activate it", 5)
        except AssertionError:
            print("NOTE the window manager had not activated the new window; activating it", flush=True)
            subprocess.run(["wmctrl", "-i", "-a", self.x_id], check=False)
            wait_for(self.active_window, lambda w: w == int(self.x_id), "the window manager to activate it", 5)

    def x_windows(self):
        return subprocess.run(["xdotool", "search", "--name", "^%s$" % self.design["title"]],
                              capture_output=True, text=True).stdout.split()

    def active_window(self):
        text = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True).stdout
        return int(text.split("#")[-1].strip(), 16) if "#" in text else None

    def raw(self):
        # One inspector serves every look: a Wine process start costs half a second.
        if self.looker is None:
            self.looker = subprocess.Popen([WINE, self.inspector, "--serve", self.design["title"]],
                                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.looker.stdin.write(b"look\n")
        self.looker.stdin.flush()
        return json.loads(self.looker.stdout.readline().decode("utf-8") or "{}")

    def look(self, boxes=False):
        state = self.raw()
        if not state:
            raise LookupError("no window titled %r" % self.design["title"])
        controls = state["controls"]
        view = View()
        view.title = state["title"]
        view.outer = box(state["rect"])
        view.client = box(state["client"])
        view.scroll = state["vscroll"] or state["hscroll"]
        frames = sorted((c for c in controls if c["class"] == "Button" and c["style"] & BS_TYPE == BS_GROUPBOX),
                        key=lambda c: c["rect"][1])
        options = [c for c in controls if c["class"] == "Button" and c["style"] & BS_TYPE == BS_RADIOBUTTON]

        def inside(option, frame):
            l, t, r, b = frame["rect"]
            return l <= option["rect"][0] and option["rect"][2] <= r and t <= option["rect"][1] and option["rect"][3] <= b

        def control(c):
            return Control(box(c["rect"]), c["text"], {"focused"} if c["focused"] else set(), bool(c["checked"]))

        view.blocks = [(control(f), [control(o) for o in options if inside(o, f)]) for f in frames]
        statics = [c for c in controls if c["class"] == "Static"]
        owner_drawn = [c for c in statics if c["style"] & SS_TYPE == SS_OWNERDRAW]
        view.tally = control(next(c for c in statics if c["style"] & SS_NOTIFY and c not in owner_drawn))
        view.grade = control(next(c for c in owner_drawn if c["style"] & SS_NOTIFY))
        view.heading = control(next(c for c in statics if not c["style"] & SS_NOTIFY and c not in owner_drawn))
        view.reset = control(next(c for c in controls if c["class"] == "Button" and c["text"] == self.design["reset"]["text"]))
        view.end = control(next(c for c in controls if c["class"] == "Button" and c["text"] == self.design["end"]["text"]))
        view.marks = sorted((control(c) for c in owner_drawn if not c["style"] & SS_NOTIFY and c["visible"]),
                            key=lambda m: m.rect[1])
        view.focus = None
        for name in ("tally", "reset", "end"):
            if "focused" in getattr(view, name).states:
                view.focus = name
        for q, (_, opts) in enumerate(view.blocks):
            for i, option in enumerate(opts):
                if "focused" in option.states:
                    view.focus = ("option", q, i)
        view.boxes = []
        for found in state.get("boxes", []):
            view.boxes.append({"title": found["title"],
                               "texts": [c["text"] for c in found["controls"] if c["class"] != "Button"],
                               "buttons": [control(c) for c in found["controls"] if c["class"] == "Button"],
                               "icon": any(c["class"] == "Static" and c["style"] & SS_TYPE == SS_ICON
                                           for c in found["controls"])})
        return view

    def marks(self):
        return self.look().marks

    def screen(self):
        return screen.Screenshot()

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)

    def idle(self):
        pass

    def close(self):
        self.looker = stop_inspector(self.looker)
        self.exit_code = close_window(self.process, self.x_id)
        if self.exit_code is None:
            raise AssertionError("the program did not end after two close requests")
        return self.exit_code

    def end(self):
        if self.looker is not None:
            self.looker.kill()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
