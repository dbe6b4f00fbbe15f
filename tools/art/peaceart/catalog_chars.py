"""The character sheets: people, rare characters, the princess, the prince, the
wolf, the talk portraits and the tutorial hand."""

from . import humans, icons
from .creatures import RARE_BOX, WOLF_BOX, critter, wolf
from .people import BOX as PEOPLE_BOX, person
from .style import OUTLINE, stroke
from .svg import circle, doc, ellipse, g, path, polygon, star_points

# main_CC_NN: 1 idle, 2-3 cheering, 4 tired (low vitality), 5 happy (high vitality),
# 6 victory (battle result), 7 drowsy.
PRINCESS_FRAMES = [("normal", "idle", 0), ("cheer", "up", 8), ("happy", "wave", 16), ("tired", "down", 0),
                   ("giggle", "mouth", 0), ("cheer", "point", 6), ("sleepy", "idle", 0)]


def _fig(name, drawing, w=300, h=420):
    return (name, w, h, doc(w, h, drawing, view=humans.BOX))


def people_small(data):
    out = []
    for n, kind in enumerate(data["people"], 1):
        out.append((f"peace_s_{n:02d}_01.png", 90, 116, doc(90, 116, person(kind, "stand"), view=PEOPLE_BOX)))
        out.append((f"peace_s_{n:02d}_02.png", 90, 116, doc(90, 116, person(kind, "walk"), view=PEOPLE_BOX)))
    return out


def people_large(data):
    return [(f"peace_{n:02d}_01.png", 200, 260, doc(200, 260, person(kind, "cheer", "surprised"), view=PEOPLE_BOX))
            for n, kind in enumerate(data["people"], 1)]


def collection(data):
    out = []
    for n, desc in enumerate(data["rares"], 1):
        for f in (1, 2):
            out.append((f"collect_{n:02d}_{f:02d}.png", 256, 320, doc(256, 320, critter(desc, f), view=RARE_BOX)))
    return out


def princess(costume):
    def build(data):
        return [_fig(f"main_{costume:02d}_{i:02d}.png", humans.snow(expr, pose, costume, lift))
                for i, (expr, pose, lift) in enumerate(PRINCESS_FRAMES, 1)]
    return build


def guard(data):
    return [_fig("guard_01_01.png", humans.prince("normal", guard=True)),
            _fig("guard_01_02.png", humans.prince("happy", guard=True, lift=4, sway=6)),
            _fig("guard_02_01.png", humans.prince("worried", guard=True)),
            _fig("guard_02_02.png", humans.prince("determined", guard=True, lift=3, sway=8))]


def enemy(number):
    def build(data):
        return [(f"enemy_{number:02d}_{f:02d}.png", 300, 420, doc(300, 420, wolf(f, number == 2), view=WOLF_BOX))
                for f in range(1, 7)]
    return build


def _mirror(expr):
    glass = "#cfe8f5"
    face = {
        "normal": (path("M118,196 q12,-10 24,0 M158,196 q12,-10 24,0", fill="none", **stroke(5)),
                   path("M132,250 q18,12 36,0", fill="none", **stroke(5))),
        "cheer": (path("M116,200 q14,-18 28,0 M156,200 q14,-18 28,0", fill="none", **stroke(5)),
                  path("M128,240 q22,30 44,0z", fill="#d86a6a", **stroke(4))),
        "worried": (path("M116,184 l22,-8 M184,184 l-22,-8", fill="none", **stroke(5)),
                    g(circle(128, 204, 7, fill=OUTLINE), circle(172, 204, 7, fill=OUTLINE)),
                    path("M134,256 q16,-12 32,0", fill="none", **stroke(5)),
                    path("M206,150 q10,14 0,22 q-10,-8 0,-22z", fill="#bfe4fb", **stroke(3))),
        "stern": (path("M114,180 l26,8 M186,180 l-26,8", fill="none", **stroke(5)),
                  g(circle(128, 206, 7, fill=OUTLINE), circle(172, 206, 7, fill=OUTLINE)),
                  path("M136,252 h28", fill="none", **stroke(5))),
    }[expr]
    sparkles = "".join(polygon(star_points(x, y, 12, 3, 4), fill="#ffffff") for x, y in ((96, 140), (200, 290)))
    return g(ellipse(150, 410, 90, 10, fill="#000", opacity=0.12),
             path("M150,380 l-40,28 h80z", fill="#d9a23c", **stroke(5)),
             ellipse(150, 220, 118, 160, fill="#f6c95a", **stroke(6)),
             *(circle(150 + 118 * x, 220 + 160 * y, 14, fill="#ffe58a", **stroke(4)) for x, y in
               ((0, -1), (0.7, -0.71), (1, 0), (0.7, 0.71), (-0.7, 0.71), (-1, 0), (-0.7, -0.71))),
             polygon([(130, 52), (150, 20), (170, 52)], fill="#e5484d", **stroke(4)),
             ellipse(150, 220, 94, 134, fill=glass, **stroke(5)),
             path("M80,160 q30,-60 80,-70", fill="none", stroke="#ffffff", stroke_width=12, opacity=0.7,
                  stroke_linecap="round"),
             ellipse(110, 234, 14, 9, fill="#f7a1a1", opacity=0.6), ellipse(190, 234, 14, 9, fill="#f7a1a1",
                                                                         opacity=0.6),
             *face, sparkles)


