"""Reading a running program the way a screen reader does, over AT-SPI."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

from harness.wait import wait_for  # noqa: E402


def pump(seconds=0.0):
    """Lets queued AT-SPI events arrive, for at least the given time."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_until(condition, what, timeout=10.0):
    """Waits for a condition that the program reaches on its own; fails with what it was
    waiting for and the last value the condition gave."""
    return wait_for(condition, bool, what, timeout, idle=pump, errors=(GLib.Error,))


def wait_value(read, accept, what, timeout=10.0):
    """Returns read() once accept takes it; a timeout fails with the value last read."""
    return wait_for(read, accept, what, timeout, idle=pump, errors=(GLib.Error,))


def find_application(pid, timeout=15.0):
    def lookup():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == pid:
                return application
        return None

    return wait_until(lookup, "the program on the AT-SPI bus (pid %d)" % pid, timeout)


def fresh(node):
    """Drops what the client side cached about a node, so the next read asks the program."""
    node.clear_cache()
    return node


def name(node):
    return fresh(node).name or ""


def description(node):
    return fresh(node).description or ""


def role(node):
    return fresh(node).getRoleName()


def states(node):
    state_set = fresh(node).getState()
    return {pyatspi.stateToString(state) for state in state_set.getStates()}


def extents(node):
    """(x, y, width, height) on the screen."""
    try:
        component = fresh(node).queryComponent()
    except NotImplementedError:
        return None
    box = component.getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def children(node):
    fresh(node)
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    box = extents(node)
    parts = ["[%s]" % role(node), repr(name(node))]
    text = description(node)
    if text:
        parts.append("description=%r" % text)
    shown = sorted(states(node) & {"checked", "focused", "focusable", "showing", "checkable"})
    if box:
        parts.append("(%d,%d %dx%d)" % box)
    if shown:
        parts.append(" ".join(shown))
    return " ".join(parts)


def tree_text(application):
    return "\n".join("  " * depth + describe(node) for node, depth in walk(application))


class Events:
    """Collects one kind of AT-SPI event of one program while it is open. read(event)
    gives what to keep of an event, or None to pass it by. An object that is gone
    before it is read (GLib.Error) is passed by; any other error in read is kept and
    raised by the next take, so that a fault in the listener is not a timeout."""

    def __init__(self, pid, kind, read):
        self.pid, self.kind, self.read = pid, kind, read
        self.events, self.errors = [], []
        pyatspi.Registry.registerEventListener(self._on_event, kind)

    def _on_event(self, event):
        try:
            if event.source.get_process_id() != self.pid:
                return
            kept = self.read(event)
        except GLib.Error:
            return
        except Exception as problem:  # raised again, with its type, by take()
            self.errors.append(problem)
            return
        if kept is not None:
            self.events.append(kept)

    def take(self, settle=0.3):
        """The events since the last take, once the program has had time to send them."""
        pump(settle)
        if self.errors:
            raise self.errors[0]
        taken, self.events = self.events, []
        return taken

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._on_event, self.kind)


def NameChanges(pid):
    """(role, new name) of each accessible-name change."""
    def read(event):
        # Qt hands over the object rather than the new text: read the text now.
        text = event.any_data if isinstance(event.any_data, str) else name(event.source)
        return role(event.source), text

    return Events(pid, "object:property-change:accessible-name", read)


def Notifications(pid):
    """The text of each notification as it appears."""
    def read(event):
        source = event.source
        return name(source) if event.detail1 and role(source) == "notification" else None

    return Events(pid, "object:state-changed:showing", read)


__all__ = ["Atspi", "pump", "wait_until", "wait_value", "find_application", "name", "description", "role", "states",
           "extents", "children", "walk", "tree_text", "Events", "NameChanges", "Notifications"]
