"""Small pictures: menu icons, item pictures, battle effects, smoke, the tutorial hand."""

import math

from .style import GOLD, OUTLINE, SKIN, shade, stroke
from .svg import circle, doc, ellipse, g, heart_path, path, polygon, rect, star_points, blob


# Menu icons are drawn around (0, 0), about 70 units across.
def icon_home():
    return g(polygon([(-36, -2), (0, -34), (36, -2)], fill="#e5684d", **stroke(4)),
             rect(-26, -4, 52, 38, rx=4, fill="#fff3dd", **stroke(4)),
             rect(-8, 10, 16, 24, rx=3, fill="#b98352", **stroke(3)),
             rect(14, -30, 10, 16, fill="#a8744a", **stroke(3)))


def icon_area():
    return g(path("M-34,-24 l22,-8 l24,8 l22,-8 v52 l-22,8 l-24,-8 l-22,8z", fill="#bfe3a8", **stroke(4)),
             path("M-12,-32 v52 M12,-24 v52", fill="none", **stroke(3)),
             path("M-24,4 q14,-20 30,-4 q10,10 22,-8", fill="none", **stroke(4, "#e5484d"), stroke_dasharray="4 6"),
             circle(22, -8, 6, fill="#e5484d", **stroke(3)))


def icon_story():
    return g(path("M0,-22 q-18,-12 -36,-8 v48 q18,-4 36,8 q18,-12 36,-8 v-48 q-18,-4 -36,8z", fill="#fff3dd",
                  **stroke(4)),
             path("M0,-22 v48", fill="none", **stroke(3)),
             path("M-28,-12 q12,-4 22,2 M-28,0 q12,-4 22,2 M8,-10 q12,-6 22,-2 M8,2 q12,-6 22,-2", fill="none",
                  **stroke(2.5, "#c79a6a")),
             path(heart_path(18, 18, 7), fill="#f58fb0", **stroke(2)))


def icon_menu():
    return g(rect(-30, -30, 60, 64, rx=10, fill="#fff3dd", **stroke(4)),
             *(g(circle(-16, y, 4, fill="#e5684d"), path(f"M-6,{y} h26", **stroke(5, "#b98352"))) for y in (-14, 2, 18)))


def icon_gift():
    return g(rect(-30, -10, 60, 40, rx=5, fill="#f58fb0", **stroke(4)),
             rect(-34, -22, 68, 16, rx=4, fill="#f9b8cf", **stroke(4)),
             path("M0,-22 v52", **stroke(8, "#ffe58a")),
             path("M0,-22 q-24,-20 -20,-2z M0,-22 q24,-20 20,-2z", fill="#ffe58a", **stroke(3)))


MENU_ICONS = {"home": icon_home, "area": icon_area, "story": icon_story, "menu": icon_menu, "wall": icon_gift}


def item_icon(which, size=100):
    if which == 1:  # the prince's guard: a shield
        body = g(path("M50,10 q24,12 40,8 q2,50 -40,74 q-42,-24 -40,-74 q16,4 40,-8z", fill="#7fb3e6", **stroke(5)),
                 path("M50,22 q16,8 28,6 q0,36 -28,54 q-28,-18 -28,-54 q12,2 28,-6z", fill="#f6f0e0", **stroke(3)),
                 polygon(star_points(50, 50, 14, 6), fill=GOLD, **stroke(2.5)))
    elif which == 2:  # the growth boost: a golden apple
        body = g(path("M50,30 q-30,-16 -38,16 q-6,34 24,46 q14,4 14,0 q0,4 14,0 q30,-12 24,-46 q-8,-32 -38,-16z",
                      fill="#f6c95a", **stroke(5)),
                 path("M50,30 q2,-14 -2,-22", fill="none", **stroke(5)),
                 path("M52,22 q16,-16 28,-8 q-10,14 -28,8z", fill="#7cc38a", **stroke(3)),
                 ellipse(34, 44, 7, 12, fill="#fff", opacity=0.6),
                 polygon(star_points(76, 70, 9, 3, 4), fill="#fff"))
    else:  # the rare call: a silver bell
        body = g(path("M50,14 q-28,0 -28,36 q0,18 -12,26 h80 q-12,-8 -12,-26 q0,-36 -28,-36z", fill="#d8e2ec",
                      **stroke(5)),
                 circle(50, 84, 9, fill="#f6c95a", **stroke(4)), circle(50, 12, 6, fill="#f6c95a", **stroke(3)),
                 path("M34,36 q4,-12 14,-14", fill="none", **stroke(4, "#ffffff")),
                 path("M12,20 l8,6 M88,20 l-8,6 M6,44 h10 M94,44 h-10", fill="none", **stroke(4, "#f6c95a")))
    return doc(size, size, body, view=(100, 100))


def flash(frame, size=96):
    """Battle tap flash: a star burst growing and fading over three frames."""
    k = (0.55, 0.85, 1.0)[frame - 1]
    op = (1.0, 0.95, 0.55)[frame - 1]
    burst = polygon(star_points(50, 50, 46 * k, 18 * k, 8), fill="#fff3a0", stroke="#f6a13a", stroke_width=4,
                    stroke_linejoin="round", opacity=op)
    core = circle(50, 50, 12 * k, fill="#ffffff", opacity=op)
    ring = circle(50, 50, 40 * k, fill="none", stroke="#ffffff", stroke_width=4, opacity=op * 0.8) if frame > 1 else ""
    return doc(size, size, burst, core, ring, view=(100, 100))


