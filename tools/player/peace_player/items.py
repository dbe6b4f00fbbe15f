"""The status menu's items as a player uses them: boosts and rare calls used as they
come, once a visit, and guard charges bought before leaving while they are cheap
next to the peace in hand."""

from .hud import number_in

# One guard charge a visit, when it costs at most this share of the peace held: the
# prince blocks a raid of the night, which is worth little more than that.
GUARD_SHARE = 0.05
# Drags of the item list one trip may take to bring a row into view.
MAX_SCROLLS = 4


class ItemErrand:
    """One trip into the status menu: use the stock of items 2 and 3 ("use"), or buy
    guard charges ("guard")."""

    def __init__(self, kind):
        self.kind = kind
        self.todo = [2, 3] if kind == "use" else [1]
        self.open_item = None
        self.done = False
        self.bought = False
        self.scrolls = 0

    def step(self, player, screen, menu, close_menu):
        result = screen.find(cls="MenuPopupItemUseLayer")
        if result:
            button = result.find(cls="Button", name="item_result_close")
            return _tap(player, button, "closed the item's result")
        popup = screen.find(cls="MenuPopupItemLayer")
        if popup:
            return self.in_item_popup(player, popup)
        if self.todo:
            item = self.todo[0]
            entry = menu.find(cls="Button", name=f"item_entry_{item}")
            if entry is None or self.scrolls > MAX_SCROLLS:
                self.todo.pop(0)
                return _wait(player, f"found no entry for item {item}")
            table = menu.find(cls="TableView")
            if table is not None and not table.contains(*entry.center):
                # Below the list's edge (the short screen shows fewer rows): bring it up.
                self.scrolls += 1
                x, y = table.center
                player.game.drag(x, y - 150, x, y + 150, 0.5)
                player.game.wait(0.8)
                return f"scrolled the item list to item {item}"
            self.open_item = item
            return _tap(player, entry, f"opened item {item}")
        self.done = True
        return close_menu(player, screen, menu, "status menu")

    def in_item_popup(self, player, popup):
        close = popup.find(cls="Button", name="item_close")
        if self.open_item in (2, 3):
            use = popup.find(cls="Button", name="item_use")
            if use is not None and use.enabled:
                return _tap(player, use, f"used item {self.open_item}")
        elif self.open_item == 1:
            exchange = popup.find(cls="Button", name="item_exchange")
            price = _price(popup)
            peace = player.hud().peace or 0
            if exchange is not None and exchange.enabled and price and price <= GUARD_SHARE * peace and not self.bought:
                self.bought = True
                return _tap(player, exchange, f"bought a guard charge for {price:,.0f}")
        if self.todo and self.todo[0] == self.open_item:
            self.todo.pop(0)
        return _tap(player, close, f"closed item {self.open_item}")


def _price(popup):
    for label in popup.find_all(cls="Label"):
        if label.text and "ピース" in label.text:
            value = number_in(label.text.split("：")[-1])
            if value:
                return value
    return None


def _tap(player, node, what):
    if node is None:
        return _wait(player, what + " (waiting for its button)")
    player.tap(node, 0.4)
    return what


def _wait(player, what):
    player.game.wait(0.3)
    return what
