"""The hands and eyes on the web pages: Debian's headless Chromium driven through
chromedriver (Selenium), real input through the DevTools protocol (Input.dispatch*),
what the page shows read from its elements' boxes and states, colours from its
screenshots. One page per driver, opened from file://."""

import base64
import io
import json
import os
import re
import tempfile

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from harness.screenshot import Screenshot
from harness.view import Control, View
from harness.wait import wait_for

CHROMIUM = os.environ.get("QUIZ_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("QUIZ_CHROMEDRIVER", "/usr/bin/chromedriver")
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


def chromium(extra=()):
    """A fresh headless Chromium with nothing of its own going on the network."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-extensions", "--hide-scrollbars", "--user-data-dir=" + tempfile.mkdtemp(prefix="quiz-web-"),
                     *extra):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


class PageScreenshot(Screenshot):
    """The page's viewport as the DevTools protocol captures it, one pixel per CSS pixel."""

    def __init__(self, browser):
        png = base64.b64decode(browser.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"])
        image = Image.open(io.BytesIO(png)).convert("RGB")
        self.width, self.height = image.size
        self.pixels = image.tobytes()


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


class WebDriver:
    """One page in its own Chromium. width, height: the viewport in CSS pixels; scale: device
    pixels per CSS pixel (a browser zoom or a dense screen); mobile: a phone's viewport
    with touch."""

    name = "web"

    def __init__(self, page, quiz, name, width=800, height=720, scale=1, mobile=False, extra=(), suffix=""):
        """quiz: a quizzes.shape() of the design; name: Test1 or Test2; suffix: what follows
        the file's address (a query string, a hash)."""
        self.page, self.quiz, self.design = os.path.abspath(page), quiz, quiz["design"]
        self.title = menu_name(name)
        self.scale = 1.0
        self.browser = chromium(extra)
        self.resize(width, height, scale, mobile)
        self.browser.get_log("performance")  # what the browser did before the page
        self.browser.get("file://" + self.page + suffix)
        wait_for(self.raw, lambda state: state["ready"], "the page to become answerable", timeout=20)

    def cdp(self, command, parameters=None):
        return self.browser.execute_cdp_cmd(command, parameters or {})

    def resize(self, width, height, scale=1, mobile=False):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5 if mobile else 1})

    def raw(self):
        return json.loads(self.browser.execute_script(LOOK))

    def script(self, code, *arguments):
        return self.browser.execute_script(code, *arguments)

    # Eyes, in the shape every layer gives.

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

    def screen(self):
        return PageScreenshot(self.browser)

    def screen_png(self):
        return base64.b64decode(self.cdp("Page.captureScreenshot", {"format": "png"})["data"])

    # Hands: trusted input events, as the browser gets them from a mouse, keys and a finger.

    def click(self, x, y, button=1):
        name = {1: "left", 2: "middle", 3: "right"}[button]
        self.cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        for kind in ("mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": name, "clickCount": 1})

    def tap(self, x, y):
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def key(self, name):
        *held, key = name.split("+")
        modifiers = sum(MODIFIERS[m.lower()] for m in held if m)
        dom_key, code, vk, text = KEYS[key]
        if "shift" in held and key == "Tab":
            text = ""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": dom_key, "code": code, "modifiers": modifiers,
                "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk}
        if text and not modifiers & (MODIFIERS["ctrl"] | MODIFIERS["alt"]):
            down["text"] = down["unmodifiedText"] = text
        self.cdp("Input.dispatchKeyEvent", down)
        self.cdp("Input.dispatchKeyEvent", {"type": "keyUp", "key": dom_key, "code": code, "modifiers": modifiers,
                                            "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk})

    def wheel(self, x, y, notches, ctrl=False):
        self.cdp("Input.dispatchMouseEvent", {"type": "mouseWheel", "x": x, "y": y, "deltaX": 0,
                                              "deltaY": -120 * notches, "modifiers": MODIFIERS["ctrl"] if ctrl else 0})

    def idle(self):
        pass

    def requests(self):
        """Every URL asked for since the last call, from the DevTools protocol's log, but
        data: URLs, which the page's own bytes decode to, and the browser's own chrome:// pages."""
        urls = []
        for entry in self.browser.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                if not url.startswith(("data:", "chrome:", "chrome-untrusted:")):
                    urls.append(url)
        return urls

    def in_view(self, control_of):
        """The control control_of(view) once scrolled wholly into the viewport, as a learner
        would scroll to it, at its place there."""
        control = control_of(self.look())
        x, y, w, h = control.rect
        self.script("window.scrollBy(0, arguments[0])", y + h // 2 - self.look().client[3] // 2)
        return control_of(self.look())

    def close(self):
        return 0

    def end(self):
        self.browser.quit()
