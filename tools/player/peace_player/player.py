"""The player: looks at the screen, decides one thing, does it, looks again."""

from .hud import Hud
from .outline import outline
from . import battle
from .controls import mentioned_controls
from .tutorial import POINTABLE_CLASSES, WAITING_AFTER, FingerWatch, control_at_tip, control_under, finger_of

# A talk page that neither types on nor offers its next button for this long (game
# seconds) is waiting for the player to do what it says.
HELD_AFTER = 3.0

# How long (game seconds) a story screen may show nothing new before the player
# gives up and reports where it stands.
STUCK_AFTER = 90.0

# Layers that are the main screen itself rather than something opened on it.
MAIN_PARTS = {
    "PeoplePageLayer",
    "FortLayer",
    "StatusLayer",
    "MainGameButtonLayer",
    "HttpConnectCheck",
    "Layer",
    "EnemyLayer",
}


class Stuck(RuntimeError):
    """The game shows nothing a player could do to go on."""

    def __init__(self, reason, screen):
        self.screen = screen
        super().__init__(f"{reason}\n" + "\n".join(outline(screen.root, limit=8)))


# Screens that show a result and wait for the player to take it in and go on.
RESULTS = ("ResultLayer", "PopupClearLayer", "PopupRareFound", "EndingLayer", "SummaryPopup")

# Seconds a screen takes to come into view, where that is longer than most (the
# cut-in's third picture slides in after three seconds; the ending darkens for three
# seconds and holds three before its first picture fades in).
SLOW_TO_SHOW = {"CutinLayer": 4.0, "EndingLayer": 9.5}

# Plain engine nodes are parts of a screen, never a screen of their own.
ENGINE_PARTS = {"Sprite", "Button", "Label", "Node", "LayerColor", "Scale9Sprite", "ProgressTimer"}
# Figures that rise and fade over the field (a raid's damage, a gain, a cheer's +n%):
# they pass by themselves and are no screen a player would name.
PASSING_EFFECTS = {"NumberSprite"}


def screen_kinds(screen):
    """The screens a player would name: the scene, and every layer, popup or menu
    opened above the main screen's own parts, as "Scene/Layer"."""
    scene = screen.scene_class
    kinds = [scene]
    containers = [screen.layer] + [n for n in screen.layer.children if n.cls == "Layer" and n.tag == 10004]
    for container in containers:
        for node in container.children:
            if node.visible and node.cls not in MAIN_PARTS | ENGINE_PARTS | PASSING_EFFECTS:
                kinds.append(f"{scene}/{node.cls}")
    return kinds


