"""Whole runs: a player who comes back once a day for a set time, from the first
start until the game is cleared, with what each area took."""

import random

from .player import Stuck, screen_kinds
from .policy import DailyPlayer
from .session import Session

DAY_S = 24 * 60 * 60
# After the visit's time is up the player finishes what is on screen, at most this
# long (game seconds), before putting the game away.
WRAP_UP_S = 300.0


def calm(screen):
    """Nothing open on the main screen: a moment a player can put the game away. A
    talk that has faded out is still under way until it leaves the stage (its story
    counts as seen only then), so the moments of its fade are not calm."""
    fading_talk = any(talk.shown for talk in screen.layer.find_all(cls="TalkLayer", visible=False))
    return screen_kinds(screen) == ["MainGameScene"] and not fading_talk


def cleared_areas(screen):
    """The harness's view (not the player's) of which areas have fallen."""
    bools = screen.store.get("bool", {})
    return {a for a in range(0, 14) if bools.get(f"PAI48R6S_{a}")}


def in_tutorials(screen):
    """The harness's view: the four tutorials are not yet through. A player finishes
    them before putting the game away, however long the first visit was meant to be."""
    return screen.ints().get("FAS4665P_4") != 1


def game_cleared(screen):
    return screen.ints().get("FAS4665P_5") == 1


class DailyRun:
    """Plays `minutes_per_day` each day. With `kills`, the program is killed at that
    many random moments over the run and started again each time."""

    def __init__(
        self,
        program,
        save_dir,
        minutes_per_day,
        resources=None,
        shots=None,
        seed=1,
        log=None,
        kills=0,
        before_kill=None,
        after_restart=None,
        after_visit=None,
        size=None,
        stop_when=None,
    ):
        self.after_visit = after_visit or (lambda day, screen: None)
        # The run ends early once this holds for a screen (a shorter road than the clear).
        self.stop_when = stop_when
        self.stopped = False
        self.before_kill = before_kill or (lambda screen: None)
        self.after_restart = after_restart or (lambda screen: None)
        self.policy = DailyPlayer()
        self.session = Session(
            program, save_dir, resources=resources, seed=seed, policy=self.policy, shots=shots, log=log, size=size
        )
        self.minutes = minutes_per_day
        self.log_line = log or (lambda line: None)
        self.records = {}
        self.cleared = set()
        self.random = random.Random(seed)
        self.kills_left = kills
        self.kill_times = []
        self.killed = []  # (game time, what was on screen)
        self.last_screen = None

    def log(self, line):
        """Prints a line of the run after the game time it happened at."""
        screen = self.session.player.screen if self.session.player else None
        if screen is not None:
            seconds = int((screen.time_ms - self.first_start_ms) / 1000)
            line = f"{seconds // 86400}d {seconds // 3600 % 24:02d}:{seconds // 60 % 60:02d}:{seconds % 60:02d} {line}"
        self.log_line(line)

    @property
    def first_start_ms(self):
        from .session import FIRST_START_MS

        return FIRST_START_MS

    def play(self, max_days=20):
        player = self.session.start()
        self.plan_kills(max_days)
        for day in range(max_days):
            day_start = self.first_start_ms + day * DAY_S * 1000
            self.policy.visit_end_ms = day_start + self.minutes * 60 * 1000
            self.play_visit(day)
            if self.stopped:
                return True
            if self.last_screen is not None and game_cleared(self.last_screen) and calm(self.last_screen):
                return True
            next_day = self.first_start_ms + (day + 1) * DAY_S * 1000
            last = self.last_screen
            self.session.away(max(1.0, (next_day - last.time_ms) / 1000.0), lambda: self.after_visit(day, last))
            player = self.session.player
            player.screen = None
        return False

    def plan_kills(self, max_days):
        """Half the kills at random moments of the visits (game seconds into the
        visit), a quarter while a battle or its result is on screen, a quarter just
        after a result was confirmed, while its save is being written."""
        at_random = self.kills_left - 2 * (self.kills_left // 4)
        self.kill_plan = sorted(
            (self.random.randrange(0, max(1, max_days // 2)), self.random.uniform(5, self.minutes * 60))
            for _ in range(at_random)
        )
        self.kills_in_battle = self.kills_left // 4
        self.kills_in_save = self.kills_left // 4

    def play_visit(self, day):
        end = self.policy.visit_end_ms
        while True:
            player = self.session.player
            screen = player.look()
            self.note_progress(screen, day, player)
            over = screen.time_ms >= end and not in_tutorials(screen)
            if over and (calm(screen) or screen.time_ms >= end + WRAP_UP_S * 1000):
                self.last_screen = screen
                return
            if game_cleared(screen) and calm(screen):
                self.last_screen = screen
                return
            if self.stop_when and self.stop_when(screen):
                self.last_screen, self.stopped = screen, True
                return
            self.maybe_kill(screen, day)
            player = self.session.player
            done = player.step()
            self.log(done)
            self.last_screen = player.screen
            self.kill_while_saving(done)

    def note_progress(self, screen, day, player):
        fallen = cleared_areas(screen) - self.cleared
        for area in sorted(fallen):
            self.cleared.add(area)
            if 1 <= area <= 12:
                self.records[area] = {
                    "visit": day,
                    "seconds": (screen.time_ms - self.first_start_ms) / 1000.0,
                    "taps": player.battle.taps,
                    "peace": player.battle.peace or 0,
                }
                self.log(f"area {area} cleared on visit {day}")
            player.battle.taps = 0

    def maybe_kill(self, screen, day):
        kinds = screen_kinds(screen)
        # The battles of the areas, not the tutorial's (its restarts have a test of their own).
        fighting = any(k.endswith(("/BattleLayer", "/ResultLayer")) for k in kinds) and not in_tutorials(screen)
        if fighting and self.kills_in_battle and self.random.random() < 0.3:
            self.kills_in_battle -= 1
            return self.kill(screen, "in a battle")
        if not self.kill_plan:
            return None
        kill_day, at_s = self.kill_plan[0]
        day_start = self.first_start_ms + day * DAY_S * 1000
        if (day, screen.time_ms - day_start) < (kill_day, at_s * 1000):
            return None
        self.kill_plan.pop(0)
        return self.kill(screen, "at a random moment")

    def kill_while_saving(self, done):
        """Right after a result was confirmed the game hands its save to the writer:
        kill then."""
        if self.kills_in_save and done.startswith("ResultLayer:") and self.random.random() < 0.5:
            self.kills_in_save -= 1
            self.kill(self.session.player.screen, "right after a result was confirmed")

    def kill(self, screen, why, later_s=None):
        self.killed.append((screen.time_ms, screen_kinds(screen), why))
        self.log(f"killed the game {why}: {screen_kinds(screen)}")
        self.before_kill(screen)
        self.session.kill()
        self.session.start(later_s=self.random.uniform(1, 30) if later_s is None else later_s)
        self.after_restart(self.session.player.look())
        self.last_screen = self.session.player.screen
