"""Story pictures: talk backdrops, photos, the opening, the cut-ins, the ending
and the images attached to social posts."""

from __future__ import annotations

import math
import random

from . import humans
from .creatures import critter, wolf
from .people import person
from .scenes import cottage, flower, hills, rock, sky, tree
from .style import OUTLINE, shade, stroke
from .svg import (blob, circle, doc, ellipse, g, linear, outlined_text, path, polygon, radial, rect, star_points,
                  text, uid)


def place(drawing, x, y, scale=1.0, flip=False):
    """Puts a drawing with its box's top-left at (x, y)."""
    sx = -scale if flip else scale
    if flip:
        return g(drawing, transform=f"translate({x},{y}) scale({sx},{scale}) translate({-300},0)")
    return g(drawing, transform=f"translate({x},{y}) scale({scale})")


def stand(drawing, box, cx, bottom, height, flip=False):
    """Stands a drawing of the given box with its bottom centre on (cx, bottom), `height` tall."""
    bw, bh = box
    s = height / bh
    if flip:
        return g(drawing, transform=f"translate({cx + bw * s / 2},{bottom - bh * s}) scale({-s},{s})")
    return g(drawing, transform=f"translate({cx - bw * s / 2},{bottom - bh * s}) scale({s})")


HUMAN = humans.BOX
PEOPLE = (100, 130)
RARE = (256, 320)
WOLF = (300, 420)

KINDS = [{"cap": c, "coat": k, "beard": b} for c, k, b in (
    ("#e8604c", "#7aa7d8", "#ffffff"), ("#5b8fd6", "#f2c46a", "#a8744a"), ("#6fb45a", "#e98f6f", "#ffffff"),
    ("#f2c34a", "#8fc7a6", ""), ("#9a78d0", "#f5b3c6", "#e8e2da"), ("#f0904a", "#9fb9e8", "#e0894f"),
    ("#f58fb0", "#ffd98a", ""))]


def crowd(y, x0, x1, height, pose="cheer", mood="happy", seed=1, count=7):
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        x = x0 + (x1 - x0) * (i + 0.5) / count + rnd.randint(-10, 10)
        out.append(stand(person(KINDS[i % 7], pose, mood), PEOPLE, x, y + rnd.randint(-8, 8), height))
    return g(*out)


def rays(cx, cy, colour, count=18, length=1400, opacity=0.35):
    parts = []
    for i in range(count):
        a0 = 2 * math.pi * i / count
        a1 = a0 + math.pi / count
        parts.append(polygon([(cx, cy), (cx + length * math.cos(a0), cy + length * math.sin(a0)),
                              (cx + length * math.cos(a1), cy + length * math.sin(a1))], fill=colour,
                             opacity=opacity))
    return g(*parts)


def panel(x, y, w, h, content, rotate=0, clip_id=None, border="#ffffff"):
    """A comic panel: content clipped to a white-bordered frame."""
    cid = clip_id or uid("pn")
    clip = f'<clipPath id="{cid}">' + rect(x, y, w, h, rx=14) + "</clipPath>"
    return g(rect(x + 6, y + 10, w, h, rx=14, fill="#000", opacity=0.25),
             g(content, clip_path=f"url(#{cid})"),
             rect(x, y, w, h, rx=14, fill="none", stroke=border, stroke_width=10),
             rect(x, y, w, h, rx=14, fill="none", **stroke(3)),
             transform=f"rotate({rotate},{x + w / 2},{y + h / 2})"), clip


def landscape(w, h, sky_colours, ground, night=False, seed=1, horizon=0.55):
    defs, sky_svg = sky(w, int(h * horizon) + 40, sky_colours, night, seed)
    body = [sky_svg, hills(w, h * horizon, shade(ground, 1.15), 30, seed), hills(w, h * (horizon + 0.12), ground, 26,
                                                                              seed + 1)]
    return defs, g(*body)


# ---------------------------------------------------------------- talk backdrops (640 x 1136)

def story_bg01():
    w, h = 640, 1136
    defs, land = landscape(w, h, ["#8fd0f5", "#fff6e0"], "#86cc74", seed=11, horizon=0.5)
    parts = [land, rays(320, 0, "#fff6c8", 14, 1500, 0.25)]
    for x, y, s in ((-10, 760, 2.6), (650, 740, 2.5), (80, 620, 1.4), (560, 600, 1.3), (200, 560, 0.8),
                    (440, 570, 0.9)):
        parts.append(tree("round", x, y, s, "#5fae5a"))
    rnd = random.Random(3)
    for _ in range(26):
        parts.append(flower(rnd.randint(20, 620), rnd.randint(700, 1120), 1.6,
                            rnd.choice(("#f58fb0", "#ffffff", "#ffd86b", "#c3a8e6"))))
    parts.append(cottage(470, 700, 0.9))
    return doc(w, h, *parts, defs=defs)