def smoke(frame, size=110):
    k = (0.7, 1.0, 1.15)[frame - 1]
    op = (1.0, 0.9, 0.6)[frame - 1]
    fill = ("#f4efe8", "#e9e2d8", "#ddd6cc")[frame - 1]
    return doc(size, size,
               path(blob(50, 54, 34 * k, 28 * k, 7, 0.2, frame * 0.4), fill=fill, **stroke(3, "#a89c8e"), opacity=op),
               ellipse(40, 44, 10 * k, 6 * k, fill="#ffffff", opacity=0.6 * op),
               view=(100, 100))


# The hand is drawn in 110 x 130 units; its rings, bursts, arrow and the pressed
# cuff reach past that, so the frame adds a margin all round.
HAND_MARGIN = (5, 24, 5, 26)  # left, top, right, bottom
HAND_FRAME = (110 + HAND_MARGIN[0] + HAND_MARGIN[2], 130 + HAND_MARGIN[1] + HAND_MARGIN[3])


def hand(kind="tap", frame=1, size=HAND_FRAME):
    """The tutorial hand, fingertip up. tap: presses down over three frames; renda:
    rapid taps with bursts; flick: slides upwards under an arrow."""
    dy = {"tap": (0, 4, 8), "renda": (0, 8, 3), "flick": (14, 4, -6)}[kind][frame - 1]
    hand_shape = g(
        path("M46,40 q0,-18 10,-18 q10,0 10,18 v34 q10,-6 18,2 q8,8 0,30 q-8,24 -36,24 q-24,0 -30,-22 l-10,-30 "
             "q-2,-10 8,-10 q8,0 14,14 v-42z", fill=SKIN, **stroke(4)),
        path("M66,78 v-8 M76,80 v-6", fill="none", **stroke(3)),
        rect(38, 112, 40, 12, rx=5, fill="#7fb3e6", **stroke(3)))
    extra = []
    if kind == "tap" and frame > 1:
        extra.append(circle(56, 20, 6 + frame * 6, fill="none", stroke="#ffe06b", stroke_width=6,
                            opacity=1.1 - frame * 0.25))
        extra.append(circle(56, 20, 6 + frame * 6, fill="none", **stroke(2), opacity=1.1 - frame * 0.25))
    if kind == "renda":
        for i, a in enumerate(range(0, 360, 45)):
            r = 14 + frame * 4
            x, y = 56 + r * math.cos(math.radians(a)), 18 + r * math.sin(math.radians(a))
            if (i + frame) % 2 == 0 and y < 40:
                extra.append(path(f"M{x},{y} l{math.cos(math.radians(a)) * 10},{math.sin(math.radians(a)) * 10}",
                                  **stroke(6, "#ffe06b")))
    if kind == "flick":
        extra.append(path(f"M56,{70 + dy} v{36 - frame * 8}", fill="none", stroke="#ffffff", stroke_width=12,
                          stroke_linecap="round", opacity=0.7))
        extra.append(polygon([(38, 14), (56, -2), (74, 14), (62, 14), (62, 22), (50, 22), (50, 14)],
                             fill="#ffe06b", **stroke(3), transform=f"translate(0,{8 - frame * 2})"))
    w, h = size
    left, top = HAND_MARGIN[0], HAND_MARGIN[1]
    return doc(w, h, g(g(hand_shape, transform=f"translate(0,{dy - 2})"), g(*extra),
                       transform=f"translate({left},{top})"), view=HAND_FRAME)


def small_icon(kind, size=64):
    """Decorations placed on buttons: bird (posting), star (review), phone, heart, arrow."""
    if kind == "bird":
        body = g(path("M10,36 q0,-22 24,-22 q16,0 20,12 l8,-2 l-6,8 q4,20 -20,26 q-18,4 -26,-22z", fill="#5eaee8",
                      **stroke(3)), circle(40, 28, 3, fill=OUTLINE), path("M18,36 q8,10 20,2", fill="none",
                                                                          **stroke(3, "#ffffff")))
    elif kind == "star":
        body = polygon(star_points(32, 34, 26, 12), fill="#f6c95a", **stroke(3))
    elif kind == "phone":
        body = g(rect(18, 6, 28, 52, rx=6, fill="#fff3dd", **stroke(3)), rect(22, 12, 20, 34, rx=2, fill="#9fd3f0"),
                 circle(32, 51, 3, fill=OUTLINE))
    elif kind == "heart":
        body = path(heart_path(32, 34, 20), fill="#f58fb0", **stroke(3))
    else:
        body = polygon([(20, 14), (46, 32), (20, 50)], fill="#ffffff", **stroke(3))
    return doc(size, size, body, view=(64, 64))


def clock_icon(cx, cy, r):
    return g(circle(cx, cy, r, fill="#fff8ea", **stroke(3)), path(f"M{cx},{cy} v{-r * 0.6} M{cx},{cy} h{r * 0.45}",
                                                                 fill="none", **stroke(3)))


def castle_icon(cx, cy, s):
    return g(rect(cx - s, cy - s * 0.4, s * 2, s * 1.3, fill="#d8c7b0", **stroke(2.5)),
             polygon([(cx - s * 1.1, cy - s * 0.4), (cx - s * 0.5, cy - s * 1.2), (cx + 0, cy - s * 0.4)],
                     fill="#c8453f", **stroke(2.5)),
             polygon([(cx, cy - s * 0.4), (cx + s * 0.55, cy - s * 1.2), (cx + s * 1.1, cy - s * 0.4)],
                     fill="#c8453f", **stroke(2.5)))


def shade_icon(c):
    return shade(c, 0.8)
