#!/usr/bin/python3
"""zoom_e2e.py PROGRAM Test1|Test2 CHECK [OUTDIR]

The real program made larger for a learner who sees poorly, on the X server
session.sh made. CHECK is one of:
  keys        Ctrl+Plus four times gives 200% (block 1's extents over AT-SPI), a
              click at an option's zoomed position selects it, Ctrl+0 gives back
              the designed geometry exactly
  menu        the same steps from the context menu of the window's background,
              opened by a right click and by the Menu key
  reach       at 200% every control can be scrolled to and pressed (run it on a
              small screen, QUIZ_E2E_SCREEN=1024x768)
  screenshot  Test1 at 200% after an end of test, written to OUTDIR
Prints one line per check and ends with 1 when any failed."""

import os
import subprocess
import sys

import accessible
import desktop
from learner import Checks, Window
from screens_e2e import extents, inside, scale, scroll_into_view, work_area


def zoomed(design, percent):
    """A design length at percent, rounded as the program rounds it (halves away from zero)."""
    return (design * percent + 50) // 100


def zoomed_box(box, percent):
    x, y, w, h = box
    return (zoomed(x, percent), zoomed(y, percent), zoomed(x + w, percent) - zoomed(x, percent),
            zoomed(y + h, percent) - zoomed(y, percent))


def size_of(node, factor):
    return extents(node, factor)[2:]


def wait_for_block_size(window, factor, percent):
    expected = tuple(round(v * factor) for v in zoomed_box(window.quiz["blocks"][0].bounds, percent)[2:])
    try:
        accessible.wait_until(lambda: size_of(window.blocks[0], factor) == expected,
                              "block 1 at %d%%" % percent, timeout=5)
    except AssertionError:
        pass
    return size_of(window.blocks[0], factor), expected


def geometry(window, factor):
    """The window's outer rectangle and every block's and button's box, as the screen shows them."""
    nodes = window.blocks + [window.reset_button, window.end_button, window.grade, window.tally]
    return [window.running.outer_geometry()] + [extents(node, factor) for node in nodes]


