"""Ending a Windows program under Wine as a learner does: the inspector that reads its
window let go, then the window manager's close request."""

import subprocess


def stop_inspector(looker):
    """Lets a serving inspector end; returns None, the inspector's new state."""
    if looker is not None:
        looker.stdin.close()
        looker.wait(timeout=20)
    return None


def close_window(process, x_id, describe=lambda: ""):
    """The program's exit code once a close request has ended it, or None. A request
    unheard on a busy machine is made once more, as a learner would click the close box
    again; a second one unheard is for the caller to report."""
    for attempt in (1, 2):
        if x_id:
            subprocess.run(["wmctrl", "-i", "-c", x_id], check=False)
        try:
            return process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            print("NOTE close request %d unanswered after 10 s %s" % (attempt, describe()), flush=True)
    return None
