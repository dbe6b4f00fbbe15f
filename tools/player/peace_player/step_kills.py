"""A run killed once at every distinct step the player meets: each page of each
talk, each battle phase of each area, each popup and menu over a story, each
screen of the ending. The kill falls on the frame the player first sees the step,
so a failure names the step and happens again on the next run."""

from .player import screen_kinds
from .runs import DailyRun

# The save's checkpoint of the talk page last shown ("script row").
TALK_PAGE_KEY = "TALKPAGE"
MODE_KEY = "FSFSSFQP"
AREA_KEY = "OQIK48S6"
# Game modes in which a talk or a story screen is under way.
STORY_MODES = {2, 5, 6, 7, 8, 9, 10, 11, 12}
# Screens whose place in a battle is a phase of its own.
BATTLE_PHASES = ("BattleLayer", "ResultLayer")
# Seconds of wall time between the kill and the next start.
RESTART_AFTER_S = 5.0


def is_screen(kind):
    """A layer, menu or popup; not a number flying up or a puff of smoke."""
    return kind.endswith("Layer") or kind.startswith(("Popup", "Menu"))


def step_of(screen):
    """The step a screen shows, as a name: the mode, the area, the talk page last
    shown, and what is open above the main screen."""
    ints = screen.ints()
    mode = ints.get(MODE_KEY, 0)
    opened = tuple(kind for kind in (k.split("/")[-1] for k in screen_kinds(screen)[1:]) if is_screen(kind))
    page = screen.store.get("string", {}).get(TALK_PAGE_KEY, "")
    if screen.scene_class == "OpeningScene":
        # The book, the cut-in and the opening talk, page by page.
        talk = screen.talk_text()[:12]
        return f"the opening, page {page or '-'}, open {'+'.join(opened) or '-'}, text {talk or '-'}"
    if mode not in STORY_MODES and not any(kind in BATTLE_PHASES for kind in opened):
        return None  # free play: its kills are the killed-twenty-times run's
    # The page last shown tells apart the steps after one script from those after
    # another (a stage's clear popup and the game's).
    area = ints.get(AREA_KEY, 0)
    return f"mode {mode}, area {area}, page {page or '-'}, open {'+'.join(opened) or '-'}"


class StepKillRun(DailyRun):
    """A DailyRun that kills the program once at each new step (and nowhere else)."""

    def __init__(self, *args, **options):
        super().__init__(*args, **options)
        self.steps_killed = []

    def plan_kills(self, max_days):
        self.kill_plan = []
        self.kills_in_battle = self.kills_in_save = 0

    def maybe_kill(self, screen, day):
        if screen.scene_class not in ("MainGameScene", "OpeningScene"):
            return None
        step = step_of(screen)
        if step is None or step in self.steps_killed:
            return None
        self.steps_killed.append(step)
        return self.kill(screen, step, later_s=RESTART_AFTER_S)

    @property
    def last_kill(self):
        return self.killed[-1][2] if self.killed else "none yet"
