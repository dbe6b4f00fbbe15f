"""What a dump shows: the scene tree as a player sees it, and the store's values the
HUD puts on screen."""

import json


LEAVES = ("Label", "EventLabel")


class Node:
    """One node of the dump: class, name, tag, where it is drawn and its children."""

    def __init__(self, data, parent=None, bounds=None):
        self.data = data
        self.parent = parent
        self.bounds = bounds or data.get("rect", [0, 0, 640, 1136])
        self.cls = data.get("class", "")
        self.name = data.get("name", "")
        self.tag = data.get("tag", -1)
        self.shown = data.get("shown", False)
        self.opacity = data.get("opacity", 255)
        self.rect = data.get("rect", [0, 0, 0, 0])
        self.text = data.get("text")
        self.enabled = data.get("enabled", True)
        self.scale = tuple(data.get("scale", (1.0, 1.0)))
        self._visible = None
        # A label's letters are never read on their own: the label carries its text.
        inside = data.get("children", []) if self.cls not in LEAVES else []
        self.children = [Node(child, self, self.bounds) for child in inside]

    def __repr__(self):
        extra = f" text={self.text!r}" if self.text else ""
        return f"<{self.cls} name={self.name!r} tag={self.tag} rect={self.rect}{extra}>"

    @property
    def center(self):
        x, y, w, h = self.rect
        return (x + w / 2, y + h / 2)

    @property
    def visible(self):
        """Shown, not faded out and at least partly on the screen: something a player
        can see."""
        if self._visible is None:
            x, y, w, h = self.rect
            bx, by, bw, bh = self.bounds
            on_screen = x < bx + bw and x + w > bx and y < by + bh and y + h > by
            self._visible = self.shown and self.opacity > 8 and on_screen
        return self._visible

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def find_all(self, cls=None, name=None, tag=None, text=None, visible=True):
        """Every node below (and including) this one that fits all the given marks;
        `text` matches a label whose text contains it."""
        found = []
        for node in self.walk():
            if cls is not None and node.cls != cls:
                continue
            if name is not None and node.name != name:
                continue
            if tag is not None and node.tag != tag:
                continue
            if text is not None and (node.text is None or text not in node.text):
                continue
            if visible and not node.visible:
                continue
            found.append(node)
        return found

    def find(self, cls=None, name=None, tag=None, text=None, visible=True):
        found = self.find_all(cls, name, tag, text, visible)
        return found[0] if found else None

    def child(self, tag=None, cls=None):
        for node in self.children:
            if (tag is None or node.tag == tag) and (cls is None or node.cls == cls):
                return node
        return None

    def label_text(self):
        """The text of the first label inside this node (a button's title)."""
        label = self.find(cls="Label", visible=False)
        return label.text if label else None

    def contains(self, x, y):
        rx, ry, rw, rh = self.rect
        return rx <= x <= rx + rw and ry <= y <= ry + rh

    def ancestors(self):
        node = self.parent
        while node:
            yield node
            node = node.parent


class Screen:
    """One dump: the running scene and the store."""

    def __init__(self, data):
        self.data = data
        self.root = Node(data["scene"])
        # What the host draws over the game (the ads), when it draws anything.
        self.overlay = Node(data["overlay"], bounds=self.root.rect) if data.get("overlay") else None
        # Every node by class, in drawing order: most questions are "where is the X".
        self.by_class = {}
        for node in self.root.walk():
            self.by_class.setdefault(node.cls, []).append(node)
        self.store = data.get("store", {})
        self.time_ms = data.get("time_ms", 0)

    @classmethod
    def load(cls, path):
        with open(path, encoding="utf-8") as handle:
            return cls(json.load(handle))

    @property
    def scene_class(self):
        """The scene's own layer: TopScene, OpeningScene, MainGameScene."""
        return self.root.children[0].cls if self.root.children else ""

    @property
    def layer(self):
        return self.root.children[0] if self.root.children else self.root

    @property
    def width(self):
        return self.root.rect[2]

    @property
    def height(self):
        return self.root.rect[3]

    def find_all(self, cls=None, name=None, tag=None, text=None, visible=True):
        if cls is None:
            return self.root.find_all(cls, name, tag, text, visible)
        return [
            node
            for node in self.by_class.get(cls, [])
            if (name is None or node.name == name)
            and (tag is None or node.tag == tag)
            and (text is None or (node.text is not None and text in node.text))
            and (not visible or node.visible)
        ]

    def find(self, cls=None, name=None, tag=None, text=None, visible=True):
        found = self.find_all(cls, name, tag, text, visible)
        return found[0] if found else None

    def topmost_at(self, x, y, cls=None):
        """The last-drawn visible node of `cls` whose rectangle holds the point."""
        hit = None
        for node in self.root.walk():
            if node.visible and (cls is None or node.cls == cls) and node.contains(x, y):
                hit = node
        return hit

    def talk_label(self):
        """The talk window's text label, or None when no talk shows."""
        for talk in self.find_all(cls="TalkLayer"):
            window = talk.child(tag=1003)
            if window is not None:
                return window.find(cls="EventLabel", visible=False)
        return None

    def talk_text(self):
        label = self.talk_label()
        return label.text if label is not None and label.text else ""

    def ints(self):
        return self.store.get("int", {})

    def doubles(self):
        return self.store.get("double", {})
