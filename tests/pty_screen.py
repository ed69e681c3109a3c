"""A program run on a pseudo-terminal of a given size, seen through a pyte
screen fed all the program and the terminal write: what the Python checks
(tests/web/xterm_screen, tests/windows/wine_console_check) share."""

import os
import pty
import select
import signal
import struct
import termios
import time

import fcntl
import pyte


class Session:
    """One run of a command on a pseudo-terminal of columns by rows, whose
    screen may start with old lines on it."""

    def __init__(self, argv, env, columns, rows, timeout, old_lines=()):
        self.screen = pyte.Screen(columns, rows)
        self.stream = pyte.ByteStream(self.screen)
        for k, line in enumerate(old_lines):
            self.stream.feed(line.encode() + (b"\r\n" if k + 1 < len(old_lines) else b""))
        self.timeout = timeout
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execve(argv[0], argv, env)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.ended = False
        self.written = b""  # all the terminal showed

    def pump(self, until, what):
        """Feeds the screen until until() holds or the program's side closes."""
        deadline = time.monotonic() + self.timeout
        while not until():
            left = deadline - time.monotonic()
            if left <= 0:
                raise RuntimeError(f"timed out waiting for {what}")
            if self.ended:
                raise RuntimeError(f"the program ended before {what}")
            ready, _, _ = select.select([self.fd], [], [], min(left, 0.05))
            if not ready:
                continue
            try:
                data = os.read(self.fd, 4096)
            except OSError:  # EIO: every holder of the terminal has gone
                data = b""
            if not data:
                self.ended = True
                continue
            self.written += data
            self.stream.feed(data)

    def wait_for(self, text, what):
        """Feeds the screen until the terminal has shown text."""
        self.pump(lambda: text.encode() in self.written, what)

    def wait_for_end(self, text, what):
        """Feeds the screen until what the terminal has shown ends with text."""
        self.pump(lambda: self.written.endswith(text.encode()), what)

    def wait_for_quiet(self, seconds, what):
        """Feeds the screen until it has been shown nothing new for seconds."""
        state = {"size": -1, "since": 0.0}

        def quiet():
            if len(self.written) != state["size"]:
                state["size"], state["since"] = len(self.written), time.monotonic()
            return time.monotonic() - state["since"] >= seconds

        self.pump(quiet, what)

    def rows(self):
        return [line.rstrip() for line in self.screen.display]

    def cursor(self):
        return [self.screen.cursor.y, self.screen.cursor.x]

    def write(self, keys):
        os.write(self.fd, keys.encode())

    def kill(self):
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        os.close(self.fd)

    def finish(self):
        """Feeds the screen to the end; gives the exit status, which for a
        program ended by a signal is 128 and the signal's number, as a shell
        gives it."""
        try:
            self.pump(lambda: False, "the end")
        except RuntimeError:
            if not self.ended:
                raise
        _, status = os.waitpid(self.pid, 0)
        os.close(self.fd)
        code = os.waitstatus_to_exitcode(status)
        return 128 - code if code < 0 else code
