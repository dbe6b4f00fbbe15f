"""The frames of the two interface sheets."""

from . import icons, ui
from .creatures import bomb_doc, critter
from .style import GOLD_DARK, OUTLINE, WOOD, WOOD_DARK, shade, stroke
from .svg import circle, doc, g, linear, outlined_text, path, polygon, rect, star_points, text

GAUGE_COLOURS = {"A": "#f2709a", "B": "#f59a4a", "C": "#f2c94a", "D": "#7cc38a", "E": "#7fb3e6"}
# The vitality and recovery plates end before the princess, who stands at x 267 and
# on; the plates start at x 100 and their labels 24 inside.
GAUGE_PLATE_WIDTH = 162
PILL_CORAL, PILL_GREEN, PILL_GOLD = "#c4452f", "#2f7a45", "#98650c"
ROW_WOOD = "#7e5230"
MENU = [("home", "ホーム", "#f29a6a"), ("area", "エリア", "#7cc38a"), ("story", "ストーリー", "#f3a0bc"),
        ("menu", "メニュー", "#7fb3e6"), ("wall", "おすすめ", "#c3a8e6")]


def _frame(name, w, h, svg):
    return (name, w, h, svg)


def _menu_button(key, label, colour):
    w, h = 124, 176
    size = min(24, int(96 / len(label)))
    return doc(w, h,
               rect(6, 14, w - 12, h - 18, rx=26, fill=shade(colour, 0.65)),
               rect(6, 6, w - 12, h - 20, rx=26, fill=colour, **stroke()),
               rect(14, 12, w - 28, 40, rx=16, fill="#ffffff", opacity=0.25),
               g(icons.MENU_ICONS[key](), transform=f"translate({w / 2},{h * 0.40}) scale(1.05)"),
               outlined_text(w / 2, h - 34, label, size=size, fill="#ffffff", outline=shade(colour, 0.5), width=6))


def _attack_button():
    w, h = 260, 110
    swords = "".join(
        g(path("M0,-26 v40", **stroke(8, "#e9eef2")), path("M-10,10 h20", **stroke(6, "#b98352")),
          path("M0,14 v12", **stroke(6, "#8a5a34")), transform=f"translate({x},{h / 2 - 4}) rotate({r})")
        for x, r in ((30, -30), (w - 30, 30)))
    return doc(w, h,
               rect(6, 14, w - 12, h - 18, rx=40, fill="#7e2a22"),
               rect(6, 6, w - 12, h - 18, rx=40, fill=PILL_CORAL, **stroke(5)),
               # the sheen stays above the caption, which the game writes in white across the middle
               rect(30, 11, w - 60, 12, rx=6, fill="#ffffff", opacity=0.3),
               swords)


# The fort's gauge: the game writes its strength (12 points, black, right-aligned)
# 23 below the window's top and lays the fill picture over the window; so the
# window keeps a light row for the text and the bar runs in a row of its own under it.
FORT_WINDOW = (300, 66)
FORT_TRACK = (12, 41, 276, 15)  # x, y, width, height of the bar's track


def _fort_window():
    w, h = FORT_WINDOW
    x, y, tw, th = FORT_TRACK
    return doc(w, h,
               rect(3, 3, w - 6, h - 6, rx=18, fill="#fff3dd", **stroke()),
               rect(9, 8, w - 18, 30, rx=12, fill="#fffaf0"),
               icons.castle_icon(30, 25, 11),
               rect(x, y, tw, th, rx=th / 2, fill="#e3d3b8", stroke=shade(OUTLINE, 1.4), stroke_width=2))


def _fort_fill():
    w, h = FORT_WINDOW
    x, y, tw, th = FORT_TRACK
    gid = "fortfill"
    defs = linear(gid, [(0, "#f59a84"), (0.5, "#e8604c"), (1, "#c9473a")])
    return doc(w, h, rect(x, y, tw, th, rx=th / 2, fill=f"url(#{gid})"),
               rect(x + 6, y + 2, tw - 12, th * 0.3, rx=2, fill="#ffffff", opacity=0.35), defs=defs)


def _plate_with_icon(w, h, icon):
    return doc(w, h,
               rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill="#fff3dd", **stroke()),
               rect(10, 8, w - 20, (h - 16) * 0.4, rx=8, fill="#ffffff", opacity=0.5), icon)


