"""Landscapes and story pictures: the areas' fields, forts and balconies, the
splash, the talk backdrops and photos, the cut-ins, the ending and the post images."""

from __future__ import annotations

import math
import random

from .style import OUTLINE, shade, stroke
from .svg import blob, circle, doc, ellipse, g, linear, path, polygon, radial, rect, star_points, text, uid, \
    outlined_text


# ---------------------------------------------------------------- pieces

def sky(w, h, colours, night=False, seed=1):
    rnd = random.Random(seed)
    gid = uid("sky")
    defs = linear(gid, [(0, colours[0]), (1, colours[1])])
    parts = [rect(0, 0, w, h, fill=f"url(#{gid})")]
    if night:
        parts += [circle(rnd.randint(40, w - 40), rnd.randint(10, int(h * 0.7)), rnd.choice((1.5, 2, 2.5)),
                         fill="#fff6c8", opacity=0.9) for _ in range(40)]
        parts.append(circle(w * 0.8, h * 0.28, 34, fill="#fff3b0", **stroke(3, "#e6d690")))
        parts.append(circle(w * 0.8 + 14, h * 0.28 - 8, 30, fill=colours[0]))
    else:
        parts.append(circle(w * 0.12, h * 0.22, 40, fill="#fff6c8", opacity=0.9))
        for _ in range(3):
            cx, cy = rnd.randint(60, w - 60), rnd.randint(int(h * 0.1), int(h * 0.5))
            parts.append(path(blob(cx, cy, rnd.randint(46, 70), rnd.randint(16, 24), 8, 0.25, rnd.random()),
                              fill="#ffffff", opacity=0.85))
    return defs, "".join(parts)


def hills(w, y, colour, amp=30, seed=1, bottom=None, edge=True):
    rnd = random.Random(seed)
    pts = [(x, y - rnd.uniform(0, amp)) for x in range(-40, w + 81, 80)]
    d = f"M{pts[0][0]},{pts[0][1]:.1f}"
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        d += f" Q{(x0 + x1) / 2},{min(y0, y1) - amp * 0.6:.1f} {x1},{y1:.1f}"
    d += f" L{w + 40},{bottom or y + 2000} L-40,{bottom or y + 2000}Z"
    extra = stroke(3, shade(colour, 0.7)) if edge else {}
    return path(d, fill=colour, **extra)


