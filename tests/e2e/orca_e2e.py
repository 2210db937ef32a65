#!/usr/bin/python3
"""orca_e2e.py PROGRAM Test1|Test2 [TRANSCRIPT]

The main walk of a blind learner with the Orca screen reader itself, on the private
desktop of session.sh: Orca speaks through speech-dispatcher and espeak-ng into a null
sound device, and what it says is read from its debug log ("SPEECH OUTPUT" lines).
The walk: the window opens, Tab into the first block, answer three blocks from the
keyboard, show the tally, end the test, Tab into a block, reset, and a mouse click on the
tally line. Each step waits for the lines it expects (Orca reacts on its own time) and
fails after a timeout. Prints the whole transcript (and writes it to TRANSCRIPT when
given); ends with 1 when a check failed, 77 when Orca or speech-dispatcher is missing."""

import fcntl
import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import traceback

from harness import accessible, desktop
from harness.checks import Checks
from harness.quizzes import QUIZZES, band_of
from harness.wait import WaitTimeout, wait_for

STEP_TIMEOUT = 10.0
ORCA_LOCK = os.path.join(tempfile.gettempdir(), "quiz-orca-walk.lock")
# SPEECH OUTPUT: 'text' followed by the voice, when Orca names one.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\{.*\})?$")


class SpeechLog:
    """What Orca says, line by line, read from its debug log as it is written. The log goes
    to a pseudo-terminal: Orca writes it through a buffered file, which a terminal flushes
    at every line."""

    def __init__(self):
        self.master, slave = pty.openpty()
        self.slave_name = os.ttyname(slave)
        self._slave = slave
        self.lines = []  # (seconds since start, text)
        self.raw = []
        self.start = time.monotonic()
        self._lock = threading.Lock()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            for line in complete:
                text = line.decode("utf-8", "replace").rstrip("\r")
                match = SPEECH.search(text)
                if match:
                    with self._lock:
                        self.lines.append((time.monotonic() - self.start, match.group(1)))

    def mark(self):
        with self._lock:
            return len(self.lines)

    def since(self, mark):
        with self._lock:
            return [text for _, text in self.lines[mark:]]

    def wait_for(self, mark, expected, timeout=STEP_TIMEOUT):
        """Waits until lines containing each of expected, in that order, have been spoken after
        mark; returns the lines spoken up to the last of them, or None after the timeout."""
        def spoken_up_to_the_last():
            spoken = self.since(mark)
            position, upto = 0, 0
            for index, text in enumerate(spoken):
                at = 0
                while position < len(expected) and expected[position] in text[at:]:
                    at = text.index(expected[position], at) + len(expected[position])
                    position += 1
                    upto = index + 1
            return spoken[:upto] if position == len(expected) else None

        try:
            return wait_for(spoken_up_to_the_last, lambda lines: lines is not None, "Orca to speak %r" % (expected,),
                            timeout, interval=0, idle=lambda: accessible.pump(0.05))
        except WaitTimeout:
            return None

    def close(self):
        os.close(self._slave)


def prepare_speech():
    """speech-dispatcher with espeak-ng into ALSA's null device: no sound card is needed."""
    config = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "alsa"\n'
                   'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                   'DefaultModule espeak-ng\n')
    with open(os.path.join(os.environ["HOME"], ".asoundrc"), "w") as asound:
        asound.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")


def speech_processes():
    """The pids of speech-dispatcher and its output modules started in this session: Orca
    starts them on its own, detached, and they can outlive it. Ours have this session's
    runtime directory."""
    ours = b"XDG_RUNTIME_DIR=" + os.environ["XDG_RUNTIME_DIR"].encode()
    pids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % entry, "rb") as f:
                program = os.path.basename(f.read().split(b"\0")[0])
            if program != b"speech-dispatcher" and not program.startswith(b"sd_"):
                continue
            with open("/proc/%s/environ" % entry, "rb") as f:
                if ours in f.read().split(b"\0"):
                    pids.append(int(entry))
        except OSError:
            pass
    return pids


def stop_speech_dispatcher():
    """Ends this session's speech-dispatcher; one that ignores SIGTERM is killed."""
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        for pid in speech_processes():
            try:
                os.kill(pid, signal_number)
            except OSError:
                pass
        try:
            wait_for(speech_processes, lambda found: not found, "speech-dispatcher to end", 3, interval=0.1)
            return
        except WaitTimeout:
            pass


