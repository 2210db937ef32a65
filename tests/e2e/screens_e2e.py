#!/usr/bin/python3
"""screens_e2e.py PROGRAM Test1|Test2 CHECK

The real program on a desktop made like a learner's by session.sh (screen size, a
panel, a scale, another window manager). CHECK is one of:
  fit   the window stands inside the work area: where the design fits, exactly as
        designed; otherwise every control can still be scrolled to, and
        "Конец теста" can be pressed and shows a grade
  dark  under a dark desktop palette (qt6ct's dark scheme, set as a desktop sets
        it) every text reads with at least the contrast it has on a light one
Prints one line per check and ends with 1 when any failed."""

import os
import sys

from harness import accessible, desktop
from harness.checks import Checks
from harness.colour import hex_colour
from harness.qt import QtDriver
from harness.quizzes import GRADE_START, QUIZZES
from harness.screenshot import Screenshot
from harness.x11 import inside, work_area


def scale():
    resources = desktop.run("xrdb", "-query") if os.environ.get("QUIZ_E2E_DPI") else ""
    for line in resources.splitlines():
        if line.startswith("Xft.dpi:"):
            return int(line.split(":", 1)[1]) / 96
    return 1


def scroll_into_view(window, node):
    """Turns the mouse wheel over the window, as a learner would, until node is wholly in it."""
    running = window.running
    for _ in range(60):
        client = running.client_geometry()
        box = window.box(node)
        if inside(box, client):
            return True
        x, y, w, h = box
        cx, cy, cw, ch = client
        # Wheel down, up, right, left; the pointer may already be there, so no --sync.
        wheel = "5" if y + h > cy + ch else "4" if y < cy else "7" if x + w > cx + cw else "6"
        desktop.xdotool("mousemove", str(cx + cw // 2), str(cy + ch // 2), "click", wheel)
        desktop.pause(0.05)
    return False


def check_fit(program, quiz, checks):
    area = work_area()
    factor = scale()
    designed = tuple(round(v * factor) for v in quiz["outer"])
    with desktop.Program(program) as running:
        window = QtDriver(running, quiz, factor)
        fits = inside(designed, area)
        try:
            accessible.wait_until(lambda: inside(running.outer_geometry(), area)
                                  and (not fits or running.outer_geometry() == designed),
                                  "the window to settle inside the work area", timeout=5)
        except AssertionError:
            pass
        outer = running.outer_geometry()
        print("     work area %r, designed %r, window %r" % (area, designed, outer))
        checks.true("outer rectangle inside the work area", inside(outer, area), "%r in %r" % (outer, area))
        if fits:
            checks.equal("where the design fits, it stands as designed", outer, designed)
        else:
            # The window manager's frame is in device pixels and the program's sizes are
            # not, so at a scale the fitted size can be off by a pixel or two; the work
            # area itself is never crossed (checked above).
            slack = 0 if factor == 1 else round(factor) + 1
            for what, size in (("width", 2), ("height", 3)):
                wanted = min(designed[size], area[size])
                checks.true("%s as designed or as large as the work area" % what,
                            abs(outer[size] - wanted) <= slack, "%d against %d" % (outer[size], wanted))
        checks.true("the title bar is on the screen", outer[0] >= area[0] and outer[1] >= area[1])
        checks.true("\"Конец теста\" can be scrolled into view", scroll_into_view(window, window.Button1))
        x, y, w, h = window.box(window.Button1)
        running.click_at(x + w // 2, y + h // 2)
        grade = quiz["bands"][0][2]
        try:
            accessible.wait_until(lambda: accessible.name(window.Panel1) == grade, "the grade", timeout=5)
        except AssertionError:
            pass
        checks.equal("the grade after \"Конец теста\"", accessible.name(window.Panel1), grade)
        checks.true("the grade panel can be scrolled into view", scroll_into_view(window, window.Panel1))
        checks.equal("closing", running.close(), 0)


DARK_SCHEME = "/usr/share/qt6ct/colors/darker.conf"
TOOLTIP_BASE = "#3F3F36"  # that scheme's tooltip ground


def set_dark_desktop():
    """A dark palette the way a desktop without its own Qt theme sets one: qt6ct's dark scheme."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "qt6ct")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "qt6ct.conf"), "w") as config:
        config.write("[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n" % DARK_SCHEME)
    os.environ["QT_QPA_PLATFORMTHEME"] = "qt6ct"


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = colour
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def text_contrast(shot, box):
    """Ink against ground inside box: the commonest colour is the ground, the pixel
    farthest from it in contrast the ink."""
    x0, y0, w, h = box
    points = [(x, y) for y in range(y0, y0 + h) for x in range(x0, x0 + w)]
    ground = shot.most_common(points)
    return max(contrast(shot.pixel(x, y), ground) for x, y in points), ground


def measure(program, quiz):
    """Contrast of each text the learner must read, on the running program as it looks."""
    with desktop.Program(program) as running:
        window = QtDriver(running, quiz)
        block = window.blocks[0]
        first_option = window.options[0][0]
        shot = Screenshot()
        figures = {
            "heading": text_contrast(shot, accessible.extents(window.Label1)),
            "option": text_contrast(shot, accessible.extents(first_option)),
            "radio indicator": text_contrast(shot, accessible.extents(first_option)[:2] + (14, accessible.extents(first_option)[3])),
            "tally line": text_contrast(shot, accessible.extents(window.Label11)),
            "\"%s\"" % GRADE_START: text_contrast(shot, accessible.extents(window.Panel1)),
            "block caption": text_contrast(shot, accessible.extents(block)[:3] + (12,)),
        }
        window.press_end()
        accessible.wait_until(lambda: window.grade_text_pixels(Screenshot(), quiz["bands"][0][3]) > 0,
                              "the grade word to be drawn")
        shot = Screenshot()
        figures["grade word"] = text_contrast(shot, accessible.extents(window.Panel1))
        marks = window.verdict_marks()
        if marks:
            figures["verdict mark"] = text_contrast(shot, marks[0][0])
        tip = hover_tooltip(window)
        running.close()
    return figures, tip


def hover_tooltip(window):
    """Rests the pointer on the grade panel; returns the tooltip's text and the colour
    it is drawn on, which is the desktop's own, or None when none shows."""
    x, y, w, h = accessible.extents(window.Panel1)
    desktop.move_pointer(x + w // 2 - 3, y + h // 2)
    desktop.move_pointer(x + w // 2, y + h // 2)

    def shown():
        return next((node for node in window.running.nodes("tool tip") if "showing" in accessible.states(node)), None)

    try:
        tip = accessible.wait_until(shown, "a tooltip on the grade panel", timeout=5)
    except AssertionError:
        return None
    box = accessible.extents(tip)
    ground = Screenshot().most_common([(box[0] + 2 + dx, box[1] + 2) for dx in range(0, max(box[2] - 4, 1))])
    return accessible.name(tip), hex_colour(ground)


def check_dark(program, quiz, checks):
    light, _ = measure(program, quiz)
    set_dark_desktop()
    dark, tip = measure(program, quiz)
    grade = quiz["bands"][0][2]
    # The tooltip is the one thing drawn in the desktop's own palette.
    checks.equal("the grade word as the panel's tooltip, in the dark desktop's colours", tip, (grade, TOOLTIP_BASE))
    for what, (ratio, ground) in light.items():
        dark_ratio, dark_ground = dark[what]
        print("     %-18s light %5.2f:1 on %s, dark desktop %5.2f:1 on %s"
              % (what, ratio, hex_colour(ground), dark_ratio, hex_colour(dark_ground)))
        checks.true("%s reads at least as well on the dark desktop" % what, dark_ratio >= ratio * 0.95,
                    "%.2f against %.2f" % (dark_ratio, ratio))


def main():
    program, name, check = sys.argv[1:4]
    quiz = QUIZZES[name]
    checks = Checks()
    {"fit": check_fit, "dark": check_dark}[check](program, quiz, checks)
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
