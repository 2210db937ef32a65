"""A quiz program running on the private X display: started, found as an X window
and on the AT-SPI bus, driven with real pointer and key input through xdotool,
photographed with ImageMagick and closed through the window manager."""

import subprocess

from harness import accessible
from harness.x11 import move_pointer, run, window_box, xdotool


class Program:
    """with Program(path) as running: ... starts the program, waits for its window and its
    accessibility tree, and on leaving closes it through the window manager if it still runs."""

    def __init__(self, path, arguments=()):
        self.path = path
        self.arguments = list(arguments)
        self.process = None
        self.window = None
        self.application = None
        self.exit_code = None

    def __enter__(self):
        self.process = subprocess.Popen([self.path] + self.arguments, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.window = accessible.wait_until(self._find_window, "the program's window")
        self.application = accessible.find_application(self.process.pid)
        accessible.wait_until(lambda: self.frame_extents() is not None, "the window manager's frame")
        self.activate()
        return self

    def __exit__(self, *problem):
        if self.process.poll() is None:
            try:
                self.close()
            except Exception:
                self.process.kill()
                self.process.wait()
        self.exit_code = self.process.returncode
        return False

    def _find_window(self):
        if self.process.poll() is not None:
            raise AssertionError("the program ended at start with code %d: %s"
                                 % (self.process.returncode, self.process.stderr.read().decode()))
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True).stdout.split()
        return int(found[0]) if len(found) == 1 else None

    # The X window and its frame.

    def title(self):
        return run("xprop", "-id", str(self.window), "-notype", "_NET_WM_NAME").split("=", 1)[1].strip().strip('"')

    def window_class(self):
        return run("xprop", "-id", str(self.window), "-notype", "WM_CLASS").split("=", 1)[1].strip()

    def frame_extents(self):
        """left, right, top, bottom, as the window manager published them."""
        text = run("xprop", "-id", str(self.window), "-notype", "_NET_FRAME_EXTENTS")
        if "=" not in text:
            return None
        return tuple(int(value) for value in text.split("=", 1)[1].split(","))

    def client_geometry(self):
        """x, y, width, height of the window's inside on the screen."""
        return window_box(self.window)

    def outer_geometry(self):
        left, right, top, bottom = self.frame_extents()
        x, y, w, h = self.client_geometry()
        return x - left, y - top, w + left + right, h + top + bottom

    def client_origin(self):
        x, y, _, _ = self.client_geometry()
        return x, y

    # Input, as a learner gives it.

    def activate(self):
        xdotool("windowactivate", "--sync", str(self.window))
        accessible.wait_until(lambda: int(xdotool("getactivewindow").strip() or 0) == self.window,
                              "the window to have the input focus")

    def click_at(self, x, y, button=1):
        move_pointer(x, y)
        xdotool("click", str(button))

    def click_client(self, x, y):
        ox, oy = self.client_origin()
        self.click_at(ox + x, oy + y)

    def click_node(self, node):
        x, y, w, h = accessible.extents(node)
        self.click_at(x + w // 2, y + h // 2)

    def key(self, *keys):
        xdotool("key", "--delay", "30", *keys)

    # The window's controls, found by what a screen reader reports.

    def nodes(self, role_name):
        return [node for node, _ in accessible.walk(self.application) if accessible.role(node) == role_name]

    def blocks(self):
        return [node for node in self.nodes("panel")
                if any(accessible.role(child) == "radio button" for child in accessible.children(node))]

    def button(self, caption):
        for node in self.nodes("push button"):
            if accessible.name(node) == caption:
                return node
        raise AssertionError("no button named %r" % caption)

    def focused(self):
        for node, _ in accessible.walk(self.application):
            if "focused" in accessible.states(node):
                return node
        return None

    # Closing.

    def close(self):
        run("wmctrl", "-i", "-c", hex(self.window))
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end after the window manager closed its window")
        self.exit_code = self.process.returncode
        return self.exit_code


def pause(seconds=0.15):
    """Gives the program a moment to handle input that has no visible answer to wait for."""
    accessible.pump(seconds)