class Orca:
    def __init__(self, log):
        # Orca's own words ("selected", "2 of 4") in English whatever the caller's language,
        # so that the expected lines hold everywhere; the program's texts are Russian anyway.
        environment = dict(os.environ, GSETTINGS_BACKEND="memory", LANGUAGE="en")
        # Position in group ("2 of 4") is an Orca preference, off by default.
        self.process = subprocess.Popen(
            ["orca", "--debug-file", log.slave_name, "--enable", "position-speaking", "--disable", "braille"],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def keys_to(option):
    """From the first option, the arrow presses that select option (Space first when it is option 1)."""
    if option == 0:
        return ["space"]
    return ["Right"] * option if option <= 2 else ["Left"] * (4 - option)


def main_walk(running, quiz, log, checks, transcript, opened):
    """opened: where the log stood before the program started."""
    blocks = quiz["blocks"]
    n = len(blocks)
    keys = [b.key for b in blocks]

    def step(what, key, expected, forbid_twice=None, mark=None):
        mark = log.mark() if mark is None else mark
        if key:
            running.key(key)
        spoken = log.wait_for(mark, expected)
        transcript.append((what, key, spoken if spoken is not None else log.since(mark)))
        if not checks.true(what, spoken is not None, "expected %r, heard %r" % (expected, log.since(mark))):
            return []
        if forbid_twice:
            count = sum(text.count(forbid_twice) for text in spoken)
            checks.equal("%s: the question is spoken once" % what, count, 1)
        return spoken

    title = quiz["Label1"][0]
    step("the window gets the focus", None, [title, "Обнуление"], mark=opened)
    step("Tab to Конец теста", "Tab", ["Конец теста"])
    first = blocks[0]
    step("Tab into block 1", "Tab",
         [first.spoken_caption.rstrip(), first.spoken_options[0], "not selected", "1 of 4"],
         forbid_twice=first.spoken_caption.rstrip())

    # Three blocks answered from the keyboard: Space selects, arrows move and select.
    for q in range(3):
        block = blocks[q]
        if q > 0:
            step("Tab into block %d" % (q + 1), "Tab",
                 [block.spoken_caption.rstrip(), block.spoken_options[0], "not selected", "1 of 4"],
                 forbid_twice=block.spoken_caption.rstrip())
        if q == 0:
            step("Space on the first option", "space", ["selected"])
            path = keys_to(keys[q]) if keys[q] else []
            path = [k for k in path if k != "space"]
        else:
            path = keys_to(keys[q])
        position = 0
        for key in path:
            if key == "space":
                step("Space on option 1", key, ["selected"])
                continue
            position = (position + (1 if key == "Right" else -1)) % 4
            spoken = step("%s to option %d" % (key, position + 1), key,
                          [block.spoken_options[position], "selected", "%d of 4" % (position + 1)])
            checks.true("%s to option %d: the question is not repeated" % (key, position + 1),
                        not any(block.spoken_caption.rstrip() in text for text in spoken))

    for q in range(3, n):
        step("Tab through block %d" % (q + 1), "Tab",
             [blocks[q].spoken_caption.rstrip(), blocks[q].spoken_options[0], "not selected", "1 of 4"])
    step("Tab to the tally line", "Tab", ["Количество набранных баллов"])
    step("Space shows the tally", "space", ["Количество набранных баллов: 3"])
    step("Tab to Обнуление", "Tab", ["Обнуление"])
    step("Tab to Конец теста", "Tab", ["Конец теста"])
    before_end = [text for _, _, spoken in transcript for text in spoken]
    checks.equal("nothing spoke of a verdict before the end of test",
                 [text for text in before_end if "Верно" in text or "Неверно" in text], [])
    grade = band_of(quiz, 3)[0]
    step("Space on Конец теста", "space", ["%s Верно 3 из %d" % (grade, n)])
    step("Tab into block 1 after the end of test", "Tab",
         [first.spoken_caption.rstrip(), "Верно", first.spoken_options[keys[0]], "selected", "%d of 4" % (keys[0] + 1)],
         forbid_twice=first.spoken_caption.rstrip())
    step("Escape", "Escape", ["Ответы и оценка сброшены"])
    for _ in range(3):
        running.key("ctrl+plus")
    step("Ctrl+Plus four times", "ctrl+plus", ["Масштаб 200%"])
    running.key("ctrl+0")
    accessible.wait_until(lambda: running.outer_geometry() == quiz["outer"], "the designed geometry after Ctrl+0")

    mark = log.mark()
    x, y = quiz["Label11"][:2]
    running.click_client(x + 4, y + 4)
    step("a mouse click on the tally line", None, ["Количество набранных баллов: 0"], mark=mark)


def main():
    program, quiz_name = sys.argv[1:3]
    transcript_path = sys.argv[3] if len(sys.argv) > 3 else None
    for tool in ("orca", "speech-dispatcher", "espeak-ng"):
        if not shutil.which(tool):
            print("orca_e2e.py: %s is not installed; skipping" % tool, file=sys.stderr)
            return 77
    quiz = QUIZZES[quiz_name]
    checks = Checks()
    transcript = []
    prepare_speech()
    # Orca will not start beside another of the same user, in any session, and CTest's
    # resource lock holds only within one ctest run: the page's walk (another build tree,
    # another run) takes turns with this one here.
    lock = open(ORCA_LOCK, "a")
    fcntl.flock(lock, fcntl.LOCK_EX)
    log = SpeechLog()
    orca = Orca(log)
    try:
        if log.wait_for(0, [""], timeout=30) is None:
            raise AssertionError("Orca did not start speaking")
        opened = log.mark()
        with desktop.Program(program) as running:
            main_walk(running, quiz, log, checks, transcript, opened)
        checks.equal("closed by the window manager: exit code", running.exit_code, 0)
    except Exception:
        traceback.print_exc()
        checks.failed += 1
    finally:
        orca.stop()
        stop_speech_dispatcher()
        log.close()
        lock.close()

    lines = ["%s: Orca, main walk" % quiz_name]
    for what, key, spoken in transcript:
        lines.append("[%s] %s" % (key or "-", what))
        lines.extend("    %s" % text for text in spoken)
    print("\n".join(lines))
    if transcript_path:
        with open(transcript_path, "w") as out:
            out.write("\n".join(lines) + "\n")
    print("%s orca: %d failed" % (quiz_name, checks.failed))
    return checks.status()


if __name__ == "__main__":
    sys.exit(main())
