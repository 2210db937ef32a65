#!/usr/bin/python3
"""orca_page_e2e.py [--design design.json] PAGE Test1|Test2 [TRANSCRIPT]

The blind learner's main walk of tests/e2e/orca_e2e.py, on the web page: the real Orca
in Debian's Chromium, not headless (a headless browser shows nothing to AT-SPI), in an
app window of its own on session.sh's private desktop, keys from xdotool to the focused
window. Orca must say what it says on the desktop window, keyed to design.json. Where a
page differs, the row's name says how: Orca's focus mode is made sticky first (Orca
leaves radio buttons and buttons reached by Tab in browse mode, where the arrows would
move its own caret); Tab at the last stop leaves the page, and the app window, having
no toolbar, brings it back to the first block; the zoom keys are the browser's. Ends
with 1 when a check failed, 77 when a tool is missing."""

import argparse
import fcntl
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import orca_e2e  # noqa: E402  (the speech log, Orca, speech-dispatcher: as for the desktop walk)
from harness import accessible  # noqa: E402
from harness.checks import Checks  # noqa: E402
from harness.quizzes import QUIZZES, band_of  # noqa: E402
from harness.web_page import menu_name  # noqa: E402
from harness.wait import wait_for  # noqa: E402
from harness.x11 import move_pointer, run, xdotool  # noqa: E402

CHROMIUM = os.environ.get("QUIZ_CHROMIUM", "/usr/bin/chromium")
# Chromium, Orca and speech-dispatcher share two busy cores with the build.
STEP_TIMEOUT = 20.0
START_TIMEOUT = 60.0
# How long another walk with Orca may keep ours waiting: one walk takes under a minute.
OTHER_ORCA_TIMEOUT = 300.0
# Chromium's own zoom steps above 100 %: four presses of Ctrl+Plus reach the fourth.
BROWSER_ZOOM_AFTER_FOUR = "Zoom: 175%"


