"""The scripted player from a fresh save folder through the opening and the
tutorials into free play, with the save files read back by plistlib."""

import unittest

from playing import PlayerTest
from saves import Saves


def kinds(screen):
    from peace_player.player import screen_kinds

    return screen_kinds(screen)


def in_first_tutorial(screen):
    talk = screen.find(cls="EventLabel")
    return screen.scene_class == "MainGameScene" and talk is not None and bool(talk.text)


class OpeningRun(PlayerTest):
    def test_the_opening_leads_to_the_first_tutorial(self):
        session = self.new_session()
        player = session.start()
        screen = player.play_until(in_first_tutorial, 300)
        talk = screen.find(cls="EventLabel")
        self.assertTrue(talk.text.startswith("ここは はじまりの森。"), talk.text)
        self.assertEqual(
            [k for k in player.met if not k.startswith("MainGameScene")],
            ["TopScene", "OpeningScene", "OpeningScene/OpeningLayer", "OpeningScene/CutinLayer", "OpeningScene/TalkLayer"],
        )
        self.assertEqual(session.quit(), 0)

        saves = Saves(self.save_dir)
        self.assertEqual(saves.flag(0), 1, "the opening has been seen")
        self.assertEqual(saves.mode, 6, "the first tutorial runs")
        self.assertEqual(saves.area, 0, "in the tutorial's home area")


if __name__ == "__main__":
    unittest.main()
