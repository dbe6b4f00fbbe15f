"""Chibi figures of the story's people: the princess, the prince, the witch.

Every figure is drawn in a 300 x 420 box with its feet on y = 410; the head is
large (storybook chibi), so faces read at phone size."""

from .style import BLUSH, OUTLINE, SKIN, shade, stroke
from .svg import circle, doc, ellipse, g, path, polygon, star_points

BOX = (300, 420)
HEAD = (150, 138)
HEAD_R = 86


# ---------------------------------------------------------------- faces

def _eyes(expr, color):
    lx, rx, y = 118, 182, 150
    s = stroke(5)
    if expr in ("cheer", "giggle", "happy", "sleepy"):
        d = f"M{lx - 14},{y + 2} q14,-16 28,0 M{rx - 14},{y + 2} q14,-16 28,0"
        if expr == "sleepy":
            d = f"M{lx - 14},{y - 2} q14,12 28,0 M{rx - 14},{y - 2} q14,12 28,0"
        return path(d, fill="none", **s)
    if expr in ("dark", "glare"):
        lid = path(f"M{lx - 16},{y - 8} l30,8 M{rx + 16},{y - 8} l-30,8", fill="none", **s)
        return g(ellipse(lx, y + 4, 11, 9, fill=color, **stroke(3)), ellipse(rx, y + 4, 11, 9, fill=color, **stroke(3)),
                 circle(lx + 3, y + 2, 3, fill="#fff"), circle(rx + 3, y + 2, 3, fill="#fff"), lid)
    if expr in ("shout", "wail"):
        d = f"M{lx - 12},{y - 10} l20,10 l-20,10 M{rx + 12},{y - 10} l-20,10 l20,10"
        return path(d, fill="none", **s)
    eyes = g(ellipse(lx, y, 12, 16, fill=color, **stroke(3)), ellipse(rx, y, 12, 16, fill=color, **stroke(3)),
             circle(lx + 4, y - 6, 4.5, fill="#fff"), circle(rx + 4, y - 6, 4.5, fill="#fff"),
             circle(lx - 4, y + 6, 2, fill="#fff", opacity=0.8), circle(rx - 4, y + 6, 2, fill="#fff", opacity=0.8))
    brows = {
        "sad": f"M{lx - 16},{y - 22} l24,-8 M{rx + 16},{y - 22} l-24,-8",
        "tears": f"M{lx - 16},{y - 22} l24,-8 M{rx + 16},{y - 22} l-24,-8",
        "worried": f"M{lx - 16},{y - 22} l24,-8 M{rx + 16},{y - 22} l-24,-8",
        "trying": f"M{lx - 16},{y - 30} l26,8 M{rx + 16},{y - 30} l-26,8",
        "angry": f"M{lx - 16},{y - 32} l28,12 M{rx + 16},{y - 32} l-28,12",
        "determined": f"M{lx - 16},{y - 30} l26,6 M{rx + 16},{y - 30} l-26,6",
        "tired": f"M{lx - 16},{y - 24} l24,-6 M{rx + 16},{y - 24} l-24,-6",
    }.get(expr)
    if brows:
        eyes += path(brows, fill="none", **stroke(4.5))
    if expr == "tired":
        eyes += path(f"M{lx - 13},{y - 4} h26 M{rx - 13},{y - 4} h26", **stroke(4))
    return eyes


def _mouth(expr):
    x, y = 150, 190
    if expr in ("cheer", "happy", "shout"):
        big = 16 if expr == "shout" else 12
        return path(f"M{x - big},{y - 4} q{big},{big * 2.2} {big * 2},0z", fill="#d86a6a", **stroke(3.5))
    if expr == "wail":
        return ellipse(x, y + 4, 16, 12, fill="#d86a6a", **stroke(3.5))
    if expr in ("sad", "tears", "worried", "tired"):
        return path(f"M{x - 9},{y + 6} q9,-8 18,0", fill="none", **stroke(4))
    if expr == "angry":
        return path(f"M{x - 12},{y + 6} q12,-10 24,0", fill="none", **stroke(4.5))
    if expr in ("giggle", "dark"):
        return path(f"M{x - 8},{y} q8,8 16,0", fill="none", **stroke(4))
    if expr in ("trying", "determined", "glare"):
        return path(f"M{x - 9},{y + 2} h18", fill="none", **stroke(4.5))
    if expr == "sleepy":
        return ellipse(x, y + 2, 5, 6, fill="#d86a6a", **stroke(3))
    return path(f"M{x - 8},{y - 1} q8,8 16,0", fill="none", **stroke(4))


