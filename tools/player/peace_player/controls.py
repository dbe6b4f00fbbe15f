"""Where the controls of the main screen are, found as a player finds them: by what
they show and where they sit among their neighbours, never by fixed coordinates."""


def _not_in_talk(node):
    return not any(up.cls in ("TalkLayer", "EventActionLayer") for up in node.ancestors())


def bar_buttons(screen):
    """The button bar's menu buttons from left to right: home, area, story, menu, wall.
    They show only pictures (the caption is part of the picture), so the player knows
    them by their place in the row."""
    bar = screen.find(cls="MainGameButtonLayer")
    if not bar:
        return []
    buttons = [b for b in bar.children if b.cls == "Button" and b.tag != 1000 and b.visible]
    return sorted(buttons, key=lambda b: b.center[0])


def bar_button(index):
    def find(screen):
        buttons = bar_buttons(screen)
        return buttons[index] if len(buttons) == 5 else None

    return find


def attack_button(screen):
    bar = screen.find(cls="MainGameButtonLayer")
    return bar.find(cls="Button", tag=1000) if bar else None


def princess(screen):
    for node in screen.find_all(cls="MainCharaSprite"):
        if _not_in_talk(node):
            return node
    return None


def enemy(screen):
    return screen.find(cls="EnemySprite")


def titled_button(*words):
    """A button whose title holds one of the words, outside the talk window."""

    def find(screen):
        for button in screen.find_all(cls="Button"):
            title = button.label_text() or ""
            if button.enabled and _not_in_talk(button) and any(word in title for word in words):
                return button
        return None

    return find


def tagged_button(tag):
    def find(screen):
        for button in screen.find_all(cls="Button", tag=tag):
            if _not_in_talk(button):
                return button
        return None

    return find


# What the talk window may ask for, by the words it uses, with where to find it; the
# longer names first so "アイテム使用" is not read as "アイテム".
MENTIONED = [
    ("白雪姫", princess),
    ("突撃", attack_button),
    ("エリア", bar_button(1)),
    ("ホーム", bar_button(0)),
    ("メニュー", bar_button(3)),
    ("ストーリー", bar_button(2)),
    ("図鑑", bar_button(2)),
    ("敵", enemy),
    ("オオカミ", enemy),
    ("魔女", enemy),
    ("レベルアップ", tagged_button(2009)),
]


def labelled_in(screen, text):
    """Buttons outside the talk that show a caption the text names (an item's name,
    a button's title)."""
    found = []
    for button in screen.find_all(cls="Button"):
        if not button.enabled or not _not_in_talk(button):
            continue
        for label in button.find_all(cls="Label"):
            caption = (label.text or "").strip()
            if len(caption) >= 2 and caption in text:
                found.append((text.find(caption), button))
                break
    return found


def mentioned_controls(screen, text):
    """The controls the text names, in the order they are named."""
    found = labelled_in(screen, text)
    for word, finder in MENTIONED:
        position = text.find(word)
        if position < 0:
            continue
        control = finder(screen)
        if control is not None:
            found.append((position, control))
    found.sort(key=lambda pair: pair[0])
    return [control for _, control in found]
