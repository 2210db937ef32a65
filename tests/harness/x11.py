"""The private X display both window layers are tested on: the pointer and the keys as
xdotool gives them, the work area the window manager publishes, the active window."""

import subprocess


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def xdotool(*arguments):
    return run("xdotool", *arguments)


def move_pointer(x, y):
    """Moves the pointer and waits until the X server has it there. xdotool's --sync waits
    for the pointer to move, which a move to where it already is never does: xdotool then
    gives up only after 15 s, so that move is left out."""
    fields = dict(field.split(":", 1) for field in xdotool("getmouselocation").split())
    if (int(fields["x"]), int(fields["y"])) != (x, y):
        xdotool("mousemove", "--sync", str(x), str(y))


def wheel(x, y, notches, ctrl=False):
    """Turns the wheel at (x, y): notches > 0 away from the learner (up), < 0 towards."""
    button = "4" if notches > 0 else "5"
    held = (["keydown", "ctrl"], ["keyup", "ctrl"]) if ctrl else ([], [])
    xdotool("mousemove", str(x), str(y), *held[0], *(["click", button] * abs(notches)), *held[1])


def root_size():
    info = run("xwininfo", "-root")
    values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return int(values["Width"]), int(values["Height"])


def work_area():
    """x, y, width, height of the screen less the panels, as the window manager says."""
    text = run("xprop", "-root", "-notype", "_NET_WORKAREA")
    if "=" not in text:
        return (0, 0) + root_size()
    return tuple(int(value) for value in text.split("=", 1)[1].split(",")[:4])


def popups():
    """The windows shown over the others without the window manager, as menus and
    tooltips are: their ids. A menu has opened once a new one is among them."""
    shown = set()
    for line in run("xwininfo", "-root", "-children").splitlines():
        fields = line.split()
        if fields and fields[0].startswith("0x"):
            stats = subprocess.run(["xwininfo", "-id", fields[0], "-stats"], capture_output=True, text=True).stdout
            if "IsViewable" in stats and "Override Redirect State: yes" in stats:
                shown.add(fields[0])
    return shown


def active_window():
    text = subprocess.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], capture_output=True, text=True).stdout
    return int(text.split("#")[-1].strip(), 16) if "#" in text else None


def window_box(x_id):
    """x, y, width, height of an X window on the screen, as xwininfo reads it."""
    info = run("xwininfo", "-id", str(x_id))
    fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]), int(fields["Width"]),
            int(fields["Height"]))


def inside(box, area):
    x, y, w, h = box
    ax, ay, aw, ah = area
    return x >= ax and y >= ay and x + w <= ax + aw and y + h <= ay + ah
