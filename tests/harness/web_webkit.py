"""The web page in Debian's WebKitGTK driven by WebKitWebDriver over W3C WebDriver
(Selenium's Remote client), with the same face as harness.web.WebDriver. The browser
is a bare window holding one WebKitWebView (run from this file, python3 -m
harness.web_webkit): MiniBrowser's toolbar keeps its page at least 447 px wide, too
wide for a phone's viewport, and it has no page zoom to set. Neither has a headless
mode, so each driver runs its browser on an Xvfb of its own, on a display number the
server picks itself, and several drivers can run at once. Input is W3C actions
(trusted events); screenshots are WebDriver's viewport captures."""

import atexit
import io
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request

from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.interaction import POINTER_TOUCH
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.webkitgtk.options import Options

from harness.screenshot import Screenshot
from harness.wait import WaitTimeout, wait_for
from harness.web_page import KEYS, MODIFIERS, PageDriver, menu_name

WEBKITDRIVER = os.environ.get("QUIZ_WEBKITDRIVER", "/usr/bin/WebKitWebDriver")
XVFB = os.environ.get("QUIZ_XVFB", "/usr/bin/Xvfb")
PYTHON = os.environ.get("QUIZ_WEBKIT_PYTHON", "/usr/bin/python3")  # Debian's, which has PyGObject
# "bare" (this file's window) or "MiniBrowser", to see the page in Debian's own browser.
BROWSER = os.environ.get("QUIZ_WEBKIT_BROWSER", "bare")
BARE_NAME = "QuizBareWebKit"
TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def minibrowser():
    found = os.environ.get("QUIZ_MINIBROWSER")
    if found:
        return found
    for version in ("4.1", "4.0", "6.0"):
        path = "/usr/lib/x86_64-linux-gnu/webkit2gtk-%s/MiniBrowser" % version
        if os.path.exists(path):
            return path
    raise FileNotFoundError("no MiniBrowser: install webkit2gtk-driver (libwebkit2gtk-4.1-0)")


# xdotool's key names as WebDriver's key code points; the rest are their own characters.
CODE_POINTS = {"Tab": "\ue004", "Escape": "\ue00c", "Return": "\ue006", "KP_Enter": "\ue007", "space": "\ue00d",
               "Left": "\ue012", "Up": "\ue013", "Right": "\ue014", "Down": "\ue015", "F10": "\ue03a"}
MODIFIER_POINTS = {"shift": "\ue008", "ctrl": "\ue009", "alt": "\ue00a", "meta": "\ue03d"}
SHIFTED = "+"  # characters a US keyboard types with Shift, whose bare key WebKit would send
BUTTONS = {1: 0, 2: 1, 3: 2}

TOUCH = ("WebKitWebDriver takes pointer actions of type touch but delivers them as a mouse's: "
         "pointerType mouse, no touchstart, so a tap would be a click in disguise")

# What WebKitGTK's WebDriver cannot do that Chromium's DevTools protocol can, and why.
CANNOT = {
    "device scale": "WebKitWebDriver has no device-metrics emulation: a scale is the browser's page zoom, "
                    "set when the browser starts (scale= to __init__), not changed on a running page",
    "mobile": "WebKitGTK has no mobile-viewport emulation: no meta viewport, no touch device, "
              "a desktop user agent",
    "shift+Tab key name": "WebKitGTK names shift+Tab's keydown 'Unidentified' (GTK's ISO_Left_Tab), "
                          "code 'Tab', as it does for a real keyboard",
    "touch": TOUCH,
    "tap": TOUCH,
    "Menu key": "WebDriver's key table has no code point for the ContextMenu key",
    "network log": "WebKitWebDriver has no network log: requests come from the page's Performance "
                   "entries (its own and its frames'), which miss failed requests that left no entry, "
                   "frames nested deeper than one, beacons, and what the browser itself fetched",
    "accessibility tree": "WebKitWebDriver gives only an element's computed role and label, not the tree "
                          "nor the live-region announcements",
    "dark scheme after launch": "WebKitWebDriver cannot emulate prefers-color-scheme on a running page: "
                   "extra=('--dark-mode',) starts the browser with GTK's dark variant, which the page sees",
    "script before the page": "WebKitWebDriver has no hook to run a script before the page's own (to take "
                              "WebAssembly away, or to watch every frame the page paints)",
    "browser zoom": "WebKitWebDriver has no page-zoom command: the zoom is scale= when the browser starts; "
                    "window.devicePixelRatio stays 1 under it, as WebKit's page zoom leaves it",
}