def face(expr, eye_color="#3b2a1f", skin=SKIN):
    extra = ""
    if expr in ("tears", "wail"):
        extra = g(path("M112,168 q-6,30 2,56 M188,168 q6,30 -2,56", fill="none", stroke="#8fd0f5", stroke_width=8,
                       stroke_linecap="round"))
    if expr == "angry":
        extra = path("M208,92 l12,-12 M214,98 l16,-4 M206,104 l4,16", fill="none", **stroke(4, "#d9534f"))
    if expr in ("tired", "worried"):
        extra = path("M214,110 q10,14 0,22 q-10,-8 0,-22z", fill="#bfe4fb", **stroke(2.5))
    if expr == "dark":
        extra = path(f"M{HEAD[0] - 70},{HEAD[1] - 40} q70,-30 140,0 v-10 q-70,-40 -140,0z", fill="#3a2a4a",
                     opacity=0.35)
    cheeks = g(ellipse(104, 178, 14, 9, fill=BLUSH, opacity=0.75), ellipse(196, 178, 14, 9, fill=BLUSH, opacity=0.75))
    return g(cheeks, _eyes(expr, eye_color), _mouth(expr), extra)


# ---------------------------------------------------------------- bodies

_ARMS = {
    # (left shoulder to hand, right shoulder to hand) as path tails from the shoulders
    "idle": ("q-24,40 -4,74", "q24,40 4,74"),
    "up": ("q-40,-20 -50,-76", "q40,-20 50,-76"),
    "wave": ("q-24,40 -4,74", "q40,-20 46,-72"),
    "fist": ("q-30,30 -6,46", "q30,30 6,46"),
    "mouth": ("q-24,40 -4,74", "q20,10 -20,-34"),
    "down": ("q-14,40 -22,84", "q14,40 22,84"),
    "hip": ("q-40,30 -14,62", "q40,30 14,62"),
    "point": ("q-24,40 -4,74", "q50,0 76,-22"),
    "throw": ("q-50,-10 -60,-64", "q24,40 4,74"),
}


def _hand_end(start, tail):
    nums = [float(v) for v in tail.replace("q", "").replace(",", " ").split()]
    return start[0] + nums[2], start[1] + nums[3]


def arms(pose, sleeve, skin=SKIN, width=24):
    ls, rs = (108, 262), (192, 262)
    lt, rt = _ARMS[pose]
    out = []
    for start, tail in ((ls, lt), (rs, rt)):
        d = f"M{start[0]},{start[1]} {tail}"
        out.append(path(d, fill="none", stroke=OUTLINE, stroke_width=width + 8, stroke_linecap="round"))
        out.append(path(d, fill="none", stroke=sleeve, stroke_width=width, stroke_linecap="round"))
        hx, hy = _hand_end(start, tail)
        out.append(circle(hx, hy, 13, fill=skin, **stroke(4)))
    return "".join(out)


def shadow():
    return ellipse(150, 410, 90, 10, fill="#000", opacity=0.12)


def legs(color="#ffffff", shoe="#b5574a", step=0):
    return g(path(f"M128,360 v{40 - step}", **stroke(22, OUTLINE)), path(f"M172,360 v{40 + step}", **stroke(22, OUTLINE)),
             path(f"M128,360 v{40 - step}", **stroke(14, color)), path(f"M172,360 v{40 + step}", **stroke(14, color)),
             ellipse(124, 404 - step, 18, 9, fill=shoe, **stroke(4)), ellipse(176, 404 + step, 18, 9, fill=shoe, **stroke(4)))


def head(hair_back, hair_front, skin=SKIN, expr="normal", eye_color="#3b2a1f"):
    cx, cy = HEAD
    return g(hair_back, circle(cx, cy + 8, HEAD_R - 6, fill=skin, **stroke(5)),
             ellipse(cx - 78, cy + 20, 12, 18, fill=skin, **stroke(4)),
             ellipse(cx + 78, cy + 20, 12, 18, fill=skin, **stroke(4)),
             face(expr, eye_color, skin), hair_front)


def figure(parts_back, body, arm_layer, head_layer, parts_front="", lift=0):
    return g(shadow(), g(parts_back, body, arm_layer, head_layer, parts_front, transform=f"translate(0,{-lift})"))


