"""The area menu as a player uses it: which areas can be levelled, what the next
level costs and what it brought the last time, and whether a level brings the fort
down sooner than saving the peace for the battle would."""

from .hud import number_in

# Titles on the menu's rows and popup.
ROW_AFFORDABLE = "レベルアップ"
POPUP_BUY = "レベルアップ！"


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


def rows_of(menu):
    """(area number 1 … 12, level, rate, row button) for each row the menu shows."""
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
    # Rows from the top of the list: area 1 first.
    rows.sort(key=lambda r: -r["button"].center[1])
    return rows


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
