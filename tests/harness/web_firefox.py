"""The web page in Debian's headless Firefox ESR, spoken to over WebDriver BiDi on
Firefox's own websocket (no geckodriver, no Selenium): the same face as
harness.web.WebDriver, real input through input.performActions, screenshots from
browsingContext.captureScreenshot. Each driver has its own fresh profile whose
prefs keep the browser off the network."""

import atexit
import base64
import ctypes
import hashlib
import io
import itertools
import json
import math
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time

import websocket
from PIL import Image

from harness.screenshot import Screenshot
from harness.wait import wait_for
from harness.web_page import KEYS, PageDriver, menu_name

FIREFOX = os.environ.get("QUIZ_FIREFOX", "/usr/bin/firefox-esr")

# Firefox makes no connection of its own: no updates, telemetry, studies, captive
# portal or connectivity probes, safe browsing lists, remote settings, add-on or
# plugin downloads, search or region look-ups, first-run and what's-new pages.
PREFS = {
    "app.update.disabledForTesting": True, "app.update.auto": False, "app.update.checkInstallTime": False,
    "app.normandy.enabled": False, "app.normandy.api_url": "", "app.shield.optoutstudies.enabled": False,
    "browser.shell.checkDefaultBrowser": False, "browser.startup.page": 0,
    "browser.startup.homepage": "about:blank", "browser.startup.homepage_override.mstone": "ignore",
    "startup.homepage_welcome_url": "about:blank", "startup.homepage_welcome_url.additional": "",
    "browser.aboutwelcome.enabled": False, "browser.newtabpage.enabled": False,
    "browser.newtabpage.activity-stream.feeds.system.topstories": False,
    "browser.newtabpage.activity-stream.feeds.snippets": False, "browser.newtabpage.activity-stream.telemetry": False,
    "browser.topsites.contile.enabled": False, "browser.ping-centre.telemetry": False,
    "browser.uitour.enabled": False, "browser.discovery.enabled": False,
    "browser.search.update": False, "browser.search.geoip.url": "", "browser.region.network.url": "",
    "browser.region.update.enabled": False, "browser.translations.enable": False,
    "browser.safebrowsing.malware.enabled": False, "browser.safebrowsing.phishing.enabled": False,
    "browser.safebrowsing.downloads.enabled": False, "browser.safebrowsing.blockedURIs.enabled": False,
    "browser.safebrowsing.downloads.remote.enabled": False, "browser.safebrowsing.provider.mozilla.updateURL": "",
    "browser.safebrowsing.provider.google.updateURL": "", "browser.safebrowsing.provider.google4.updateURL": "",
    "browser.safebrowsing.update.enabled": False,
    "browser.sessionstore.resume_from_crash": False, "toolkit.startup.max_resumed_crashes": -1,
    "browser.tabs.warnOnClose": False, "browser.warnOnQuit": False,
    "datareporting.policy.dataSubmissionEnabled": False, "datareporting.healthreport.uploadEnabled": False,
    "datareporting.usage.uploadEnabled": False,
    "toolkit.telemetry.enabled": False, "toolkit.telemetry.unified": False, "toolkit.telemetry.server": "",
    "toolkit.telemetry.archive.enabled": False, "toolkit.telemetry.shutdownPingSender.enabled": False,
    "toolkit.telemetry.firstShutdownPing.enabled": False, "toolkit.telemetry.newProfilePing.enabled": False,
    "toolkit.telemetry.updatePing.enabled": False, "toolkit.telemetry.bhrPing.enabled": False,
    "network.captive-portal-service.enabled": False, "network.connectivity-service.enabled": False,
    "network.dns.disablePrefetch": True, "network.prefetch-next": False, "network.http.speculative-parallel-limit": 0,
    "network.predictor.enabled": False, "network.trr.mode": 5, "network.proxy.type": 0,
    "services.settings.server": "data:,#remote-settings-dummy/v1", "services.sync.enabled": False,
    "identity.fxaccounts.enabled": False, "dom.push.connection.enabled": False, "dom.push.enabled": False,
    "extensions.update.enabled": False, "extensions.update.autoUpdateDefault": False,
    "extensions.getAddons.cache.enabled": False, "extensions.blocklist.enabled": False,
    "extensions.systemAddon.update.enabled": False, "extensions.pocket.enabled": False,
    "extensions.autoDisableScopes": 15, "extensions.enabledScopes": 5,
    "media.gmp-manager.url": "", "media.gmp-gmpopenh264.enabled": False, "media.gmp-widevinecdm.enabled": False,
    "geo.provider.network.url": "", "security.OCSP.enabled": 0,
    "security.remote_settings.crlite_filters.enabled": False, "security.remote_settings.intermediates.enabled": False,
    "browser.contentblocking.features.strict": "", "privacy.trackingprotection.enabled": False,
    "browser.ml.enable": False, "browser.ai.control.default": "blocked",
    # What the page is measured in: no smooth scrolling to wait out, scrollbars over the
    # page rather than beside it (as Chromium's --hide-scrollbars), a light scheme unless asked.
    "general.smoothScroll": False, "ui.useOverlayScrollbars": 1, "layout.testing.overlay-scrollbars.always-visible": False,
    "ui.prefersReducedMotion": 0, "layout.css.prefers-color-scheme.content-override": 1,
    "dom.disable_beforeunload": True, "browser.tabs.remote.separatePrivilegedContentProcess": False,
    "remote.log.level": "Warn",
}

