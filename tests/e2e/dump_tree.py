#!/usr/bin/python3
"""dump_tree.py PROGRAM [--finish]: starts PROGRAM on the current display and prints
its accessibility tree as a screen reader sees it; with --finish, also the tree after
a few answers and a press of "Конец теста" made with real clicks."""

import sys

from harness import accessible, desktop


def main():
    program = sys.argv[1]
    finish = "--finish" in sys.argv[2:]
    with desktop.Program(program) as running:
        print("== %s at start" % program)
        print(accessible.tree_text(running.application))
        if finish:
            blocks = running.blocks()
            for block, option in zip(blocks, [3, 0, 2]):
                running.click_node(accessible.children(block)[option])
            running.click_node(running.button("Конец теста"))
            accessible.wait_until(lambda: accessible.description(blocks[0]), "the verdicts")
            print("== %s after answers 4, 1, 3 to the first three questions and Конец теста" % program)
            print(accessible.tree_text(running.application))
    print("exit code", running.exit_code)


if __name__ == "__main__":
    main()