def _elder(mood, staff_up=False):
    kind = {"cap": "#8a6bb0", "coat": "#b98352", "beard": "#ffffff", "tip": 12, "extra": "glasses"}
    staff = g(path("M86,40 v90", **stroke(7, OUTLINE)), path("M86,40 v90", **stroke(4, "#a8744a")),
              circle(86, 38, 7, fill="#7fd3c0", **stroke(2.5)))
    pose = "cheer" if staff_up else "stand"
    beard = path("M30,72 q20,52 20,58 q0,-6 20,-58 q-20,10 -40,0z", fill="#ffffff", **stroke(2.5))
    return g(staff, person(kind, pose, mood), beard)


# Talk portraits are drawn at the size the talk scene shows them (scale 1). The
# scene stands a portrait's frame a fifth of its height above the talk window, so
# a 232-high frame with a 196-high figure (8 below it, 28 above for hats and
# raised arms) fits the band between the area photo's frame and the window.
TALK_FRAME = (260, 232)
TALK_FIGURE = 196
TALK_MARGIN_BOTTOM = 8


def _talk(name, drawing, box, height=TALK_FIGURE):
    """One talk portrait: `drawing` (drawn in `box` units) standing on the frame's
    bottom margin, centred, `height` tall, clear of every edge."""
    w, h = TALK_FRAME
    bw, bh = box
    s = min(height / bh, (w - 24) / bw)
    x, y = (w - bw * s) / 2, h - TALK_MARGIN_BOTTOM - bh * s
    return (name, w, h, doc(w, h, g(drawing, transform=f"translate({x:.2f},{y:.2f}) scale({s:.4f})")))


def portraits(character):
    def build(data):
        if character == "snow":
            moods = [("normal", "idle"), ("cheer", "up"), ("sad", "down"), ("trying", "fist"), ("giggle", "mouth"),
                    ("dark", "mouth")]
            return [_talk(f"face_snow_{i:02d}.png", humans.snow(e, p, 1), humans.BOX)
                    for i, (e, p) in enumerate(moods, 1)]
        if character == "prince":
            moods = [("normal", "idle"), ("cheer", "up"), ("sad", "down"), ("determined", "hip")]
            return [_talk(f"face_prince_{i:02d}.png", humans.prince(e, p), humans.BOX)
                    for i, (e, p) in enumerate(moods, 1)]
        if character == "witch":
            moods = [("normal", "idle"), ("glare", "hip"), ("shout", "throw"), ("angry", "fist"), ("tears", "down"),
                    ("wail", "up")]
            return [_talk(f"face_witch_{i:02d}.png", humans.witch(e, p), humans.BOX)
                    for i, (e, p) in enumerate(moods, 1)]
        if character == "mirror":
            return [_talk(f"face_mirror_{i:02d}.png", _mirror(e), humans.BOX) for i, e in
                    enumerate(("normal", "cheer", "worried", "stern"), 1)]
        if character == "peace":
            # The little people are small beside the princess: 140 points tall.
            return [_talk(f"face_peace_{n:02d}.png", person(kind, "cheer", "surprised"), PEOPLE_BOX, 140)
                    for n, kind in enumerate(data["people"], 1)]
        if character == "rare":
            return [_talk(f"face_rare_{n:02d}_{f:02d}.png", critter(desc, f), RARE_BOX, 160)
                    for n, desc in enumerate(data["rares"], 1) for f in (1, 2)]
        if character == "wolf":
            return [_talk(f"face_wolf_{i:02d}.png", wolf(f), WOLF_BOX) for i, f in enumerate((1, 3, 5), 1)]
        moods = [("", False), ("happy", True), ("sad", False), ("determined", False)]
        return [_talk(f"face_elder_{i:02d}.png", _elder(m, up), PEOPLE_BOX, 160)
                for i, (m, up) in enumerate(moods, 1)]
    return build


def tutorial(data):
    out = []
    for kind in ("tap", "flick", "renda"):
        for f in (1, 2, 3):
            out.append((f"tuto_{kind}_{f:02d}.png", *icons.HAND_FRAME, icons.hand(kind, f)))
    return out
