#!/usr/bin/python3
"""panel.py HEIGHT: a dock along the bottom of the screen that reserves HEIGHT pixels
with _NET_WM_STRUT_PARTIAL, as a desktop's taskbar does. Runs until killed; prints
"ready" once the window manager has taken the strut into its work area."""

import sys

from Xlib import X, Xatom, Xutil, display

from harness.wait import WaitTimeout, wait_for

height = int(sys.argv[1])
screen_display = display.Display()
screen = screen_display.screen()
width, screen_height = screen.width_in_pixels, screen.height_in_pixels
dock = screen.root.create_window(0, screen_height - height, width, height, 0, screen.root_depth,
                                 X.InputOutput, X.CopyFromParent, background_pixel=screen.black_pixel)
atom = screen_display.intern_atom
dock.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
# left, right, top, bottom, then the start and end of each along its edge
dock.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                     [0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1])
dock.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, 0, height])
# Without a position of its own the window manager would place the dock like any window.
dock.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition | Xutil.PSize, x=0, y=screen_height - height,
                         width=width, height=height)
dock.map()
screen_display.sync()

workarea = atom("_NET_WORKAREA")
try:
    wait_for(lambda: screen.root.get_full_property(workarea, Xatom.CARDINAL),
             lambda value: value and value.value[3] == screen_height - height, "the work area above the panel", 5)
except WaitTimeout:
    sys.exit("panel.py: the window manager did not reserve the panel")
print("ready", flush=True)
try:
    while True:
        screen_display.next_event()
except Exception:  # the display went away with the session
    pass