def option_offsets(window, factor, question):
    """Each option's middle relative to its block, at the design's size."""
    bx, by, _, _ = extents(window.blocks[question], factor)
    offsets = []
    for option in window.options[question]:
        x, y, w, h = extents(option, factor)
        offsets.append((x + w // 2 - bx, y + h // 2 - by))
    return offsets


def click_zoomed_option(window, factor, question, option, offsets, percent):
    """Scrolls block `question` into view, then clicks where the option's designed middle lands."""
    running = window.running
    scroll_into_view(window, window.blocks[question], factor)
    bx, by, _, _ = extents(window.blocks[question], factor)
    dx, dy = offsets[option]
    running.click_at(bx + zoomed(dx, percent), by + zoomed(dy, percent))
    try:
        accessible.wait_until(lambda: window.chosen(question) == option, "the option to be chosen", timeout=5)
    except AssertionError:
        pass
    return window.chosen(question)


def check_keys(window, factor, checks):
    running = window.running
    designed = geometry(window, factor)
    offsets = option_offsets(window, factor, 0)
    for _ in range(4):
        running.key("ctrl+plus")
    shown, expected = wait_for_block_size(window, factor, 200)
    checks.equal("Ctrl+Plus four times: block 1 at 200%", shown, expected)
    design_w, design_h = window.quiz["blocks"][0].bounds[2:]
    checks.true("block 1 twice the design's size, within a pixel a step",
                abs(shown[0] - 2 * design_w * factor) <= 4 and abs(shown[1] - 2 * design_h * factor) <= 4)
    checks.equal("a click at option 3's zoomed position chooses it",
                 click_zoomed_option(window, factor, 0, 2, offsets, 200), 2)
    running.key("ctrl+minus")
    shown, expected = wait_for_block_size(window, factor, 175)
    checks.equal("Ctrl+Minus: block 1 at 175%", shown, expected)
    running.key("ctrl+0")
    try:
        accessible.wait_until(lambda: geometry(window, factor) == designed, "the designed geometry", timeout=5)
    except AssertionError:
        pass
    checks.equal("Ctrl+0: the designed geometry exactly", geometry(window, factor), designed)
    checks.equal("the answer is kept", window.chosen(0), 2)


# Where each item stands in the menu, walked with Down as a learner does: Qt's menus
# pass over disabled items, so at the design's size Down reaches Крупнее only.
ITEMS = ("Крупнее", "Мельче", "Обычный размер")


def choose_from_menu(window, opener, words):
    opener()
    desktop.pause(0.4)
    window.running.key(*(["Down"] * (ITEMS.index(words) + 1) + ["Return"]))
    desktop.pause(0.3)


def check_menu(window, factor, checks):
    running = window.running
    designed = geometry(window, factor)

    def right_click():
        ox, oy = running.client_origin()
        running.click_at(ox + 4, oy + 4)  # moves the pointer there first
        desktop.xdotool("click", "3")

    def menu_key():
        running.key("Menu")

    focus = window.focus_name()
    choose_from_menu(window, right_click, "Крупнее")
    choose_from_menu(window, right_click, "Обычный размер")
    try:
        accessible.wait_until(lambda: geometry(window, factor) == designed, "the designed geometry", timeout=5)
    except AssertionError:
        pass
    checks.equal("Крупнее, then Обычный размер", geometry(window, factor), designed)
    for opener in (right_click, menu_key, right_click, menu_key):
        choose_from_menu(window, opener, "Крупнее")
    shown, expected = wait_for_block_size(window, factor, 200)
    checks.equal("Крупнее four times, by right click and Menu key: block 1 at 200%", shown, expected)
    checks.equal("the focus stays", window.focus_name(), focus)
    choose_from_menu(window, menu_key, "Мельче")
    shown, expected = wait_for_block_size(window, factor, 175)
    checks.equal("Мельче: block 1 at 175%", shown, expected)
    choose_from_menu(window, right_click, "Обычный размер")
    try:
        accessible.wait_until(lambda: geometry(window, factor) == designed, "the designed geometry", timeout=5)
    except AssertionError:
        pass
    checks.equal("Обычный размер: the designed geometry exactly", geometry(window, factor), designed)


def check_reach(window, factor, checks):
    running = window.running
    for _ in range(4):
        running.key("ctrl+plus")
    wait_for_block_size(window, factor, 200)
    area = work_area()
    checks.true("at 200% the window stays in the work area", inside(running.outer_geometry(), area),
                "%r in %r" % (running.outer_geometry(), area))
    controls = [window.heading] + window.blocks + [option for options in window.options for option in options] \
        + [window.tally, window.grade, window.reset_button, window.end_button]
    unreachable = [accessible.name(node) for node in controls if not scroll_into_view(window, node, factor)]
    checks.equal("every control can be scrolled into view", unreachable, [])
    scroll_into_view(window, window.end_button, factor)
    running.click_node(window.end_button)
    accessible.wait_until(lambda: all(accessible.description(block) for block in window.blocks), "the verdicts")
    checks.true("Конец теста pressed at 200% shows a grade", accessible.name(window.grade) != "")


def screenshot(window, outdir):
    running = window.running
    window.answer([3, 0, 2, 3, 1][:len(window.blocks)])
    running.click_node(window.end_button)
    accessible.wait_until(lambda: all(accessible.description(block) for block in window.blocks), "the verdicts")
    for _ in range(4):
        running.key("ctrl+plus")
    wait_for_block_size(window, 1, 200)
    desktop.move_pointer(0, 0)
    desktop.pause(0.5)
    x, y, w, h = running.outer_geometry()
    path = os.path.join(outdir, "Test1-zoom-200.png")
    subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", path], check=True)
    print("wrote", path)


def main():
    program, name, check = sys.argv[1:4]
    from quizzes import QUIZZES
    quiz = QUIZZES[name]
    checks = Checks()
    factor = scale()
    with desktop.Program(program) as running:
        window = Window(running, quiz)
        if check == "screenshot":
            screenshot(window, sys.argv[4])
        else:
            {"keys": check_keys, "menu": check_menu, "reach": check_reach}[check](window, factor, checks)
    checks.equal("closed by the window manager: exit code", running.exit_code, 0)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
