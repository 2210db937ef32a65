#!/usr/bin/env python3
"""page_e2e.py --design design.json [--engine chromium|firefox|webkit] PAGE Test1|Test2

What only the web page does, in one browser engine: it opens from file:// and asks for
nothing more, sets no cookie and stores nothing; it reflows down to a 320 px phone
and at the browser's 400% zoom, with every target at least 24 x 24, and every tick and
cross stands on the screen beside its block at every width; a finger's tap answers at
once; a click, however the browser treats it, puts the focus where the form says; inside
a learning platform's frame, sandboxed or not, Tab and Shift+Tab leave the quiz at its
ends; the accessibility tree names the groups, options and buttons, describes them and
hears the form's announcements; a dark colour scheme keeps the design's colours; a
browser without WebAssembly, or a start that fails, is told so in one Russian sentence,
which never shows on a page that works. Expected texts come from design.json and the
rules' model, places from the design's tables. What an engine's protocol cannot do is
named in the row table and reported, not skipped silently."""

import argparse
import json
import os
import re
import shutil
import sys
import tempfile

from harness.checks import Checks, require as check
from harness.colour import hex_colour
from harness.quizzes import shape, spoken
from harness.rules import Model, band_of, load, mixed_answers
from harness.engines import driver_class
from harness.wait import wait_for
from harness.web_page import LOOK, menu_name

CLASSIC_BTN_FACE = "#F0F0F0"  # the light desktop every design colour was chosen against
Driver = None  # the engine's driver class, from --engine


def centre(box):
    return box[0] + box[2] // 2, box[1] + box[3] // 2


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def opened_from_file(page, quiz, name):
    driver = Driver(page, quiz, name)
    try:
        urls = driver.requests()
        check("requests", urls, [driver.browser.current_url])
        check("the page's address", urls[0].startswith("file://"), True)
        check("cookies", driver.browser.get_cookies(), [])
        stored = driver.script("return [document.cookie, localStorage.length, sessionStorage.length]")
        check("cookie, local and session storage", stored, ["", 0, 0])
        # A learner's answers, a tally and an end of test leave nothing behind either.
        view = driver.look()
        driver.click(*view.blocks[0][1][0].centre())
        driver.click(*view.Button1.centre())
        wait_for(driver.look, lambda v: v.Panel1.text != "", "a grade")
        check("requests after answering", driver.requests(), [])
        check("storage after answering", driver.script("return [document.cookie, localStorage.length, "
                                                       "sessionStorage.length]"), ["", 0, 0])
    finally:
        driver.end()


def address_ignored(page, quiz, name):
    design = quiz["design"]
    keys = [block["key"] for block in design["blocks"]]
    driver = Driver(page, quiz, name, suffix="?answers=%s&score=99#end" % "".join(map(str, keys)))
    try:
        view = driver.look()
        check("selections", view.selections(), [-1] * len(keys))
        check("tally line", view.Label11.text, design["Label11"]["text"])
        check("grade panel", view.Panel1.text, design["Panel1"]["text"])
        check("focus", view.focus, "BitBtn1")
        check("verdict marks", view.marks, [])
    finally:
        driver.end()