def _peace_window():
    w, h = 380, 100
    caps = "".join(path(f"M{x - 14},{h / 2 + 8} q2,-26 {14 + t},-36 q-2,20 {14 - t},36z", fill=c, **stroke(3))
                   for x, t, c in ((40, 6, "#e8604c"), (w - 40, -6, "#5b8fd6")))
    return doc(w, h,
               rect(6, 10, w - 12, h - 12, rx=26, fill="#000", opacity=0.12),
               rect(4, 4, w - 8, h - 12, rx=26, fill=WOOD, **stroke()),
               rect(14, 12, w - 28, h - 28, rx=18, fill="#fff8ea", stroke="#f3e2c4", stroke_width=3),
               caps)


def _time_frame():
    w, h = 210, 68
    return doc(w, h, rect(3, 3, w - 6, h - 6, rx=30, fill="#fff3dd", **stroke()),
               rect(10, 8, w - 20, 20, rx=10, fill="#ffffff", opacity=0.5),
               icons.clock_icon(34, h / 2, 18), text(84, h / 2 + 7, "のこり", size=18, fill=OUTLINE))


# Where the face sits in a rare character's drawing, by body: the button shows the
# head and shoulders, so a character whose face is low (the star, the ghost) is
# lifted to keep its face in the button.
_FACE_Y = {"mushroom": 176, "ghost": 212, "star": 230, "kid": 146, "mermaid": 146}


def _colle_button(n, descs, caught):
    w, h = 150, 96
    desc = descs[n - 1]
    face = critter(desc, 1)
    top = 4 - (_FACE_Y.get(desc.get("body", ""), 140) - 140) * 0.36
    frame = "#f6c95a" if caught else "#a99f96"
    body = [rect(3, 3, w - 6, h - 6, rx=20, fill=shade(frame, 0.75), **stroke()),
            rect(9, 9, w - 18, h - 22, rx=14, fill="#fff8ea" if caught else "#d9d2cb")]
    # The character shows inside the button's plate, cut at the plate's edge.
    window = 'clip-path="url(#plate)"'
    pic = g(face, transform=f"translate({w / 2 - 46},{top:.1f}) scale(0.36)")
    if caught:
        body.append(f"<g {window}>{pic}</g>")
        body.append(polygon(star_points(w - 22, 22, 12, 5), fill="#ffe58a", **stroke(2.5)))
    else:
        body.append(f'<g {window}>{g(face, transform=f"translate({w / 2 - 46},{top:.1f}) scale(0.36)", filter="url(#sil)")}</g>')
        body.append(outlined_text(w / 2, h / 2 + 14, "?", size=40, fill="#ffffff", outline="#6b6460"))
    body.append(text(24, h - 8, f"{n:02d}", size=16, fill=OUTLINE, anchor="middle"))
    sil = ('<filter id="sil"><feColorMatrix type="matrix" values="0 0 0 0 0.36 0 0 0 0 0.33 0 0 0 0 0.31 '
           '0 0 0 1 0"/></filter>')
    plate = '<clipPath id="plate">' + rect(9, 9, w - 18, h - 22, rx=14) + "</clipPath>"
    return doc(w, h, *body, defs=sil + plate)


def _story_button(disabled):
    w, h = 280, 96
    colour = "#fff3dd" if not disabled else "#d9d2cb"
    return doc(w, h, rect(3, 8, w - 6, h - 10, rx=22, fill=shade(colour, 0.7)),
               rect(3, 3, w - 6, h - 12, rx=22, fill=colour, **stroke()),
               path("M20,20 q12,-6 24,0 v46 q-12,-6 -24,0z", fill="#f3a0bc" if not disabled else "#b9b0a8",
                    **stroke(3)),
               rect(56, 12, w - 72, 24, rx=10, fill="#ffffff", opacity=0.45))


def _white_button():
    w, h = 300, 96
    return doc(w, h, rect(4, 10, w - 8, h - 12, rx=30, fill="#b9d9ef"),
               rect(4, 4, w - 8, h - 14, rx=30, fill="#ffffff", **stroke(4, "#5ea9dd")),
               rect(18, 10, w - 36, 24, rx=12, fill="#eaf5fc"))


def _wall_button(colour):
    w, h = 560, 96
    return doc(w, h, rect(4, 12, w - 8, h - 14, rx=30, fill=shade(colour, 0.65)),
               rect(4, 4, w - 8, h - 14, rx=30, fill=colour, **stroke()),
               rect(20, 10, w - 40, 26, rx=12, fill="#ffffff", opacity=0.3))


