"""The tutorial's pointing finger, read as a player reads it: a finger that stays put
is waiting for the control it points at; one that comes and goes is only showing."""

# A finger still on screen this long (game seconds) after it appeared waits for the
# player: the showing steps fade theirs out after 2.6 s and the tap hint after 3.6 s.
WAITING_AFTER = 4.0

# What a finger can point at besides buttons: the characters on the field.
POINTABLE_CLASSES = ("Button", "MainCharaSprite", "EnemySprite", "RareSprite")


def finger_of(screen):
    """The finger picture of the tutorial action layer, or None."""
    layer = screen.find(cls="EventActionLayer")
    if not layer:
        return None
    pictures = [node for node in layer.walk() if node is not layer and node.visible and node.cls == "Sprite"]
    # The dark cover of the tap hint is no finger: take the smallest picture.
    pictures.sort(key=lambda node: node.rect[2] * node.rect[3])
    return pictures[0] if pictures else None


def _gap(a, b):
    """The distance between two rectangles (0 when they overlap)."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    dx = max(bx - (ax + aw), ax - (bx + bw), 0)
    dy = max(by - (ay + ah), ay - (by + bh), 0)
    return (dx * dx + dy * dy) ** 0.5


def _tips(finger):
    """Where the fingertip is: the finger picture points up, and a finger over a
    control below it is the same picture turned upside down; the tip sits a little
    right of the middle (left when mirrored)."""
    x, y, w, h = finger.rect
    sx, sy = finger.scale
    tip_x = x + w * (0.55 if sx >= 0 else 0.45)
    return [(tip_x, y + h - 4)] if sy >= 0 else [(tip_x, y + 4)]


# Nodes that put pixels on the screen; the other layers only hold them.
DRAWN = ("Sprite", "LayerColor", "ModalLayer", "Label", "EventLabel", "Button", "ProgressTimer", "Scale9Sprite")


def _draws(node):
    return node.cls in DRAWN or node.cls.endswith("Sprite")


def on_top_at(screen, x, y):
    """The front-most picture at a point (the tutorial's own finger aside)."""
    top = None
    for node in screen.root.walk():
        if node.visible and _draws(node) and node.contains(x, y):
            if not any(up.cls == "EventActionLayer" for up in node.ancestors()):
                top = node
    return top


def control_at_tip(screen, finger):
    """The control whose picture is on top right under the fingertip, or None (a
    control covered by a popup or the talk window is no answer)."""
    for x, y in _tips(finger):
        node = on_top_at(screen, x, y)
        while node is not None and node.cls not in POINTABLE_CLASSES:
            node = node.parent
        if node is not None and not (node.cls == "Button" and not node.enabled):
            if not any(up.cls in ("TalkLayer", "EventActionLayer") for up in node.ancestors()):
                return node
    return None


def control_under(screen, finger):
    """The control the finger points at: of the controls a player can tap, one
    under the fingertip, else the one nearest to the finger (the talk window and the
    finger's own layer aside); buttons before characters walking past."""
    best = None
    tips = _tips(finger)
    for node in screen.root.walk():
        if node.cls not in POINTABLE_CLASSES or not node.visible:
            continue
        if any(up.cls in ("TalkLayer", "EventActionLayer") for up in node.ancestors()):
            continue
        if node.cls == "Button" and not node.enabled:
            continue
        under_tip = any(node.contains(x, y) for x, y in tips)
        fx, fy = finger.center
        cx, cy = node.center
        key = (
            0 if under_tip else 1,
            0.0 if under_tip else _gap(finger.rect, node.rect),
            0 if node.cls == "Button" else 1,
            ((fx - cx) ** 2 + (fy - cy) ** 2) ** 0.5,
        )
        if best is None or key < best[0]:
            best = (key, node)
    return best[1] if best else None


class FingerWatch:
    """How long the tutorial's finger has been on screen."""

    def __init__(self):
        self.since = None

    def update(self, screen):
        """Seconds the finger has been showing (None when there is none)."""
        if finger_of(screen) is None:
            self.since = None
            return None
        if self.since is None:
            self.since = screen.time_ms
        return (screen.time_ms - self.since) / 1000.0
