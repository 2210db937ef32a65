#!/usr/bin/env python3
"""screenshots.py BUILD_WEB OUT_DIR

The pages as a learner sees them, from headless Chromium: Test1 and Test2 at a
desktop width at the start, Test1 at the end of a test on a 360 x 640 phone, and
Test2 finished under a dark colour scheme; then each page at the end of a test on a
320 px screen, whole, in each engine: Chromium, Firefox ESR and WebKitGTK."""

import os
import sys

from harness.quizzes import shape
from harness.rules import load, mixed_answers
from harness.wait import wait_for
from harness.engines import ENGINES, open_page
from harness.web import WebDriver


def finish(driver, design, score):
    for q, option in enumerate(mixed_answers(design, score)):
        if option >= 0:
            driver.click(*driver.in_view(lambda v: v.blocks[q][1][option]).centre())
    driver.click(*driver.in_view(lambda v: v.Label11).centre())
    driver.click(*driver.in_view(lambda v: v.Button1).centre())
    wait_for(driver.look, lambda v: v.Panel1.text != design["Panel1"]["text"] and v.marks, "the end of test")
    driver.script("window.scrollTo(0, 0)")


def save(driver, path):
    with open(path, "wb") as file:
        file.write(driver.screen_png())
    print(path)


def main():
    build, out = sys.argv[1], sys.argv[2]
    design_path = os.path.join(build, "design.json")
    os.makedirs(out, exist_ok=True)
    for quiz in ("Test1", "Test2"):
        design = load(design_path, quiz)
        page = os.path.join(build, quiz + ".html")
        driver = WebDriver(page, shape(design), quiz, width=design["outer"][2], height=design["outer"][3] - 30)
        try:
            save(driver, os.path.join(out, "%s-web-desktop.png" % quiz))
        finally:
            driver.end()
    design = load(design_path, "Test1")
    driver = WebDriver(os.path.join(build, "Test1.html"), shape(design), "Test1", width=360, height=640, mobile=True)
    try:
        finish(driver, design, 3)
        save(driver, os.path.join(out, "Test1-web-phone.png"))
    finally:
        driver.end()
    design = load(design_path, "Test2")
    driver = WebDriver(os.path.join(build, "Test2.html"), shape(design), "Test2", width=design["outer"][2],
                       height=design["outer"][3] - 30)
    try:
        driver.cdp("Emulation.setEmulatedMedia", {"features": [{"name": "prefers-color-scheme", "value": "dark"}]})
        finish(driver, design, 4)
        save(driver, os.path.join(out, "Test2-web-dark.png"))
    finally:
        driver.end()
    for engine in ENGINES:
        for quiz in ("Test1", "Test2"):
            design = load(design_path, quiz)
            # Tall enough for the whole reflowed page, so that every tick and cross shows.
            driver = open_page(engine, os.path.join(build, quiz + ".html"), shape(design), quiz, width=320,
                               height=1500)
            try:
                finish(driver, design, 2)
                save(driver, os.path.join(out, "%s-web-320-%s.png" % (quiz, engine)))
            finally:
                driver.end()


if __name__ == "__main__":
    main()
