"""A player's sessions with the game over one save folder: starting the program,
closing it, coming back later, and the program dying under the player's hands.
The wall clock goes on between sessions as it does for a person."""

from .driver import Game
from .battle import BattleStats
from .player import Player

# 2026-01-01 00:00 UTC: the day a fresh run starts.
FIRST_START_MS = 1767225600000


class Session:
    def __init__(self, program, save_dir, resources=None, seed=1, policy=None, shots=None, log=None, size=None):
        self.program = program
        self.save_dir = save_dir
        self.resources = resources
        self.seed = seed
        self.policy = policy
        self.shots = shots
        self.log = log or (lambda line: None)
        self.size = size  # the window, "640x960" for the shorter screen class
        self.clock_ms = FIRST_START_MS
        self.starts = 0
        self.game = None
        self.player = None
        self.met = {}
        self.battle = BattleStats()  # carried over restarts: the player remembers

    def start(self, later_s=1.0):
        """Starts the program `later_s` seconds of wall time after the last look."""
        self.clock_ms += int(later_s * 1000)
        self.starts += 1
        self.game = Game(
            self.program,
            self.save_dir,
            resources=self.resources,
            seed=self.seed * 1000 + self.starts,
            start_ms=self.clock_ms,
            size=self.size,
        )
        self.player = Player(self.game, policy=self.policy, shots=self.shots, log=self.log, met=self.met)
        self.player.battle = self.battle
        return self.player

    def _note_clock(self):
        if self.player and self.player.screen is not None:
            self.clock_ms = max(self.clock_ms, self.player.screen.time_ms)

    def quit(self):
        """Closes the game as a window is closed (the game saves)."""
        self._note_clock()
        status = self.game.quit()
        self.game = self.player = None
        return status

    def kill(self):
        """The program dies at once, with whatever it had not saved; at a frame of
        the game's own clock, so a run is reproducible."""
        self._note_clock()
        self.game.crash()
        self.game = self.player = None

    def away(self, seconds, while_away=None):
        """Puts the game in the background (it saves), lets the wall clock run and
        comes back; `while_away()` runs while the game is in the background."""
        self.game.send("background")
        if while_away:
            while_away()
        self.game.send(f"advance-clock {seconds:g}")
        self.game.send("foreground")
        # The screen left before the night is not the one of the morning.
        self.player._signature = None
        self._note_clock()
        self.clock_ms += int(seconds * 1000)