def tree(kind, x, y, s, colour):
    """A tree standing on (x, y), about 120 * s tall."""
    trunk = g(rect(x - 7 * s, y - 40 * s, 14 * s, 40 * s, rx=4 * s, fill="#a8744a", **stroke(3)))
    if kind == "pine" or kind == "snowpine":
        layers = "".join(polygon([(x - (44 - i * 10) * s, y - (30 + i * 30) * s), (x, y - (80 + i * 30) * s),
                                  (x + (44 - i * 10) * s, y - (30 + i * 30) * s)], fill=colour, **stroke(3))
                         for i in range(3))
        snow = ""
        if kind == "snowpine":
            snow = "".join(path(f"M{x - (30 - i * 8) * s},{y - (44 + i * 30) * s} q{(30 - i * 8) * s},"
                                f"{-16 * s} {(60 - i * 16) * s},0", fill="none", **stroke(6 * s, "#ffffff"))
                           for i in range(3))
        return g(trunk, layers, snow)
    if kind == "mushroom":
        return g(rect(x - 12 * s, y - 60 * s, 24 * s, 60 * s, rx=8 * s, fill="#fff3dd", **stroke(3)),
                 path(f"M{x - 54 * s},{y - 54 * s} q0,-60 {54 * s},-60 q{54 * s},0 {54 * s},60z", fill=colour,
                      **stroke(3)),
                 *(circle(x + dx * s, y + dy * s, 7 * s, fill="#ffffff") for dx, dy in ((-22, -80), (14, -94),
                                                                                       (30, -70))))
    if kind == "lollipop":
        return g(path(f"M{x},{y} v{-70 * s}", **stroke(8 * s, OUTLINE)), path(f"M{x},{y} v{-70 * s}",
                                                                             **stroke(5 * s, "#ffffff")),
                 circle(x, y - 96 * s, 30 * s, fill=colour, **stroke(3)),
                 path(f"M{x},{y - 96 * s} m-18,0 a18,18 0 1,1 18,18 a10,10 0 1,1 -10,-10", fill="none",
                      **stroke(5 * s, "#ffffff")))
    if kind == "cactus":
        return g(path(f"M{x},{y} v{-80 * s} M{x},{y - 40 * s} h{-22 * s} v{-22 * s} M{x},{y - 54 * s} h{22 * s} "
                      f"v{-20 * s}", fill="none", **stroke(26 * s, OUTLINE)),
                 path(f"M{x},{y} v{-80 * s} M{x},{y - 40 * s} h{-22 * s} v{-22 * s} M{x},{y - 54 * s} h{22 * s} "
                      f"v{-20 * s}", fill="none", **stroke(19 * s, colour)),
                 circle(x, y - 92 * s, 6 * s, fill="#f58fb0", **stroke(2)))
    if kind == "crystal":
        return g(crystal(x, y, s * 1.6, colour), crystal(x + 24 * s, y + 4, s, shade(colour, 1.2)))
    if kind == "thorn":
        return g(path(blob(x, y - 40 * s, 44 * s, 36 * s, 8, 0.22, x * 0.02), fill=colour, **stroke(3)),
                 path(f"M{x - 30 * s},{y - 20 * s} q20,-50 60,-40 M{x - 20 * s},{y - 60 * s} q30,20 50,-10",
                      fill="none", **stroke(4 * s, shade(colour, 0.6))),
                 *(circle(x + dx * s, y + dy * s, 7 * s, fill="#e5484d", **stroke(2)) for dx, dy in
                   ((-20, -56), (18, -34), (6, -70))))
    if kind == "cloudtree":
        return g(path(f"M{x},{y} v{-50 * s}", **stroke(8 * s, "#c9a1c9")),
                 path(blob(x, y - 76 * s, 46 * s, 32 * s, 8, 0.28, x * 0.03), fill=colour, **stroke(3, "#b9c6e6")))
    if kind == "dead":
        return g(path(f"M{x},{y} v{-70 * s} M{x},{y - 40 * s} l{-26 * s},{-26 * s} M{x},{y - 56 * s} "
                      f"l{24 * s},{-30 * s} M{x},{y - 70 * s} l{-10 * s},{-24 * s}", fill="none",
                      **stroke(10 * s, OUTLINE)),
                 path(f"M{x},{y} v{-70 * s} M{x},{y - 40 * s} l{-26 * s},{-26 * s} M{x},{y - 56 * s} "
                      f"l{24 * s},{-30 * s} M{x},{y - 70 * s} l{-10 * s},{-24 * s}", fill="none",
                      **stroke(6 * s, colour)))
    if kind == "willow":
        crown = path(blob(x, y - 70 * s, 46 * s, 34 * s, 7, 0.15), fill=colour, **stroke(3))
        drapes = "".join(path(f"M{x + dx * s},{y - 60 * s} q{4 * s},{30 * s} 0,{50 * s}", fill="none",
                              **stroke(5 * s, shade(colour, 0.85))) for dx in (-34, -16, 0, 18, 36))
        return g(trunk, crown, drapes)
    crown_colour = colour
    crown = path(blob(x, y - 74 * s, 44 * s, 40 * s, 7, 0.2, x * 0.01), fill=crown_colour, **stroke(3))
    deco = ""
    if kind == "apple":
        deco = "".join(circle(x + dx * s, y + dy * s, 6 * s, fill="#e5484d", **stroke(2))
                       for dx, dy in ((-20, -80), (16, -90), (4, -62), (26, -70)))
    if kind == "blossom":
        deco = "".join(circle(x + dx * s, y + dy * s, 5 * s, fill="#ffffff", opacity=0.9)
                       for dx, dy in ((-22, -84), (14, -96), (2, -64), (28, -74), (-8, -100)))
    if kind == "autumn":
        deco = path(blob(x + 10 * s, y - 90 * s, 22 * s, 16 * s, 6, 0.2), fill="#f6c95a", opacity=0.8)
    shine = ellipse(x - 16 * s, y - 96 * s, 12 * s, 7 * s, fill="#ffffff", opacity=0.3)
    return g(trunk, crown, deco, shine)


def flower(x, y, s, colour):
    return g(path(f"M{x},{y} v{-12 * s}", **stroke(2.5 * s, "#4f9a62")),
             *(circle(x + dx * s, y - 14 * s + dy * s, 4 * s, fill=colour) for dx, dy in
               ((0, -4), (4, 0), (0, 4), (-4, 0))), circle(x, y - 14 * s, 2.6 * s, fill="#ffe58a"))


def rock(x, y, s, colour="#b8b0a4"):
    return g(path(f"M{x - 24 * s},{y} q-2,{-20 * s} {16 * s},{-26 * s} q{20 * s},{-6 * s} {30 * s},{14 * s} "
                  f"q{6 * s},{10 * s} {2 * s},{12 * s}z", fill=colour, **stroke(3)),
             path(f"M{x - 10 * s},{y - 18 * s} q{8 * s},{-6 * s} {16 * s},0", fill="none", **stroke(3, "#ffffff"),
                  opacity=0.6))


def cottage(x, y, s, roof="#e5684d"):
    return g(rect(x - 50 * s, y - 70 * s, 100 * s, 70 * s, rx=6 * s, fill="#fff3dd", **stroke(4)),
             polygon([(x - 62 * s, y - 66 * s), (x, y - 118 * s), (x + 62 * s, y - 66 * s)], fill=roof, **stroke(4)),
             rect(x - 14 * s, y - 40 * s, 28 * s, 40 * s, rx=12 * s, fill="#b98352", **stroke(3)),
             rect(x + 22 * s, y - 56 * s, 20 * s, 20 * s, rx=4 * s, fill="#9fd3f0", **stroke(3)),
             rect(x + 24 * s, y - 120 * s, 16 * s, 30 * s, fill="#a8744a", **stroke(3)))


