"""The headless game as a player reaches it: one command in, one acknowledgement out."""

import os
import signal
import subprocess
import tempfile
from pathlib import Path

from .screen import Screen


# Nodes the player never reads, left out of every dump.
UNREAD_CLASSES = ("PeopleSprite",)


class GameGone(RuntimeError):
    """The program ended (or was killed) while the player still talked to it."""


class Game:
    """`peace --headless` on standard input, with its saves in `save_dir`."""

    def __init__(self, program, save_dir, resources=None, seed=None, start_ms=None, size=None):
        self.work = Path(tempfile.mkdtemp(prefix="peace-player-"))
        args = [str(program), "--headless", "--save-dir", str(save_dir)]
        if resources:
            args += ["--resources", str(resources)]
        if seed is not None:
            args += ["--seed", str(seed)]
        if start_ms is not None:
            args += ["--start-time", str(int(start_ms))]
        if size:
            args += ["--size", size]
        self.process = subprocess.Popen(
            args,
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
            bufsize=1,
        )
        self.dumps = 0

    def send(self, command):
        """Carries out one command; returns the acknowledgement, raises on an error."""
        if self.process.poll() is not None:
            raise GameGone(f"the game has ended (status {self.process.returncode})")
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except BrokenPipeError as gone:
            raise GameGone("the game closed its input") from gone
        line = self.process.stdout.readline()
        if not line:
            raise GameGone(f"no answer to {command!r}: the game has ended")
        line = line.rstrip("\n")
        if not line.startswith("ok "):
            raise RuntimeError(f"{command!r}: {line}")
        return line

    def dump(self):
        """The screen as it is now. A player sees the walkers on the fields as a crowd
        and never picks one out: the dump leaves them out, which keeps a screen with
        full fields quick to write and to read."""
        self.dumps += 1
        path = self.work / f"dump{self.dumps % 2}.json"
        self.send(f"dump {path} without {' '.join(UNREAD_CLASSES)}")
        return Screen.load(path)

    def shot(self, path):
        self.send(f"shot {path}")

    def wait(self, seconds):
        self.send(f"wait {seconds:g}")

    def tap(self, x, y):
        self.send(f"tap {x:.0f} {y:.0f}")

    def drag(self, x1, y1, x2, y2, seconds):
        self.send(f"drag {x1:.0f} {y1:.0f} {x2:.0f} {y2:.0f} {seconds:g}")

    def quit(self):
        """Ends the run as a window close does: the store is saved first."""
        try:
            self.send("quit")
        except GameGone:
            pass
        return self.close()

    def crash(self):
        """The program dies at once at the frame it is at, as a crash or a flat
        battery ends it; what its background writer had been handed reaches the disk
        first, so a run killed at the same frame leaves the same save every time."""
        try:
            self.send("crash")
        except GameGone:
            pass
        return self.close()

    def kill(self):
        """Ends the program at once from outside; what reaches the disk depends on
        how far its background writer got."""
        if self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGKILL)
        return self.close()

    def close(self):
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except (BrokenPipeError, OSError):
                pass
        status = self.process.wait()
        for leftover in self.work.glob("*"):
            leftover.unlink()
        self.work.rmdir()
        return status
