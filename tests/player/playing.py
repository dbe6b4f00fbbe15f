"""What the player tests share: the game under test, a fresh save folder, a session
of the scripted player on it."""

import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "player"))

from peace_player.session import Session  # noqa: E402

GAME = os.environ.get("PEACE_GAME", str(ROOT / "build" / "peace"))
RESOURCES = os.environ.get("PEACE_RESOURCES", str(Path(GAME).parent / "resources"))
VERBOSE = bool(os.environ.get("PEACE_PLAYER_LOG"))


class PlayerTest(unittest.TestCase):
    """Each test plays on a save folder of its own, removed afterwards."""

    def setUp(self):
        if not Path(GAME).exists():
            self.skipTest("the game is not built")
        self.save_dir = Path(tempfile.mkdtemp(prefix="peace-player-save-"))
        self.session = None

    def tearDown(self):
        if self.session and self.session.game:
            self.session.kill()
        shutil.rmtree(self.save_dir, ignore_errors=True)

    def new_session(self, **options):
        log = (lambda line: print(line, file=sys.stderr)) if VERBOSE else None
        self.session = Session(GAME, self.save_dir, resources=RESOURCES, log=log, **options)
        return self.session


def log_line(line):
    if VERBOSE:
        print(line, file=sys.stderr)
