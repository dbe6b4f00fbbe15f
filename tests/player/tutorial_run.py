"""The scripted player from a fresh save folder through the opening and the four
tutorials into free play, with the save files read back by plistlib; and the same
road with the program killed at random steps of the tutorial."""

import random
import unittest

from playing import PlayerTest
from saves import Saves

from peace_player.player import screen_kinds

TUTORIALS = ("txt_tutorial_01", "txt_tutorial_02", "txt_tutorial_03", "txt_tutorial_04")


def in_first_tutorial(screen):
    return screen.scene_class == "MainGameScene" and bool(screen.talk_text())


def in_free_play(screen):
    """The harness's check: the last tutorial is done and nothing is open."""
    ints = screen.ints()
    return ints.get("FAS4665P_4") == 1 and ints.get("FSFSSFQP") == 1 and screen_kinds(screen) == ["MainGameScene"]


def assert_tutorials_done(self, saves):
    """What the four tutorials leave in the save: flags, areas, gifts given once."""
    for flag in range(0, 5):
        self.assertEqual(saves.flag(flag), 1, f"game flag {flag}")
    self.assertEqual(saves.flag(5), 0, "the game is not cleared")
    self.assertEqual(saves.mode, 1, "free play")
    self.assertEqual(saves.area, 1, "area 1 is current")
    self.assertTrue(saves.cleared(0), "the tutorial's fort fell")
    self.assertTrue(saves.story_seen(0) and saves.story_seen(1), "the first stories were played")
    self.assertGreaterEqual(saves.level(1), 5, "area 1 was levelled five times")
    assert_tutorial_gifts_given_once(self, saves)


def assert_tutorial_gifts_given_once(self, saves):
    for script in ("txt_tutorial_01", "txt_tutorial_02", "txt_tutorial_04"):
        self.assertTrue(saves.gift_taken("peace", script), script)
    for script in ("txt_tutorial_03", "txt_tutorial_04"):
        self.assertTrue(saves.gift_taken("item", script), script)
    self.assertEqual(saves.items(2), 0, "the boost given was used, and given once")
    self.assertEqual(saves.int("SESE55QP_2"), 1, "the golden apple was eaten once")
    self.assertEqual(saves.items(3), 0, "the rare call given was used, and given once")
    # Bought: on, or spent on a raid while the game was away.
    self.assertGreaterEqual(saves.int("SESE55QP_1") + saves.int("IAPOWI06"), 1, "a guard charge was bought")


def talk_over_a_battle(screen):
    """The battle a step started, or its result, while the talk still shows over it."""
    if screen.find(cls="TalkLayer") is None:
        return None
    for cls in ("BattleLayer", "BattleEndingLayer", "ResultLayer"):
        if screen.find(cls=cls) is not None:
            return cls
    return None


POPUPS = ("MenuPopupLvUpLayer", "MenuPopupItemLayer", "MenuPopupItemUseLayer")


def overlap(a, b):
    ax, ay, aw, ah = a.rect
    bx, by, bw, bh = b.rect
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def talk_covers(screen):
    """What the talk window covers that the step speaks of: a popup it explains (its
    title or a control), or, while the finger drums on the attack button, that button
    or the fort's gauge; and a rising number over a control of an open menu."""
    faults = []
    talk = screen.find(cls="TalkLayer")
    window = talk.child(tag=1003) if talk else None
    if window is not None and window.visible:
        for cls in POPUPS:
            popup = screen.find(cls=cls)
            frame = popup and next((c for c in popup.children if c.cls == "Sprite" and c.visible), None)
            if frame is not None and overlap(window, frame):
                faults.append(f"the talk window over the {cls}")
        attack = screen.find(cls="Button", name="attack")
        actions = screen.find(cls="EventActionLayer")
        fingers = actions.find_all(cls="Sprite") if actions else []
        near = attack and any(abs(f.center[0] - attack.center[0]) < 120 and 0 < attack.center[1] - f.center[1] < 160
                              for f in fingers)
        if near:
            hud = screen.find(cls="StatusLayer")
            gauges = hud.find_all(cls="ProgressTimer", visible=False) if hud else []
            fort = max(gauges, key=lambda g: g.rect[1], default=None)
            if overlap(window, attack):
                faults.append("the talk window over the attack button")
            if fort is not None and overlap(window, fort):
                faults.append("the talk window over the fort gauge: " + screen.talk_text()[:24])
    controls = [b for cls in POPUPS + ("MenuStatusLayer",) for layer in screen.find_all(cls=cls)
                for b in layer.find_all(cls="Button") if b.enabled]
    controls += screen.find_all(name="menu_close")  # the menus' とじる tab
    for number in screen.find_all(cls="NumberSprite"):
        for label in number.find_all(cls="Label"):
            if any(overlap(label, control) for control in controls):
                faults.append(f"a rising {label.text} over a control of a menu")
    return faults