def mushroom_small(x, y, s, colour="#e8604c"):
    return g(rect(x - 6 * s, y - 18 * s, 12 * s, 18 * s, rx=4 * s, fill="#fff3dd", **stroke(2.5)),
             path(f"M{x - 18 * s},{y - 16 * s} q0,-20 {18 * s},-20 q{18 * s},0 {18 * s},20z", fill=colour,
                  **stroke(2.5)), circle(x - 5 * s, y - 26 * s, 3.5 * s, fill="#fff"))


def crystal(x, y, s, colour="#c3a8e6"):
    return g(polygon([(x - 12 * s, y), (x - 16 * s, y - 30 * s), (x - 4 * s, y - 52 * s), (x + 8 * s, y - 30 * s),
                      (x + 6 * s, y)], fill=colour, **stroke(3)),
             polygon([(x + 6 * s, y), (x + 10 * s, y - 24 * s), (x + 22 * s, y - 34 * s), (x + 24 * s, y)],
                     fill=shade(colour, 1.3), **stroke(3)))


def snowman(x, y, s):
    return g(circle(x, y - 22 * s, 22 * s, fill="#ffffff", **stroke(3)), circle(x, y - 56 * s, 15 * s, fill="#ffffff",
                                                                            **stroke(3)),
             circle(x - 5 * s, y - 58 * s, 2.4 * s, fill=OUTLINE), circle(x + 5 * s, y - 58 * s, 2.4 * s, fill=OUTLINE),
             polygon([(x, y - 54 * s), (x + 12 * s, y - 52 * s), (x, y - 50 * s)], fill="#f0904a"),
             path(f"M{x - 14 * s},{y - 44 * s} q{14 * s},{8 * s} {28 * s},0", fill="none", **stroke(5 * s, "#e5484d")))


def house(x, y, s, roof):
    return g(rect(x - 34 * s, y - 50 * s, 68 * s, 50 * s, rx=4 * s, fill="#fff3dd", **stroke(3)),
             polygon([(x - 42 * s, y - 48 * s), (x, y - 84 * s), (x + 42 * s, y - 48 * s)], fill=roof, **stroke(3)),
             rect(x - 8 * s, y - 28 * s, 16 * s, 28 * s, rx=6 * s, fill="#b98352", **stroke(2.5)))


def windmill(x, y, s):
    blades = "".join(path(f"M{x},{y - 110 * s} l{-12 * s},{-80 * s} h{24 * s}z", fill="#fff3dd", **stroke(3),
                          transform=f"rotate({a},{x},{y - 110 * s})") for a in (20, 110, 200, 290))
    return g(polygon([(x - 34 * s, y), (x - 22 * s, y - 110 * s), (x + 22 * s, y - 110 * s), (x + 34 * s, y)],
                     fill="#f0e6da", **stroke(4)),
             polygon([(x - 28 * s, y - 108 * s), (x, y - 140 * s), (x + 28 * s, y - 108 * s)], fill="#c8453f",
                     **stroke(4)),
             rect(x - 10 * s, y - 30 * s, 20 * s, 30 * s, rx=8 * s, fill="#b98352", **stroke(3)),
             blades, circle(x, y - 110 * s, 7 * s, fill="#b98352", **stroke(3)))


def candy_house(x, y, s):
    return g(rect(x - 50 * s, y - 70 * s, 100 * s, 70 * s, rx=8 * s, fill="#c98a4a", **stroke(4)),
             path(f"M{x - 60 * s},{y - 66 * s} q{60 * s},{-70 * s} {120 * s},0z", fill="#f9b8cf", **stroke(4)),
             *(circle(x + dx * s, y - 80 * s, 6 * s, fill=c, **stroke(2)) for dx, c in
               ((-30, "#7fb3e6"), (0, "#ffe58a"), (30, "#7cc38a"))),
             rect(x - 14 * s, y - 40 * s, 28 * s, 40 * s, rx=12 * s, fill="#f6efe6", **stroke(3)),
             path(f"M{x - 50 * s},{y - 52 * s} q{12 * s},{10 * s} {25 * s},0 q{12 * s},{10 * s} {25 * s},0 "
                  f"q{12 * s},{10 * s} {25 * s},0 q{12 * s},{10 * s} {25 * s},0", fill="none",
                  **stroke(5 * s, "#ffffff")))


def pond(x, y, rx, ry):
    return g(ellipse(x, y, rx, ry, fill="#8fcdf0", **stroke(4)),
             ellipse(x - rx * 0.3, y - ry * 0.3, rx * 0.3, ry * 0.18, fill="#ffffff", opacity=0.5))


# ---------------------------------------------------------------- the seam under the fort

# The fort picture (every area's, in every state) ends and every field picture starts
# on the middle line of one wooden rail, drawn alike in both: while the pages are
# swiped, any area's fort band meets any area's field on the same rail.
RAIL_HALF = 9


