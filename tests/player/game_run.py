"""The whole game, played: a player who comes back for two minutes a day, from a
fresh save folder to the game clear and on into free play; and the same game with
the program killed at random moments, in battles and while saving."""

import unittest

from playing import GAME, RESOURCES, PlayerTest, log_line
from saves import Saves

from peace_player.hud import fraction_in
from peace_player.runs import DailyRun, calm

MINUTES_PER_DAY = 2  # the simulator's casual player
MAX_DAYS = 30


class GameRun(PlayerTest):
    def check_visit(self, day, screen):
        """At the end of each visit (the game saved going to the background) the save
        files say what the screen showed."""
        saves = Saves(self.save_dir)
        fort_label = screen.find(cls="Label", name="fort_strength", visible=False)
        if fort_label is not None and fort_label.text:
            left, full = fraction_in(fort_label.text)
            self.assertAlmostEqual(left, int(saves.double("PSDF8126")), delta=1, msg=f"day {day}: the fort")
        area = saves.area
        self.assertEqual(area, screen.ints().get("OQIK48S6"), f"day {day}: the current area")
        for cleared in range(1, min(area, 13)):
            self.assertTrue(saves.cleared(cleared), f"area {cleared} fell")
            self.assertTrue(saves.story_seen(cleared), f"area {cleared}'s story was played")
        if 1 <= area <= 13 and calm(screen):
            self.assertTrue(saves.story_seen(area), f"day {day}: area {area}'s story was played on arrival")
        self.visits.append((day, area))

    def play_game(self, **options):
        self.visits = []
        run = DailyRun(
            GAME,
            self.save_dir,
            MINUTES_PER_DAY,
            resources=RESOURCES,
            log=log_line,
            after_visit=self.check_visit,
            **options,
        )
        self.session = run.session
        cleared = run.play(MAX_DAYS)
        self.assertTrue(cleared, f"not cleared in {MAX_DAYS} days; visits: {self.visits}")
        return run

    def assert_game_cleared(self, run):
        self.assertEqual(sorted(run.records), list(range(1, 13)), "every area's fort fell in a battle")
        self.assertEqual(run.session.quit(), 0)
        saves = Saves(self.save_dir)
        self.assertEqual(saves.flag(5), 1, "the game is cleared")
        self.assertEqual(saves.mode, 1, "free play after the ending")
        self.assertEqual(saves.area, 12, "the ending leaves the player in area 12")
        for area in range(0, 14):
            self.assertTrue(saves.story_seen(area), f"area {area}'s story has been seen")
        for area in range(0, 13):
            self.assertTrue(saves.cleared(area), f"area {area} is cleared")
        # A restart lands in free play, and the story menu offers every story.
        player = run.session.start(later_s=60)
        screen = player.play_until(lambda s: s.scene_class == "MainGameScene" and calm(s), 120)
        self.assertIsNone(screen.find(cls="TalkLayer"))
        stories = self.stories_offered(player)
        self.assertEqual(len(stories), 14, stories)
        self.assertTrue(all(stories.values()), f"stories not yet offered: {stories}")
        run.session.quit()

    def stories_offered(self, player):
        """Opens the story menu and reads its list to the end: story title -> whether
        its replay button can be pressed. An advert shown meanwhile is closed first."""
        from peace_player.controls import bar_button

        player.tap(bar_button(2)(player.look()), 1.0)
        offered, unchanged = {}, 0
        for _ in range(16):
            screen = player.look()
            if player.on_advert(screen):
                continue
            menu = screen.find(cls="MenuStoryLayer")
            self.assertIsNotNone(menu, "the story button opens the story menu")
            table = menu.find(cls="TableView")
            before = len(offered)
            for button in table.find_all(cls="Button"):
                inside = table.contains(*button.center)
                if inside and button.center[0] < screen.width / 2 and button.label_text():
                    offered[button.label_text()] = button.enabled
            unchanged = unchanged + 1 if len(offered) == before else 0
            if unchanged >= 2:
                break
            x, y = table.center
            player.game.drag(x, y - 200, x, y + 200, 0.5)
            player.game.wait(1.0)
        return offered

    def test_two_minutes_a_day_to_the_game_clear(self):
        run = self.play_game()
        self.assert_game_cleared(run)

    def test_killed_twenty_times_it_still_reaches_the_clear_and_loses_nothing_saved(self):
        # Each kill falls on a frame of the game's own clock and lets the saves already
        # handed to the background writer reach the disk (the driver's crash), so the
        # same seed gives the same kills and the same save files on any machine.
        self.saved_before_kill = None

        def before_kill(screen):
            self.saved_before_kill = Saves(self.save_dir)

        def after_restart(screen):
            self.assertEqual(self.saved_before_kill.lost_since(screen), [], "saved values lost over a restart")

        run = self.play_game(kills=24, before_kill=before_kill, after_restart=after_restart)
        self.assertGreaterEqual(len(run.killed), 20, run.killed)
        whys = {why for _, _, why in run.killed}
        self.assertIn("in a battle", whys)
        self.assertIn("right after a result was confirmed", whys)
        self.assert_game_cleared(run)


if __name__ == "__main__":
    unittest.main()
