"""The hands and eyes on the web pages: Debian's headless Chromium driven through
chromedriver (Selenium), real input through the DevTools protocol (Input.dispatch*),
what the page shows read from its elements' boxes and states, colours from its
screenshots. One page per driver, opened from file://."""

import base64
import io
import json
import os
import tempfile

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from harness.screenshot import Screenshot
from harness.web_page import KEYS, MODIFIERS, PageDriver, menu_name

CHROMIUM = os.environ.get("QUIZ_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("QUIZ_CHROMEDRIVER", "/usr/bin/chromedriver")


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


class WebDriver(PageDriver):
    """One page in its own Chromium. width, height: the viewport in CSS pixels; scale: device
    pixels per CSS pixel (a browser zoom or a dense screen); mobile: a phone's viewport
    with touch."""

    engine = "chromium"

    def __init__(self, page, quiz, name, width=800, height=720, scale=1, mobile=False, extra=(), suffix="",
                 host=None, dark=False, preload=None, wait=True):
        """quiz: a quizzes.shape() of the design; name: Test1 or Test2; suffix: what follows
        the file's address (a query string, a hash); host: a page that holds the quiz page
        in its first frame, opened instead; dark: a dark colour scheme; preload: a script
        that runs in every document before its own; wait: for the page to be answerable."""
        self.page, self.quiz, self.design = os.path.abspath(page), quiz, quiz["design"]
        self.title = menu_name(name)
        self.browser = chromium(extra)
        self.resize(width, height, scale, mobile)
        if dark:
            self.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        if preload:
            self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": preload})
        self.browser.get_log("performance")  # what the browser did before the page
        if host:
            self.browser.get("file://" + os.path.abspath(host) + suffix)
            if wait:
                self.wait_ready_in_frame()
        else:
            self.browser.get("file://" + self.page + suffix)
            if wait:
                self.wait_ready()

    def cdp(self, command, parameters=None):
        return self.browser.execute_cdp_cmd(command, parameters or {})

    def resize(self, width, height, scale=1, mobile=False):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5 if mobile else 1})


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

    def end(self):
        self.browser.quit()