ENTRIES = """return performance.getEntriesByType("navigation").map(e => e.name)
                    .concat(performance.getEntriesByType("resource").map(e => e.name));"""

_running = set()


@atexit.register
def _end_left():
    for driver in list(_running):
        driver.end()


def _free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def _stop_group(process, grace=5):
    """process and everything it started in its process group (its own session)."""
    if process is None or process.poll() is not None and not _group_alive(process.pid):
        return
    for sent in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(process.pid, sent)
        except ProcessLookupError:
            break
        end = time.monotonic() + grace
        while time.monotonic() < end and (process.poll() is None or _group_alive(process.pid)):
            time.sleep(0.05)
        if process.poll() is not None and not _group_alive(process.pid):
            break
    process.wait()


def _group_alive(group):
    try:
        os.killpg(group, 0)
        return True
    except (ProcessLookupError, PermissionError):
        return False


class Display:
    """A private Xvfb; the server itself picks a free display number (-displayfd)."""

    def __init__(self, width=1920, height=1600):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            [XVFB, "-displayfd", str(write), "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp",
             "-noreset", "-dpi", "96"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write)
        number = b""
        try:
            with os.fdopen(read, "rb") as answer:
                while not number.endswith(b"\n"):
                    chunk = answer.read(1)
                    if not chunk:
                        raise RuntimeError("Xvfb did not start")
                    number += chunk
        except BaseException:
            self.stop()
            raise
        self.name = ":" + number.decode().strip()

    def stop(self):
        _stop_group(self.process)


class PageScreenshot(Screenshot):
    """The page's viewport as WebDriver captures it, brought to one pixel per CSS pixel."""

    def __init__(self, png, width, height):
        image = Image.open(io.BytesIO(png)).convert("RGB")
        if image.size != (width, height):
            if image.width >= width and image.height >= height and image.size[0] * height == image.size[1] * width:
                image = image.resize((width, height), Image.LANCZOS)
            else:
                image = image.crop((0, 0, width, height))
        self.width, self.height = image.size
        self.pixels = image.tobytes()