def reflowed(page, quiz, name, width, scale, mobile):
    design = quiz["design"]
    driver = Driver(page, quiz, name, width=width, height=640, scale=scale, mobile=mobile)
    try:
        view = driver.look()
        client_width = view.client[2]
        check("viewport width", client_width, width)
        scroll_width = view.scroll[2]
        check("page width (no sideways scrolling)", scroll_width <= client_width, True)
        boxes = [view.Label1.rect] + [frame.rect for frame, _ in view.blocks] + [view.Label11.rect]
        for before, after in zip(boxes, boxes[1:]):
            check("stacked in the design's order: %r above %r" % (before, after), before[1] + before[3] <= after[1], True)
        for q, (frame, options) in enumerate(view.blocks):
            check("block %d within the page" % (q + 1), frame.rect[0] >= 0 and frame.rect[0] + frame.rect[2] <= width,
                  True)
            check("block %d options in one column" % (q + 1), len({o.rect[0] for o in options}), 1)
            tops = [o.rect[1] for o in options]
            check("block %d options in order" % (q + 1), tops, sorted(tops))
            check("block %d option texts" % (q + 1), [o.text for o in options], design["blocks"][q]["options"])
        bottom = [view.Panel1.rect, view.BitBtn1.rect, view.Button1.rect]
        check("grade panel and buttons below the tally line", all(b[1] >= view.Label11.rect[1] + view.Label11.rect[3]
                                                                for b in bottom), True)
        targets = [o.rect for _, options in view.blocks for o in options] + [view.Label11.rect, view.BitBtn1.rect,
                                                                               view.Button1.rect]
        small = [t for t in targets if t[2] < 24 or t[3] < 24]
        check("targets under 24 x 24 CSS px", small, [])
        check("targets overlapping", [(a, b) for i, a in enumerate(targets) for b in targets[i + 1:] if overlaps(a, b)],
              [])
        # The whole option text is the target: a click at its right end answers.
        frame, options = view.blocks[1]
        x, y, w, h = options[2].rect
        driver.click(x + w - 3, y + h // 2)
        wait_for(driver.look, lambda v: v.selections()[1] == 2, "option 3 of block 2 chosen by its right end")
    finally:
        driver.end()


def taps(page, quiz, name):
    design = quiz["design"]
    driver = Driver(page, quiz, name, width=360, height=640, scale=3, mobile=True)
    try:
        answers = mixed_answers(design, 2)
        for q, option in enumerate(answers):
            if option >= 0:
                driver.tap(*driver.in_view(lambda v: v.blocks[q][1][option]).centre())
                # One tap answers: no second tap, no wait for a double tap.
                view = driver.look()
                check("block %d after one tap" % (q + 1), view.selections()[q], option)
        driver.tap(*driver.in_view(lambda v: v.Label11).centre())
        wait_for(driver.look, lambda v: v.Label11.text == "2", "the tally line to show 2 after a tap")
        driver.tap(*driver.in_view(lambda v: v.Button1).centre())
        view = wait_for(driver.look, lambda v: v.Panel1.text == band_of(design, 2)[0], "the grade after a tap")
        check("marks after the tap on Конец теста", len(view.marks), len(design["blocks"]))
    finally:
        driver.end()


def ax_nodes(driver):
    nodes = driver.cdp("Accessibility.getFullAXTree")["nodes"]
    found = []
    for node in nodes:
        if node.get("ignored"):
            continue
        found.append((node.get("role", {}).get("value"), node.get("name", {}).get("value"),
                      {p["name"]: p["value"].get("value") for p in node.get("properties", [])}, node))
    return found


def accessible_names(page, quiz, name):
    design = quiz["design"]
    driver = Driver(page, quiz, name)
    try:
        driver.cdp("Accessibility.enable")
        nodes = ax_nodes(driver)
        groups = [n for role, n, _, _ in nodes if role == "group"]
        check("groups named by their questions", groups, [spoken(b["caption"]) for b in design["blocks"]])
        radios = [n for role, n, _, _ in nodes if role == "radio"]
        check("radio buttons named by their options", radios,
              [spoken(o) for b in design["blocks"] for o in b["options"]])
        buttons = [n for role, n, _, _ in nodes if role == "button"]
        check("buttons", buttons, [design["Label11"]["text"], design["BitBtn1"]["text"], design["Button1"]["text"]])
        check("the heading", [n for role, n, _, _ in nodes if role == "heading"], [design["Label1"]["text"]])
        focused = [n for role, n, props, _ in nodes if props.get("focused") and role != "RootWebArea"]
        check("focused at the start", focused, [design["BitBtn1"]["text"]])
        live = [node for role, n, props, node in nodes if props.get("live") == "polite"]
        check("live regions", len(live) >= 1, True)

        # The tally line and the end of test reach a screen reader through the live region.
        view = driver.look()
        keys = [b["key"] for b in design["blocks"]]
        driver.click(*view.blocks[0][1][keys[0]].centre())
        driver.click(*view.Label11.centre())

        def said():
            return " ".join(n for role, n, _, _ in ax_nodes(driver) if role == "StaticText" and n
                            and n.startswith(design["Label11"]["text"] + ":"))
        wait_for(said, lambda text: text == design["Label11"]["text"] + ": 1", "the tally said in the live region")
        driver.click(*view.Button1.centre())
        grade = band_of(design, 1)[0]
        wait_for(lambda: [n for role, n, _, _ in ax_nodes(driver) if role == "StaticText" and n and
                          n.startswith(grade)], lambda texts: "%s Верно 1 из %d" % (grade, len(keys)) in texts,
                 "the grade and the count said in the live region")
        names = [n for role, n, _, _ in ax_nodes(driver) if role == "group"]
        check("group names after the end of test, with the verdicts",
              [n.endswith("Неверно") if q else n.endswith("Верно") for q, n in enumerate(names)],
              [True] * len(names))
        marks = [n for role, n, _, _ in ax_nodes(driver) if role == "image"]
        check("tick and crosses named", marks, ["Верно"] + ["Неверно"] * (len(keys) - 1))
    finally:
        driver.end()


def dark_scheme(page, quiz, name):
    design = quiz["design"]
    driver = Driver(page, quiz, name, dark=True)
    try:
        check("dark scheme in force", driver.script("return matchMedia('(prefers-color-scheme: dark)').matches"), True)
        view = driver.look()
        screen = driver.screen()
        check("window colour", hex_colour(screen.pixel(3, 3)), design["colour"] or CLASSIC_BTN_FACE)
        x, y, w, h = view.Panel1.rect
        check("grade panel ground", hex_colour(screen.most_common([(x + 3 + dx, y + 3) for dx in range(0, w - 6)])),
              CLASSIC_BTN_FACE)
        check("grade written in navy", screen.count(design["Panel1"]["text_colour"], (x + 2, y + 2, w - 4, h - 4)) >= 10,
              True)
        tx, ty, _, _ = view.Label11.rect
        check("tally line ground", hex_colour(screen.most_common([(tx + dx, ty + 1) for dx in range(0, 150, 5)])),
              design["Label11"]["colour"] or design["colour"] or CLASSIC_BTN_FACE)
        ink = screen.histogram(view.Label1.rect)
        check("heading in black", ink.get("#000000", 0) >= 20, True)
    finally:
        driver.end()


def captions_in_frame_gaps(page, quiz, name):
    """A block's frame line stops either side of its caption, as a group box's does."""
    shadow = "#A0A0A0"  # the frame's line, the classic 3-D shadow
    driver = Driver(page, quiz, name)
    try:
        boxes = driver.script("return [...document.querySelectorAll('legend')].map(l => { const r = "
                              "l.getBoundingClientRect(); return [r.left, r.top, r.width, r.height].map(Math.round); })"
                              ".filter(b => b[1] + b[3] <= innerHeight)")
        check("captions on the screen", len(boxes) >= 2, True)
        screen = driver.screen()
        for n, (x, y, w, h) in enumerate(boxes):
            line = max(screen.count(shadow, (x + 2, row, w - 4, 1)) for row in range(y, y + h))
            # Across a caption the line shows between the letters: a gap shows none of it.
            check("block %d: frame pixels along one row of its caption" % (n + 1), line < w // 8, True)
    finally:
        driver.end()


def no_webassembly(page, quiz, name):
    # A browser from before WebAssembly, as far as the page can tell: the name is gone
    # before the page's first script runs.
    driver = Driver(page, quiz, name, preload="delete window.WebAssembly;", wait=False)
    try:
        shown = wait_for(lambda: driver.script(
            "const p = document.getElementById('too-old'); return [typeof WebAssembly, p.hidden, p.textContent, "
            "getComputedStyle(p).display, getComputedStyle(document.getElementById('window')).display === 'none', "
            "document.title]"),
            lambda r: r[3] != "none", "the sentence", errors=(Exception,))
        check("WebAssembly", shown[0], "undefined")
        check("the sentence shown", (shown[1], shown[3] != "none"), (False, True))
        sentence = shown[2]
        check("one sentence", sentence.count(".") == 1 and sentence.endswith("."), True)
        check("in Russian", any("\u0430" <= ch <= "\u044f" for ch in sentence), True)
        check("the quiz hidden", shown[4], True)
        check("the tab's title kept", shown[5], menu_name(name))
    finally:
        driver.end()

def ink(screen, box):
    """Pixels in box near the tick's and cross's black: the fills' green and red are not."""
    x0, y0, w, h = box
    return sum(1 for y in range(max(y0, 0), min(y0 + h, screen.height)) for x in range(max(x0, 0), min(x0 + w,
               screen.width)) if max(screen.pixel(x, y)) < 80)


def marks_beside_blocks(page, quiz, name, width):
    """Each tick or cross, read off the screen, where nothing else paints over it: its
    square gains the mark's black at the end of test, and stands level with its block."""
    design = quiz["design"]
    driver = Driver(page, quiz, name, width=width, height=640)
    try:
        n = len(design["blocks"])
        for q, option in enumerate(mixed_answers(design, 2)):
            if option >= 0:
                driver.click(*driver.in_view(lambda v: v.blocks[q][1][option]).centre())
        before = []
        for q in range(n):
            frame = driver.in_view(lambda v: v.blocks[q][0])
            before.append((driver.look().scroll[1], driver.screen()))
        driver.click(*driver.in_view(lambda v: v.Button1).centre())
        wait_for(driver.marks, lambda marks: len(marks) == n, "a tick or cross for every block")
        for q in range(n):
            mark = driver.in_view(lambda v: v.marks[q])
            view = driver.look()
            frame = view.blocks[q][0]
            x, y, w, h = mark.rect
            check("block %d's mark level with its block %r" % (q + 1, frame.rect),
                  frame.rect[1] <= y and y + h <= frame.rect[1] + frame.rect[3], True)
            check("block %d's mark within the page" % (q + 1), 0 <= x and x + w <= width, True)
            scroll, shot = before[q]
            then = ink(shot, (x, y + view.scroll[1] - scroll, w, h))
            now = ink(driver.screen(), mark.rect)
            check("block %d's mark painted at %r: black pixels before and after the end of test" % (q + 1, mark.rect),
                  now >= then + 8, True)
    finally:
        driver.end()


# Script clicks, as a switch device, a screen reader or a browser's own click that
# moves no focus give them: each row the control clicked and where the focus is after.
SCRIPT_CLICKS = [
    ("fieldset:nth-of-type(2) label:nth-of-type(3) input", ("option", 1, 2)),
    (".Label11", ("option", 1, 2)),  # the tally line leaves the focus where it was
    (".Button1", "Button1"),
    ("fieldset:nth-of-type(1) label:nth-of-type(1) span", ("option", 0, 0)),  # a click on the option's text
    ("fieldset:nth-of-type(1) label:nth-of-type(1) input", ("option", 0, 0)),  # the option already chosen
    (".BitBtn1", "BitBtn1"),
]


def script_clicks_focus(page, quiz, name):
    driver = Driver(page, quiz, name)
    try:
        for selector, focus in SCRIPT_CLICKS:
            driver.script("document.querySelector(arguments[0]).click()", selector)
            check("the focus after a click on %s" % selector, driver.look().focus, focus)
    finally:
        driver.end()


HOST = """<!DOCTYPE html>
<html lang="ru"><head><meta charset="utf-8"><title>Курс</title></head>
<body>
<button id="before">Назад</button>
<iframe id="quiz" title="Тест" src="%s"%s style="width: 820px; height: 840px"></iframe>
<button id="after">Далее</button>
</body></html>
"""


def in_frame(page, quiz, name, sandbox):
    """The page in a learning platform's frame: it starts there, answers a click, and
    the platform's own buttons before and after it are reached by Shift+Tab and Tab."""
    design = quiz["design"]
    n = len(design["blocks"])
    folder = tempfile.mkdtemp(prefix="quiz-host-")
    shutil.copy(page, os.path.join(folder, "quiz.html"))
    host = os.path.join(folder, "host.html")
    with open(host, "w", encoding="utf-8") as file:
        file.write(HOST % ("quiz.html", ' sandbox="allow-scripts"' if sandbox else ""))
    driver = Driver(page, quiz, name, width=1000, height=900, host=host)
    try:
        def top_focus():
            return driver.script("return document.activeElement.id")

        def quiz_focus():
            return json.loads(driver.frame_script(LOOK))["focus"]

        driver.script("document.getElementById('before').focus()")
        driver.key("Tab")
        wait_for(top_focus, lambda f: f == "quiz", "Tab from the platform's button into the quiz")
        check("the quiz's stop after Tab from before it", quiz_focus(), ["option", 0, 0])
        driver.key("Tab")
        check("Tab within the quiz", quiz_focus(), ["option", 1, 0])
        driver.key("shift+Tab")
        driver.key("shift+Tab")
        wait_for(top_focus, lambda f: f == "before", "Shift+Tab at the quiz's first stop to the platform's button")

        driver.script("document.getElementById('after').focus()")
        driver.key("shift+Tab")
        wait_for(top_focus, lambda f: f == "quiz", "Shift+Tab from after the quiz into it")
        check("the quiz's stop after Shift+Tab from after it", quiz_focus(), "Button1")
        driver.key("Tab")
        wait_for(top_focus, lambda f: f == "after", "Tab at the quiz's last stop to the platform's button")

        # A click answers inside the frame, and the end of test grades it.
        # The frame's page starts inside its border.
        fx, fy = driver.script("const frame = document.getElementById('quiz'), r = frame.getBoundingClientRect(); "
                               "return [Math.round(r.left) + frame.clientLeft, Math.round(r.top) + frame.clientTop]")
        state = json.loads(driver.frame_script(LOOK))
        key = design["blocks"][0]["key"]
        x, y, w, h = state["blocks"][0]["options"][key]["rect"]
        driver.click(fx + x + w // 2, fy + y + h // 2)
        x, y, w, h = state["Button1"]["rect"]
        driver.click(fx + x + w // 2, fy + y + h // 2)
        graded = wait_for(lambda: json.loads(driver.frame_script(LOOK)), lambda st: st["Panel1"]["text"] != design[
            "Panel1"]["text"], "the grade inside the frame")
        check("the grade after one right answer", graded["Panel1"]["text"], band_of(design, 1)[0])
        check("marks inside the frame", len(graded["marks"]), n)
    finally:
        driver.end()
        shutil.rmtree(folder, ignore_errors=True)


def broken_wasm(text):
    broken, count = re.subn(r'quizStart\("[^"]*"\);', 'quizStart("AGFzbQEAAAAB");', text, count=1)
    check("the WebAssembly found in the page", count, 1)
    return broken


def broken_script(text):
    # The page's script, which attaches to the controls and starts the module: the last but one.
    at = [m.end() for m in re.finditer(r"<script[^>]*>", text)][-2]
    return text[:at] + "}{ " + text[at:]


# Ways a start can fail, each a change to a copy of the page.
BROKEN_STARTS = [
    ("the WebAssembly's bytes (the module does not compile)", broken_wasm),
    ("the page's script (it does not parse)", broken_script),
]


# Holds the module's start until the row lets it go: the page is parsed and shown, and
# the form is not there yet.
HOLD_THE_MODULE = """
    window.quizHeld = [];
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = function () {
      const args = arguments;
      return new Promise(resolve => window.quizHeld.push(() => resolve(instantiate.apply(WebAssembly, args))));
    };
    window.quizRelease = () => window.quizHeld.splice(0).forEach(start => start());"""


def before_the_module(page, quiz, name):
    """A learner who answers before the form's module has started loses nothing: each
    click and key reaches the form in order once it has, and the page then shows what
    the rules' model says."""
    design = quiz["design"]
    driver = Driver(page, quiz, name, preload=HOLD_THE_MODULE, wait=False)
    try:
        view = wait_for(driver.look, lambda v: v.BitBtn1.rect[2] > 0 and v.focus == "BitBtn1",
                        "the controls shown and Обнуление focused", errors=(Exception,))
        check("the module held", driver.script("return [window.quizHeld.length, "
                                                "document.documentElement.dataset.ready || '']"), [1, ""])
        model = Model(design)
        answers = mixed_answers(design, 2)
        actions = [("option", 0, answers[0]), ("option", 1, answers[1]), "Label11", ("key", "Down"),
                   ("option", 2, (design["blocks"][2]["key"] + 1) % 4), "Button1"]
        for action in actions:
            if action[0] == "key":
                driver.key(action[1])
                model.press(action[1])
                continue
            control = (driver.in_view(lambda v: v.blocks[action[1]][1][action[2]]) if isinstance(action, tuple)
                       else driver.in_view(lambda v: getattr(v, action)))
            driver.click(*control.centre())
            model.click(action)
        check("still held", driver.script("return document.documentElement.dataset.ready || ''"), "")
        check("the grade before the form has started", driver.look().Panel1.text, design["Panel1"]["text"])
        driver.script("window.quizRelease()")
        driver.wait_ready()
        view = wait_for(driver.look, lambda v: v.Panel1.text == model.grade, "the grade of the answers given early")
        check("selections", view.selections(), model.selection)
        check("tally line", view.Label11.text, model.tally)
        check("a tick or cross for every block", len(view.marks), len(design["blocks"]))
        check("focus", view.focus, model.focus)
    finally:
        driver.end()


def broken_starts(page, quiz, name):
    with open(page, encoding="utf-8") as file:
        text = file.read()
    folder = tempfile.mkdtemp(prefix="quiz-broken-")
    driver = Driver(page, quiz, name)
    try:
        for n, (what, breaking) in enumerate(BROKEN_STARTS):
            copy = os.path.join(folder, "broken%d.html" % n)
            with open(copy, "w", encoding="utf-8") as file:
                file.write(breaking(text))
            driver.script("setTimeout(() => { location.href = arguments[0]; }, 0)", "file://" + copy)
            shown = wait_for(lambda: driver.script(
                "const p = document.getElementById('too-old'); return [location.href, getComputedStyle(p).display "
                "!== 'none', p.textContent, getComputedStyle(document.getElementById('window')).display === 'none']"),
                lambda r: r[0].endswith(os.path.basename(copy)) and r[1], "the sentence with %s broken" % what,
                errors=(Exception,))
            check("with %s broken: the quiz hidden" % what, shown[3], True)
            check("with %s broken: one Russian sentence" % what,
                  any("\u0430" <= ch <= "\u044f" for ch in shown[2]) and shown[2].count(".") == 1, True)
    finally:
        driver.end()
        shutil.rmtree(folder, ignore_errors=True)


def no_flash(page, quiz, name):
    """Before every frame the browser paints until the quiz is answerable, the sentence is hidden."""
    driver = Driver(page, quiz, name, preload="""
        window.quizSentenceSeen = 0;
        (function tick() {
          const p = document.getElementById('too-old');
          if (p && getComputedStyle(p).display !== 'none') window.quizSentenceSeen++;
          if (document.documentElement.dataset.ready !== 'true') requestAnimationFrame(tick);
        })();""")
    try:
        check("frames painted with the sentence showing", driver.script("return window.quizSentenceSeen"), 0)
    finally:
        driver.end()

def descriptions(page, quiz, name):
    """What a screen reader reads after a control's name, through aria-describedby."""
    design = quiz["design"]
    driver = Driver(page, quiz, name)
    try:
        driver.cdp("Accessibility.enable")

        def described():
            return {(role, n): node.get("description", {}).get("value") for role, n, _, node in ax_nodes(driver)
                    if role in ("button", "group")}
        check("the tally line's description", bool(described()[("button", design["Label11"]["text"])]), True)
        view = driver.look()
        driver.click(*view.Button1.centre())
        wait_for(driver.look, lambda v: v.Panel1.text != design["Panel1"]["text"], "the grade")
        groups = [d for (role, _), d in described().items() if role == "group"]
        check("each block described by its verdict", groups, ["Неверно"] * len(design["blocks"]))
    finally:
        driver.end()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--design", required=True)
    parser.add_argument("--engine", default="chromium")
    parser.add_argument("page")
    parser.add_argument("quiz")
    args = parser.parse_args()
    quiz = shape(load(args.design, args.quiz))
    global Driver
    Driver = driver_class(args.engine)
    width = quiz["design"]["outer"][2]
    checks = Checks()
    # name, body, what of the engine's protocol it needs (a key of the driver's cannot)
    rows = [
        ("opened from file://: no request, no cookie, nothing stored", opened_from_file, ()),
        ("a query string and a hash change nothing", address_ignored, ()),
        ("a 320 px phone: blocks stacked, options in one column, no sideways scrolling, targets 24 x 24",
         lambda *a: reflowed(*a, width=320, scale=2, mobile=Driver.can("mobile")), ()),
        ("a 1280 px window at the browser's 400% zoom reflows as a 320 px one",
         lambda *a: reflowed(*a, width=320, scale=4, mobile=False), ()),
        ("a 320 px page: every tick and cross on the screen beside its block",
         lambda *a: marks_beside_blocks(*a, width=320), ()),
        ("a page as wide as the design: every tick and cross on the screen beside its block",
         lambda *a: marks_beside_blocks(*a, width=width + 40), ()),
        ("taps answer, show the tally and end the test", taps, ("tap", "mobile")),
        ("a click from a script focuses what it chose, as the form says", script_clicks_focus, ()),
        ("in a learning platform's frame: Tab and Shift+Tab leave at the ends; a click answers",
         lambda *a: in_frame(*a, sandbox=False), ()),
        ("in a frame sandboxed to scripts only: the same", lambda *a: in_frame(*a, sandbox=True), ()),
        ("the accessibility tree: groups, options, buttons, verdicts and the live region", accessible_names,
         ("accessibility tree",)),
        ("the tally line and the verdicts described (aria-describedby)", descriptions, ("accessibility tree",)),
        ("a dark colour scheme keeps the design's colours", dark_scheme, ()),
        ("each block's caption stands in a gap of its frame", captions_in_frame_gaps, ()),
        ("without WebAssembly: one Russian sentence", no_webassembly, ("script before the page",)),
        ("a broken start shows the sentence and hides the quiz", broken_starts, ()),
        ("the sentence never shows while a working page starts", no_flash, ("script before the page",)),
        ("clicks and keys before the module has started all reach the form, in order", before_the_module,
         ("script before the page",)),
    ]
    for name, body, needs in rows:
        missing = [Driver.cannot[need] for need in needs if need in Driver.cannot]
        if missing:
            print("not run in %s: [%s] %s" % (args.engine, name, "; ".join(missing)), flush=True)
            continue
        checks.run(name, body, args.page, quiz, args.quiz)
    print("web %s %s page: %d passed, %d failed" % (args.engine, args.quiz, checks.passed, checks.failed), flush=True)
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