class Player:
    """Plays one running game. `policy` decides what to do in free play; `shots`
    (a folder) receives one picture of every screen kind met."""

    def __init__(self, game, policy=None, shots=None, log=None, met=None):
        self.game = game
        self.policy = policy
        self.shots = shots
        self.log = log or (lambda line: None)
        self.finger = FingerWatch()
        self.met = {} if met is None else met  # screen kind -> its shot
        self._held = None  # (text, since, controls tried)
        self._offers_taken = set()
        self.battle = battle.BattleStats()
        self.adverts_closed = 0
        self.screen = None
        self._signature = None
        self._signature_since = 0
        self.actions = 0

    # -- looking --------------------------------------------------------------

    def look(self):
        self.screen = self.game.dump()
        for kind in screen_kinds(self.screen):
            self._note_kind(kind)
        return self.screen

    def _note_kind(self, kind):
        """Shoots a screen kind when first met."""
        if kind in self.met:
            return
        if self.shots:
            # Let it fade in and type out before taking its picture; the cut-in and
            # the ending's pictures come out of black.
            self.game.wait(SLOW_TO_SHOW.get(kind.split("/")[-1], 0.8))
        self.met[kind] = self._shoot(kind)

    def _shoot(self, kind, path=None):
        if not self.shots:
            return None
        path = path or self.shots / f"{len(self.met):02d}-{kind.replace('/', '-')}.png"
        self.game.shot(path)
        return path

    # -- deciding -------------------------------------------------------------

    def step(self):
        """One look and one decision; returns what was done."""
        screen = self.look()
        handlers = (
            self.on_advert,
            self.on_splash,
            self.on_book,
            self.on_cutin,
            self.on_battle,
            self.on_result,
            self.on_finger,
            self.on_talk,
        )
        for handler in handlers:
            done = handler(screen)
            if done:
                self._check_progress(screen, done)
                self.actions += 1
                return done
        if self.policy and screen.scene_class == "MainGameScene":
            done = self.policy.decide(self, screen)
            if done:
                self.actions += 1
                return done
        self.game.wait(0.5)
        self._check_progress(screen, "waited")
        return "waited"

    def play_until(self, goal, game_seconds):
        """Plays until `goal(screen)` holds; Stuck when it has not after the given
        game time."""
        start = None
        while True:
            screen = self.screen if self.screen is not None else self.look()
            if goal(screen):
                return screen
            if start is None:
                start = screen.time_ms
            if (screen.time_ms - start) / 1000.0 > game_seconds:
                raise Stuck(f"not there after {game_seconds:g} s of play", screen)
            self.log(self.step())

    def _check_progress(self, screen, done):
        """A screen that stays the same for long is a player stopped. A menu in which
        levels are bought or items used is changing (the harness reads that from the
        store; the player's decisions never do)."""
        ints = screen.ints()
        bought = tuple(v for k, v in sorted(ints.items()) if k.startswith(("S6ASER6S_", "SEIWP5QP_", "SESE55QP_")))
        signature = (tuple(screen_kinds(screen)), screen.talk_text(), finger_of(screen) is not None, bought)
        if signature != self._signature:
            self._signature, self._signature_since = signature, screen.time_ms
            return
        if screen_kinds(screen) == ["MainGameScene"]:
            self._signature_since = screen.time_ms
            return
        if (screen.time_ms - self._signature_since) / 1000.0 > STUCK_AFTER:
            raise Stuck(f"nothing changes on this screen (last: {done})", screen)

    # -- the screens ----------------------------------------------------------

    def tap(self, node, then=0.3):
        x, y = node.center
        self.game.tap(x, y)
        if then:
            self.game.wait(then)

    def on_advert(self, screen):
        """A full-screen advert over the game: wait for its close mark and press it."""
        if screen.overlay is None:
            return None
        advert = screen.overlay.find(name="house_ad_interstitial")
        if advert is None:
            return None
        close = advert.find(name="house_ad_close")
        if close is None:
            self.game.wait(0.5)
            return "waited for the advert's close mark"
        self.tap(close, 0.4)
        self.adverts_closed += 1
        return "closed an advert"

    def on_splash(self, screen):
        if screen.scene_class != "TopScene":
            return None
        button = screen.find(cls="Button")
        if not button:
            return None
        self.tap(button, 1.0)
        return "tapped the splash's start"

    def on_book(self, screen):
        book = screen.find(cls="OpeningLayer")
        if not book:
            return None
        buttons = book.find_all(cls="Button")
        titled = [b for b in buttons if b.label_text()]
        if titled:
            self.tap(titled[0], 0.6)
            return f"closed the book with {titled[0].label_text()!r}"
        arrows = sorted(buttons, key=lambda b: b.center[0])
        if not arrows:
            return None
        self.tap(arrows[-1], 0.8)
        return "turned the book's page"

    def on_cutin(self, screen):
        if not screen.find(cls="CutinLayer"):
            return None
        self.game.wait(0.5)
        return "watched the cut-in"

    def on_battle(self, screen):
        return battle.fight(self, screen, self.battle)

    def on_result(self, screen):
        return battle.close_popup(self, screen, RESULTS)

    def on_finger(self, screen):
        shown_for = self.finger.update(screen)
        if shown_for is None:
            return None
        if shown_for < WAITING_AFTER:
            self.game.wait(0.5)
            return "watched the finger"
        finger = finger_of(screen)
        control = control_at_tip(screen, finger)
        how = "what the finger points at"
        if control is None:
            # The finger points past every control: the talk names what it wants.
            text = screen.talk_text()
            named = mentioned_controls(screen, text) if text else []
            control, how = (named[0], "what the talk names") if named else (control_under(screen, finger), "what is nearest to the finger")
        if control is None:
            raise Stuck("the finger points at nothing a player can tap", screen)
        self.tap(control, 0.5)
        self.finger.since = None
        return f"tapped {how}: {control!r}"

    def on_talk(self, screen):
        talk = screen.find(cls="TalkLayer")
        if not talk:
            return None
        window = talk.child(tag=1003)
        if window is None or not window.visible:
            self.game.wait(0.3)
            return "waited for the talk window"
        offered = [b for b in window.find_all(cls="Button") if b.tag != 1004 and b.enabled and b.label_text()]
        next_button = window.find(cls="Button", tag=1004)
        if offered and not (next_button and self.offers_taken(offered)):
            return self.take_offer(offered)
        if next_button:
            self._held = None
            self.tap(next_button, 0.3)
            return "read on"
        label = window.find(cls="EventLabel")
        text = label.text if label else ""
        if self._held is None or self._held[0] != text:
            self._held = (text, screen.time_ms, [])
        if (screen.time_ms - self._held[1]) / 1000.0 < HELD_AFTER:
            self.tap(window, 0.3)
            return "read on"
        return self.do_what_the_talk_says(screen, text)

    def offers_taken(self, offered):
        """Every button the story's window offers has been pressed once."""
        return all(b.label_text() in self._offers_taken for b in offered)

    def take_offer(self, offered):
        """Buttons the story puts into its window (the ending's review and back-to-
        the-game): each is pressed once, the last one offered last; once all were
        pressed, a page that also offers its next button is read on."""
        pressed = self._offers_taken
        for button in offered:
            title = button.label_text()
            if title not in pressed:
                pressed.add(title)
                self.tap(button, 0.5)
                return f"pressed the story's {title!r}"
        self.tap(offered[-1], 0.5)
        return f"pressed the story's {offered[-1].label_text()!r} again"

    def do_what_the_talk_says(self, screen, text):
        """The page stays and offers no next: do what it asks, trying the controls it
        names first and then, as a puzzled player would, the others on screen."""
        tried = self._held[2]
        candidates = mentioned_controls(screen, text) + [
            node
            for node in screen.root.walk()
            if node.cls in POINTABLE_CLASSES
            and node.visible
            and not any(up.cls in ("TalkLayer", "EventActionLayer") for up in node.ancestors())
        ]
        for control in candidates:
            if control.cls == "Button" and not control.enabled:
                continue
            # Characters walk: one that moved is still the one tried.
            moving = control.cls != "Button"
            key = (control.cls, control.tag, control.name) if moving else (control.cls, control.tag, tuple(control.rect))
            if key in tried:
                continue
            tried.append(key)
            self.tap(control, 0.8)
            return f"did what the talk asks: tapped {control!r}"
        raise Stuck(f"the talk waits for something and no control on screen answers: {text!r}", screen)

    def hud(self):
        return Hud(self.screen)
