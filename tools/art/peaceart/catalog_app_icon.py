"""The program's icon: one of the little people cheering on a round green tile,
at the sizes desktops ask for (the window's own and the launcher's)."""

from .people import person
from .style import OUTLINE
from .svg import circle, doc, g, rect

SIZES = (16, 32, 48, 64, 128, 256)
# The tile is drawn in a 130-unit square; the person's 100 x 130 box sits in its middle.
_VIEW = 130


def _icon(size, kind):
    return doc(size, size,
               rect(4, 4, _VIEW - 8, _VIEW - 8, rx=30, fill="#bfe3a8", stroke=OUTLINE, stroke_width=5),
               circle(_VIEW / 2, _VIEW / 2 - 8, 44, fill="#fff3dd", opacity=0.7),
               g(person(kind, "cheer"), transform="translate(19,0) scale(0.92)"),
               view=(_VIEW, _VIEW))


def app_icons(data):
    kind = data["people"][0]
    return [(f"icons/peace_{size}.png", size, size, _icon(size, kind)) for size in SIZES]


def groups(Group):
    return [Group("app_icon", None, app_icons)]