class WebKitDriver(PageDriver):
    """One page in its own WebKitGTK browser on its own X display. width, height: the viewport
    in CSS pixels; scale: the browser's page zoom, fixed at start; extra: the browser's own
    arguments (--dark-mode); host: a page holding the quiz page in its first frame, opened
    instead, ready when the framed page is."""

    engine = "webkit"
    cannot = CANNOT

    def __init__(self, page, quiz, name, width=800, height=720, scale=1, mobile=False, extra=(), suffix="",
                 host=None, dark=False, preload=None, wait=True):
        self.page, self.quiz, self.design = os.path.abspath(page), quiz, quiz["design"]
        self.title = menu_name(name)
        self.cannot = dict(CANNOT)
        self.display = self.service = self.browser = self.log = self.runtime = None
        self.seen = set()
        self.zoom = scale if BROWSER != "MiniBrowser" else 1
        self.started = time.monotonic()
        _running.add(self)
        if preload:
            raise NotImplementedError(self.cannot["script before the page"])
        if dark:
            extra = tuple(extra) + ("--dark-mode",)
        try:
            self.display = Display(max(1920, round(width * self.zoom) + 64), max(1600, round(height * self.zoom) + 64))
            self._start(extra)
            self.resize(width, height, scale, mobile)
            if host:
                self.browser.get("file://" + os.path.abspath(host) + suffix)
                wait_for(lambda: self.frame_script("return document.documentElement.dataset.ready === 'true'"),
                         bool, "the framed page to become answerable", timeout=20, errors=(WebDriverException,))
            else:
                self.browser.get("file://" + self.page + suffix)
                if wait:
                    self.wait_ready()
        except BaseException:
            if self.log is not None:
                with open(self.log.name, "rb") as log:
                    sys.stderr.write(log.read()[-4000:].decode(errors="replace"))
            self.end()
            raise
        self.start_seconds = time.monotonic() - self.started

    def _start(self, extra):
        port = _free_port()
        self.runtime = tempfile.mkdtemp(prefix="quiz-webkit-run-")
        environment = dict(os.environ, DISPLAY=self.display.name, GDK_BACKEND="x11", NO_AT_BRIDGE="1",
                           WEBKIT_DISABLE_COMPOSITING_MODE="1", GTK_THEME="Adwaita",
                           XDG_RUNTIME_DIR=self.runtime)
        environment.pop("WAYLAND_DISPLAY", None)
        environment["PYTHONPATH"] = os.pathsep.join(filter(None, (TESTS, os.environ.get("PYTHONPATH"))))
        self.log = tempfile.NamedTemporaryFile(prefix="quiz-webkit-", suffix=".log", delete=False)
        self.service = subprocess.Popen([WEBKITDRIVER, "--port=%d" % port], env=environment,
                                        stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        url = "http://127.0.0.1:%d" % port
        wait_for(lambda: urllib.request.urlopen(url + "/status", timeout=2).status, lambda status: status == 200,
                 "WebKitWebDriver to listen", timeout=20, errors=(OSError,))
        options = Options()
        if BROWSER == "MiniBrowser":
            options.binary_location = minibrowser()
            # --automation makes MiniBrowser a WebDriver target; --private keeps no cookies or storage.
            arguments = ["--automation", "--private", "--enable-smooth-scrolling=false"]
        else:
            options.binary_location = PYTHON
            options.set_capability("browserName", BARE_NAME)
            arguments = ["-m", "harness.web_webkit", "--automation"]
            if self.zoom != 1:
                arguments.append("--zoom=%g" % self.zoom)
        for argument in (*arguments, *extra):
            options.add_argument(argument)
        self.browser = webdriver.Remote(command_executor=url, options=options)

    # The viewport: the window is sized so that the page's own area is width x height.

    def resize(self, width, height, scale=1, mobile=False):
        if scale != self.zoom:
            self.cannot["device scale %g" % scale] = self.cannot["device scale"]
        if mobile:
            self.cannot["mobile viewport"] = self.cannot["mobile"]
        inner_of = lambda: self.script("return [window.innerWidth, window.innerHeight]")
        inner = inner_of()
        for _ in range(6):
            if inner == [width, height]:
                return
            rect = self.browser.get_window_rect()
            outer = (max(64, rect["width"] + round((width - inner[0]) * self.zoom)),
                     max(64, rect["height"] + round((height - inner[1]) * self.zoom)))
            self.browser.set_window_rect(0, 0, *outer)
            # The window takes its new size a little later, under load later still.
            before = inner
            try:
                inner = wait_for(inner_of, lambda now: now != before, "the viewport to take its new size", timeout=3)
            except WaitTimeout:
                inner = inner_of()
        if inner != [width, height]:
            self.cannot["viewport %dx%d" % (width, height)] = (
                "the browser's window keeps a viewport of %dx%d: its toolbar sets a least width" % tuple(inner))


    def screen_png(self):
        """The viewport's pixels from the browser's own X display, where the bare window stands
        undecorated at the origin. WebKitWebDriver's capture waits for a presentation update
        that a page at rest on Xvfb may never make, and then never returns."""
        width, height = self.script("return [window.innerWidth, window.innerHeight]")
        # What the page last changed reaches the X display a frame or two later: after the
        # page's next two frames, the screen is read until two reads agree.
        self.browser.execute_async_script(
            "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));")

        def shot():
            return subprocess.run(["import", "-display", self.display.name, "-window", "root", "-crop",
                                   "%dx%d+0+0" % (round(width * self.zoom), round(height * self.zoom)), "+repage",
                                   "-depth", "8", "rgb:-"], check=True, capture_output=True, timeout=30).stdout
        shots = [shot()]
        end = time.monotonic() + 3
        while time.monotonic() < end:
            shots.append(shot())
            if shots[-1] == shots[-2]:
                break
        image = Image.frombytes("RGB", (round(width * self.zoom), round(height * self.zoom)), shots[-1])
        out = io.BytesIO()
        image.save(out, "PNG")
        return out.getvalue()

    def screen(self):
        width, height = self.script("return [window.innerWidth, window.innerHeight]")
        return PageScreenshot(self.screen_png(), width, height)

    # Hands: W3C input actions, which the browser turns into trusted events.

    def _actions(self):
        return ActionBuilder(self.browser, duration=0)

    def _at(self, x, y):
        # WebKit's automation reads pointer positions in window pixels, not the zoomed page's CSS pixels.
        return round(x * self.zoom), round(y * self.zoom)

    def click(self, x, y, button=1):
        actions = self._actions()
        actions.pointer_action.move_to_location(*self._at(x, y))
        actions.pointer_action.pointer_down(BUTTONS[button])
        actions.pointer_action.pointer_up(BUTTONS[button])
        actions.perform()

    def tap(self, x, y):
        if not self.can("tap"):
            raise NotImplementedError("tap: " + self.cannot["tap"])
        finger = PointerInput(POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.browser, mouse=finger, duration=0)
        actions.pointer_action.move_to_location(*self._at(x, y))
        actions.pointer_action.pointer_down()
        actions.pointer_action.pointer_up()
        actions.perform()

    def key(self, name):
        *held, key = name.split("+")
        held = [m.lower() for m in held if m]
        unknown = [m for m in held if m not in MODIFIERS]
        if unknown or key not in KEYS:
            raise KeyError(name)
        if key == "Menu":
            raise NotImplementedError("Menu: " + self.cannot["Menu key"])
        point = CODE_POINTS.get(key, KEYS[key][3] or key)
        if point in SHIFTED and "shift" not in held:
            held.append("shift")  # as a keyboard types it, so that the page sees "+", not "="
        actions = self._actions()
        for modifier in held:
            actions.key_action.key_down(MODIFIER_POINTS[modifier])
        actions.key_action.key_down(point)
        actions.key_action.key_up(point)
        for modifier in reversed(held):
            actions.key_action.key_up(MODIFIER_POINTS[modifier])
        actions.perform()

    def wheel(self, x, y, notches, ctrl=False):
        actions = self._actions()
        if ctrl:
            actions.key_action.key_down(MODIFIER_POINTS["ctrl"])
            actions.key_action.pause(0)
        actions.wheel_action.scroll(*self._at(x, y), 0, -120 * notches, origin="viewport")
        if ctrl:
            actions.key_action.key_up(MODIFIER_POINTS["ctrl"])
        actions.perform()

    def requests(self):
        """Every URL the page asked for since the last call, from its Performance entries,
        but data: URLs; see cannot["network log"] for what this misses."""
        urls = self.script(ENTRIES)
        for index in range(self.script("return window.frames.length")):
            self.browser.switch_to.frame(index)
            try:
                urls += self.script(ENTRIES)
            finally:
                self.browser.switch_to.default_content()
        if not self.seen:
            urls = [self.browser.current_url if url == "" else url for url in urls]
        fresh = []
        for url in urls:
            if url.startswith("data:") or url in self.seen:
                continue
            self.seen.add(url)
            fresh.append(url)
        return fresh

    def end(self):
        browser, self.browser = self.browser, None
        if browser is not None:
            try:
                browser.quit()
            except Exception:
                pass  # the browser is gone already; its processes go with the group below
        service, self.service = self.service, None
        _stop_group(service)
        display, self.display = self.display, None
        if display is not None:
            display.stop()
        if self.log is not None:
            self.log.close()
            os.unlink(self.log.name)
            self.log = None
        if self.runtime is not None:
            shutil.rmtree(self.runtime, ignore_errors=True)
            self.runtime = None
        _running.discard(self)


def bare_browser(arguments):
    """A window that is nothing but one WebKitWebView, made for WebKitWebDriver's session:
    no toolbar, so the page gets all of the window; ephemeral, so nothing is kept;
    --zoom=Z: the page zoomed as a browser's zoom does it (Z device pixels per CSS pixel);
    --dark-mode: GTK's dark variant, which WebKitGTK gives the page as its colour scheme."""
    import gi
    gi.require_version("Gtk", "3.0")
    gi.require_version("WebKit2", "4.1")
    from gi.repository import Gtk, WebKit2

    zoom = 1.0
    for argument in arguments:
        if argument.startswith("--zoom="):
            zoom = float(argument.split("=", 1)[1])
        elif argument == "--dark-mode":
            Gtk.Settings.get_default().props.gtk_application_prefer_dark_theme = True
    context = WebKit2.WebContext.new_ephemeral()
    context.set_automation_allowed(True)

    def create_view(session):
        view = WebKit2.WebView(web_context=context, is_controlled_by_automation=True)
        view.get_settings().set_enable_smooth_scrolling(False)
        view.set_zoom_level(zoom)
        window = Gtk.Window()
        window.add(view)
        window.set_default_size(800, 600)
        view.connect("close", lambda *_: window.destroy())
        window.show_all()
        return view

    def started(context, session):
        info = WebKit2.ApplicationInfo()
        info.set_name(BARE_NAME)
        info.set_version(1, 0, 0)
        session.set_application_info(info)
        session.connect("create-web-view", create_view)

    context.connect("automation-started", started)
    Gtk.main()


if __name__ == "__main__":
    bare_browser(sys.argv[1:])
