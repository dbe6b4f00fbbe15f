"""The numbers a player reads off the main screen's HUD labels."""

import re

_NUMBER = re.compile(r"[-+]?\d[\d,]*(?:\.\d+)?(?:[eE][-+]?\d+)?")
_UNITS = {"万": 1e4, "億": 1e8, "兆": 1e12, "K": 1e3, "M": 1e6, "B": 1e9, "T": 1e12}


def number_in(text):
    """The first number of a label's text, with its Japanese or Latin unit applied
    ("1.2万" is 12000); None when there is none."""
    if not text:
        return None
    match = _NUMBER.search(text)
    if not match:
        return None
    value = float(match.group(0).replace(",", ""))
    unit = text[match.end() : match.end() + 1]
    return value * _UNITS.get(unit, 1.0)


def fraction_in(text):
    """"げんき 7/10" -> (7, 10); None without a fraction."""
    match = re.search(r"(\d[\d,]*)\s*/\s*(\d[\d,]*)", text or "")
    if not match:
        return None
    return tuple(float(group.replace(",", "")) for group in match.groups())


class Hud:
    """The HUD of one dump, read from its named labels."""

    def __init__(self, screen):
        self.screen = screen

    def _label(self, name):
        node = self.screen.find(cls="Label", name=name, visible=False)
        return node.text if node else None

    @property
    def present(self):
        return self._label("peace_count") is not None

    @property
    def peace(self):
        return number_in(self._label("peace_count"))

    @property
    def rate(self):
        return number_in(self._label("peace_rate"))

    @property
    def vitality(self):
        return fraction_in(self._label("vitality"))

    @property
    def fort(self):
        """(strength left, full strength) of the current area's fort."""
        return fraction_in(self._label("fort_strength"))
