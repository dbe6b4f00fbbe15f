"""The tap battle as a player fights it: confirm, wait for the countdown, tap the
field ten times a second until the time is up, then read and close the result."""

# Ten taps a second: a tap is a touch down and up one frame apart, then four frames
# until the next.
FRAMES_BETWEEN_TAPS = 4

# Titles of the buttons that take a battle, a result or a popup onwards.
ONWARDS = ("突撃！", "スタート", "次のエリアへ", "もどる", "OK", "とじる", "閉じる")


def onwards_button(node):
    """The enabled button of `node` whose title takes the player on, or None."""
    for title in ONWARDS:
        for button in node.find_all(cls="Button"):
            if button.enabled and (button.label_text() or "") == title:
                return button
    return None


def time_label(battle):
    """The countdown's seconds, shown while the taps count."""
    for label in battle.find_all(cls="Label"):
        if label.text and label.text.strip().isdigit():
            return label
    return None


def dark_field(battle):
    """The darkened field that takes the taps of the final battle, which counts no
    seconds down: (x, y) of the middle of its part on screen, or None."""
    for field in battle.find_all(cls="LayerColor"):
        x, y, w, h = field.rect
        top, bottom = min(y + h, field.bounds[3]), max(y, 0)
        if field.opacity > 64 and top > bottom:
            return (x + w / 2, (top + bottom) / 2)
    return None


class BattleStats:
    """What one battle took: taps made and the peace that went in."""

    def __init__(self):
        self.taps = 0
        self.peace = None
        self.battles = 0


def fight(player, screen, stats):
    """One decision inside the battle layer; None when there is no battle."""
    battle = screen.find(cls="BattleLayer") or screen.find(cls="BattleEndingLayer")
    if not battle:
        return None
    button = onwards_button(battle)
    if button:
        if stats.peace is None:
            stats.peace = player.hud().peace
            stats.battles += 1
        player.tap(button, 0.3)
        return f"battle: {button.label_text()}"
    field = dark_field(battle) if battle.cls == "BattleEndingLayer" else None
    if time_label(battle) is None and field is None:
        player.game.wait(0.2)
        return "battle: waited for the countdown"
    x, y = field or (screen.width / 2, screen.height / 2)
    for _ in range(10):
        player.game.tap(x, y)
        player.game.send(f"frames {FRAMES_BETWEEN_TAPS}")
        stats.taps += 1
    return "battle: tapped for a second"


def close_popup(player, screen, classes):
    """Reads a result or popup of the given classes and takes its way onwards."""
    for cls in classes:
        popup = screen.find(cls=cls)
        if not popup:
            continue
        button = onwards_button(popup) or close_cross(popup)
        if button is None:
            player.game.wait(0.3)
            return f"{cls}: waited for its button"
        player.tap(button, 0.5)
        return f"{cls}: {button.label_text() or 'closed'}"
    return None


def close_cross(popup):
    """The untitled button at a window's top right: the close cross."""
    crosses = [b for b in popup.find_all(cls="Button") if b.enabled and not b.label_text()]
    return max(crosses, key=lambda b: b.center[0] + b.center[1]) if crosses else None