def story_bg02():
    w, h = 640, 1136
    defs, land = landscape(w, h, ["#1f2350", "#4a4f8a"], "#3f5a5a", night=True, seed=12, horizon=0.5)
    parts = [land]
    for x, y, s in ((-10, 780, 2.7), (650, 760, 2.6), (90, 640, 1.5), (560, 620, 1.4), (320, 590, 1.0)):
        parts.append(tree("pine", x, y, s, "#2f4a4a"))
    rnd = random.Random(4)
    for _ in range(22):
        x, y = rnd.randint(20, 620), rnd.randint(560, 1100)
        parts.append(circle(x, y, 9, fill="#fff6a0", opacity=0.25))
        parts.append(circle(x, y, 3.5, fill="#fff6a0"))
    parts.append(rect(0, 0, w, h, fill="#10102a", opacity=0.15))
    return doc(w, h, *parts, defs=defs)


def story_bg03():
    w, h = 640, 1136
    gid = uid("wall")
    defs = linear(gid, [(0, "#3b2f5c"), (1, "#5a4a7e")])
    parts = [rect(0, 0, w, h, fill=f"url(#{gid})")]
    for row in range(0, h, 56):
        off = 0 if (row // 56) % 2 else 48
        for col in range(-48, w, 96):
            parts.append(rect(col + off, row, 92, 52, rx=6, fill="#4a3d6e", stroke="#2f2545", stroke_width=3))
    for x in (140, 500):
        parts.append(path(f"M{x - 70},520 v-220 q70,-90 140,0 v220z", fill="#1f2350", **stroke(6, "#2f2545")))
        parts.append(circle(x + 20, 330, 28, fill="#fff3b0"))
        parts.append(circle(x + 32, 322, 24, fill="#1f2350"))
        parts.append(path(f"M{x},230 v290 M{x - 70},400 h140", fill="none", **stroke(8, "#2f2545")))
    for x in (40, 600):
        parts.append(path(f"M{x - 34},120 h68 v300 l-34,-30 l-34,30z", fill="#8a3f6a", **stroke(4, "#2f2545")))
        parts.append(polygon(star_points(x, 200, 18, 8), fill="#f6c95a", **stroke(3, "#2f2545")))
    parts.append(rect(0, 820, w, h - 820, fill="#2f2545"))
    parts.append(path("M0,820 h640", **stroke(8, "#1f1a33")))
    for x in range(0, w, 80):
        parts.append(path(f"M{x},820 l40,316", **stroke(3, "#3b2f5c")))
    # the cauldron and candles
    parts.append(g(ellipse(320, 900, 130, 40, fill="#1f1a33"),
                   path("M200,820 q0,120 120,120 q120,0 120,-120z", fill="#2b2438", **stroke(6, "#1a1428")),
                   ellipse(320, 822, 122, 26, fill="#7cc38a", **stroke(5, "#1a1428")),
                   *(circle(280 + i * 30, 800 - (i % 2) * 20, 10 + i * 2, fill="#9fe0a8", opacity=0.8) for i in
                     range(3))))
    for x in (90, 550):
        parts.append(g(rect(x - 12, 720, 24, 100, rx=4, fill="#f6efe6", **stroke(3, "#1a1428")),
                       ellipse(x, 706, 10, 18, fill="#ffd45c"), ellipse(x, 710, 5, 9, fill="#fff6c8"),
                       circle(x, 710, 40, fill="#ffd45c", opacity=0.15)))
    return doc(w, h, *parts, defs=defs)


# ---------------------------------------------------------------- talk photos (512 x 320)

def photo_apple():
    w, h = 512, 320
    parts = [rect(0, 0, w, h, fill="#f6e6c8"),
             rect(300, 30, 170, 150, rx=8, fill="#9fd3f0", **stroke(5)), path("M385,30 v150 M300,105 h170",
                                                                           **stroke(5)),
             rect(0, 210, w, 110, fill="#c98a4a", **stroke(4)),
             path("M0,210 h512 l-30,26 h-452z", fill="#fff8ea"),
             *(rect(x, 210, 28, 26, fill="#f2a2a0") for x in range(14, 512, 56)),
             ellipse(200, 236, 80, 14, fill="#000", opacity=0.15),
             path("M200,120 q-60,-34 -76,30 q-10,70 52,92 q24,6 24,0 q0,6 24,0 q62,-22 52,-92 q-16,-64 -76,-30z",
                  fill="#e5484d", **stroke(5)),
             path("M200,120 q2,-22 -4,-36", fill="none", **stroke(6)),
             path("M204,104 q24,-26 46,-12 q-16,22 -46,12z", fill="#7cc38a", **stroke(4)),
             ellipse(168, 150, 12, 22, fill="#ffffff", opacity=0.5),
             *(polygon(star_points(x, y, 10, 3, 4), fill="#c3a8e6") for x, y in ((120, 90), (280, 110), (250, 70)))]
    return doc(w, h, *parts)


def photo_mirror():
    from .catalog_chars import _mirror
    w, h = 512, 320
    stripes = "".join(rect(x, 0, 32, h, fill="#ffffff", opacity=0.15) for x in range(0, w, 64))
    return doc(w, h, rect(0, 0, w, h, fill="#b7a3d8"), stripes,
               rect(0, 270, w, 50, fill="#8a6bb0", **stroke(4)),
               stand(_mirror("normal"), HUMAN, 256, 300, 290))


def photo_witch():
    w, h = 512, 320
    defs, night = sky(w, h, ["#1f2350", "#5a4f8a"], night=True, seed=21)
    return doc(w, h, night,
               circle(380, 90, 56, fill="#fff3b0", opacity=0.9),
               rect(60, 230, 392, 90, fill="#4a3d6e", **stroke(4, "#2f2545")),
               *(rect(x, 200, 22, 40, rx=4, fill="#5a4a7e", **stroke(3, "#2f2545")) for x in range(70, 450, 40)),
               rect(50, 190, 412, 16, rx=6, fill="#5a4a7e", **stroke(4, "#2f2545")),
               stand(humans.witch("dark", "hip"), HUMAN, 230, 232, 220),
               defs=defs)


def photo_party():
    w, h = 512, 320
    parts = [rect(0, 0, w, h, fill="#fde3b8"),
             *(path(f"M{x},0 q20,30 40,0", fill="none", **stroke(4, c)) for x, c in
               zip(range(0, w, 40), ("#e5484d", "#5b8fd6", "#f2c34a", "#6fb45a") * 4)),
             *(polygon([(x, 4), (x + 20, 4), (x + 10, 26)], fill=c, **stroke(2)) for x, c in
               zip(range(10, w, 40), ("#f58fb0", "#7fb3e6", "#ffd86b", "#8fc7a6") * 4)),
             stand(humans.snow("cheer", "up", 3), HUMAN, 200, 250, 190),
             stand(humans.prince("cheer", "wave"), HUMAN, 320, 250, 190),
             stand(humans.witch("giggle", "idle"), HUMAN, 440, 250, 170),
             rect(0, 236, w, 84, fill="#ffffff", **stroke(4)),
             path("M0,250 h512", stroke="#f2a2a0", stroke_width=6),
             ellipse(120, 240, 50, 14, fill="#f6c95a", **stroke(3)),
             path("M86,236 q34,-50 68,0z", fill="#f2a2a0", **stroke(3)),
             circle(120, 196, 6, fill="#e5484d"),
             ellipse(380, 246, 36, 10, fill="#ffffff", **stroke(3)),
             circle(380, 232, 14, fill="#e5484d", **stroke(3)),
             crowd(320, 20, 500, 70, count=7, seed=4)]
    return doc(w, h, *parts)


# ---------------------------------------------------------------- the opening picture book

# The book's page lies inside the middle 960 points of the 1136-high picture, so
# that the screen 960 high (which shows only that middle) still sees the whole
# page; on the tall screen the wooden cover shows above and below it.
BOOK_TOP = (1136 - 960) // 2 + 12


def op_bg():
    w, h = 640, 1136
    gid = uid("pg")
    defs = linear(gid, [(0, "#fffaf0"), (1, "#f6e8cc")], 0, 0, 1, 1)
    top, bottom = BOOK_TOP, h - BOOK_TOP
    vines = []
    rnd = random.Random(8)
    count = (bottom - top - 80) // 80
    for side in (0, 1):
        x = 34 if side == 0 else w - 34
        d = f"M{x},{top + 40} " + " ".join(f"q{(-18 if (i + side) % 2 else 18)},40 0,80" for i in range(count))
        vines.append(path(d, fill="none", **stroke(5, "#7cc38a")))
        for i in range(count):
            y = top + 80 + i * 80
            vines.append(ellipse(x + (14 if (i + side) % 2 else -14), y, 12, 7, fill="#8fcf7a", **stroke(2.5),
                                 transform=f"rotate({30 if i % 2 else -30},{x},{y})"))
            if i % 3 == 0:
                vines.append(flower(x, y + 10, 2.0, rnd.choice(("#f58fb0", "#ffd86b", "#c3a8e6"))))
    grain = "".join(path(f"M0,{y} q320,{(-1) ** i * 14} 640,0", fill="none", stroke="#7a4d2b", stroke_width=3,
                         opacity=0.5) for i, y in enumerate(range(18, h, 34)))
    return doc(w, h,
               rect(0, 0, w, h, fill="#8a5a34"), grain,
               rect(8, top - 10, w - 16, bottom - top + 20, rx=32, fill="#6b4226", **stroke(4)),
               rect(14, top, w - 28, bottom - top, rx=28, fill=f"url(#{gid})", **stroke(5)),
               rect(30, top + 16, w - 60, bottom - top - 32, rx=20, fill="none", stroke="#e8cfa6", stroke_width=4),
               *vines,
               # a ribbon marks the page on the tall screen's cover
               path(f"M470,{top - 60} v{110} l16,-14 l16,14 v-110z", fill="#e5484d", **stroke(3)),
               crowd(bottom - 40, 130, 510, 80, pose="stand", mood="", seed=2),
               defs=defs)


# The pictures of the book's six pages (520 x 330): a title band over a framed
# picture of what the page tells.
PAGE = (520, 330)
PAGE_TITLES = ("ピースの国", "お城の 白雪姫", "夜の魔女", "まっかな りんご", "ふかい ねむり", "そして いま")


def _page_castle(w, h):
    defs, land = landscape(w, h, ["#8fd0f5", "#fff6e0"], "#86cc74", seed=42, horizon=0.62)
    stone, roof = "#efe4d2", "#e5684d"
    keep = g(rect(w * 0.5 - 70, h * 0.2, 140, h * 0.45, fill=stone, **stroke(4)),
             *(g(rect(x - 26, h * 0.14, 52, h * 0.52, fill=stone, **stroke(4)),
                 polygon([(x - 34, h * 0.15), (x, h * 0.0), (x + 34, h * 0.15)], fill=roof, **stroke(4)))
               for x in (w * 0.5 - 86, w * 0.5 + 86)),
             polygon([(w * 0.5 - 80, h * 0.21), (w * 0.5, h * 0.05), (w * 0.5 + 80, h * 0.21)], fill=roof,
                     **stroke(4)),
             path(f"M{w * 0.5 - 22},{h * 0.65} v-40 q22,-26 44,0 v40z", fill="#a8744a", **stroke(4)))
    return defs, g(land, keep, stand(humans.snow("happy", "wave"), HUMAN, w * 0.2, h - 6, h * 0.78),
                   crowd(h - 8, w * 0.62, w * 0.98, h * 0.3, count=4, seed=9))


def _page_land(w, h):
    defs, land = landscape(w, h, ["#8fd0f5", "#fff6e0"], "#86cc74", seed=41, horizon=0.55)
    return defs, g(land, tree("round", 60, h * 0.7, 1.1, "#5fae5a"), tree("round", w - 50, h * 0.66, 1.0, "#5fae5a"),
                   cottage(w * 0.55, h * 0.55, 0.7), *(flower(40 + i * 47, h - 30 + (i % 2) * 12, 1.4,
                                                            ("#f58fb0", "#ffd86b", "#c3a8e6")[i % 3])
                                                     for i in range(10)),
                   crowd(h - 14, w * 0.08, w * 0.7, h * 0.36, count=6, seed=3))


def _page_forts(w, h):
    defs, night = sky(w, h, ["#1f2350", "#6a5aa8"], night=True, seed=43)
    forts = g(*(g(rect(x - 30, h * 0.55 - s, 60, s + 10, fill="#5a4a7e", **stroke(3, "#2f2545")),
                  *(rect(x - 30 + i * 16, h * 0.55 - s - 12, 12, 14, fill="#5a4a7e", **stroke(2, "#2f2545"))
                    for i in range(4)))
                for x, s in ((w * 0.58, 70), (w * 0.78, 50), (w * 0.94, 60))))
    return defs, g(night, forts, hills(w, h * 0.62, "#2f3a5a", 18, 5),
                   stand(humans.witch("dark", "throw"), HUMAN, w * 0.3, h + 6, h * 0.95))


def _page_apple(w, h):
    defs, land = landscape(w, h, ["#f6a07a", "#fde0c0"], "#9ac48a", seed=44, horizon=0.6)
    apple = g(path("M0,-30 q-40,-22 -52,18 q-6,48 36,62 q16,4 16,0 q0,4 16,0 q42,-14 36,-62 q-12,-40 -52,-18z",
                   fill="#e5484d", **stroke(4)), path("M0,-30 q2,-16 -3,-26", fill="none", **stroke(4)),
              ellipse(-22, -4, 8, 14, fill="#ffffff", opacity=0.5), transform=f"translate({w * 0.5},{h * 0.42})")
    return defs, g(land, stand(humans.witch("giggle", "idle"), HUMAN, w * 0.25, h - 4, h * 0.9), apple,
                   stand(humans.snow("worried", "idle"), HUMAN, w * 0.76, h - 4, h * 0.86))


def _page_sleep(w, h):
    defs, night = sky(w, h, ["#2a2f66", "#5a5f9a"], night=True, seed=45)
    bed = g(ellipse(w * 0.5, h * 0.86, w * 0.36, 22, fill="#f58fb0", opacity=0.35),
            *(flower(w * 0.5 + dx, h * 0.84 + (i % 2) * 8, 1.5, ("#f58fb0", "#ffffff", "#ffd86b")[i % 3])
              for i, dx in enumerate(range(-170, 171, 34))))
    sleeper = g(stand(humans.snow("sleepy", "idle"), HUMAN, 0, 0, h * 0.62),
                transform=f"translate({w * 0.5 + h * 0.31},{h * 0.74}) rotate(-90)")
    zs = g(*(text(w * 0.62 + i * 26, h * 0.38 - i * 26, "z", size=22 + i * 6, fill="#fff6c8") for i in range(3)))
    return defs, g(night, hills(w, h * 0.7, "#3a4a6a", 20, 6), bed, sleeper, zs,
                   tree("pine", 40, h * 0.8, 1.0, "#2f4a4a"), tree("pine", w - 40, h * 0.78, 1.1, "#2f4a4a"))


def _page_dawn(w, h):
    defs, land = landscape(w, h, ["#ffd7a8", "#fff6e0"], "#86cc74", seed=46, horizon=0.6)
    return defs, g(land, rays(w / 2, h * 0.55, "#fff6c8", 14, 700, 0.45),
                   circle(w / 2, h * 0.58, 46, fill="#fff1b8", opacity=0.9),
                   stand(humans.snow("normal", "idle"), HUMAN, w / 2, h - 4, h * 0.8),
                   crowd(h - 6, w * 0.02, w * 0.3, h * 0.3, count=3, seed=12),
                   crowd(h - 6, w * 0.7, w * 0.98, h * 0.3, count=3, seed=13))


def op_page(n):
    w, h = PAGE
    scene = (_page_land, _page_castle, _page_forts, _page_apple, _page_sleep, _page_dawn)[n - 1]
    px, py, pw, ph = 14, 70, w - 28, h - 84
    defs, content = scene(pw, ph)
    p, clip = panel(px, py, pw, ph, g(content, transform=f"translate({px},{py})"))
    title = g(rect(w / 2 - 150, 8, 300, 52, rx=26, fill="#fff8ea", **stroke(4)),
              text(w / 2, 45, PAGE_TITLES[n - 1], size=32, fill=OUTLINE))
    return doc(w, h, p, title, defs=defs + clip)


def _scene_witch_spell(w, h):
    defs, night = sky(w, h, ["#1f2350", "#6a5aa8"], night=True, seed=31)
    return defs, g(night, hills(w, h * 0.8, "#2f3a5a", 20, 3),
                   stand(humans.witch("dark", "throw"), HUMAN, w * 0.35, h + 10, h * 1.05),
                   *(polygon(star_points(w * 0.6 + i * 46, h * 0.3 + (i % 2) * 40, 16, 6), fill="#c3a8e6",
                             **stroke(2)) for i in range(5)))


def _scene_wolf_raid(w, h):
    defs, land = landscape(w, h, ["#f6a07a", "#fde0c0"], "#9ac48a", seed=32, horizon=0.5)
    return defs, g(land, stand(wolf(3), WOLF, w * 0.3, h * 0.95, h * 0.9),
                   crowd(h * 0.95, w * 0.55, w * 0.98, h * 0.32, pose="walk", mood="surprised", count=4, seed=7))


def _scene_heroes(w, h):
    defs, land = landscape(w, h, ["#8fd0f5", "#fff6e0"], "#86cc74", seed=33, horizon=0.55)
    return defs, g(land, rays(w / 2, h * 0.4, "#fff6c8", 12, 900, 0.3),
                   stand(humans.snow("trying", "fist"), HUMAN, w * 0.36, h + 20, h * 1.0),
                   stand(humans.prince("determined", "hip"), HUMAN, w * 0.66, h + 20, h * 1.0))


def ani_op(n):
    w, h = 640, 1136
    band = {1: (40, 60, 560, 330, -3), 2: (40, 400, 560, 330, 2), 3: (40, 740, 560, 330, -2)}[n]
    x, y, pw, ph, rot = band
    scene = {1: _scene_witch_spell, 2: _scene_wolf_raid, 3: _scene_heroes}[n]
    defs, content = scene(pw, ph)
    caption = {1: "夜の魔女が のろいを かけた", 2: "黒オオカミが こびとの国に", 3: "白雪姫と王子が たちあがる"}[n]
    p, clip = panel(x, y, pw, ph, g(content, transform=f"translate({x},{y})"), rot)
    return doc(w, h, p, g(rect(x + 20, y + ph - 56, pw - 40, 44, rx=22, fill="#fff8ea", **stroke(3)),
                          text(x + pw / 2, y + ph - 24, caption, size=26, fill=OUTLINE),
                          transform=f"rotate({rot},{x + pw / 2},{y + ph / 2})"), defs=defs + clip)


# ---------------------------------------------------------------- the battle cut-ins (640 x 716)

def ani_att_01():
    w, h = 640, 716
    gid = uid("att")
    defs = radial(gid, [(0, "#fff3b0"), (1, "#f6a04a")])
    lines = "".join(path(f"M{w / 2},{h * 0.35} L{w / 2 + 900 * math.cos(a)},{h * 0.35 + 900 * math.sin(a)}",
                         stroke="#ffffff", stroke_width=6 + (i % 3) * 4, opacity=0.5)
                    for i, a in enumerate(x * 2 * math.pi / 40 for x in range(40)))
    return doc(w, h, rect(0, 0, w, h, fill=f"url(#{gid})"), lines,
               crowd(h * 0.62, 20, 620, 170, pose="walk", mood="determined", count=7, seed=5),
               *(g(path(f"M{x},{h * 0.62 - 170} v-90", **stroke(6)),
                   path(f"M{x},{h * 0.62 - 260} l60,16 l-60,20z", fill=c, **stroke(4)))
                 for x, c in ((120, "#e5484d"), (520, "#5b8fd6"))),
               defs=defs)


def ani_att_02():
    w, h = 640, 716
    cid = uid("cut")
    shape = f"M0,{h * 0.55} L{w},{h * 0.42} L{w},{h} L0,{h}Z"
    defs = f'<clipPath id="{cid}"><path d="{shape}"/></clipPath>'
    lines = "".join(path(f"M{-200 + i * 60},{h} l300,{-h * 0.6}", stroke="#ffffff", stroke_width=10, opacity=0.35)
                    for i in range(16))
    return doc(w, h,
               path(shape, fill="#000", opacity=0.3, transform="translate(0,-10)"),
               g(rect(0, 0, w, h, fill="#f58fb0"), lines,
                 stand(humans.snow("shout", "point", 1), HUMAN, 210, h + 40, 460),
                 clip_path=f"url(#{cid})"),
               path(shape, fill="none", stroke="#ffffff", stroke_width=12),
               path(shape, fill="none", **stroke(4)),
               outlined_text(470, h * 0.7, "とつげき！", size=64, fill="#ffe58a", outline="#c8453f", width=14,
                             transform=f"rotate(-8,470,{h * 0.7})"),
               defs=defs)


# ---------------------------------------------------------------- the closing animation (640 x 1136 each)

def _band_panel(n, band, scene_fn, rot):
    x, y, pw, ph = band
    defs, content = scene_fn(pw, ph)
    p, clip = panel(x, y, pw, ph, g(content, transform=f"translate({x},{y})"), rot)
    return doc(640, 1136, p, defs=defs + clip)


def _fort_falls(w, h):
    from .scenes import fort
    area = {"sky": ["#f6a07a", "#fde0c0"], "far": "#9ac48a", "wall": "#5a4f6a", "roof": "#2f2545", "towers": 5}
    picture = fort(area, 3, 77)
    inner = picture[picture.find(">") + 1:-len("</svg>")]
    return "", (f'<svg width="{w}" height="{h}" viewBox="0 0 640 320" preserveAspectRatio="xMidYMid slice">'
                f'{inner}</svg>')


def _witch_shocked(w, h):
    return "", g(rect(0, 0, w, h, fill="#c3a8e6"), rays(w / 2, h / 2, "#ffffff", 16, 800, 0.3),
                 stand(humans.witch("shout", "up"), HUMAN, w / 2, h + 30, h * 1.1))


def _dwarves_cheer(w, h):
    defs, land = landscape(w, h, ["#8fd0f5", "#fff6e0"], "#86cc74", seed=41, horizon=0.45)
    return defs, g(land, crowd(h * 0.96, 20, w - 20, h * 0.55, count=6, seed=9))


def _witch_sorry(w, h):
    return "", g(rect(0, 0, w, h, fill="#e9d8f4"), stand(humans.witch("tears", "down"), HUMAN, w * 0.35, h + 20, h),
                 stand(critter({"color": "#3b3550", "ears": "cat", "acc": "hat", "acccolor": "#5b3f8c",
                                "eye": "#ffe06b", "tail": "curly"}, 1), RARE, w * 0.72, h * 0.95, h * 0.6))


def _snow_hand(w, h):
    defs, land = landscape(w, h, ["#ffd9b0", "#fff6e6"], "#a6dc8e", seed=42, horizon=0.5)
    return defs, g(land, stand(humans.snow("happy", "wave", 3), HUMAN, w * 0.35, h + 20, h * 1.0),
                   stand(humans.prince("cheer", "idle"), HUMAN, w * 0.68, h + 20, h * 1.0))


def _sunrise():
    w, h = 640, 1136
    defs, land = landscape(w, h, ["#ffb98a", "#fff3d6"], "#8fd27c", seed=43, horizon=0.55)
    return doc(w, h, land, circle(320, 640, 120, fill="#fff3b0", opacity=0.9),
               rays(320, 640, "#fff6c8", 16, 1400, 0.3),
               hills(w, 760, "#7cc86e", 30, 44), hills(w, 900, "#6cbf62", 30, 45), defs=defs)


def _overlay(kind):
    w, h = 640, 1136
    if kind == "rainbow":
        body = g(*(path(f"M{-40 + i * 14},700 a{360 - i * 14},{360 - i * 14} 0 0,1 {720 - i * 28},0", fill="none",
                        stroke=c, stroke_width=16, opacity=0.8)
                   for i, c in enumerate(("#f2709a", "#f59a4a", "#f2c94a", "#7cc38a", "#7fb3e6", "#c3a8e6"))))
    elif kind == "castle":
        body = g(rect(220, 560, 200, 160, fill="#f0e6da", **stroke(5)),
                 *(g(rect(x - 26, 500, 52, 220, fill="#f0e6da", **stroke(5)),
                     polygon([(x - 36, 500), (x, 430), (x + 36, 500)], fill="#f58fb0", **stroke(5)),
                     path(f"M{x},430 v-40", **stroke(4)), path(f"M{x},390 l30,8 l-30,10z", fill="#ffe58a",
                                                             **stroke(3)))
                   for x in (200, 440)),
                 rect(296, 640, 48, 80, rx=24, fill="#b98352", **stroke(4)))
    elif kind == "crowd":
        body = g(crowd(1110, 10, 630, 150, count=7, seed=12), crowd(1010, 60, 580, 110, count=6, seed=13))
    elif kind == "couple":
        body = g(stand(humans.snow("cheer", "up", 3), HUMAN, 250, 960, 330),
                 stand(humans.prince("cheer", "up"), HUMAN, 400, 960, 330))
    elif kind == "friends":
        body = g(stand(humans.witch("giggle", "wave"), HUMAN, 90, 900, 260),
                 stand(critter({"color": "#3b3550", "ears": "cat", "acc": "hat", "acccolor": "#5b3f8c",
                                "eye": "#ffe06b", "tail": "curly"}, 2), RARE, 560, 900, 160),
                 stand(wolf(1), WOLF, 560, 760, 170))
    else:
        body = g(path("M120,180 h400 l30,50 l-30,50 h-400 l-30,-50z", fill="#f58fb0", **stroke(5)),
                 outlined_text(320, 254, "おしまい", size=72, fill="#ffffff", outline="#c8457a", width=12),
                 *(polygon(star_points(x, y, 16, 6), fill="#ffe58a", **stroke(2)) for x, y in
                   ((90, 150), (560, 160), (120, 320), (530, 320))))
    return doc(w, h, body)


END_PANELS = {
    1: ((30, 60, 580, 330), _fort_falls, -2),
    2: ((30, 410, 580, 330), _witch_shocked, 2),
    3: ((30, 760, 580, 330), _dwarves_cheer, -2),
    5: ((30, 120, 580, 440), _witch_sorry, -2),
    6: ((30, 590, 580, 440), _snow_hand, 2),
}
END_OVERLAYS = {8: "rainbow", 9: "castle", 10: "crowd", 11: "couple", 12: "friends", 13: "end"}


def ani_end(n):
    if n in END_PANELS:
        band, scene_fn, rot = END_PANELS[n]
        return _band_panel(n, band, scene_fn, rot)
    if n == 4:
        return doc(640, 1136, polygon(star_points(320, 568, 300, 200, 14), fill="#ffe58a", opacity=0.92,
                                      **stroke(6)),
                   outlined_text(320, 600, "やったー！", size=96, fill="#f2709a", outline="#ffffff", width=16))
    if n == 7:
        return _sunrise()
    return _overlay(END_OVERLAYS[n])


# ---------------------------------------------------------------- ending pictures

# The ending pictures fill the screen: on the short one the top and bottom 88 points
# fall away, so everything that matters stands between 88 and 1048.

def ed_01():
    w, h = 640, 1136
    defs, land = landscape(w, h, ["#fbd3e0", "#fff6ee"], "#a6dc8e", seed=51, horizon=0.5)
    petals = "".join(ellipse(random.Random(i).randint(0, w), random.Random(i + 99).randint(0, h), 7, 4,
                             fill="#f9b8cf", opacity=0.8) for i in range(60))
    return doc(w, h, land, petals,
               tree("blossom", 60, 660, 2.4, "#f5a8c6"), tree("blossom", 590, 640, 2.2, "#f5a8c6"),
               stand(humans.snow("happy", "wave", 3), HUMAN, 250, 920, 450),
               stand(humans.prince("cheer", "wave"), HUMAN, 420, 920, 450),
               crowd(1030, 20, 620, 120, count=7, seed=21), defs=defs)


def ed_02():
    w, h = 640, 1136
    defs, night = sky(w, h, ["#2a2f6e", "#f6b0a0"], night=True, seed=52)
    fireworks = "".join(g(*(path(f"M{cx},{cy} l{60 * math.cos(a)},{60 * math.sin(a)}", **stroke(5, c))
                            for a in (i * math.pi / 6 for i in range(12))), circle(cx, cy, 8, fill="#ffffff"))
                        for cx, cy, c in ((140, 220, "#f2709a"), (480, 160, "#ffe58a"), (330, 330, "#9fd3f0")))
    return doc(w, h, night, fireworks, hills(w, 760, "#5a6a8a", 30, 53), hills(w, 880, "#4a5a78", 24, 54),
               cottage(320, 840, 1.6, "#e5684d"),
               *(circle(210 + i * 40, 760 + (i % 2) * 10, 6, fill="#ffd45c") for i in range(6)),
               crowd(1030, 20, 620, 140, count=7, seed=22),
               stand(humans.witch("giggle", "wave"), HUMAN, 560, 940, 200), defs=defs)


def rare_complete(data):
    w, h = 640, 1136
    parts = [rect(0, 0, w, h, fill="#fff3dd"), rays(320, 520, "#ffe58a", 20, 1400, 0.45)]
    for i, desc in enumerate(data["rares"]):
        row, col = divmod(i, 4)
        x = 90 + col * 153 + (row % 2) * 20
        y = 330 + row * 128
        parts.append(stand(critter(desc, 2 if (i + row) % 2 else 1), RARE, x, y, 150))
    parts.append(g(path("M60,110 h520 l40,60 l-40,60 h-520 l-40,-60z", fill="#f2709a", **stroke(5)),
                   outlined_text(320, 196, "コンプリート！", size=66, fill="#ffffff", outline="#b84c74", width=12)))
    parts.append(outlined_text(320, 1030, "ぜんいん なかま になった！", size=40, fill="#f2a25a", outline="#ffffff",
                               width=10))
    return doc(w, h, *parts)


# ---------------------------------------------------------------- social post images (600 x 315)

def sns_card(n, data, names):
    w, h = 600, 315
    parts = [rect(0, 0, w, h, fill="#fff3dd"), rays(150, 170, "#ffe58a", 16, 700, 0.5),
             rect(8, 8, w - 16, h - 16, rx=24, fill="none", **stroke(6, "#f2a25a"))]
    if n == 0:
        parts += [stand(humans.snow("cheer", "up", 1), HUMAN, 120, 300, 260),
                  crowd(300, 220, 580, 90, count=5, seed=30),
                  outlined_text(400, 110, "peace", size=84, fill="#ef8468", outline="#ffffff", width=14),
                  text(400, 160, "こびとの国のものがたり", size=28, fill=OUTLINE)]
    else:
        parts += [stand(critter(data["rares"][n - 1], 2), RARE, 160, 300, 270),
                  outlined_text(420, 110, "GET!", size=80, fill="#f2709a", outline="#ffffff", width=14),
                  text(420, 190, names.get(n, f"No.{n:02d}"), size=min(36, int(300 / max(len(names.get(n, "")), 1))),
                       fill=OUTLINE),
                  text(420, 240, f"No.{n:02d}", size=26, fill="#b0764a")]
    return doc(w, h, *parts)


# ---------------------------------------------------------------- groups

def _talk_pictures(data):
    return [("Images/background/story_bg01.png", 640, 1136, story_bg01()),
            ("Images/background/story_bg02.png", 640, 1136, story_bg02()),
            ("Images/background/story_bg03.png", 640, 1136, story_bg03()),
            ("Images/background/photo_apple.png", 512, 320, photo_apple()),
            ("Images/background/photo_mirror.png", 512, 320, photo_mirror()),
            ("Images/background/photo_witch.png", 512, 320, photo_witch()),
            ("Images/background/photo_party.png", 512, 320, photo_party()),
            ("Images/other/op_bg.png", 640, 1136, op_bg())] + [
            (f"Images/other/op_page_{n:02d}.png", *PAGE, op_page(n)) for n in range(1, 7)]


def _animation(data):
    out = [(f"Images/animation/ani_op_{n:02d}.png", 640, 1136, ani_op(n)) for n in (1, 2, 3)]
    out += [("Images/animation/ani_att_01.png", 640, 716, ani_att_01()),
            ("Images/animation/ani_att_02.png", 640, 716, ani_att_02())]
    out += [(f"Images/animation/ani_end_{n:02d}.png", 640, 1136, ani_end(n)) for n in range(1, 14)]
    return out


def _ending(data):
    return [("Images/background/ED_01.png", 640, 1136, ed_01()),
            ("Images/background/ED_02.png", 640, 1136, ed_02()),
            ("Images/background/rare_complete.png", 640, 1136, rare_complete(data))]


def _sns(data):
    names = data.get("rare_names", {})
    return [(f"Images/SNS/{n:02d}.png", 600, 315, sns_card(n, data, names)) for n in range(25)]


def groups(Group):
    return [Group("talk_pictures", None, _talk_pictures), Group("animation", None, _animation),
            Group("ending", None, _ending), Group("sns", None, _sns)]