def seam_rail(w, y):
    """The rail with its middle line at y; each picture keeps the half inside it."""
    posts = "".join(rect(x - 7, y - 16, 14, 32, rx=4, fill="#8a5a34", **stroke(3)) for x in range(40, w, 80))
    return g(rect(-10, y - RAIL_HALF, w + 20, 2 * RAIL_HALF, fill="#b98352", **stroke(3)),
             path(f"M-10,{y - 3} H{w + 10}", stroke="#d9a877", stroke_width=2),
             posts,
             *(circle(x, y, 2.5, fill="#f3d9a8") for x in range(40, w, 80)))


# ---------------------------------------------------------------- the field backdrop (640 x 816)

def background(area: dict, seed: int):
    w, h = 640, 816
    rnd = random.Random(seed)
    gid = uid("gr")
    defs = linear(gid, [(0, area["far"]), (1, area["near"])])
    parts = [rect(0, 0, w, h, fill=f"url(#{gid})")]
    # far band that continues the fort picture's hill
    parts.append(hills(w, 30, shade(area["far"], 0.95), 14, seed, edge=False))
    parts.append(hills(w, 120, area["far"], 26, seed + 1))
    parts.append(hills(w, 330, shade(area["near"], 1.08), 30, seed + 2))
    # a winding path towards the fort
    parts.append(path("M250,816 q40,-200 60,-360 q14,-140 10,-300 h24 q6,160 -6,300 q-14,160 90,360z",
                      fill=shade(area["near"], 1.35), opacity=0.55))
    props = area.get("props", [])
    if "pond" in props:
        parts.append(pond(500, 260, 110, 38))
    if "river" in props:
        parts.append(path("M640,200 q-200,40 -300,30 q-200,-10 -340,50 v40 q160,-50 340,-40 q120,6 300,-40z",
                          fill="#8fcdf0", **stroke(3)))
    # back row of trees along the far hill, then side trees near the front
    for x in range(20, w, 90):
        parts.append(tree(area["trees"], x + rnd.randint(-20, 20), 150 + rnd.randint(-16, 16), 0.55 + rnd.random() * 0.15,
                          shade(area["tree"], 0.9 + rnd.random() * 0.2)))
    for x, y, s in ((40, 520, 1.2), (600, 470, 1.1), (20, 780, 1.5), (620, 790, 1.6)):
        parts.append(tree(area["trees"], x, y, s, area["tree"]))
    for prop in props:
        for _ in range(6 if prop in ("flowers", "leaves", "reeds") else 2):
            x, y = rnd.randint(30, w - 30), rnd.randint(220, h - 20)
            s = 0.8 + (y / h) * 1.2
            if prop == "flowers":
                for i in range(3):
                    parts.append(flower(x + i * 12 * s, y + rnd.randint(-6, 6), s,
                                        rnd.choice(("#f58fb0", "#ffffff", "#ffd86b", "#c3a8e6"))))
            elif prop == "leaves":
                parts.append(ellipse(x, y, 8 * s, 4 * s, fill=rnd.choice(("#e8904a", "#f6c95a", "#d9534f")),
                                     transform=f"rotate({rnd.randint(0, 180)},{x},{y})"))
            elif prop == "reeds":
                parts.append(path(f"M{x},{y} v{-30 * s} M{x + 8},{y} v{-24 * s}", **stroke(3 * s, "#6f9a5a")))
                parts.append(ellipse(x, y - 32 * s, 3 * s, 8 * s, fill="#a8744a"))
            elif prop == "rocks":
                parts.append(rock(x, y, s * 0.8))
            elif prop == "mushrooms":
                parts.append(mushroom_small(x, y, s))
            elif prop == "crystals":
                parts.append(crystal(x, y, s * 0.8, rnd.choice(("#c3a8e6", "#9fd3f0", "#f5a8c6"))))
            elif prop == "snowmen":
                parts.append(snowman(x, y, s * 0.8))
    if "windmill" in props:
        parts.append(windmill(500, 260, 1.0))
        parts.append(windmill(130, 190, 0.6))
    if "candyhouse" in props:
        parts.append(candy_house(130, 260, 1.0))
        parts.append(candy_house(520, 200, 0.75))
    if "dunes" in props:
        parts.append(hills(w, 420, shade(area["near"], 1.12), 40, seed + 5, bottom=560))
    if "clouds" in props:
        for x, y, r in ((80, 260, 70), (560, 300, 80), (300, 420, 60), (120, 620, 90), (560, 700, 100)):
            parts.append(path(blob(x, y, r, r * 0.45, 8, 0.3, x * 0.01), fill="#ffffff", opacity=0.85))
    if "thorns" in props:
        parts.append(path("M0,200 q80,-40 160,0 q80,40 160,0 q80,-40 160,0 q80,40 160,0", fill="none",
                          **stroke(10, "#3f6a4a")))
    if "lanterns" in props:
        for x in (140, 320, 500):
            parts.append(g(path(f"M{x},210 v-50", **stroke(4)), rect(x - 10, 150, 20, 26, rx=6, fill="#ffd45c",
                                                                     **stroke(3)),
                           circle(x, 163, 26, fill="#ffd45c", opacity=0.25)))
    if "cottage" in props:
        parts.append(cottage(120, 300, 1.1))
    if "houses" in props:
        parts.append(house(110, 230, 0.9, "#e5684d"))
        parts.append(house(540, 180, 0.7, "#5f8fd6"))
    if "fence" in props:
        parts.append(g(*(rect(x, 236, 10, 34, rx=3, fill="#fff3dd", **stroke(2.5)) for x in range(0, 640, 40)),
                       rect(0, 246, 640, 8, fill="#fff3dd", **stroke(2.5))))
    if "fountain" in props:
        parts.append(g(ellipse(320, 300, 120, 30, fill="#dfe6f0", **stroke(4)),
                       ellipse(320, 296, 100, 22, fill="#8fcdf0"),
                       rect(308, 230, 24, 66, rx=8, fill="#dfe6f0", **stroke(3)),
                       path("M320,230 q-30,-30 -60,20 M320,230 q30,-30 60,20", fill="none",
                            **stroke(5, "#bfe4fb"))))
    if area.get("night"):
        parts.append(rect(0, 0, w, h, fill="#2a2450", opacity=0.25))
    parts.append(seam_rail(w, 0))
    return doc(w, h, *parts, defs=defs)