# ---------------------------------------------------------------- the princess

SNOW_COSTUMES = {
    1: {"bodice": "#4f7fc9", "skirt": "#ffd86b", "sleeve": "#8fc0f2", "collar": "#ffffff", "extra": ""},
    2: {"bodice": "#4f7fc9", "skirt": "#ffd86b", "sleeve": "#8fc0f2", "collar": "#ffffff", "extra": "cloak"},
    3: {"bodice": "#f4a6c6", "skirt": "#fff0f6", "sleeve": "#ffd1e3", "collar": "#ffe58a", "extra": "royal"},
}


def snow(expr="normal", pose="idle", costume=1, lift=0):
    c = SNOW_COSTUMES[costume]
    cx, cy = HEAD
    hair = "#2b2230"
    hair_back = path(f"M{cx - 92},{cy + 40} q-6,-120 92,-124 q98,4 92,124 q-10,34 -40,30 l-104,0 q-30,4 -40,-30z",
                     fill=hair, **stroke(5))
    fringe = path(f"M{cx - 84},{cy - 4} q20,-80 84,-76 q64,-4 86,76 q-30,-34 -56,-40 q-20,26 -70,30 q10,-14 8,-30 "
                  f"q-30,14 -52,40z", fill=hair, **stroke(5))
    bow = g(path(f"M{cx + 10},{cy - 78} l44,-26 l6,44z M{cx + 10},{cy - 78} l-40,-30 l-6,44z", fill="#e5484d",
                 **stroke(4)), circle(cx + 10, cy - 78, 12, fill="#f26a6f", **stroke(4)))
    if c["extra"] == "royal":
        bow = g(polygon([(cx - 40, cy - 74), (cx - 30, cy - 112), (cx - 12, cy - 86), (cx, cy - 122),
                         (cx + 12, cy - 86), (cx + 30, cy - 112), (cx + 40, cy - 74)], fill="#ffd45c", **stroke(4)),
                circle(cx, cy - 96, 6, fill="#ff7aa8", **stroke(2)))
    skirt = path("M102,262 q-50,80 -64,140 q112,22 224,0 q-14,-60 -64,-140z", fill=c["skirt"], **stroke(5))
    skirt_hem = path("M44,392 q106,22 212,0", fill="none", stroke=shade(c["skirt"], 0.8), stroke_width=6)
    bodice = path("M104,230 q46,-12 92,0 q8,30 -2,52 q-44,10 -88,0 q-10,-22 -2,-52z", fill=c["bodice"], **stroke(5))
    collar = path("M100,232 q50,26 100,0 l10,-16 q-60,18 -120,0z", fill=c["collar"], **stroke(4))
    puffs = g(circle(98, 244, 22, fill=c["sleeve"], **stroke(4)), circle(202, 244, 22, fill=c["sleeve"], **stroke(4)))
    back = ""
    front = ""
    if c["extra"] == "cloak":
        back = path("M90,232 q-60,90 -70,170 q130,26 260,0 q-10,-80 -70,-170z", fill="#c8453f", **stroke(5))
        front = g(path("M108,226 q42,20 84,0", fill="none", stroke="#f6c95a", stroke_width=8),
                  circle(150, 236, 9, fill="#f6c95a", **stroke(3)))
    if c["extra"] == "royal":
        front = g(*(circle(x, y, 5, fill="#ffe58a", **stroke(2)) for x, y in ((90, 352), (150, 372), (210, 352),
                                                                             (120, 320), (180, 320))))
    body = g(back, legs(step=6 if pose == "walk" else 0), skirt, skirt_hem, bodice, collar, puffs)
    return figure("", body, arms(pose, c["sleeve"]), head(hair_back, g(fringe, bow), expr=expr), front, lift)


# ---------------------------------------------------------------- the prince

