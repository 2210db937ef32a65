"""The one report of the end-to-end tests: named rows of checks, a line per check or
row, the run going on past a failure to the end, and its exit status."""

import time
import traceback

from harness.wait import WaitTimeout


class RowFailed(AssertionError):
    pass


def require(what, actual, expected):
    """Ends the row when actual is not expected."""
    if actual != expected:
        raise RowFailed("%s: got %r, want %r" % (what, actual, expected))


def require_near(what, actual, expected, tolerance):
    if len(actual) != len(expected) or any(abs(a - e) > tolerance for a, e in zip(actual, expected)):
        raise RowFailed("%s: got %r, want %r (within %d px)" % (what, tuple(actual), tuple(expected), tolerance))


class Checks:
    """Checks that go on after a failure (equal, true), grouped in rows that end at the
    first failure they raise (run)."""

    def __init__(self):
        self.passed = self.failed = 0
        self.row = ""

    def true(self, what, condition, detail=""):
        where = "[%s] " % self.row if self.row else ""
        if condition:
            self.passed += 1
            print("ok   %s%s" % (where, what), flush=True)
        else:
            self.failed += 1
            print("FAIL %s%s%s" % (where, what, ": " + detail if detail else ""), flush=True)
        return bool(condition)

    def equal(self, what, actual, expected):
        if actual == expected:
            return self.true("%s: %r" % (what, actual), True)
        return self.true(what, False, "got %r, want %r" % (actual, expected))

    def run(self, name, body, *arguments):
        """One row: body(*arguments), failed by the first exception it raises."""
        started = time.monotonic()
        failed_before = self.failed
        self.row = name
        try:
            body(*arguments)
        except (RowFailed, WaitTimeout) as problem:
            self.failed += 1
            print("FAIL [%s] %s" % (name, problem), flush=True)
        except Exception:
            self.failed += 1
            print("FAIL [%s] %s" % (name, traceback.format_exc().strip().splitlines()[-1]), flush=True)
            traceback.print_exc()
        finally:
            self.row = ""
        ok = self.failed == failed_before
        if ok:
            self.passed += 1
            print("ok   %s (%.1f s)" % (name, time.monotonic() - started), flush=True)
        return ok

    def status(self):
        return 1 if self.failed else 0
