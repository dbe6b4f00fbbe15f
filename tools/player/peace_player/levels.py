"""The area menu as a player uses it: which areas can be levelled, what the next
level costs and what it brought the last time, and whether a level brings the fort
down sooner than saving the peace for the battle would."""

from .hud import number_in

# Titles on the menu's rows and popup.
ROW_AFFORDABLE = "レベルアップ"
POPUP_BUY = "レベルアップ！"


def offers_level_up(title):
    """A row's button title offers the level ("レベルアップ" over its price)."""
    return (title or "").split("\n")[0] == ROW_AFFORDABLE


class AreaBook:
    """What the player remembers of each area: its level and rate as last seen, the
    price of its next level and the rate the last level added."""

    def __init__(self):
        self.level = {}
        self.rate = {}
        self.price = {}  # area -> (level it was seen at, price of the next level)
        self.gain = {}

    def note_row(self, area, level, rate):
        if area in self.level and level == self.level[area] + 1 and rate is not None and area in self.rate:
            self.gain[area] = rate - self.rate[area]
        self.level[area], self.rate[area] = level, rate

    def expected_gain(self, area):
        """What the next level adds: what the last one added, else the average."""
        if area in self.gain and self.gain[area] > 0:
            return self.gain[area] * 1.05
        level = max(1, self.level.get(area, 1))
        return (self.rate.get(area) or 0.0) / level

    def known_price(self, area):
        seen = self.price.get(area)
        if seen and seen[0] == self.level.get(area):
            return seen[1]
        return None


class AreaList:
    """The area menu's list as far as it shows: the rows in view, each with its area
    (its place in the list, area 1 at the top), and how to scroll to the others."""

    def __init__(self, menu):
        self.table = menu.find(cls="TableView")
        rows = []
        for button in menu.find_all(cls="Button"):
            title = button.label_text() or ""
            row = button.parent
            labels = [n for n in row.find_all(cls="Label") if n.text and n.text != title]
            level = next((number_in(l.text) for l in labels if l.text.lower().startswith("lv")), None)
            rate = next((number_in(l.text) for l in labels if "/" in l.text), None)
            if level is None:
                continue
            rows.append({"button": button, "title": title, "level": int(level), "rate": rate, "row": row})
        rows.sort(key=lambda r: -r["button"].center[1])
        self.pitch = _pitch(rows)
        content = max(self.table.children, key=lambda n: n.rect[3], default=None) if self.table else None
        # Where the list's first row starts: the top of the table's scrolled content.
        self.top = content.rect[1] + content.rect[3] if content else (rows[0]["row"].rect[1] + self.pitch if rows else 0)
        self.count = round(content.rect[3] / self.pitch) if content and self.pitch else len(rows)
        for row in rows:
            row["area"] = int((self.top - row["button"].center[1]) // self.pitch) + 1 if self.pitch else 1
        self.rows = rows

    def in_view(self, row):
        """The row's button is wholly inside the table, where a tap reaches it."""
        if self.table is None:
            return True
        x, y, w, h = row["button"].rect
        tx, ty, tw, th = self.table.rect
        return y >= ty and y + h <= ty + th

    def scroll_towards(self, player, area):
        """Drags the list so that `area`'s row comes into view."""
        shown = [r["area"] for r in self.rows if self.in_view(r)] or [1]
        tx, ty, tw, th = self.table.rect
        rows = min(abs(area - (max(shown) if area > max(shown) else min(shown))) + 1, max(1, int(th // self.pitch) - 1))
        distance = rows * self.pitch * (1 if area > max(shown) else -1)
        x = tx + tw * 0.3
        start = ty + th / 2 - distance / 2
        player.game.drag(x, start, x, start + distance, 0.4)
        player.game.wait(0.8)


def _pitch(rows):
    """The distance between two neighbouring rows."""
    gaps = sorted(a["button"].center[1] - b["button"].center[1] for a, b in zip(rows, rows[1:]))
    return gaps[len(gaps) // 2] if gaps else 0


def worth_buying(peace, fort_left, online_rate, price, gain, seconds_left):
    """A level is worth its price when the fort falls sooner with it, or when the
    fort is out of reach this visit anyway (then only production brings it nearer)."""
    if price is None or price > peace or peace >= fort_left:
        return False
    if online_rate <= 0:
        return True
    without = (fort_left - peace) / online_rate
    if without > seconds_left:
        return True
    bought_rate = online_rate * (1 + gain / max(online_rate, 1e-9))
    with_level = (fort_left - (peace - price)) / bought_rate
    return with_level < without