def prince(expr="normal", pose="idle", guard=False, lift=0, sway=0):
    cx, cy = HEAD
    hair = "#f3c552"
    hair_back = path(f"M{cx - 88},{cy + 10} q-4,-100 88,-104 q92,4 88,104z", fill=hair, **stroke(5))
    fringe = path(f"M{cx - 86},{cy} q6,-86 86,-88 q80,2 86,88 q-20,-30 -40,-36 l-10,22 l-14,-28 l-20,26 l-12,-28 "
                  f"l-18,24 l-8,-26 q-30,14 -50,42z", fill=hair, **stroke(5))
    crown = polygon([(cx - 30, cy - 82), (cx - 24, cy - 112), (cx - 8, cy - 94), (cx, cy - 118), (cx + 8, cy - 94),
                     (cx + 24, cy - 112), (cx + 30, cy - 82)], fill="#ffd45c", **stroke(4))
    cape = path(f"M96,236 q-40,{80 + sway} -56,{160 + sway} q110,20 220,0 q-16,-80 -56,-160z", fill="#d9484c",
                **stroke(5))
    coat = path("M102,228 q48,-14 96,0 q14,60 10,128 q-58,12 -116,0 q-4,-68 10,-128z", fill="#4a78c8", **stroke(5))
    belt = g(path("M94,318 q56,12 112,0", fill="none", stroke="#7a5032", stroke_width=10),
             path("M150,232 v86", fill="none", stroke="#f6c95a", stroke_width=5))
    sash = g(*(circle(150, y, 5, fill="#f6c95a", **stroke(2)) for y in (252, 276, 300)))
    epaulets = g(ellipse(100, 240, 22, 12, fill="#f6c95a", **stroke(4)), ellipse(200, 240, 22, 12, fill="#f6c95a",
                                                                                     **stroke(4)))
    body = g(cape, legs("#f5efe2", "#6b4a2e", step=0), coat, belt, sash, epaulets)
    front = ""
    arm_pose = pose
    if guard:
        spear = g(path("M238,120 v290", **stroke(14, OUTLINE)), path("M238,120 v290", **stroke(7, "#b98352")),
                  polygon([(238, 70), (254, 122), (222, 122)], fill="#d9e3ea", **stroke(4)))
        shield = g(path("M44,270 q36,-18 72,0 q0,70 -36,96 q-36,-26 -36,-96z", fill="#f6f0e0", **stroke(5)),
                   path("M80,282 v70 M56,304 h48", fill="none", stroke="#d9484c", stroke_width=10))
        front = g(shield)
        body = g(body)
        arm_pose = "fist"
        return figure(spear, body, arms(arm_pose, "#4a78c8"), head(hair_back, g(fringe, crown), expr=expr), front,
                      lift)
    return figure("", body, arms(arm_pose, "#4a78c8"), head(hair_back, g(fringe, crown), expr=expr), front, lift)


# ---------------------------------------------------------------- the witch of the night

def witch(expr="normal", pose="idle", lift=0):
    cx, cy = HEAD
    hair = "#5b3f8c"
    skin = "#f3e4f7"
    hair_back = path(f"M{cx - 92},{cy + 70} q-16,-150 92,-150 q108,0 92,150 q-20,30 -40,10 l-104,0 q-20,20 -40,-10z",
                     fill=hair, **stroke(5))
    fringe = path(f"M{cx - 84},{cy} q30,-70 84,-70 q54,0 84,70 q-40,-20 -84,-24 q-44,4 -84,24z", fill=hair,
                  **stroke(5))
    hat = g(path(f"M{cx - 120},{cy - 56} q120,-40 240,0 q-30,20 -120,22 q-90,-2 -120,-22z", fill="#3b2a5c",
                 **stroke(5)),
            path(f"M{cx - 60},{cy - 70} q14,-40 30,-66 q30,-20 60,-6 q-24,2 -26,22 q-2,28 56,50z", fill="#3b2a5c",
                 **stroke(5)),
            path(f"M{cx - 64},{cy - 72} q64,-20 128,0", fill="none", stroke="#f6c95a", stroke_width=10),
            polygon(star_points(cx + 4, cy - 84, 11, 5), fill="#ffe58a", **stroke(2)))
    dress = path("M100,236 q-40,90 -60,168 q110,18 220,0 q-20,-78 -60,-168z", fill="#4b3576", **stroke(5))
    collar = path("M92,226 l58,30 l58,-30 l14,24 l-72,20 l-72,-20z", fill="#7b5bb0", **stroke(4))
    moon = path("M150,300 a20,20 0 1,0 16,30 a16,16 0 1,1 -16,-30z", fill="#ffe58a", **stroke(3))
    body = g(legs("#3b2a5c", "#2b2230"), dress, collar, moon)
    return figure("", body, arms(pose, "#4b3576", skin), head(hair_back, g(fringe, hat), skin, expr, "#8a3fa0"), "",
                  lift)


def figure_doc(width, height, drawing):
    return doc(width, height, drawing, view=BOX)