# xdotool's key names as WebDriver's key code points; the rest are their own characters.
CODE_POINTS = {"Tab": "\ue004", "Escape": "\ue00c", "Return": "\ue006", "KP_Enter": "\ue007", "space": "\ue00d",
               "Left": "\ue012", "Up": "\ue013", "Right": "\ue014", "Down": "\ue015", "F10": "\ue03a"}
MODIFIER_POINTS = {"shift": "\ue008", "ctrl": "\ue009", "alt": "\ue00a", "meta": "\ue03d"}
BUTTONS = {1: 0, 2: 1, 3: 2}

# A phone's touch screen, read by Firefox at launch only: touch events and their
# legacy handlers, five touch points, a coarse pointer without hover. (Firefox's
# dom.meta-viewport.enabled stalls browsingContext.setViewport, so a page without
# a meta viewport is laid out at the viewport's width, not at a phone's 980 px.)
MOBILE = {"dom.w3c_touch_events.enabled": 1, "dom.w3c_touch_events.legacy_apis.enabled": True,
          "dom.maxtouchpoints.testing.value": 5, "ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1}

_running = set()


@atexit.register
def _kill_left():
    for driver in list(_running):
        driver.end()


class BidiError(RuntimeError):
    pass


class Bidi:
    """One WebDriver BiDi session: commands answered in order of their ids, events kept
    by name for whoever reads them."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=30, suppress_origin=True)
        self.socket.settimeout(None)  # events come when they come
        self.ids = itertools.count(1)
        self.answers = {}
        self.events = []
        self.lock = threading.Condition()
        self.closed = None
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        try:
            while True:
                message = json.loads(self.socket.recv())
                with self.lock:
                    if "id" in message and message.get("type") != "event":
                        self.answers[message["id"]] = message
                    elif message.get("type") == "event":
                        self.events.append(message)
                    self.lock.notify_all()
        except Exception as problem:  # the socket closed: the browser is gone or going
            with self.lock:
                self.closed = problem
                self.lock.notify_all()

    def __call__(self, method, timeout=60, **parameters):
        number = next(self.ids)
        with self.lock:
            if self.closed is not None:
                raise BidiError("%s: the browser's connection is closed (%s)" % (method, self.closed))
        self.socket.send(json.dumps({"id": number, "method": method, "params": parameters}))
        end = time.monotonic() + timeout
        with self.lock:
            while number not in self.answers:
                if self.closed is not None:
                    raise BidiError("%s: the browser's connection closed (%s)" % (method, self.closed))
                if not self.lock.wait(max(0.0, end - time.monotonic())) and time.monotonic() >= end:
                    raise BidiError("%s: no answer in %d s" % (method, timeout))
            answer = self.answers.pop(number)
        if answer.get("type") == "error":
            raise BidiError("%s: %s: %s" % (method, answer.get("error"), answer.get("message")))
        return answer["result"]

    def take(self, name):
        with self.lock:
            taken = [event["params"] for event in self.events if event["method"] == name]
            self.events = [event for event in self.events if event["method"] != name]
        return taken

    def close(self):
        try:
            self.socket.close()
        except Exception:
            pass


def local(value):
    """A Python value as BiDi's LocalValue, for a function's arguments."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        if isinstance(value, float) and not math.isfinite(value):
            return {"type": "number", "value": "NaN" if math.isnan(value) else
                    ("Infinity" if value > 0 else "-Infinity")}
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local(item) for item in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[str(key), local(item)] for key, item in value.items()]}
    raise TypeError("no BiDi value for %r" % (value,))