# ---------------------------------------------------------------- a page not yet open (640 x 816)

def locked(area: dict, seed: int):
    """The land of an area not yet reached: its hills and trees as a misty silhouette."""
    from .style import mix
    w, h = 640, 816
    rnd = random.Random(seed)
    gid = uid("lk")
    defs = linear(gid, [(0, mix(area["far"], "#f4f0f8", 0.6)), (1, mix(area["near"], "#e8e2f0", 0.55))])
    sil = uid("sil")
    far_ink, near_ink = mix(area["far"], "#5a5478", 0.55), mix(area["near"], "#4a4466", 0.6)
    defs += (f'<filter id="{sil}"><feColorMatrix type="matrix" values="0 0 0 0 {int(far_ink[1:3], 16) / 255:.3f} '
             f'0 0 0 0 {int(far_ink[3:5], 16) / 255:.3f} 0 0 0 0 {int(far_ink[5:7], 16) / 255:.3f} 0 0 0 1 0"/>'
             '</filter>')
    parts = [rect(0, 0, w, h, fill=f"url(#{gid})")]
    parts.append(hills(w, 120, far_ink, 26, seed + 1, edge=False))
    parts.append(g(*(tree(area["trees"], x + rnd.randint(-20, 20), 150 + rnd.randint(-16, 16),
                          0.55 + rnd.random() * 0.15, area["tree"]) for x in range(20, w, 90)),
                   filter=f"url(#{sil})"))
    parts.append(hills(w, 330, near_ink, 30, seed + 2, edge=False))
    parts.append(g(*(tree(area["trees"], x, y, s, area["tree"]) for x, y, s in
                     ((40, 520, 1.2), (600, 470, 1.1), (20, 780, 1.5), (620, 790, 1.6))), filter=f"url(#{sil})"))
    # a veil of mist over the far land
    parts.append(rect(0, 0, w, h, fill="#ffffff", opacity=0.18))
    parts.append(seam_rail(w, 0))
    return doc(w, h, *parts, defs=defs)


# ---------------------------------------------------------------- the wolf's fort (640 x 320)

