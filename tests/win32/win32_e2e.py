#!/usr/bin/env python3
"""What only the Windows window layer does, under Wine: real pointer clicks and key
presses through xdotool, the window's state read back by a small Win32 inspector run in the
same prefix, colours from screenshots. The learner's path through the quiz is the
contract's (tests/contract). Run inside tests/win32/session.sh:

  win32_e2e.py --inspector inspector.exe PROGRAM.exe Test1|Test2 GROUP

GROUP: mouse | small_work_area | dark_desktop | maximised | announcements | high_contrast | dpi_change.
Every case is a named row; a failing row names itself and the run goes on to the end.
"""
import json
import os
import subprocess
import math
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "contract"))
from wait import WaitTimeout, wait_for  # noqa: E402
from wine_close import close_window, stop_inspector  # noqa: E402
from quizzes import GRADE_START, GREEN, NAVY, QUIZZES, RED, RESET, END, SKY_BLUE, TALLY_START, Model, band_of  # noqa: E402

WINE = os.environ.get("QUIZ_WINE", "wine64")
BS_TYPE, BS_RADIOBUTTON, BS_GROUPBOX = 0x0F, 0x04, 0x07
SS_TYPE, SS_OWNERDRAW, SS_NOTIFY = 0x1F, 0x0D, 0x100


class Checks:
    def __init__(self):
        self.failed = 0
        self.passed = 0
        self.row = ""

    def true(self, what, condition, detail=""):
        if condition:
            self.passed += 1
        else:
            self.failed += 1
            print("FAIL [%s] %s %s" % (self.row, what, detail), flush=True)

    def equal(self, what, actual, expected):
        self.true(what, actual == expected, "got %r, want %r" % (actual, expected))


def hex_colour(rgb):
    return "#%02X%02X%02X" % rgb


class Screen:
    """One screenshot of the whole X screen."""

    def __init__(self):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        fields, offset = [], 0
        while len(fields) < 4:
            while data[offset:offset + 1].isspace():
                offset += 1
            end = offset
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[offset:end])
            offset = end
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[offset + 1:]

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return hex_colour(tuple(self.pixels[i:i + 3]))

    def count(self, rect, colour):
        left, top, right, bottom = rect
        return sum(self.at(x, y) == colour for y in range(top, bottom) for x in range(left, right))


