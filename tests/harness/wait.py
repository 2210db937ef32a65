"""The one wait of the end-to-end tests: read a value until it is the one wanted,
and on timeout say what was awaited and the last value seen."""

import time


class WaitTimeout(AssertionError):
    def __init__(self, what, last, timeout):
        super().__init__("timed out after %.1f s waiting for %s; last seen: %r" % (timeout, what, last))
        self.what, self.last = what, last


def wait_for(read, accept, what, timeout=10.0, interval=0.05, idle=None, errors=()):
    """Returns read() once accept(value) holds. idle, when given, runs between reads
    (an event loop to pump). A read that raises a lookup error, or one of errors, counts
    as not there yet."""
    end = time.monotonic() + timeout
    last = None
    while True:
        if idle:
            idle()
        try:
            last = read()
            if accept(last):
                return last
        except (LookupError, ValueError, TypeError, AttributeError, *errors) as problem:
            last = "%s: %s" % (type(problem).__name__, problem)
        if time.monotonic() >= end:
            raise WaitTimeout(what, last, timeout)
        time.sleep(interval)