NUMBERS = {"NaN": math.nan, "-0": -0.0, "Infinity": math.inf, "-Infinity": -math.inf}


def remote(value):
    """A BiDi RemoteValue as Python: what JSON would make of it. Nodes, windows and
    functions are given as their BiDi description."""
    kind = value["type"]
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        return NUMBERS.get(value["value"], value["value"]) if isinstance(value["value"], str) else value["value"]
    if kind in ("string", "boolean"):
        return value["value"]
    if kind == "bigint":
        return int(value["value"])
    if kind in ("array", "set", "nodelist", "htmlcollection"):
        return [remote(item) for item in value.get("value", [])]
    if kind in ("object", "map"):
        return {(key if isinstance(key, str) else str(remote(key))): remote(item)
                for key, item in value.get("value", [])}
    if kind == "date":
        return value["value"]
    if kind == "regexp":
        return value["value"]
    return value


def firefox(profile, port_file_timeout=60):
    """A headless Firefox on the profile, and the address of its BiDi websocket."""
    process = subprocess.Popen([FIREFOX, "--headless", "--no-remote", "--new-instance", "--remote-debugging-port=0",
                                "--profile", profile, "about:blank"],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               start_new_session=True, preexec_fn=_die_with_parent, env=dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1",
                                                                MOZ_DISABLE_AUTO_SAFE_MODE="1"))
    seen = []
    found = {}

    def listen():
        for line in process.stderr:
            text = line.decode("utf-8", "replace").rstrip()
            match = re.search(r"WebDriver BiDi listening on (ws://\S+)", text)
            if match and "url" not in found:
                found["url"] = match.group(1)
            elif len(seen) < 200:
                seen.append(text)

    threading.Thread(target=listen, daemon=True).start()
    end = time.monotonic() + port_file_timeout
    while "url" not in found:
        if process.poll() is not None or time.monotonic() > end:
            _kill(process)
            raise BidiError("Firefox gave no BiDi address (exit %s): %s" % (process.returncode, "\n".join(seen[-20:])))
        time.sleep(0.02)
    return process, found["url"].rstrip("/") + "/session"


def _die_with_parent():
    # A test killed outright runs no atexit: the kernel then ends Firefox, whose content
    # processes end with it.
    try:
        ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    except (OSError, AttributeError):
        pass