def ui_main(data):
    frames = []
    for level, colour in GAUGE_COLOURS.items():
        frames.append(_frame(f"gage_{level}01.png", 84, 80, ui.gauge_frame(84, 80, colour)))
        frames.append(_frame(f"gage_{level}02.png", 84, 80, ui.gauge_fill(84, 80, colour)))
    frames.append(_frame("main_gage.png", GAUGE_PLATE_WIDTH, 38, ui.bar_window(GAUGE_PLATE_WIDTH, 38, "#fff3dd", "#f3e2c4")))
    frames.append(_frame("peace_window.png", 380, 100, _peace_window()))
    frames.append(_frame("enemy_window.png", *FORT_WINDOW, _fort_window()))
    frames.append(_frame("enemy_gage.png", *FORT_WINDOW, _fort_fill()))
    for key, label, colour in MENU:
        frames.append(_frame(f"menu_{key}.png", 124, 176, _menu_button(key, label, colour)))
    frames.append(_frame("btn_attack.png", 260, 110, _attack_button()))
    frames.append(_frame("btn_left.png", 84, 84, ui.arrow_button(84, "left")))
    frames.append(_frame("btn_right.png", 84, 84, ui.arrow_button(84, "right")))
    frames.append(_frame("btn_options.png", 72, 72, ui.gear_button(72)))
    frames.append(_frame("time_frame.png", 210, 68, _time_frame()))
    frames.append(_frame("battle_bomb.png", 80, 80, bomb_doc(80, 80)))
    for n in (1, 2, 3):
        frames.append(_frame(f"battle_smoke0{n}.png", 110, 110, icons.smoke(n, 110)))
        frames.append(_frame(f"battle_effect0{n}.png", 96, 96, icons.flash(n, 96)))
        frames.append(_frame(f"item_0{n}.png", 100, 100, icons.item_icon(n, 100)))
    return frames


def ui_other(data):
    frames = []
    # The game writes white titles on these: their faces are deep enough for 4.5:1.
    for name, w, h, colour in (("btn_m", 280, 90, PILL_CORAL), ("btn_s", 200, 76, PILL_GREEN),
                               ("btn_buy", 200, 76, PILL_GOLD)):
        frames.append(_frame(f"{name}_on.png", w, h, ui.pill(w, h, colour)))
        frames.append(_frame(f"{name}_off.png", w, h, ui.pill(w, h, colour, pressed=True, disabled=True)))
    # The menus' rows carry cream texts (238, 231, 221): a wood deep enough for 4.5:1.
    frames.append(_frame("btn_l_on.png", 620, 100, ui.row_plate(620, 100, ROW_WOOD)))
    frames.append(_frame("btn_l_off.png", 620, 100, ui.row_plate(620, 100, ROW_WOOD, disabled=True)))
    frames.append(_frame("popup_close.png", 64, 64, ui.close_button(64)))
    frames.append(_frame("btn_white_a.png", 300, 96, _white_button()))
    frames.append(_frame("btn_white_b.png", 64, 64, icons.small_icon("star")))
    frames.append(_frame("btn_white_c.png", 64, 64, icons.small_icon("bird")))
    frames.append(_frame("colle_01.png", 540, 64, ui.name_plate(540, 64, "#8a5a34")))
    frames.append(_frame("colle_02.png", 440, 48, ui.name_plate(440, 48, "#b0764a")))
    frames.append(_frame("colle_03.png", 540, 56, ui.light_plate(540, 56)))
    for name, colour in (("area", "#bfe3a8"), ("powerup", "#f9c6a0"), ("status", "#bfdcf3"), ("enemy", "#e9c0d8"),
                         ("brindlow", "#f5e09a"), ("story", "#f7c8d8")):
        frames.append(_frame(f"header_{name}.png", 600, 80, ui.header(600, 80, colour)))
    for n, colour, deco in ((1, "#f2a25a", "phone"), (2, "#8fc7a6", "heart")):
        frames.append(_frame(f"wall-btn0{n}a.png", 560, 96, _wall_button(colour)))
        frames.append(_frame(f"wall-btn0{n}b.png", 64, 64, icons.small_icon(deco)))
        frames.append(_frame(f"wall-btn0{n}c.png", 48, 48, icons.small_icon("arrow", 48)))
    frames.append(_frame("btn_story_on.png", 280, 96, _story_button(False)))
    frames.append(_frame("btn_story_off.png", 280, 96, _story_button(True)))
    for n in range(1, 25):
        frames.append(_frame(f"btn_colle_on_{n:02d}.png", 150, 96, _colle_button(n, data["rares"], True)))
        frames.append(_frame(f"btn_colle_off_{n:02d}.png", 150, 96, _colle_button(n, data["rares"], False)))
    frames.append(_frame("scrollbar_vertical.png", 10, 20, ui.scrollbar(10, 20)))
    frames.append(_frame("scrollbar_horizontal.png", 20, 10, ui.scrollbar(20, 10)))
    return frames