class Browser:
    """with Browser(page) as browser: Chromium showing page alone in a fresh profile, found as
    an X window and on the AT-SPI bus; on leaving, closed through the window manager."""

    def __init__(self, page):
        self.page = os.path.abspath(page)
        self.profile = tempfile.mkdtemp(prefix="quiz-orca-page-")
        self.process = self.window = self.application = self.document = None

    def __enter__(self):
        # A page in Russian would bring Chromium's offer to translate it, which Orca reads out.
        os.makedirs(os.path.join(self.profile, "Default"))
        with open(os.path.join(self.profile, "Default", "Preferences"), "w") as preferences:
            json.dump({"translate": {"enabled": False}}, preferences)
        arguments = ["--force-renderer-accessibility", "--user-data-dir=" + self.profile,
                     # Nothing of its own on the network, as harness/web.py's chromium().
                     "--no-first-run", "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--disable-quic", "--no-sandbox", "--disable-gpu",
                     # No bar warning of --no-sandbox, which Orca would read out too.
                     "--test-type",
                     "--app=file://" + self.page]
        self.process = subprocess.Popen([CHROMIUM] + arguments, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = accessible.wait_until(self._find_window, "Chromium's window", START_TIMEOUT)
        self.application = accessible.find_application(self.process.pid, START_TIMEOUT)
        self.document = accessible.wait_until(self._find_document, "the page on the AT-SPI bus", START_TIMEOUT)
        return self

    def __exit__(self, *problem):
        if self.process.poll() is None:
            try:
                if self.window:
                    run("wmctrl", "-i", "-c", hex(self.window))
                self.process.wait(timeout=15)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
        return False

    def _find_window(self):
        if self.process.poll() is not None:
            raise AssertionError("Chromium ended at start with code %d" % self.process.returncode)
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True).stdout.split()
        return int(found[0]) if len(found) == 1 else None

    def _find_document(self):
        for node, _ in accessible.walk(self.application):
            if accessible.role(node) == "document web" and accessible.name(node):
                return node
        return None

    def control(self, role_name, starting):
        for node, _ in accessible.walk(self.document):
            if accessible.role(node) == role_name and accessible.name(node).startswith(starting):
                return node
        raise LookupError("no %s named %r on the page" % (role_name, starting))

    def has_the_keyboard(self, focused_button):
        """Where the keyboard stands, as the X server and the browser's accessibility tree see it:
        true once the X input focus is in Chromium's window, its frame is active and
        focused_button, which the page focuses as it starts, is focused."""
        focus = int(xdotool("getwindowfocus").strip() or 0)
        frames = [node for node in accessible.children(self.application) if accessible.role(node) == "frame"]
        return (focus == self.window and any("active" in accessible.states(frame) for frame in frames)
                and "focused" in accessible.states(self.control("push button", focused_button)))

    def key(self, *keys):
        xdotool("key", "--delay", "30", *keys)

    def click_node(self, node):
        x, y, w, h = accessible.extents(node)
        move_pointer(x + w // 2, y + h // 2)
        xdotool("click", "1")


def other_orcas():
    """Orca will not start beside another Orca of the same user, whatever its session: their pids."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    return [int(pid) for pid in found.split()]


def start_orca(log):
    """Orca, speaking, once it is the only one. CTest's lock keeps two Orca walks apart only
    within one ctest run; another build tree's run, or another person's, may have one going."""
    end = time.monotonic() + OTHER_ORCA_TIMEOUT
    while True:
        wait_for(other_orcas, lambda pids: not pids, "other Orcas of this user to end", max(end - time.monotonic(), 0),
                 interval=0.2)
        mark = log.mark()
        orca = orca_e2e.Orca(log)
        outcome = wait_for(lambda: "spoke" if log.since(mark) else "ended" if orca.process.poll() is not None else "",
                           bool, "Orca to start speaking", START_TIMEOUT, idle=lambda: accessible.pump(0.05))
        if outcome == "spoke":
            return orca
        # Orca gives way to another that started in the same moment; ending on its own is a fault.
        if not other_orcas():
            raise AssertionError("Orca ended at start with code %d" % orca.process.returncode)


def page_walk(browser, quiz, title, log, checks, transcript, opened):
    """opened: where the log stood before Chromium started."""
    design = quiz["design"]
    blocks = quiz["blocks"]
    n = len(blocks)
    keys = [b.key for b in blocks]
    tally, reset, end = design["Label11"]["text"], design["BitBtn1"]["text"], design["Button1"]["text"]

    def step(what, key, expected, forbid_twice=None, mark=None):
        mark = log.mark() if mark is None else mark
        if key:
            browser.key(*key.split())
        spoken = log.wait_for(mark, expected, STEP_TIMEOUT)
        transcript.append((what, key, spoken if spoken is not None else log.since(mark)))
        if not checks.true(what, spoken is not None, "expected %r, heard %r" % (expected, log.since(mark))):
            return []
        if forbid_twice:
            count = sum(text.count(forbid_twice) for text in spoken)
            checks.equal("%s: the question is spoken once" % what, count, 1)
        return spoken

    def into_block(what, block, option, selected):
        step(what, "Tab",
             [block.spoken_caption.rstrip(), block.spoken_options[option], "selected" if selected else "not selected",
              "%d of 4" % (option + 1)], forbid_twice=block.spoken_caption.rstrip())

    # The first key only once the browser has the keyboard: before that, it goes nowhere.
    accessible.wait_until(lambda: browser.has_the_keyboard(reset),
                          "Chromium's window to have the keyboard, with %s focused" % reset, START_TIMEOUT)
    # Found while it still shows its name: once shown, the tally is a number.
    tally_line = browser.control("push button", tally)
    designed_place = accessible.extents(tally_line)[:2]
    step("the page gets the focus: its title, then %s, which it focuses" % reset, None, [title, reset], mark=opened)
    step("Orca+a twice: sticky focus mode, for the arrows to reach the page", "Insert+a Insert+a",
         ["Focus mode is sticky"])
    step("Tab to %s" % end, "Tab", [end])
    first = blocks[0]
    into_block("Tab at the last stop: out of the page, back by the app window into block 1", first, 0, False)

    for q in range(3):
        block = blocks[q]
        if q > 0:
            into_block("Tab into block %d" % (q + 1), block, 0, False)
        if q == 0:
            step("Space on the first option", "space", ["selected"])
            path = [k for k in orca_e2e.keys_to(keys[q]) if k != "space"]
        else:
            path = orca_e2e.keys_to(keys[q])
        position = 0
        for key in path:
            if key == "space":
                step("Space on option 1", key, ["selected"])
                continue
            position = (position + (1 if key == "Right" else -1)) % 4
            spoken = step("%s to option %d" % (key, position + 1), key,
                          [block.spoken_options[position], "selected", "%d of 4" % (position + 1)])
            checks.true("%s to option %d: the question is not repeated" % (key, position + 1),
                        not any(block.spoken_caption.rstrip() in text for text in spoken))

    for q in range(3, n):
        into_block("Tab through block %d" % (q + 1), blocks[q], 0, False)
    step("Tab to the tally line", "Tab", [tally])
    step("Space shows the tally, from the page's live region", "space", ["%s: 3" % tally])
    step("Tab to %s" % reset, "Tab", [reset])
    step("Tab to %s" % end, "Tab", [end])
    before_end = [text for _, _, spoken in transcript for text in spoken]
    checks.equal("nothing spoke of a verdict before the end of test",
                 [text for text in before_end if "Верно" in text or "Неверно" in text], [])
    grade = band_of(quiz, 3)[0]
    step("Space on %s: the grade from the page's live region" % end, "space", ["%s Верно 3 из %d" % (grade, n)])
    step("Tab at the last stop after the end of test: back into block 1, its verdict with its question", "Tab",
         [first.spoken_caption.rstrip(), "Верно", first.spoken_options[keys[0]], "selected", "%d of 4" % (keys[0] + 1)],
         forbid_twice=first.spoken_caption.rstrip())
    step("Escape", "Escape", ["Ответы и оценка сброшены"])

    mark = log.mark()
    for _ in range(3):
        browser.key("ctrl+plus")
    spoken = step("Ctrl+Plus four times: the browser's own zoom, which the page leaves to it (Chromium's %s)"
                  % BROWSER_ZOOM_AFTER_FOUR, "ctrl+plus", [BROWSER_ZOOM_AFTER_FOUR], mark=mark)
    checks.equal("Ctrl+Plus on the page: no zoom of the quiz's own spoken",
                 [text for text in spoken if "Масштаб" in text], [])
    step("Ctrl+0: the browser's zoom back to 100%", "ctrl+0", ["Zoom: 100%"])
    accessible.wait_until(lambda: accessible.extents(tally_line)[:2] == designed_place,
                          "the tally line back where it was before the zoom")

    mark = log.mark()
    browser.click_node(tally_line)
    step("a mouse click on the tally line", None, ["%s: 0" % tally], mark=mark)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--design")
    parser.add_argument("page")
    parser.add_argument("quiz", choices=("Test1", "Test2"))
    parser.add_argument("transcript", nargs="?")
    options = parser.parse_args()
    if options.design:
        os.environ["QUIZ_DESIGN_JSON"] = os.path.abspath(options.design)
    for tool in ("orca", "speech-dispatcher", "espeak-ng", CHROMIUM):
        if not shutil.which(tool):
            print("orca_page_e2e.py: %s is not installed; skipping" % tool, file=sys.stderr)
            return 77
    quiz = QUIZZES[options.quiz]
    checks = Checks()
    transcript = []
    orca_e2e.prepare_speech()
    # A page is read aloud from the top as it loads, and summed up first, unless Orca is told
    # not to: the learner's walk starts from the focused button, as on the desktop.
    customizations = os.path.join(os.environ["XDG_DATA_HOME"], "orca")
    os.makedirs(customizations, exist_ok=True)
    with open(os.path.join(customizations, "orca-customizations.py"), "w") as out:
        out.write("import orca.settings\norca.settings.sayAllOnLoad = False\norca.settings.pageSummaryOnLoad = False\n")
    log = orca_e2e.SpeechLog()
    orca = None
    lock = open(orca_e2e.ORCA_LOCK, "a")
    try:
        # Walks of this script take turns here, before they look for any other Orca.
        fcntl.flock(lock, fcntl.LOCK_EX)
        orca = start_orca(log)
        opened = log.mark()
        with Browser(options.page) as browser:
            page_walk(browser, quiz, menu_name(options.quiz), log, checks, transcript, opened)
    except Exception:
        traceback.print_exc()
        checks.failed += 1
    finally:
        if orca:
            orca.stop()
        orca_e2e.stop_speech_dispatcher()
        log.close()
        lock.close()

    lines = ["%s: Orca, main walk on the page in Chromium" % options.quiz]
    for what, key, spoken in transcript:
        lines.append("[%s] %s" % (key or "-", what))
        lines.extend("    %s" % text for text in spoken)
    print("\n".join(lines))
    if options.transcript:
        with open(options.transcript, "w") as out:
            out.write("\n".join(lines) + "\n")
    print("%s orca on the page: %d failed" % (options.quiz, checks.failed))
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
