"""Pictures that are files of their own: popups, windows, panels, the splash."""

from . import ui
from .style import CREAM_DARK, OUTLINE, WOOD, WOOD_DARK, shade, stroke
from .svg import circle, doc, g, linear, path, rect, text, uid


def _shutter():
    w, h = 640, 816
    gid = uid("sh")
    defs = linear(gid, [(0, "#fff8ea"), (1, "#f6e6c8")])
    stripes = "".join(rect(0, y, w, 18, fill="#ffffff", opacity=0.25) for y in range(120, h, 60))
    return doc(w, h,
               rect(0, 20, w, h - 20, rx=0, fill=f"url(#{gid})"),
               stripes,
               rect(0, 20, w, 10, fill=WOOD_DARK),
               path(f"M0,30 h{w}", stroke=OUTLINE, stroke_width=4),
               # the close tab in the top right corner (the menus' 166 x 58 close area)
               rect(w - 166, 0, 166, 58, rx=18, fill="#ee7466", **stroke()),
               path(f"M{w - 96},16 l22,22 M{w - 74},16 l-22,22", stroke="#ffffff", stroke_width=7,
                    stroke_linecap="round"),
               text(w - 36, 40, "とじる", size=18, fill="#ffffff"),
               defs=defs)


def _story_window():
    w, h = 620, 310
    return doc(w, h,
               rect(6, 10, w - 12, h - 14, rx=30, fill="#000", opacity=0.15),
               rect(4, 4, w - 8, h - 12, rx=30, fill="#fff8ea", **stroke(5)),
               rect(16, 16, w - 32, h - 36, rx=22, fill="none", stroke="#f2b8a8", stroke_width=3,
                    stroke_dasharray="2 10", stroke_linecap="round"),
               circle(w - 40, h - 40, 6, fill="#f2b8a8"))


def _story_nameplate():
    # Laid under the speaker's name, centred 76 below the window's top at x = 130;
    # narration leaves it out.
    w, h = 206, 52
    return doc(w, h, rect(3, 3, w - 6, h - 6, rx=22, fill="#f7c8a0", **stroke(3)))


def _story_frame():
    w, h = 548, 350
    mask = uid("fr")
    defs = (f'<mask id="{mask}">' + rect(0, 0, w, h, fill="#fff") + rect(18, 16, 512, 318, rx=6, fill="#000") +
            "</mask>")
    return doc(w, h,
               g(rect(2, 2, w - 4, h - 4, rx=20, fill=WOOD, **stroke(5)),
                 rect(10, 8, w - 20, h - 16, rx=14, fill="none", stroke="#e0b07a", stroke_width=4),
                 mask=f"url(#{mask})"),
               rect(18, 16, 512, 318, rx=6, fill="none", **stroke(4)),
               *(circle(x, y, 9, fill="#f6c95a", **stroke(3)) for x, y in ((16, 14), (w - 16, 14), (16, h - 14),
                                                                          (w - 16, h - 14))),
               defs=defs)


def _wait():
    w, h = 420, 120
    return doc(w, h, rect(4, 4, w - 8, h - 8, rx=50, fill="#fff8ea", **stroke(5)),
               text(w / 2, h / 2 + 12, "ちょっとまってね…", size=34, fill=OUTLINE),
               *(circle(60 + i * 150, h - 24, 5, fill="#f2b8a8") for i in range(3)))


def _splash(w, h):
    from . import scenes
    return scenes.splash(w, h)


def ui_pictures(data):
    return [
        ("Images/other/popup_s.png", 600, 400, ui.popup(600, 400, "#f2a2a0")),
        ("Images/other/popup_m.png", 600, 760, ui.popup(600, 760, "#9fd3f0")),
        ("Images/other/popup_l.png", 600, 900, ui.popup(600, 900, "#c3a8e6")),
        ("Images/other/popup_result.png", 600, 560, ui.popup(600, 560, "#f6c95a")),
        ("Images/other/shutter.png", 640, 816, _shutter()),
        ("Images/other/wait.png", 420, 120, _wait()),
        ("Images/story/story_window.png", 620, 310, _story_window()),
        ("Images/story/story_frame.png", 548, 350, _story_frame()),
        ("Images/story/story_nameplate.png", 206, 52, _story_nameplate()),
        ("scrollbar_vertical.png", 10, 20, ui.scrollbar(10, 20)),
        ("scrollbar_horizontal.png", 20, 10, ui.scrollbar(20, 10)),
        ("splash.png", 640, 960, _splash(640, 960)),
        ("splash_tall.png", 640, 1136, _splash(640, 1136)),
    ]


def groups(Group):
    from . import scenes
    return [Group("pictures_ui", None, ui_pictures)] + scenes.groups(Group)
