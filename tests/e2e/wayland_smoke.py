"""wayland_smoke.py PROGRAM NAME: the program on a headless Wayland compositor (weston),
natively through qt6-wayland. Its window must come up at the designed outer size, as the
compositor sees it, and closing the window must end the program with status 0.
Exit 77 when weston or qt6-wayland is missing."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

from harness.quizzes import QUIZZES
from harness.wait import wait_for
from wayland_proxy import WaylandProxy

SKIP = 77


def wait_until(what, seconds, condition):
    return wait_for(condition, bool, what, seconds)


def main():
    program, name = sys.argv[1], sys.argv[2]
    _, _, width, height = QUIZZES[name]["outer"]
    if not shutil.which("weston"):
        print("wayland_smoke.py: weston is not installed; skipping", file=sys.stderr)
        return SKIP

    scratch = tempfile.mkdtemp(prefix="quiz-wayland.")
    os.chmod(scratch, 0o700)
    log_path, errors_path = os.path.join(scratch, "weston.log"), os.path.join(scratch, "program.err")
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("QT_", "WAYLAND_", "DISPLAY", "XDG_"))}
    env.update(XDG_RUNTIME_DIR=scratch, HOME=scratch)
    started = []
    try:
        # The compositor's protocol log is how the window is seen from outside the program.
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=compositor", "--width=1400", "--height=900",
             "--no-config", "--idle-time=0", f"--log={log_path}", "--logger-scopes=proto"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(weston)
        wait_until("weston's socket", 10, lambda: os.path.exists(os.path.join(scratch, "compositor.lock"))
                   and os.path.exists(os.path.join(scratch, "compositor")))
        proxy = WaylandProxy(os.path.join(scratch, "quiz"), os.path.join(scratch, "compositor"))

        with open(errors_path, "w") as errors:
            quiz = subprocess.Popen([program], env=dict(env, WAYLAND_DISPLAY="quiz", QT_QPA_PLATFORM="wayland"),
                                    stdout=subprocess.DEVNULL, stderr=errors)
        started.append(quiz)

        def log():
            with open(log_path, encoding="utf-8", errors="replace") as f:
                return f.read()

        def toplevel():
            if quiz.poll() is not None:
                return "gone"
            found = re.search(r"client (\S+) rq xdg_toplevel@(\d+)\.set_app_id\(\"" + re.escape(name) + r"\"\)", log())
            return found and (found.group(1), int(found.group(2)))

        found = wait_until("a toplevel window of the program", 10, toplevel)
        if found == "gone":
            with open(errors_path, encoding="utf-8") as f:
                said = f.read()
            if "нет модуля платформы (платформа wayland)" in said:
                print("wayland_smoke.py: qt6-wayland is not installed; skipping", file=sys.stderr)
                return SKIP
            raise AssertionError(f"the program ended with status {quiz.returncode} before showing a window: {said}")
        client, toplevel_id = found

        def settled_geometry():
            sizes = re.findall(r"client " + re.escape(client)
                               + r" rq xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)", log())
            buffers = re.findall(r"client " + re.escape(client)
                                 + r" rq wl_shm_pool@\d+\.create_buffer\(new id wl_buffer@\d+, \d+, (\d+), (\d+),", log())
            return sizes and (int(sizes[-1][0]), int(sizes[-1][1])) == (width, height) and \
                (str(width), str(height)) in buffers and sizes[-1]

        try:
            wait_until(f"a window of {width}x{height}", 10, settled_geometry)
        except AssertionError:
            sizes = re.findall(r"client " + re.escape(client) + r" rq xdg_surface@\d+\.set_window_geometry\(([^)]*)\)",
                               log())
            raise AssertionError(f"window geometries set: {sizes}; expected {width}x{height} and a buffer of that size")
        print(f"ok   the compositor sees a {width}x{height} window of {name}")

        proxy.close_toplevel(toplevel_id)
        try:
            status = quiz.wait(10)
        except subprocess.TimeoutExpired:
            raise AssertionError("the program did not end within 10 s of its window being closed")
        if status != 0:
            raise AssertionError(f"closing the window ended the program with status {status}")
        print("ok   closing the window ends the program with status 0")
        proxy.stop()
        return 0
    except AssertionError as failure:
        print(f"FAIL {failure}")
        return 1
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
