"""The game killed once at every distinct step of the tutorials and the stories, on
the frame the player first sees it, and started again each time: each run must go
on to free play with nothing saved lost and no gift given twice.

The short form plays the four tutorials and the first area's story into free play
(CI); the long form plays on through every area, the final battle and the ending,
and runs only with PEACE_LONG_RUNS=1 (scripts/test --long)."""

import os
import unittest

from playing import GAME, RESOURCES, PlayerTest, log_line
from saves import Saves

from peace_player.player import Stuck
from peace_player.runs import calm
from peace_player.step_kills import StepKillRun
from tutorial_run import assert_tutorial_gifts_given_once, assert_tutorials_done

MINUTES_PER_DAY = 2
MAX_DAYS = 30
LONG_RUNS = bool(os.environ.get("PEACE_LONG_RUNS"))


def past_the_tutorials(screen):
    ints = screen.ints()
    return ints.get("FAS4665P_4") == 1 and ints.get("FSFSSFQP") == 1 and calm(screen)


class StepKillRunTest(PlayerTest):
    def play_killed_at_every_step(self, stop_when=None):
        saved = {}

        def before_kill(screen):
            saved["before"] = Saves(self.save_dir)

        def after_restart(screen):
            lost = saved["before"].lost_since(screen)
            self.assertEqual(lost, [], f"lost over the restart after the kill at: {run.last_kill}")

        run = StepKillRun(
            GAME,
            self.save_dir,
            MINUTES_PER_DAY,
            resources=RESOURCES,
            log=log_line,
            before_kill=before_kill,
            after_restart=after_restart,
            stop_when=stop_when,
        )
        self.session = run.session
        try:
            reached = run.play(MAX_DAYS)
        except Stuck as stuck:
            self.fail(f"stuck after the kill at: {run.last_kill}\n{stuck}")
        self.assertTrue(reached, f"not through in {MAX_DAYS} days; last kill at: {run.last_kill}")
        self.assertEqual(run.session.quit(), 0)
        return run

    def test_killed_at_every_step_of_the_tutorials_it_reaches_free_play(self):
        run = self.play_killed_at_every_step(stop_when=past_the_tutorials)
        killed = run.steps_killed
        # Every page of the four tutorials was a step of its own.
        for script, rows in (("txt_tutorial_01", 15), ("txt_tutorial_02", 7), ("txt_tutorial_03", 8), ("txt_tutorial_04", 24)):
            pages = {int(step.split(script + " ")[1].split(",")[0]) for step in killed if script + " " in step}
            self.assertLessEqual(set(range(rows)), pages, f"{script}: killed at {sorted(pages)}")
        self.assertTrue(any("BattleLayer" in step for step in killed), killed)
        assert_tutorials_done(self, Saves(self.save_dir))

    @unittest.skipUnless(LONG_RUNS, "the long form: PEACE_LONG_RUNS=1")
    def test_killed_at_every_step_to_the_ending_it_reaches_free_play(self):
        run = self.play_killed_at_every_step()
        killed = run.steps_killed
        for area in range(2, 13):
            self.assertTrue(any(f"txt_stage{area:02d}" in step for step in killed), f"area {area}'s story")
        self.assertTrue(any("txt_ending " in step for step in killed), killed)
        self.assertTrue(any("txt_ending2" in step for step in killed), killed)
        self.assertTrue(any("txt_ending2" in step and "PopupClearLayer" in step for step in killed), "the game-clear popup")
        saves = Saves(self.save_dir)
        self.assertEqual(saves.flag(5), 1, "the game is cleared")
        self.assertEqual(saves.mode, 1, "free play after the ending")
        for area in range(0, 14):
            self.assertTrue(saves.story_seen(area), f"area {area}'s story has been seen")
            self.assertTrue(saves.cleared(area), f"area {area} is cleared")
        assert_tutorial_gifts_given_once(self, saves)


if __name__ == "__main__":
    unittest.main()