class TutorialRun(PlayerTest):
    def test_the_opening_leads_to_the_first_tutorial(self):
        session = self.new_session()
        player = session.start()
        screen = player.play_until(in_first_tutorial, 300)
        self.assertTrue(screen.talk_text().startswith("ここは はじまりの森。"), screen.talk_text())
        self.assertEqual(
            [k for k in player.met if not k.startswith("MainGameScene")],
            ["TopScene", "OpeningScene", "OpeningScene/OpeningLayer", "OpeningScene/CutinLayer", "OpeningScene/TalkLayer"],
        )
        self.assertEqual(session.quit(), 0)

        saves = Saves(self.save_dir)
        self.assertEqual(saves.flag(0), 1, "the opening has been seen")
        self.assertEqual(saves.mode, 6, "the first tutorial runs")
        self.assertEqual(saves.area, 0, "in the tutorial's home area")

    def play_through_the_tutorials_seeing_what_each_step_explains(self, size=None):
        session = self.new_session(size=size)
        player = session.start()
        covered, hidden = [], set()

        def in_free_play_seeing_battles_whole(screen):
            battle = talk_over_a_battle(screen)
            if battle:
                covered.append(battle)
            hidden.update(talk_covers(screen))
            return in_free_play(screen)

        player.play_until(in_free_play_seeing_battles_whole, 1800)
        self.assertEqual(session.quit(), 0)
        self.assertEqual(covered, [], "the talk steps aside while a battle is up")
        self.assertEqual(sorted(hidden), [], "the talk covers what its step explains")
        assert_tutorials_done(self, Saves(self.save_dir))
        return session

    def test_a_fresh_save_plays_through_the_tutorials_into_free_play(self):
        session = self.play_through_the_tutorials_seeing_what_each_step_explains()

        # A restart lands in free play.
        player = session.start(later_s=60)
        screen = player.play_until(lambda s: s.scene_class == "MainGameScene", 60)
        screen = player.game.dump()
        self.assertEqual(screen.find(cls="TalkLayer"), None, "no tutorial starts again")
        session.quit()

    def test_on_the_short_screen_the_tutorials_cover_nothing_they_explain(self):
        self.play_through_the_tutorials_seeing_what_each_step_explains(size="640x960")

    def test_killed_during_the_tutorials_it_resumes_and_gives_no_gift_twice(self):
        rng = random.Random(19)
        session = self.new_session()
        player = session.start()
        kills = 0
        deadline = None
        while True:
            screen = player.look()
            if in_free_play(screen):
                break
            deadline = deadline or screen.time_ms + 1800 * 1000
            self.assertLess(screen.time_ms, deadline, "the tutorials did not finish")
            if rng.random() < 0.02 and kills < 6:
                kills += 1
                session.kill()
                player = session.start(later_s=rng.uniform(1, 20))
                continue
            player.step()
        self.assertGreater(kills, 0)
        self.assertEqual(session.quit(), 0)
        assert_tutorials_done(self, Saves(self.save_dir))


if __name__ == "__main__":
    unittest.main()
