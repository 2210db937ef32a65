#!/usr/bin/env python3
"""page_e2e.py --design design.json PAGE Test1|Test2

What only the web page does, in headless Chromium: it opens from file:// and asks for
nothing more, sets no cookie and stores nothing; it reflows down to a 320 px phone
and at the browser's 400% zoom, with every target at least 24 x 24; a finger's tap
answers at once; Chromium's accessibility tree names the groups, options and
buttons and hears the form's announcements; a dark colour scheme keeps the design's
colours; a browser without WebAssembly is told so in one Russian sentence. Expected
texts come from design.json and the rules' model, places from the design's tables."""

import argparse
import os
import sys

from harness.checks import Checks, require as check
from harness.colour import hex_colour
from harness.quizzes import shape, spoken
from harness.rules import band_of, load, mixed_answers
from harness.wait import wait_for
from harness.web import WebDriver, chromium, menu_name

CLASSIC_BTN_FACE = "#F0F0F0"  # the light desktop every design colour was chosen against


def centre(box):
    return box[0] + box[2] // 2, box[1] + box[3] // 2


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def opened_from_file(page, quiz, name):
    driver = WebDriver(page, quiz, name)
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
    driver = WebDriver(page, quiz, name, suffix="?answers=%s&score=99#end" % "".join(map(str, keys)))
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
    driver = WebDriver(page, quiz, name, width=width, height=640, scale=scale, mobile=mobile)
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
    driver = WebDriver(page, quiz, name, width=360, height=640, scale=3, mobile=True)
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
    driver = WebDriver(page, quiz, name)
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
    driver = WebDriver(page, quiz, name)
    try:
        driver.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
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


def no_webassembly(page, quiz, name):
    # A browser from before WebAssembly, as far as the page can tell: the name is gone
    # before the page's first script runs.
    browser = chromium()
    try:
        browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        browser.get("file://" + os.path.abspath(page))
        shown = browser.execute_script(
            "const p = document.getElementById('too-old'); return [typeof WebAssembly, p.hidden, p.textContent, "
            "getComputedStyle(p).display, document.getElementById('window').hidden, document.title]")
        check("WebAssembly", shown[0], "undefined")
        check("the sentence shown", (shown[1], shown[3] != "none"), (False, True))
        sentence = shown[2]
        check("one sentence", sentence.count(".") == 1 and sentence.endswith("."), True)
        check("in Russian", any("\u0430" <= ch <= "\u044f" for ch in sentence), True)
        check("the quiz hidden", shown[4], True)
        check("the tab's title kept", shown[5], menu_name(name))
    finally:
        browser.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--design", required=True)
    parser.add_argument("page")
    parser.add_argument("quiz")
    args = parser.parse_args()
    quiz = shape(load(args.design, args.quiz))
    checks = Checks()
    rows = [
        ("opened from file://: no request, no cookie, nothing stored", opened_from_file),
        ("a query string and a hash change nothing", address_ignored),
        ("a 320 px phone: blocks stacked, options in one column, no sideways scrolling, targets 24 x 24",
         lambda *a: reflowed(*a, width=320, scale=2, mobile=True)),
        ("a 1280 px window at the browser's 400% zoom reflows as a 320 px one",
         lambda *a: reflowed(*a, width=320, scale=4, mobile=False)),
        ("taps answer, show the tally and end the test", taps),
        ("Chromium's accessibility tree: groups, options, buttons, verdicts and the live region", accessible_names),
        ("a dark colour scheme keeps the design's colours", dark_scheme),
        ("without WebAssembly: one Russian sentence", no_webassembly),
    ]
    for name, body in rows:
        checks.run(name, body, args.page, quiz, args.quiz)
    print("web %s page: %d passed, %d failed" % (args.quiz, checks.passed, checks.failed), flush=True)
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