class Window:
    """A running quiz program and what its window shows."""

    def __init__(self, exe, inspector, title, checks, launcher=(), arguments=()):
        self.exe, self.inspector, self.title, self.checks = exe, inspector, title, checks
        self.looker, self.state = None, {}
        # launcher: e.g. Windows' start command, asking for a maximised window
        self.process = subprocess.Popen([WINE, *launcher, exe, *arguments], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.state = self.wait("window shown with the focus on a control",
                               lambda s: s.get("active") and any(c["focused"] for c in s["controls"]), 30)
        self.x_id = self.find_x_window()
        self.wait_for_window_manager()

    def x_windows(self):
        return subprocess.run(["xdotool", "search", "--name", "^%s$" % self.title],
                              capture_output=True, text=True).stdout.split()

    def find_x_window(self):
        # xdotool walks the whole window tree and gives up when a window vanishes
        # under it, as Wine's short-lived windows do while a program starts.
        found = []

        def search():
            found[:] = self.x_windows()[:1]
            return found

        self.checks.true("the X window titled %r found" % self.title, self.until(search, 10))
        return found

    def x_state(self):
        """What the window manager and X say about the window, for a failure's detail."""
        def xprop(*args):
            return " ".join(subprocess.run(["xprop", *args], capture_output=True, text=True).stdout.split())
        now = self.x_windows()
        focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
        return "(X window %s; titled %r now: %s; X focus %s; %s; %s)" % (
            self.x_id, self.title, now, focus, xprop("-root", "_NET_ACTIVE_WINDOW"),
            xprop("-id", self.x_id[0], "WM_STATE", "_NET_FRAME_EXTENTS") if self.x_id else "")

    def active_in_window_manager(self):
        active = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True).stdout
        return bool(self.x_id) and active.strip().endswith(hex(int(self.x_id[0])))

    def until(self, condition, timeout):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.1)
        return True

    def wait_for_window_manager(self):
        # Keys go where the window manager puts the X focus, whatever Wine thinks is
        # active. On a busy machine a new window has been left unactivated now and
        # then; a learner would click it, so the test activates it as the taskbar
        # would, and says so.
        if self.until(self.active_in_window_manager, 5):
            return
        print("NOTE the window manager had not activated the new window " + self.x_state(), flush=True)
        if self.x_id:
            subprocess.run(["wmctrl", "-i", "-a", self.x_id[0]], check=False)
        self.checks.true("the window manager activates the window", self.until(self.active_in_window_manager, 5),
                         self.x_state())

    def read(self):
        # One inspector serves every look: a Wine process start costs half a second.
        if self.looker is None:
            self.looker = subprocess.Popen([WINE, self.inspector, "--serve", self.title], stdin=subprocess.PIPE,
                                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.looker.stdin.write(b"look\n")
        self.looker.stdin.flush()
        line = self.looker.stdout.readline()
        try:
            return json.loads(line.decode("utf-8") or "{}")
        except ValueError:
            return {}

    def wait(self, what, condition, timeout=10, report=True):
        """The state once condition holds, through the tests' one wait. On timeout, the last
        state read; that counts as a failed check unless report is False, where the caller
        checks the same condition itself and says what it saw."""
        seen = []

        def read():
            seen[:] = [self.read()]
            return seen[0]

        try:
            self.state = wait_for(read, lambda state: bool(state) and condition(state), what, timeout,
                                  interval=0.1, errors=(KeyError, IndexError, StopIteration))
        except WaitTimeout:
            if report:
                self.checks.true(what, False, "(timed out)")
            if seen and seen[0]:
                self.state = seen[0]
        return self.state

    # What the controls are, told apart by class and style alone.
    def blocks(self, state=None):
        controls = (state or self.state)["controls"]
        frames = sorted((c for c in controls if c["class"] == "Button" and c["style"] & BS_TYPE == BS_GROUPBOX),
                        key=lambda c: c["rect"][1])
        options = [c for c in controls if c["class"] == "Button" and c["style"] & BS_TYPE == BS_RADIOBUTTON]

        def inside(option, frame):
            l, t, r, b = frame["rect"]
            return l <= option["rect"][0] and option["rect"][2] <= r and t <= option["rect"][1] and option["rect"][3] <= b

        return [(frame, [o for o in options if inside(o, frame)]) for frame in frames]

    def control(self, name, state=None):
        controls = (state or self.state)["controls"]
        statics = [c for c in controls if c["class"] == "Static"]
        if name == "Label11":
            return next(c for c in statics if c["style"] & SS_NOTIFY and c["style"] & SS_TYPE != SS_OWNERDRAW)
        if name == "Panel1":
            return next(c for c in statics if c["style"] & SS_NOTIFY and c["style"] & SS_TYPE == SS_OWNERDRAW)
        if name == "Label1":
            return next(c for c in statics if not c["style"] & SS_NOTIFY and c["style"] & SS_TYPE != SS_OWNERDRAW
                        and c["rect"][0] != c["rect"][2])
        if name == "BitBtn1":
            return next(c for c in controls if c["class"] == "Button" and c["text"] == RESET)
        if name == "Button1":
            return next(c for c in controls if c["class"] == "Button" and c["text"] == END)
        raise KeyError(name)

    def marks(self, state=None):
        return [c for c in (state or self.state)["controls"]
                if c["class"] == "Static" and c["style"] & SS_TYPE == SS_OWNERDRAW and not c["style"] & SS_NOTIFY
                and c["visible"]]

    def selections(self, state=None):
        return [next((i for i, o in enumerate(options) if o["checked"]), -1) for _, options in self.blocks(state)]

    def focus(self, state=None):
        state = state or self.state
        focused = next((c for c in state["controls"] if c["focused"]), None)
        if focused is None:
            return None
        for q, (_, options) in enumerate(self.blocks(state)):
            for i, option in enumerate(options):
                if option["rect"] == focused["rect"]:
                    return ("option", q, i)
        for name in ("Label11", "BitBtn1", "Button1"):
            if self.control(name, state)["rect"] == focused["rect"]:
                return name
        return focused["text"]

    # The learner's hands.
    def click(self, control):
        l, t, r, b = control["rect"]
        subprocess.run(["xdotool", "mousemove", str((l + r) // 2), str((t + b) // 2), "click", "1"], check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)

    def option(self, q, i):
        return self.blocks()[q][1][i]

    def choose(self, q, i):
        self.click(self.option(q, i))

    def tally(self, expected, what):
        self.click(self.control("Label11"))
        state = self.wait(what, lambda s: self.control("Label11", s)["text"] == expected, report=False)
        self.checks.equal(what, self.control("Label11", state)["text"], expected)

    def reset(self):
        self.click(self.control("BitBtn1"))
        self.wait("reset clears every selection", lambda s: self.selections(s) == [-1] * len(self.blocks(s))
                  and self.control("Panel1", s)["text"] == "")

    def close(self):
        self.looker = stop_inspector(self.looker)
        code = close_window(self.process, self.x_id[0] if self.x_id else None, self.x_state)
        if code is None:
            self.checks.true("the program ends when asked to close", False, self.x_state())
            self.process.kill()
        return code


def design_rect(state, bounds, scale=1.0):
    """A design rectangle on the screen, for a window whose client area starts at client."""
    cl, ct = state["client"][0], state["client"][1]
    l, t, w, h = bounds
    def scaled(v):  # as MulDiv rounds
        return math.floor(v * scale + 0.5)

    return [cl + scaled(l), ct + scaled(t), cl + scaled(l) + scaled(w), ct + scaled(t) + scaled(h)]


def answers_scoring(quiz, score):
    keys = [block.key for block in quiz["blocks"]]
    return [(q, keys[q] if q < score else (keys[q] + 1) % 4) for q in range(len(keys))]


def check_window(window, quiz, checks, scale=1.0):
    state = window.state
    checks.row = "title and start state"
    checks.equal("title bar", state["title"], quiz["title"])
    checks.equal("no option selected", window.selections(), [-1] * len(quiz["blocks"]))
    checks.equal("grade panel", window.control("Panel1")["text"], GRADE_START)
    checks.equal("tally line", window.control("Label11")["text"], TALLY_START)
    checks.equal("focus starts on the reset button", window.focus(), "BitBtn1")
    checks.equal("no verdict marks before the end of test", window.marks(), [])

    checks.row = "every control where the design puts it"
    for q, (frame, options) in enumerate(window.blocks()):
        block = quiz["blocks"][q]
        checks.equal("block %d caption" % (q + 1), frame["text"], block.caption)
        checks.equal("block %d rectangle" % (q + 1), frame["rect"], design_rect(state, block.bounds, scale))
        checks.equal("block %d options" % (q + 1), [o["text"] for o in options], block.options)
        columns = sorted({o["rect"][0] for o in options})
        checks.equal("block %d columns in use" % (q + 1), len(columns), 2)
        checks.true("block %d options fill columns top to bottom" % (q + 1),
                    options[0]["rect"][0] == options[1]["rect"][0] and options[1]["rect"][1] > options[0]["rect"][1]
                    and options[2]["rect"][0] > options[0]["rect"][0])
    for name, key in (("Panel1", "panel"), ("BitBtn1", "reset"), ("Button1", "end")):
        checks.equal(name + " rectangle", window.control(name)["rect"], design_rect(state, quiz[key], scale))
    heading, hx, hy = quiz["heading"]
    checks.equal("heading text", window.control("Label1")["text"], heading)
    checks.equal("heading corner", window.control("Label1")["rect"][:2], design_rect(state, (hx, hy, 0, 0), scale)[:2])
    tx, ty, _ = quiz["tally"]
    checks.equal("tally line corner", window.control("Label11")["rect"][:2],
                 design_rect(state, (tx, ty, 0, 0), scale)[:2])
    client = state["client"]
    for c in state["controls"]:
        if c["visible"]:
            l, t, r, b = c["rect"]
            checks.true("%r lies inside the client area" % c["text"],
                        client[0] <= l and r <= client[2] and client[1] <= t and b <= client[3], str(c["rect"]))


def check_geometry(window, quiz, checks):
    checks.row = "outer geometry, frame included"
    checks.equal("window rectangle", window.state["rect"], [quiz["outer"][0], quiz["outer"][1],
                                                           quiz["outer"][0] + quiz["outer"][2],
                                                           quiz["outer"][1] + quiz["outer"][3]])
    if window.x_id:
        info = subprocess.run(["xwininfo", "-id", window.x_id[0]], capture_output=True, text=True).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        x_rect = [int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                  int(fields["Width"]), int(fields["Height"])]
        checks.equal("X window as xwininfo sees it", x_rect, list(quiz["outer"]))


def check_mouse(window, quiz, checks):
    """What only the Win32 window's own controls do with the mouse; the learner's path
    through the quiz is the contract's (tests/contract)."""
    keys = [block.key for block in quiz["blocks"]]
    n = len(keys)
    check_geometry(window, quiz, checks)

    checks.row = "a click on a block's caption or frame selects nothing"
    for frame, _ in window.blocks()[:2]:
        l, t, r, b = frame["rect"]
        for x, y in ((l + 12, t + 4), (l + 2, (t + b) // 2), (r - 2, b - 2)):
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
    window.tally("0", "tally unchanged")
    checks.equal("nothing selected", window.selections(), [-1] * n)

    checks.row = "after the end of test the radio buttons take their block's colour"
    for q, i in answers_scoring(quiz, n):
        window.choose(q, i)
    window.click(window.control("Button1"))
    text = band_of(quiz, n)[0]
    state = window.wait("grade shown", lambda s: window.control("Panel1", s)["text"] == text)
    screen = Screen()
    for q, (frame, options) in enumerate(window.blocks(state)):
        _, _, orr, ob = options[0]["rect"]
        checks.equal("block %d colour inside an option" % (q + 1), screen.at(orr - 2, ob - 2), GREEN)

    checks.row = "the whole grade word in the grade panel's tooltip"
    panel = window.control("Panel1")
    subprocess.run(["xdotool", "mousemove", str((panel["rect"][0] + panel["rect"][2]) // 2),
                    str((panel["rect"][1] + panel["rect"][3]) // 2)], check=True)
    state = window.wait("tooltip shown", lambda s: text in s["tips"], report=False)
    checks.true("tooltip text", text in state.get("tips", []), str(state.get("tips")))

    checks.row = "quick double clicks count once"
    window.reset()
    model = Model(quiz)
    for q in (1, 2):
        option = window.option(q, keys[q])
        l, t, r, b = option["rect"]
        subprocess.run(["xdotool", "mousemove", str((l + r) // 2), str((t + b) // 2), "click", "--repeat", "2",
                        "--delay", "60", "1"], check=True)
        model.select(q, keys[q])
    window.wait("double-clicked options selected", lambda s: window.selections(s)[1:3] == [keys[1], keys[2]])
    label = window.control("Label11")
    l, t, r, b = label["rect"]
    subprocess.run(["xdotool", "mousemove", str((l + r) // 2), str((t + b) // 2), "click", "--repeat", "2",
                    "--delay", "60", "1"], check=True)
    state = window.wait("double click on the tally line",
                        lambda s: window.control("Label11", s)["text"] == "2", report=False)
    checks.equal("tally after double clicks", window.control("Label11", state)["text"], str(model.score))
    # The focus is on block 3's right option: away and back adds a point, and a
    # second click on the tally line a moment after the first must show it.
    subprocess.run(["xdotool", "click", "1", "key", "Right", "key", "Left", "click", "1"], check=True)
    model.select(2, (keys[2] + 1) % 4)
    model.select(2, keys[2])
    state = window.wait("a quick second click on the tally line",
                        lambda s: window.control("Label11", s)["text"] == str(model.score))
    checks.equal("tally after a quick second click", window.control("Label11", state)["text"], str(model.score))
    checks.row = "closing after some answers"
    checks.equal("exit status", window.close(), 0)


def check_small_work_area(window, quiz, checks):
    checks.row = "a work area smaller than the design"
    screen_w, screen_h = 800, 600
    l, t, r, b = window.state["rect"]
    checks.true("window inside the work area", 0 <= l and r <= screen_w and 0 <= t and b <= screen_h,
                str(window.state["rect"]))
    checks.equal("height fitted to the work area", b - t, screen_h)
    checks.equal("width kept", r - l, quiz["outer"][2])
    checks.true("contents scroll", window.state["vscroll"])
    window.key("Tab")
    state = window.wait("Tab scrolls the end-of-test button into view", lambda s: window.focus(s) == "Button1"
                        and s["client"][1] <= window.control("Button1", s)["rect"][1]
                        and window.control("Button1", s)["rect"][3] <= s["client"][3])
    checks.true("end-of-test button in view", window.control("Button1", state)["rect"][3] <= state["client"][3],
                str(window.control("Button1", state)["rect"]))
    window.key("Return")
    state = window.wait("Enter ends the test", lambda s: window.control("Panel1", s)["text"] == band_of(quiz, 0)[0])
    checks.equal("exit status", window.close(), 0)


def check_dark_desktop(window, quiz, checks):
    checks.row = "a dark desktop: the window keeps the classic light colours"
    state = window.state
    checks.equal("the desktop itself is dark (window, window text)", state["desktop"][:2], [0, 0xFFFFFF])
    screen = Screen()
    background = quiz["background"] or "#F0F0F0"
    checks.equal("window background", screen.at(state["client"][0] + 2, state["client"][1] + 2), background)
    panel = window.control("Panel1")["rect"]
    checks.equal("grade panel face", screen.at(panel[0] + 3, panel[1] + 3), "#F0F0F0")
    heading = window.control("Label1")["rect"]
    checks.true("heading written in black", screen.count(heading, "#000000") > 20)
    checks.equal("exit status", window.close(), 0)


def check_maximised(window, quiz, checks):
    checks.row = "started maximised when the launcher asks for it"
    state = window.wait("maximised", lambda s: s["zoomed"], report=False)
    checks.true("maximised", state.get("zoomed"))
    checks.equal("the blocks keep their design place", window.blocks(state)[0][0]["rect"],
                 design_rect(state, quiz["blocks"][0].bounds))
    checks.equal("exit status through start /wait", window.close(), 0)


class Listener:
    """What a screen reader outside the program hears: alerts and name changes, in order."""

    def __init__(self, inspector, title, checks):
        self.checks = checks
        self.events = []
        self.process = subprocess.Popen([WINE, inspector, "--events", title], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        ready = self.process.stdout.readline().strip()
        checks.true("the listener hooks the window's events", ready == b"ready", repr(ready))
        self.thread = threading.Thread(target=self.collect, daemon=True)
        self.thread.start()

    def collect(self):
        for line in self.process.stdout:
            try:
                self.events.append(json.loads(line.decode("utf-8")))
            except ValueError:
                pass

    def alerts(self):
        return [e for e in list(self.events) if e["event"] == "alert"]

    def wait_alerts(self, count, what, timeout=10):
        deadline = time.monotonic() + timeout
        while len(self.alerts()) < count and time.monotonic() < deadline:
            time.sleep(0.05)
        self.checks.true(what, len(self.alerts()) >= count, "(%d alerts: %r)" % (len(self.alerts()), self.alerts()))
        return self.alerts()

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=20)


OBJID_CLIENT = -4


def check_announcements(window, quiz, checks):
    keys = [block.key for block in quiz["blocks"]]
    n = len(keys)
    wrong = [(k + 1) % 4 for k in keys]
    listener = Listener(window.inspector, window.title, checks)
    heard = 0

    def hear(what, expected, focus):
        nonlocal heard
        heard += 1
        alerts = listener.wait_alerts(heard, what)
        alert = alerts[heard - 1] if len(alerts) >= heard else {"text": None, "rect": [0, 0, 1, 1], "focus": None}
        checks.equal(what + ": the alert's text", alert["text"], expected)
        checks.equal("the alert from the window's client", [alert.get("class"), alert.get("object")],
                     ["Static", OBJID_CLIENT])
        l, t, r, b = alert["rect"]
        checks.true("the alert window is not seen", l == r or t == b, str(alert["rect"]))
        state = window.wait("the focus stays on %r" % (focus,), lambda s: window.focus(s) == focus, report=False)
        checks.equal(what + ": the focus did not move", window.focus(state), focus)
        checks.equal(what + ": the focus did not move while it was told", alert["focus"],
                     focused_text(window, state))

    def focused_text(window, state):
        return next((c["text"] for c in state["controls"] if c["focused"]), None)

    checks.row = "selections by click and arrow key announce nothing; a click on the tally line announces it"
    window.choose(0, keys[0])
    window.choose(1, wrong[1])
    window.wait("selected", lambda s: window.selections(s)[:2] == [keys[0], wrong[1]])
    window.key("Right")
    moved = (wrong[1] + 1) % 4
    # The inspector reads the focus before the checks: both, for a look taken
    # while the key was being handled.
    window.wait("an arrow selects", lambda s: window.selections(s)[1] == moved and window.focus(s) == ("option", 1, moved))
    model = Model(quiz)
    for q, i in ((0, keys[0]), (1, wrong[1]), (1, moved)):
        model.select(q, i)
    focus = window.focus()
    window.click(window.control("Label11"))
    # The first alert is the tally's: no selection raised one before it.
    hear("tally", "%s: %d" % (TALLY_START, model.score), focus)
    names = [e for e in list(listener.events) if e["event"] == "namechange" and e["object"] == OBJID_CLIENT]
    checks.true("the tally line's new caption is a name change", any(e["text"] == str(model.score) for e in names),
                str(names))

    checks.row = "Enter on the end-of-test button announces the grade and the count"
    for _ in range(n + 4):
        if window.focus() == "Button1":
            break
        window.key("Tab")
        window.wait("Tab moves", lambda s: window.focus(s) is not None)
    selections = window.selections()
    right = sum(selections[q] == keys[q] for q in range(n))
    grade = band_of(quiz, right)[0]
    window.key("Return")
    hear("end of test", "%s Верно %d из %d" % (grade, right, n), "Button1")
    names = [e for e in list(listener.events) if e["event"] == "namechange" and e["object"] == OBJID_CLIENT]
    checks.true("the grade panel's new caption is a name change", any(e["text"] == grade for e in names), str(names))

    checks.row = "Escape announces the reset"
    window.key("Escape")
    hear("reset", "Ответы и оценка сброшены", "Button1")

    checks.row = "a click on the reset button announces it too; a selection after it nothing"
    window.choose(2, keys[2])
    window.wait("selected", lambda s: window.selections(s)[2] == keys[2])
    window.click(window.control("BitBtn1"))
    hear("reset by click", "Ответы и оценка сброшены", "BitBtn1")
    window.choose(3, keys[3])
    window.wait("selected", lambda s: window.selections(s)[3] == keys[3])
    window.click(window.control("Label11"))
    hear("tally after a reset", "%s: 1" % TALLY_START, ("option", 3, keys[3]))

    checks.row = "each zoom step is announced, the focus staying on its option"
    for percent in (125, 150, 175, 200):
        window.key("ctrl+plus")
        hear("Ctrl+Plus", "Масштаб %d%%" % percent, ("option", 3, keys[3]))
    window.key("ctrl+0")
    hear("Ctrl+0", "Масштаб 100%", ("option", 3, keys[3]))
    listener.close()
    checks.equal("exit status", window.close(), 0)


# Windows' "High Contrast Black" as tests/win32/wine-prefix.sh sets it: black grounds,
# white text and lines, grey shadows, a cyan highlight, green disabled text.
HIGH_CONTRAST = {"#000000", "#FFFFFF", "#808080", "#1AEBFF", "#3FF23F"}


def check_high_contrast(window, quiz, checks):
    checks.row = "high contrast: after an end of test only the scheme's colours in the window"
    state = window.state
    checks.equal("the scheme reaches the system colours (window, text, button face)", state["desktop"], [0, 0xFFFFFF, 0])
    keys = [block.key for block in quiz["blocks"]]
    for q, i in answers_scoring(quiz, 3):
        window.choose(q, i)
    window.click(window.control("Button1"))
    grade = band_of(quiz, 3)[0]
    state = window.wait("grade shown", lambda s: window.control("Panel1", s)["text"] == grade
                        and len(window.marks(s)) == len(keys))
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    time.sleep(0.3)  # the pointer's departure repaints nothing of the window, but the tooltip goes
    screen = Screen()
    l, t, r, b = state["client"]
    seen = {}
    for y in range(t, b):
        for x in range(l, r):
            colour = screen.at(x, y)
            seen[colour] = seen.get(colour, 0) + 1

    def grey(colour):
        return colour[1:3] == colour[3:5] == colour[5:7]

    foreign = sorted((c for c in seen if c not in HIGH_CONTRAST and not grey(c)), key=lambda c: -seen[c])
    checks.equal("colours outside the scheme (greys are its text's edges)",
                 [(c, seen[c]) for c in foreign[:8]], [])
    for name, colour in (("green", GREEN), ("red", RED), ("sky blue", SKY_BLUE), ("navy", NAVY),
                         ("the grade's blue", band_of(quiz, 3)[1])):
        checks.equal("no %s" % name, seen.get(colour, 0), 0)
    for q, (frame, options) in enumerate(window.blocks(state)):
        fl, ft, fr, fb = frame["rect"]
        checks.equal("block %d not filled" % (q + 1), screen.at(fl + 4, (ft + fb) // 2), "#000000")
    marks = sorted(window.marks(state), key=lambda c: c["rect"][1])
    checks.equal("verdict marks", [m["text"] for m in marks], ["Верно" if q < 3 else "Неверно" for q in range(len(keys))])
    for q, mark in enumerate(marks):
        checks.true("mark %d drawn in the text colour" % (q + 1), screen.count(mark["rect"], "#FFFFFF") > 8)
    panel = window.control("Panel1", state)["rect"]
    checks.true("grade written in the text colour", screen.count(panel, "#FFFFFF") > 20)
    checks.equal("grade panel face", screen.at(panel[0] + 3, panel[1] + 3), "#000000")
    tally = window.control("Label11", state)["rect"]
    checks.equal("tally line ground", screen.at(tally[0] + 1, tally[1] + 1), "#000000")
    checks.equal("exit status", window.close(), 0)


def check_dpi_change(window, quiz, checks):
    def send(dpi, rect):
        out = subprocess.run([WINE, window.inspector, "--dpi", window.title, str(dpi)] + [str(v) for v in rect],
                             capture_output=True, text=True, timeout=60).stdout
        checks.true("the message delivered", '"sent":true' in out, out)
        return window.wait("the suggested rectangle taken", lambda s: s["rect"] == rect)

    def scaled(v):
        return math.floor(v * 1.5 + 0.5)

    def relative(state, rect):
        return [rect[0] - state["client"][0], rect[1] - state["client"][1],
                rect[2] - state["client"][0], rect[3] - state["client"][1]]

    ol, ot, ow, oh = quiz["outer"]
    designed = [ol, ot, ol + ow, ot + oh]
    suggested = [40, 20, 40 + scaled(ow), 20 + scaled(oh)]
    checks.row = "moved to a 144 dpi screen: the suggested rectangle and every control at 1.5 times"
    state = send(144, suggested)
    checks.equal("window rectangle", state["rect"], suggested)
    check_window(window, quiz, checks, 1.5)
    checks.row = "fonts scaled too"
    heading = window.control("Label1")["rect"]
    checks.true("heading taller than 24 px x 1.5", heading[3] - heading[1] >= 36, str(heading))

    checks.row = "back at 96 dpi, then at 144 again after an end of test: marks and the reset glyph scale"
    state = send(96, designed)
    check_window(window, quiz, checks)
    window.click(window.control("Button1"))
    state = window.wait("marks shown", lambda s: len(window.marks(s)) == len(quiz["blocks"]))
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    glyph = "#C00000"  # the cross on the reset button
    small_marks = [relative(state, m["rect"]) for m in sorted(window.marks(state), key=lambda c: c["rect"][1])]
    small_glyph = Screen().count(window.control("BitBtn1", state)["rect"], glyph)
    state = send(144, suggested)
    window.wait("relaid out", lambda s: window.control("Button1", s)["rect"] == design_rect(s, quiz["end"], 1.5))
    state = window.state
    marks = [relative(state, m["rect"]) for m in sorted(window.marks(state), key=lambda c: c["rect"][1])]
    for q, (small, big) in enumerate(zip(small_marks, marks)):
        checks.true("mark %d at 1.5 times its place and size" % (q + 1),
                    all(abs(b - v * 1.5) <= 1 for v, b in zip(small, big)), "%s -> %s" % (small, big))
    big_glyph = Screen().count(window.control("BitBtn1", state)["rect"], glyph)
    checks.true("the reset glyph drawn larger", small_glyph > 0 and big_glyph >= 2 * small_glyph,
                "%d -> %d pixels" % (small_glyph, big_glyph))
    checks.equal("exit status", window.close(), 0)


def main():
    args = sys.argv[1:]
    inspector = args[args.index("--inspector") + 1]
    del args[args.index("--inspector"):args.index("--inspector") + 2]
    exe, name, group = args
    quiz = QUIZZES[name]
    checks = Checks()
    started = time.monotonic()
    launcher = ("start", "/wait", "/max", "/unix") if group == "maximised" else ()
    # The test-only high-contrast program is either quiz, as its argument says.
    arguments = (name,) if group == "high_contrast" else ()
    window = Window(exe, inspector, quiz["title"], checks, launcher, arguments)
    {"mouse": check_mouse, "small_work_area": check_small_work_area, "dark_desktop": check_dark_desktop,
     "maximised": check_maximised, "announcements": check_announcements,
     "high_contrast": check_high_contrast, "dpi_change": check_dpi_change}[group](window, quiz, checks)
    if window.process.poll() is None:
        window.close()
    print("%s %s: %d passed, %d failed (%.1f s)" % (name, group, checks.passed, checks.failed,
                                                    time.monotonic() - started))
    sys.exit(1 if checks.failed else 0)


if __name__ == "__main__":
    main()