def _kill(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        pass


def write_prefs(profile, prefs):
    with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as file:
        for key, value in prefs.items():
            file.write("user_pref(%s, %s);\n" % (json.dumps(key), json.dumps(value)))


def template_profile():
    """A profile Firefox has started in once and shut down, opening no page: a first start
    builds databases and caches that take it twice as long as later ones. Kept in the temp
    directory per Firefox build and prefs, made once by whichever test needs it first."""
    build = os.stat(os.path.join(os.path.dirname(os.path.realpath(FIREFOX)), "omni.ja"))
    key = hashlib.sha1(json.dumps([os.path.realpath(FIREFOX), build.st_size, build.st_mtime, PREFS],
                                  sort_keys=True).encode()).hexdigest()[:12]
    path = os.path.join(tempfile.gettempdir(), "quiz-firefox-template-%s-%d" % (key, os.getuid()))
    if os.path.isdir(path):
        return path
    making = tempfile.mkdtemp(prefix="quiz-firefox-making-")
    write_prefs(making, PREFS)
    process, url = firefox(making)
    try:
        bidi = Bidi(url)
        bidi("session.new", capabilities={})
        bidi("browser.close", timeout=30)
        bidi.close()
        process.wait(30)
    finally:
        _kill(process)
    for name in ("lock", ".parentlock", "sessionstore-backups", "sessionCheckpoints.json", "crashes", "minidumps"):
        target = os.path.join(making, name)
        shutil.rmtree(target, ignore_errors=True) if os.path.isdir(target) else \
            (os.path.lexists(target) and os.remove(target))
    try:
        os.rename(making, path)  # another test may have made it meanwhile: either will do
    except OSError:
        shutil.rmtree(making, ignore_errors=True)
    return path


def fresh_profile(prefs):
    """A profile no page has been opened in, with these prefs. QUIZ_FIREFOX_FRESH=1 starts
    from an empty directory instead of the template."""
    profile = tempfile.mkdtemp(prefix="quiz-firefox-")
    if os.environ.get("QUIZ_FIREFOX_FRESH") != "1":
        try:
            shutil.copytree(template_profile(), profile, symlinks=True, dirs_exist_ok=True)
        except (OSError, BidiError, subprocess.SubprocessError):
            shutil.rmtree(profile, ignore_errors=True)
            profile = tempfile.mkdtemp(prefix="quiz-firefox-")
    write_prefs(profile, prefs)
    return profile


class PageScreenshot(Screenshot):
    """The viewport as Firefox paints it, one pixel per CSS pixel: at a device pixel ratio
    above 1 each CSS pixel is given the colour of its top-left device pixel, so that
    colours stay exact."""

    def __init__(self, png, size):
        image = Image.open(io.BytesIO(png)).convert("RGB")
        if image.size != tuple(size):
            image = image.resize(tuple(size), Image.NEAREST)
        self.image = image
        self.width, self.height = image.size
        self.pixels = image.tobytes()

    def crop(self, left, top, width, height):
        self.image = self.image.crop((left, top, left + width, top + height))
        self.width, self.height = self.image.size
        self.pixels = self.image.tobytes()


class Browser:
    """What page_e2e asks of Selenium's browser object."""

    def __init__(self, driver):
        self.driver = driver

    @property
    def current_url(self):
        return self.driver.current_url

    def get_cookies(self):
        return self.driver.cookies()

    def quit(self):
        self.driver.end()


class FirefoxDriver(PageDriver):
    """One page in its own headless Firefox. width, height: the viewport in CSS pixels;
    scale: device pixels per CSS pixel; mobile: a phone's viewport with touch; host: a page
    that shows the quiz's page in an iframe, opened instead; dark: a dark colour scheme
    from the start."""

    engine = "firefox"
    cannot = {
        "accessibility tree": "WebDriver BiDi gives no accessibility tree, and Firefox has no other "
                              "protocol for it without geckodriver or privileged chrome scripts",
        "Menu key": "WebDriver's key table has no ContextMenu key, and a key action takes one character",
        "file requests": "Firefox's network events and resource timings leave out file:// loads: requests() "
                         "gives a file only as a document's navigation, so a file:// image or script the page "
                         "loads would go unseen (http, https and other frames' documents are seen)",
        "dark scheme after launch": "BiDi has no colour scheme emulation in this Firefox: the scheme is a pref "
                                    "read at launch, so open the page with dark=True",
        "meta viewport": "Firefox's dom.meta-viewport.enabled stalls browsingContext.setViewport, so a page "
                         "without a meta viewport is laid out at the viewport's width as on a desktop, "
                         "not at the 980 px Chromium's mobile emulation gives it",
        "numpad Enter's location": "Firefox's key table gives numpad Enter location 1 (left), not 3 (numpad); "
                                   "its code is NumpadEnter as it should be",
        "mobile after launch": "touch events, touch points and a coarse pointer are Firefox prefs read at launch, "
                               "and BiDi has no touch emulation: open the page with mobile=True instead",
    }

    def __init__(self, page, quiz, name, width=800, height=720, scale=1, mobile=False, extra=(), suffix="",
                 host=None, dark=False, preload=None, wait=True):
        """quiz: a quizzes.shape() of the design; name: Test1 or Test2; suffix: what follows
        the file's address; extra: more prefs, as (name, value) pairs or "name=value" strings."""
        self.page, self.quiz, self.design = os.path.abspath(page), quiz, quiz["design"]
        self.title = menu_name(name)
        self.bidi = self.process = None
        self.profile = None
        _running.add(self)
        self.browser = Browser(self)
        self.started = time.monotonic()
        try:
            prefs = dict(PREFS)
            if dark:
                prefs["layout.css.prefers-color-scheme.content-override"] = 0
            if mobile:
                prefs.update(MOBILE)
            for item in extra:
                key, value = item.split("=", 1) if isinstance(item, str) else item
                prefs[key] = _pref_value(value)
            self.profile = fresh_profile(prefs)
            self.phases = {"profile": time.monotonic() - self.started}
            self.process, url = firefox(self.profile)
            self.phases["listening"] = time.monotonic() - self.started
            self.bidi = Bidi(url)
            self.bidi("session.new", capabilities={"alwaysMatch": {"unhandledPromptBehavior": {"default": "ignore"}}})
            self.phases["session"] = time.monotonic() - self.started
            self.context = self.bidi("browsingContext.getTree", maxDepth=0)["contexts"][0]["context"]
            self.bidi("session.subscribe", events=["network.beforeRequestSent", "browsingContext.navigationStarted"])
            self.mobile = mobile
            self.resize(width, height, scale, mobile)
            if preload:
                self.bidi("script.addPreloadScript", functionDeclaration="() => {\n%s\n}" % preload)
            self.url = "file://" + (os.path.abspath(host) if host else self.page) + suffix
            self.bidi("browsingContext.navigate", context=self.context, url=self.url, wait="complete")
            self.phases["loaded"] = time.monotonic() - self.started
            self.frame = None
            self.target = self.context
            if host:
                self.frame = wait_for(self._first_frame, lambda frame: frame is not None, "the host page's frame")
                if wait:
                    self.wait_ready_in_frame()
            elif wait:
                self.wait_ready()
            self.phases["ready"] = self.start_seconds = time.monotonic() - self.started
        except BaseException:
            self.end()
            raise

    def _first_frame(self):
        children = self.bidi("browsingContext.getTree", root=self.context, maxDepth=1)["contexts"][0]["children"]
        return children[0]["context"] if children else None

    def resize(self, width, height, scale=1, mobile=False):
        self.scale = scale
        self.bidi("browsingContext.setViewport", context=self.context, viewport={"width": int(width), "height": int(height)},
                  devicePixelRatio=scale)
        self.viewport = (int(width), int(height))
        if mobile != self.mobile:
            raise NotImplementedError(self.cannot["mobile after launch"])

    # Scripts: a function body, as Selenium's execute_script takes it.

    def _call(self, context, code, arguments):
        result = self.bidi("script.callFunction", functionDeclaration="function () {\n%s\n}" % code,
                           arguments=[local(argument) for argument in arguments], target={"context": context},
                           awaitPromise=True, resultOwnership="none", userActivation=False)
        if result["type"] == "exception":
            details = result["exceptionDetails"]
            raise BidiError("the page's script threw: %s\n%s" % (details.get("text"), code.strip()[:300]))
        return remote(result["result"])

    def script(self, code, *arguments):
        return self._call(self.target, code, arguments)

    def top_script(self, code, *arguments):
        return self._call(self.context, code, arguments)

    def frame_script(self, code, *arguments):
        return self._call(self.frame or self._first_frame(), code, arguments)

    # Eyes.

    def screen_png(self):
        return base64.b64decode(self.bidi("browsingContext.captureScreenshot", context=self.context,
                                          origin="viewport")["data"])

    def screen(self):
        """The viewport, one pixel per CSS pixel."""
        return PageScreenshot(self.screen_png(), self.viewport)

    @property
    def current_url(self):
        return self.bidi("browsingContext.getTree", root=self.context, maxDepth=0)["contexts"][0]["url"]

    def cookies(self):
        """The page's cookies as Selenium gives them: name, value, domain, path..."""
        found = self.bidi("storage.getCookies", partition={"type": "context", "context": self.context})["cookies"]
        return [dict(cookie, value=cookie["value"].get("value")) for cookie in found]

    def requests(self):
        """Every URL asked for since the last call, but data: URLs, which the page's own bytes
        decode to. Firefox's network events leave out file:// loads: a document's own is
        taken from its navigation, other files from the page's resource timings."""
        self.top_script("return 0")  # what was sent before this is now in
        urls = []
        for event in self.bidi.take("browsingContext.navigationStarted"):
            urls.append(event["url"])
        for event in self.bidi.take("network.beforeRequestSent"):
            urls.append(event["request"]["url"])
        urls += self._resource_files()
        seen = set()
        return [url for url in urls if not url.startswith(("data:", "about:")) and not (url in seen or seen.add(url))]

    def _resource_files(self):
        contexts = [self.context] + ([self.frame] if self.frame else [])
        files = []
        for context in contexts:
            files += self._call(context, """
                const all = performance.getEntriesByType("resource").map(e => e.name);
                const told = window.__quizToldResources || 0;
                window.__quizToldResources = all.length;
                return all.slice(told).filter(u => u.startsWith("file:"));""", ())
        return files

    # Hands: trusted input events, as the browser gets them from a mouse, keys and a finger.

    def at(self, x, y):
        return int(round(x)), int(round(y))

    def actions(self, *sources):
        self.bidi("input.performActions", context=self.context, actions=list(sources))

    def click(self, x, y, button=1):
        x, y = self.at(x, y)
        self.actions({"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
            {"type": "pointerDown", "button": BUTTONS[button]}, {"type": "pointerUp", "button": BUTTONS[button]}]})

    def tap(self, x, y):
        x, y = self.at(x, y)
        self.actions({"type": "pointer", "id": "finger", "parameters": {"pointerType": "touch"}, "actions": [
            {"type": "pointerMove", "x": x, "y": y, "origin": "viewport"},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})

    def key(self, name):
        *held, key = name.split("+") if name != "+" else ("+",)
        if key == "" and name.endswith("+"):
            held, key = held[:-1], "+"
        if key == "Menu":
            raise NotImplementedError(self.cannot["Menu key"])
        value = CODE_POINTS.get(key) or (KEYS[key][3] if key in KEYS else key)
        modifiers = [MODIFIER_POINTS[m.lower()] for m in held if m]
        assert len(value) == 1, "no single key for %r" % name
        steps = [{"type": "keyDown", "value": m} for m in modifiers]
        steps += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        steps += [{"type": "keyUp", "value": m} for m in reversed(modifiers)]
        self.actions({"type": "key", "id": "keyboard", "actions": steps})

    def wheel(self, x, y, notches, ctrl=False):
        x, y = self.at(x, y)
        scroll = {"type": "scroll", "x": x, "y": y, "deltaX": 0, "deltaY": -120 * notches,
                  "origin": "viewport"}
        if not ctrl:
            self.actions({"type": "wheel", "id": "wheel", "actions": [scroll]})
            return
        self.actions({"type": "key", "id": "keyboard", "actions": [
                          {"type": "keyDown", "value": MODIFIER_POINTS["ctrl"]}, {"type": "pause"},
                          {"type": "keyUp", "value": MODIFIER_POINTS["ctrl"]}]},
                     {"type": "wheel", "id": "wheel", "actions": [{"type": "pause"}, scroll, {"type": "pause"}]})

    def end(self):
        _running.discard(self)
        if self.bidi is not None:
            try:
                self.bidi("browser.close", timeout=5)
            except Exception:
                pass
            self.bidi.close()
            self.bidi = None
        if self.process is not None:
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                pass
            _kill(self.process)  # content processes share its group
            self.process = None
        if self.profile:
            shutil.rmtree(self.profile, ignore_errors=True)
            self.profile = None


def _pref_value(value):
    """A pref given as text on a command line: JSON when it reads as such (true, 2, "x"), else the text."""
    if not isinstance(value, str):
        return value
    try:
        return json.loads(value)
    except ValueError:
        return value