def fort(area: dict, state: int, seed: int):
    w, h = 640, 320
    defs, sky_svg = sky(w, h, area["sky"], area.get("night", False), seed)
    parts = [sky_svg]
    parts.append(hills(w, 250, shade(area["far"], 0.85), 40, seed + 7))
    wall, roof = area["wall"], area["roof"]
    towers = area["towers"]
    rnd = random.Random(seed * 3 + state)
    base_y = 272
    castle = []
    # main wall: crenellated stone, a palisade of logs, or a smooth wall for ice, sweets and clouds
    drop = {1: 0, 2: 10, 3: 46}[state]
    style = area.get("fort", "stone")
    if style == "wood":
        castle.append(g(*(path(f"M{x},{base_y} v-84 l13,-18 l13,18 v84z", fill=shade(wall, 0.95 + (i % 2) * 0.08),
                               **stroke(4)) for i, x in enumerate(range(170, 470, 26)))))
        castle.append(path(f"M170,{base_y - 40} h300", **stroke(6, shade(wall, 0.6))))
    elif style in ("ice", "candy", "cloud", "sand"):
        castle.append(path(f"M170,{base_y} v-92 q150,-26 300,0 v92z", fill=wall, **stroke(5)))
        if style == "candy":
            castle.append(path(f"M170,{base_y - 80} " + "".join("q18,16 36,0 " for _ in range(8)) + "v8 h-288z",
                               fill="#ffffff", opacity=0.9))
    else:
        castle.append(path(f"M170,{base_y} v-96 " + "".join("h20 v-16 h20 v16 " for _ in range(7)) +
                           "v96 z", fill=wall, **stroke(5)))
    castle.append(path(f"M290,{base_y} v-40 q30,-30 60,0 v40z", fill=shade(wall, 0.5), **stroke(4)))
    xs = [170 + i * (300 / max(towers - 1, 1)) for i in range(towers)] if towers > 1 else [320]
    for i, x in enumerate(xs):
        tall = 150 + (30 if i == len(xs) // 2 else 0) + rnd.randint(-10, 10)
        fallen = state == 3 and i % 2 == 0 or state == 2 and i == 0
        t_h = tall - (60 if fallen else 0)
        tower_fill = shade(wall, 0.95)
        if style == "crystal":
            castle.append(polygon([(x - 26, base_y), (x - 20, base_y - t_h), (x, base_y - t_h - (0 if fallen else 70)),
                                   (x + 20, base_y - t_h), (x + 26, base_y)], fill=shade(wall, 1.1), **stroke(5)))
            castle.append(path(f"M{x - 8},{base_y - 20} l6,{-t_h * 0.6}", **stroke(4, "#ffffff"), opacity=0.6))
            continue
        castle.append(rect(x - 26, base_y - t_h, 52, t_h, rx=6 if style in ("ice", "cloud") else 0, fill=tower_fill,
                           **stroke(5)))
        if style == "candy":
            castle.append(g(*(path(f"M{x - 26},{base_y - t_h + y} l52,-18", **stroke(6, "#f2709a"))
                              for y in range(24, t_h, 30))))
        window = "#ffd45c" if area.get("night") else "#4a3a5a"
        castle.append(rect(x - 8, base_y - t_h + 30, 16, 24, rx=8, fill=window, **stroke(3)))
        if fallen:
            castle.append(path(f"M{x - 26},{base_y - t_h} l10,-14 l12,10 l10,-16 l12,12 l8,-8 v16z",
                               fill=tower_fill, **stroke(4)))
            continue
        top = base_y - t_h
        if style in ("ice", "cloud", "sand"):
            castle.append(path(f"M{x - 32},{top} q0,-46 32,-56 q32,10 32,56z", fill=roof, **stroke(5)))
            spire = top - 56
        elif style == "witch":
            castle.append(path(f"M{x - 36},{top} q30,-20 36,-90 q6,70 36,90z", fill=roof, **stroke(5)))
            spire = top - 90
        elif style == "wood":
            castle.append(polygon([(x - 34, top), (x, top - 44), (x + 34, top)], fill=roof, **stroke(5)))
            spire = top - 44
        else:
            castle.append(polygon([(x - 36, top), (x, top - 60), (x + 36, top)], fill=roof, **stroke(5)))
            spire = top - 60
        if style == "candy":
            castle.append(circle(x, spire - 4, 10, fill="#ffe58a", **stroke(3)))
        elif state == 1:
            castle.append(path(f"M{x},{spire} v-30", **stroke(4)))
            castle.append(path(f"M{x},{spire - 30} l28,8 l-28,8z", fill="#4a4560", **stroke(3)))
    if style == "cloud":
        castle.append(g(*(path(blob(x, base_y - 4, 46, 18, 8, 0.3, x * 0.05), fill="#ffffff", opacity=0.95)
                          for x in range(170, 480, 60))))
    if state >= 2:
        for _ in range(6 if state == 2 else 10):
            x, y = rnd.randint(180, 460), rnd.randint(base_y - 140, base_y - 20)
            castle.append(path(f"M{x},{y} l8,10 l-6,8 l10,12", fill="none", **stroke(3, "#4a3a3a")))
        for _ in range(2 if state == 2 else 5):
            x, y = rnd.randint(160, 480), rnd.randint(base_y - 220, base_y - 120)
            castle.append(path(blob(x, y, 34, 24, 7, 0.22, x * 0.1), fill="#d8d2ca", opacity=0.85, **stroke(3,
                                                                                                         "#a89c8e")))
    if state == 3:
        castle.append(g(path("M320,150 v-70", **stroke(5)), path("M320,80 q24,-8 46,4 q-22,12 -46,10z",
                                                               fill="#ffffff", **stroke(3))))
        castle.append(g(*(rock(rnd.randint(170, 470), base_y + rnd.randint(-4, 4), 0.9, shade(wall, 0.9))
                          for _ in range(7))))
    parts.append(g(*castle, transform=f"translate(0,{drop * 0.3})"))
    # the near hill where the wolf walks: the same colours as the top of the field backdrop
    parts.append(hills(w, h - 34, shade(area["far"], 0.95), 12, seed, edge=True))
    parts.append(rect(0, h - 14, w, 14, fill=shade(area["far"], 0.95)))
    parts.append(seam_rail(w, h))
    return doc(w, h, *parts, defs=defs)


# ---------------------------------------------------------------- the balcony (640 x 250)

def _balusters(style, stone):
    """The row of posts under the rail, by style."""
    out = []
    for i, x in enumerate(range(40, 640, 56)):
        if style == "wood":
            out.append(rect(x - 8, 70, 16, 62, rx=3, fill=stone, **stroke(4)))
        elif style == "candy":
            out.append(g(rect(x - 9, 70, 18, 62, rx=9, fill="#ffffff", **stroke(4)),
                         *(path(f"M{x - 9},{y} l18,-10", **stroke(5, "#f2709a")) for y in (86, 104, 122))))
        elif style == "ice":
            out.append(polygon([(x - 12, 132), (x - 6, 70), (x + 6, 70), (x + 12, 132)], fill=stone,
                               opacity=0.9, **stroke(3, "#8fb8d8")))
        elif style == "iron":
            out.append(g(path(f"M{x},70 v62", **stroke(6, "#3a3250")),
                         path(f"M{x - 14},100 q14,-20 28,0 q-14,20 -28,0z", fill="none", **stroke(4, "#3a3250"))))
        else:
            out.append(path(f"M{x - 12},70 q-8,30 0,60 q12,8 24,0 q8,-30 0,-60z", fill=stone, **stroke(4)))
    return "".join(out)


def balcony(area: dict, seed: int = 1):
    w, h = 640, 250
    stone = area["balcony"]
    plant = area["plant"]
    style = area.get("rail", "stone")
    rnd = random.Random(seed)
    floor = [rect(0, 130, w, h - 130, fill=shade(stone, 0.9), **stroke(4)),
             rect(0, 130, w, 20, fill=shade(stone, 0.75))]
    for row, y in enumerate(range(160, h, 34)):
        for x in range(-40 + (row % 2) * 40, w, 80):
            floor.append(rect(x, y, 78, 32, rx=4, fill=shade(stone, 0.95 - 0.04 * (row % 2)),
                              stroke=shade(stone, 0.75), stroke_width=2))
    rail_colour = {"wood": "#b98352", "iron": "#4a4060", "candy": "#f9b8cf"}.get(style, stone)
    rail = [rect(-10, 56, w + 20, 22, rx=8, fill=rail_colour, **stroke(4)),
            rect(-10, 56, w + 20, 8, rx=4, fill="#ffffff", opacity=0.4)]
    pots = "".join(g(path(f"M{x - 26},26 h52 l-8,40 h-36z", fill="#e0895a", **stroke(4)),
                     path(blob(x, 14, 30, 18, 7, 0.2, x * 0.1), fill="#6fb45a", **stroke(3)),
                     *(circle(x + dx, 8 + dy, 6, fill=plant, **stroke(2)) for dx, dy in ((-12, 0), (8, -6), (14, 8))))
                   for x in (60, 580))
    vines = ""
    if style in ("stone", "wood"):
        vines = path("M100,70 q30,30 70,10 q40,-20 80,10 M390,70 q40,30 80,6 q30,-16 60,10", fill="none",
                     **stroke(4, "#6fb45a"))
        vines += "".join(circle(x, y, 5, fill=plant, **stroke(1.5)) for x, y in
                         ((130, 82), (210, 76), (430, 84), (500, 80)))
    extra = ""
    if style == "ice":
        extra = path("M-10,56 q160,-16 330,0 q160,16 330,0 v10 h-660z", fill="#ffffff") + "".join(
            path(f"M{x},78 l6,18 l6,-18z", fill="#dff0fb", **stroke(2, "#8fb8d8")) for x in range(30, 640, 70))
    if style == "iron":
        extra = "".join(g(circle(x, 40, 22, fill="#ffd45c", opacity=0.25), rect(x - 8, 30, 16, 22, rx=5,
                                                                             fill="#ffd45c", **stroke(3)))
                        for x in (200, 440))
    if style == "royal":
        extra = "".join(polygon(star_points(x, 67, 7, 3), fill="#ffe58a", **stroke(2)) for x in range(30, 640, 60))
    petals = "".join(ellipse(rnd.randint(20, 620), rnd.randint(170, 240), 5, 3, fill=plant, opacity=0.7)
                     for _ in range(6))
    return doc(w, h, *floor, petals, _balusters(style, stone), *rail, vines, pots, extra)


# ---------------------------------------------------------------- the splash

def _title(cx, cy, scale=1.0):
    letters = "peace"
    colours = ("#ef8468", "#f2b84a", "#7cc38a", "#7fb3e6", "#c3a8e6")
    parts = []
    for i, (ch, c) in enumerate(zip(letters, colours)):
        x = cx + (i - 2) * 78 * scale
        y = cy + (8 if i % 2 else -8) * scale
        parts.append(outlined_text(x, y, ch, size=int(110 * scale), fill=c, outline="#ffffff", width=18,
                                   font_style="normal"))
        parts.append(text(x, y, ch, size=int(110 * scale), fill="none", stroke=OUTLINE, stroke_width=4))
    parts.append(outlined_text(cx, cy + 70 * scale, "こびとの国のものがたり", size=int(34 * scale), fill="#ffffff",
                               outline=OUTLINE, width=8))
    return g(*parts)


def splash(w, h):
    from . import humans
    from .people import BOX as PEOPLE_BOX, person
    import tomllib
    defs, sky_svg = sky(w, h, ["#8fd0f5", "#fff3e6"], seed=5)
    parts = [sky_svg]
    parts.append(hills(w, h * 0.52, "#b8e09e", 40, 3))
    castle = {"wall": "#f0e6da", "roof": "#f58fb0"}
    cx = w / 2
    cy = h * 0.5 if h > 1000 else h * 0.5 + 40  # keeps the castle under the title on the short screen
    parts.append(g(rect(cx - 90, cy - 120, 180, 120, fill=castle["wall"], **stroke(5)),
                   *(g(rect(x - 24, cy - 190, 48, 190, fill=castle["wall"], **stroke(5)),
                       polygon([(x - 34, cy - 190), (x, cy - 250), (x + 34, cy - 190)], fill=castle["roof"],
                               **stroke(5)))
                     for x in (cx - 110, cx + 110)),
                   rect(cx - 26, cy - 60, 52, 60, rx=26, fill="#b98352", **stroke(4)),
                   polygon([(cx - 60, cy - 120), (cx, cy - 190), (cx + 60, cy - 120)], fill=castle["roof"],
                           **stroke(5))))
    parts.append(hills(w, h * 0.62, "#94d084", 30, 4))
    parts.append(hills(w, h * 0.80, "#7cc86e", 24, 6))
    for x, y, s in ((60, h * 0.70, 1.3), (w - 60, h * 0.66, 1.2), (30, h * 0.95, 1.8), (w - 30, h * 0.97, 1.9)):
        parts.append(tree("round", x, y, s, "#5fae5a"))
    parts.append(_title(cx, h * 0.2))
    # The plate of the start button, which the game writes 170 points below the
    # middle and lets blink: the plate keeps it a button at its dimmest.
    # On the short screen the princess and the prince stand closer: the plate fits between their heads.
    by, half = h / 2 + 170, (190 if h > 1000 else 134)
    parts.append(g(rect(cx - half, by - 52 + 6, 2 * half, 104, rx=52, fill="#000000", opacity=0.18),
                   rect(cx - half, by - 52, 2 * half, 104, rx=52, fill=OUTLINE, opacity=0.55),
                   rect(cx - half + 8, by - 44, 2 * half - 16, 88, rx=44, fill="none", stroke="#fff8ea",
                        stroke_width=3, opacity=0.8)))
    # The start button is drawn by the game 170 points below the middle: the princess
    # and the prince stand to its sides, their heads clear of its plate, and the
    # little people in front, under it.
    parts.append(g(humans.snow("cheer", "up", 1, 0),
                   transform=f"translate({100 - 150 * 0.78},{h - 420 * 0.78 - 20}) scale(0.78)"))
    parts.append(g(humans.prince("cheer", "wave"),
                   transform=f"translate({540 + 150 * 0.78},{h - 420 * 0.78 - 20}) scale(-0.78,0.78)"))
    kinds = [{"cap": c, "coat": k, "beard": b} for c, k, b in (("#e8604c", "#7aa7d8", "#ffffff"),
                                                                ("#5b8fd6", "#f2c46a", "#a8744a"),
                                                                ("#6fb45a", "#e98f6f", "#ffffff"),
                                                                ("#f2c34a", "#8fc7a6", ""),
                                                                ("#9a78d0", "#f5b3c6", "#e8e2da"),
                                                                ("#f0904a", "#9fb9e8", "#e0894f"),
                                                                ("#f58fb0", "#ffd98a", ""))]
    for i, kind in enumerate(kinds):
        x = 60 + i * 87
        y = h - 130 + (i % 2) * 14
        parts.append(g(person(kind, "cheer", "happy"), transform=f"translate({x - 40},{y - 20}) scale(0.8)"))
    return doc(w, h, *parts, defs=defs)


# ---------------------------------------------------------------- groups

def _areas(data):
    return data["areas"]


def area_pictures(first, last):
    def build(data):
        out = []
        for n in range(first, last + 1):
            area = _areas(data)[n]
            out.append((f"Images/background/bg_area{n:02d}.png", 640, 816, background(area, 100 + n)))
            if 1 <= n <= 12:  # the areas with a page of their own
                out.append((f"Images/background/bg_area{n:02d}_locked.png", 640, 816, locked(area, 100 + n)))
            for state in (1, 2, 3):
                out.append((f"Images/background/fort_{n:02d}_{state:02d}.png", 640, 320, fort(area, state, 200 + n)))
            out.append((f"Images/background/balcony_{n:02d}.png", 640, 250, balcony(area, 300 + n)))
        return out
    return build


def groups(Group):
    from . import story
    return [Group("areas_a", None, area_pictures(0, 6)), Group("areas_b", None, area_pictures(7, 13))] + \
        story.groups(Group)
