"""Free play as a player who comes back each day for a while: cheer the princess
whenever she has the vitality, chase raiders off, catch rare characters, level the
area with the best return while that brings the fort down sooner, and attack when
ten taps bring the fort down (each tap strikes for a tenth of the peace sent)."""

from . import controls, items, levels
from .battle import close_cross

# The last seconds of a visit, when the player buys guard charges before leaving.
LEAVING_S = 40.0

# How often (game seconds) the player looks into the area menu when nothing else
# tells it to.
MENU_EVERY = 40.0
IDLE_WAIT = 5.0
# Drags a look down the area list may take (the list shows six of its rows at once).
MAX_MENU_SCROLLS = 4


class DailyPlayer:
    def __init__(self):
        self.book = levels.AreaBook()
        self.visit_end_ms = None
        self.last_menu_ms = -1e18
        self.menu_done = False
        self.menu_rows = {}  # area -> its row's button title, as last seen in this look
        self.menu_scrolls = 0
        self.raiders_chased = 0
        self.rares_caught = 0
        self.levels_bought = 0
        self.errand = None
        self.visit_used_items = None  # visit end of the visit whose items were used
        self.visit_guarded = None

    def seconds_left(self, screen):
        if self.visit_end_ms is None:
            return 1800.0
        return max(0.0, (self.visit_end_ms - screen.time_ms) / 1000.0)

    # -- one decision -----------------------------------------------------------

    def decide(self, player, screen):
        menu = screen.find(cls="MenuAreaLayer")
        if menu:
            return self.in_area_menu(player, screen, menu)
        status = screen.find(cls="MenuStatusLayer")
        if status:
            if self.errand is None or self.errand.done:
                return close_shutter(player, screen, status, "status menu")
            return self.errand.step(player, screen, status, close_shutter)
        story = screen.find(cls="MenuStoryLayer")
        if story:
            return close_shutter(player, screen, story, "story menu")
        if screen.find(cls="TalkLayer") or screen.find(cls="EventActionLayer"):
            return None
        return self.on_field(player, screen)

    def on_field(self, player, screen):
        hud = player.hud()
        raider = controls.enemy(screen)
        if raider:
            player.tap(raider, 0.3)
            self.raiders_chased += 1
            return "chased the raider off"
        rare = screen.find(cls="RareSprite")
        if rare:
            player.tap(rare, 0.3)
            self.rares_caught += 1
            return "caught a rare character"
        fort = hud.fort
        peace = hud.peace
        attack = controls.attack_button(screen)
        if fort and peace is not None and fort[0] > 0 and peace >= fort[0] and attack:
            player.battle.peace = None
            player.tap(attack, 0.5)
            return f"attacked the fort ({peace:,.0f} peace against {fort[0]:,.0f})"
        vitality = hud.vitality
        princess = controls.princess(screen)
        if vitality and vitality[0] >= 1 and princess:
            player.tap(princess, 0.2)
            return "cheered the princess"
        errand = self.errand_due(screen)
        menu_button = controls.bar_button(3)(screen)
        if errand and menu_button:
            self.errand = items.ItemErrand(errand)
            player.tap(menu_button, 0.6)
            return f"opened the status menu to {'use the items' if errand == 'use' else 'buy guard charges'}"
        if screen.time_ms - self.last_menu_ms >= MENU_EVERY * 1000 and self.wants_menu(hud):
            area = controls.bar_button(1)(screen)
            if area:
                self.last_menu_ms = screen.time_ms
                self.menu_done = False
                self.menu_rows = {}
                self.menu_scrolls = 0
                player.tap(area, 0.6)
                return "opened the area menu"
        player.game.wait(min(IDLE_WAIT, max(0.5, self.seconds_left(screen))))
        return "waited for peace"

    def errand_due(self, screen):
        """Items are used once a visit, at its start; guard charges bought on leaving."""
        if self.visit_used_items != self.visit_end_ms:
            self.visit_used_items = self.visit_end_ms
            return "use"
        if self.seconds_left(screen) <= LEAVING_S and self.visit_guarded != self.visit_end_ms:
            self.visit_guarded = self.visit_end_ms
            return "guard"
        return None

    def wants_menu(self, hud):
        """Worth a look when some remembered next level is affordable, or when the
        player has never looked."""
        if not self.book.level:
            return True
        peace = hud.peace or 0
        prices = [p for p in (self.book.known_price(a) for a in self.book.level) if p is not None]
        return not prices or min(prices) <= peace or len(prices) < len(self.book.level)

    # -- the area menu ----------------------------------------------------------

    def in_area_menu(self, player, screen, menu):
        popup = screen.find(cls="MenuPopupLvUpLayer")
        if popup:
            return self.in_level_popup(player, screen, popup)
        listed = levels.AreaList(menu)
        for row in listed.rows:
            self.book.note_row(row["area"], row["level"], row["rate"])
            self.menu_rows[row["area"]] = row["title"]
        if self.menu_done:
            return self.close_area_menu(player, screen, menu)
        # The list is longer than the menu: look down it once before choosing.
        unseen = [a for a in range(1, listed.count + 1) if a not in self.menu_rows]
        if unseen and self.menu_scrolls < MAX_MENU_SCROLLS:
            self.menu_scrolls += 1
            listed.scroll_towards(player, unseen[0])
            return "scrolled down the area list"
        area = self.best_area()
        if area is None:
            return self.close_area_menu(player, screen, menu)
        row = next((r for r in listed.rows if r["area"] == area and listed.in_view(r)), None)
        if row is None:
            if self.menu_scrolls >= 2 * MAX_MENU_SCROLLS:
                return self.close_area_menu(player, screen, menu)
            self.menu_scrolls += 1
            listed.scroll_towards(player, area)
            return f"scrolled the area list to area {area}"
        self.looking_at = area
        player.tap(row["button"], 0.4)
        return f"opened area {area}'s level-up"

    def value(self, area):
        """What a level of the area adds for each peace it costs; an area whose next
        price is not known yet is worth a look first."""
        price = self.book.known_price(area)
        return self.book.expected_gain(area) / price if price else float("inf")

    def best_area(self, besides=None):
        """The area whose level-up row is affordable and brings the most rate."""
        affordable = [a for a, title in self.menu_rows.items() if levels.offers_level_up(title) and a != besides]
        return max(affordable, key=self.value, default=None)

    def in_level_popup(self, player, screen, popup):
        area = getattr(self, "looking_at", None)
        window = popup.find(tag=2000) or popup
        level_label, rate_label, price_label = (window.find(cls="Label", tag=t) for t in (2002, 2006, 2008))
        level = int(number_in_label(level_label) or 0)
        price = number_in_label(price_label)
        if area is not None:
            self.book.price[area] = (level, price)
            self.book.note_row(area, level, number_in_label(rate_label))
        hud = player.hud()
        fort = hud.fort or (0, 0)
        buy = window.find(cls="Button", tag=2009)
        gain = self.book.expected_gain(area) if area else 0
        affordable = buy is not None and buy.enabled and price is not None and price <= (hud.peace or 0)
        other = self.best_area(besides=area)
        if other is not None and self.book.known_price(other) and self.value(other) > self.value(area):
            pass  # back to the list for the better area
        elif affordable and levels.worth_buying(hud.peace or 0, fort[0], hud.rate or 0, price, gain, self.seconds_left(screen)):
            player.tap(buy, 0.3)
            self.levels_bought += 1
            return f"bought level {level + 1} of area {area}"
        elif affordable:
            self.menu_done = True  # the best level is not worth its price now
        if area is not None:
            # Seen as it is now; back in the list the row is read again.
            self.menu_rows[area] = levels.ROW_AFFORDABLE if affordable else "-"
        cross = close_cross(window)
        if cross is None:
            player.game.wait(0.3)
            return "looked for the popup's close button"
        player.tap(cross, 0.4)
        button = "no button" if buy is None else ("enabled" if buy.enabled else "disabled")
        return f"closed the level-up (next level {price} against {hud.peace} peace, fort {fort[0]}, button {button})"

    def close_area_menu(self, player, screen, menu):
        return close_shutter(player, screen, menu, "area menu")

    def close_menu(self, player, menu, cls):
        cross = close_cross(menu)
        if cross:
            player.tap(cross, 0.5)
            return f"closed the {cls}"
        player.game.wait(0.3)
        return f"waited in the {cls}"


def close_shutter(player, screen, menu, what):
    """The full-screen menus close at the panel's top right, where the panel's
    picture draws its close tab; the touch area there is an empty node of the menu."""
    tabs = [
        n
        for n in menu.children
        if n.cls == "Node" and not n.children and n.rect[2] * n.rect[3] > 0 and n.center[0] > screen.width / 2
    ]
    if tabs:
        x, y = max(tabs, key=lambda n: n.center[1]).center
    else:
        panel = max((n for n in menu.children if n.visible and n.cls == "Sprite"), key=_area, default=None)
        if panel is None:
            player.game.wait(0.3)
            return f"waited for the {what}"
        x = panel.rect[0] + panel.rect[2] - 60
        y = min(panel.rect[1] + panel.rect[3], screen.height - 320) - 25
    player.game.tap(x, y)
    player.game.wait(0.5)
    return f"closed the {what}"


def number_in_label(label):
    return levels.number_in(label.text) if label is not None else None


def _area(node):
    return node.rect[2] * node.rect[3]
