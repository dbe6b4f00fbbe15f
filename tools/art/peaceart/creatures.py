"""The black wolf that raids the field, its bomb, and the rare characters."""

import math

from .style import BLUSH, OUTLINE, shade, stroke
from .svg import circle, doc, ellipse, g, path, polygon, star_points

# ---------------------------------------------------------------- the black wolf (300 x 420 box)

WOLF_BOX = (300, 420)


def wolf(frame: int, boss: bool = False) -> str:
    """Frames: 1 standing, 2 walking, 3 winding up, 4 throwing, 5 and 6 running away."""
    fur, belly = ("#4a4560", "#8a84a6") if not boss else ("#3a2f4f", "#7d6a9c")
    lean = {5: -14, 6: -14}.get(frame, 0)
    step = {2: 10, 5: 16, 6: -16}.get(frame, 0)
    lift = {2: 4, 6: 6}.get(frame, 0)
    body = []
    body.append(ellipse(150, 410, 96, 10, fill="#000", opacity=0.15))
    tail_wag = -20 if frame in (5, 6) else 0
    body.append(path(f"M200,320 q70,-10 {80 + tail_wag},-80 q-10,40 -40,70 q30,0 40,-10 q-30,50 -80,40z", fill=fur,
                     **stroke(5)))
    for x, s in ((120, -step), (180, step)):
        body.append(path(f"M{x},330 v{60 + s * 0.2} ", **stroke(34, OUTLINE)))
        body.append(path(f"M{x},330 v{60 + s * 0.2}", **stroke(26, fur)))
        body.append(ellipse(x + s * 0.6, 396 + s * 0.2, 24, 12, fill=shade(fur, 0.8), **stroke(4)))
    torso = path("M92,240 q58,-30 116,0 q24,60 8,110 q-66,22 -132,0 q-16,-50 8,-110z", fill=fur, **stroke(5))
    body.append(torso)
    body.append(path("M118,250 q32,-12 64,0 q10,50 0,90 q-32,10 -64,0 q-10,-40 0,-90z", fill=belly, opacity=0.9))
    if boss:
        body.append(path("M86,236 q64,40 128,0 l14,34 q-78,36 -156,0z", fill="#b23a48", **stroke(4)))
        body.append(circle(150, 262, 10, fill="#f6c95a", **stroke(3)))
    # arms: the right arm carries the bomb when winding up
    arm_paths = {
        1: ("M100,258 q-30,40 -14,78", "M200,258 q30,40 14,78"),
        2: ("M100,258 q-36,30 -30,70", "M200,258 q36,30 30,70"),
        3: ("M100,258 q-30,40 -14,78", "M200,258 q50,-20 56,-84"),
        4: ("M100,258 q-30,40 -14,78", "M200,258 q60,10 86,-10"),
        5: ("M100,258 q-44,10 -60,-20", "M200,258 q44,10 60,-20"),
        6: ("M100,258 q-44,10 -60,-24", "M200,258 q44,10 60,-24"),
    }[frame]
    for d in arm_paths:
        body.append(path(d, fill="none", stroke=OUTLINE, stroke_width=34, stroke_linecap="round"))
        body.append(path(d, fill="none", stroke=fur, stroke_width=26, stroke_linecap="round"))
    if frame == 3:
        body.append(bomb_drawing(256, 150, 1.1))
    # head
    hx, hy = 150 + lean, 150 + lift
    head = [
        polygon([(hx - 80, hy - 30), (hx - 62, hy - 118), (hx - 18, hy - 64)], fill=fur, **stroke(5)),
        polygon([(hx + 80, hy - 30), (hx + 62, hy - 118), (hx + 18, hy - 64)], fill=fur, **stroke(5)),
        polygon([(hx - 66, hy - 46), (hx - 58, hy - 96), (hx - 34, hy - 64)], fill="#c9a1c9"),
        polygon([(hx + 66, hy - 46), (hx + 58, hy - 96), (hx + 34, hy - 64)], fill="#c9a1c9"),
        path(f"M{hx - 96},{hy + 10} q0,-90 96,-90 q96,0 96,90 q-10,60 -96,70 q-86,-10 -96,-70z", fill=fur,
             **stroke(5)),
        path(f"M{hx - 96},{hy + 20} l-16,16 l22,0 l-8,18 l24,-6 M{hx + 96},{hy + 20} l16,16 l-22,0 l8,18 l-24,-6",
             fill=fur, **stroke(4)),
        path(f"M{hx - 50},{hy + 36} q50,-34 100,0 q-6,50 -50,56 q-44,-6 -50,-56z", fill=belly, **stroke(4)),
        ellipse(hx, hy + 36, 16, 11, fill="#2b2230", **stroke(3)),
        circle(hx - 5, hy + 32, 4, fill="#fff", opacity=0.6),
    ]
    angry = frame in (3, 4)
    scared = frame in (5, 6)
    if scared:
        head += [path(f"M{hx - 52},{hy - 10} l20,10 l-20,10 M{hx + 52},{hy - 10} l-20,10 l20,10", fill="none",
                      **stroke(6, "#ffe06b")),
                 path(f"M{hx + 88},{hy - 40} q12,16 0,26 q-12,-10 0,-26z", fill="#bfe4fb", **stroke(3))]
    else:
        head += [ellipse(hx - 38, hy - 2, 16, 14, fill="#ffe06b", **stroke(4)),
                 ellipse(hx + 38, hy - 2, 16, 14, fill="#ffe06b", **stroke(4)),
                 ellipse(hx - 36, hy, 6, 9, fill="#2b2230"), ellipse(hx + 36, hy, 6, 9, fill="#2b2230"),
                 path(f"M{hx - 60},{hy - 26 + (6 if angry else 0)} l36,{14 if angry else 6} "
                      f"M{hx + 60},{hy - 26 + (6 if angry else 0)} l-36,{14 if angry else 6}", fill="none",
                      **stroke(6))]
    mouth_open = frame in (4, 5, 6)
    if mouth_open:
        head += [path(f"M{hx - 24},{hy + 60} q24,30 48,0z", fill="#c2455a", **stroke(4)),
                 polygon([(hx - 18, hy + 60), (hx - 12, hy + 72), (hx - 6, hy + 61)], fill="#fff"),
                 polygon([(hx + 18, hy + 60), (hx + 12, hy + 72), (hx + 6, hy + 61)], fill="#fff")]
    else:
        head += [path(f"M{hx - 22},{hy + 60} q11,10 22,0 q11,10 22,0", fill="none", **stroke(4)),
                 polygon([(hx - 16, hy + 63), (hx - 11, hy + 74), (hx - 6, hy + 65)], fill="#fff", **stroke(2))]
    if boss:
        head.append(polygon([(hx - 44, hy - 70), (hx - 36, hy - 116), (hx - 14, hy - 88), (hx, hy - 124),
                             (hx + 14, hy - 88), (hx + 36, hy - 116), (hx + 44, hy - 70)], fill="#ffd45c",
                            **stroke(4)))
        head.append(circle(hx, hy - 92, 7, fill="#e5484d", **stroke(2)))
    body.append(g(*head, transform=f"rotate({lean * 0.6},{hx},{hy + 60})"))
    if frame == 4:
        body.append(path("M262,228 q20,-8 30,-30", fill="none", **stroke(4, "#ffffff")))
    if frame in (5, 6):
        body.append(g(*(path(f"M{270 + i * 6},{300 + i * 30} h{-40 + i * 8}", fill="none", **stroke(5, "#ffffff"),
                             opacity=0.8) for i in range(3))))
    return "".join(body)


def bomb_drawing(cx, cy, k=1.0):
    r = 30 * k
    return g(circle(cx, cy, r, fill="#3a3350", **stroke(4)),
             circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, fill="#ffffff", opacity=0.35),
             path(f"M{cx + r * 0.5},{cy - r * 0.8} q{10 * k},{-18 * k} {26 * k},{-16 * k}", fill="none",
                  **stroke(5 * k, "#b98352")),
             rect_band(cx, cy, r),
             polygon(star_points(cx + r * 0.5 + 26 * k, cy - r * 0.8 - 16 * k, 12 * k, 5 * k, 8), fill="#ffd45c",
                     **stroke(2)))


def rect_band(cx, cy, r):
    return path(f"M{cx - r * 0.45},{cy - r * 0.88} h{r * 0.9} v{r * 0.3} h{-r * 0.9}z", fill="#6b6486", **stroke(3))


# ---------------------------------------------------------------- rare characters (256 x 320 box)

RARE_BOX = (256, 320)


def _ears(kind, c, inner):
    hx, hy = 128, 132
    s = stroke(5)
    if kind == "bunny":
        return g(ellipse(hx - 30, hy - 80, 16, 46, fill=c, **s, transform=f"rotate(-10,{hx - 30},{hy - 80})"),
                 ellipse(hx + 30, hy - 80, 16, 46, fill=c, **s, transform=f"rotate(10,{hx + 30},{hy - 80})"),
                 ellipse(hx - 30, hy - 78, 7, 30, fill=inner, transform=f"rotate(-10,{hx - 30},{hy - 78})"),
                 ellipse(hx + 30, hy - 78, 7, 30, fill=inner, transform=f"rotate(10,{hx + 30},{hy - 78})"))
    if kind in ("cat", "fox", "wolf"):
        tall = 58 if kind == "fox" else 44
        return g(polygon([(hx - 66, hy - 30), (hx - 52, hy - 30 - tall), (hx - 20, hy - 56)], fill=c, **s),
                 polygon([(hx + 66, hy - 30), (hx + 52, hy - 30 - tall), (hx + 20, hy - 56)], fill=c, **s),
                 polygon([(hx - 56, hy - 38), (hx - 50, hy - 20 - tall), (hx - 30, hy - 54)], fill=inner),
                 polygon([(hx + 56, hy - 38), (hx + 50, hy - 20 - tall), (hx + 30, hy - 54)], fill=inner))
    if kind in ("bear", "round"):
        return g(circle(hx - 54, hy - 56, 22, fill=c, **s), circle(hx + 54, hy - 56, 22, fill=c, **s),
                 circle(hx - 54, hy - 56, 11, fill=inner), circle(hx + 54, hy - 56, 11, fill=inner))
    if kind == "mouse":
        return g(circle(hx - 60, hy - 50, 34, fill=c, **s), circle(hx + 60, hy - 50, 34, fill=c, **s),
                 circle(hx - 60, hy - 50, 20, fill=inner), circle(hx + 60, hy - 50, 20, fill=inner))
    if kind == "floppy":
        return g(ellipse(hx - 70, hy, 18, 40, fill=inner, **s, transform=f"rotate(20,{hx - 70},{hy})"),
                 ellipse(hx + 70, hy, 18, 40, fill=inner, **s, transform=f"rotate(-20,{hx + 70},{hy})"))
    if kind == "sheep":
        return g(ellipse(hx - 72, hy - 4, 22, 12, fill=inner, **s), ellipse(hx + 72, hy - 4, 22, 12, fill=inner, **s))
    if kind == "antenna":
        return g(path(f"M{hx - 20},{hy - 66} q-10,-40 -30,-46 M{hx + 20},{hy - 66} q10,-40 30,-46", fill="none",
                      **stroke(5)),
                 circle(hx - 52, hy - 112, 10, fill=inner, **stroke(4)), circle(hx + 52, hy - 112, 10, fill=inner,
                                                                              **stroke(4)))
    if kind == "horns":
        return g(path(f"M{hx - 40},{hy - 60} q-14,-30 -4,-50 q14,20 22,44z", fill=inner, **s),
                 path(f"M{hx + 40},{hy - 60} q14,-30 4,-50 q-14,20 -22,44z", fill=inner, **s))
    if kind == "horn":
        return polygon([(hx - 14, hy - 70), (hx, hy - 128), (hx + 14, hy - 70)], fill="#ffe58a", **s)
    if kind == "tuft":
        return path(f"M{hx - 10},{hy - 72} q-4,-30 14,-40 q-4,20 10,38", fill=c, **s)
    return ""


def _body_shape(kind, c):
    s = stroke(5)
    if kind == "ghost":
        return path("M50,250 q-10,-120 78,-120 q88,0 78,120 l0,50 l-20,-16 l-18,18 l-20,-18 l-20,18 l-20,-18 "
                    "l-18,18 l-20,-16z", fill=c, **s)
    if kind == "mushroom":
        return g(path("M80,200 q48,-10 96,0 l6,100 q-54,12 -108,0z", fill="#fff6e6", **s))
    if kind == "star":
        return polygon(star_points(128, 230, 86, 48), fill=c, **s)
    if kind in ("kid", "mermaid"):
        return path("M86,200 q42,-16 84,0 q26,50 30,96 q-72,16 -144,0 q4,-46 30,-96z", fill=c, **s)
    if kind == "snowman":
        return circle(128, 246, 66, fill="#ffffff", **s)
    if kind == "golem":
        return path("M60,200 q-10,-30 30,-40 q40,-10 76,0 q40,10 34,40 q20,60 -10,96 q-60,20 -120,0 "
                    "q-30,-40 -10,-96z", fill=c, **s)
    if kind == "candy":
        return g(polygon([(56, 236), (14, 204), (14, 268)], fill=shade(c, 1.3), **s),
                 polygon([(200, 236), (242, 204), (242, 268)], fill=shade(c, 1.3), **s),
                 ellipse(128, 236, 76, 64, fill=c, **s),
                 *(path(f"M{x},180 q20,56 0,112", fill="none", **stroke(10, "#ffffff"), opacity=0.7)
                   for x in (96, 140)))
    if kind == "ginger":
        return path("M70,190 q-30,-6 -34,18 q0,22 34,18 l4,40 l-20,36 q0,18 22,12 l32,-34 l32,34 q22,6 22,-12 "
                    "l-20,-36 l4,-40 q34,4 34,-18 q-4,-24 -34,-18z", fill=c, **s)
    return ellipse(128, 240, 72, 64, fill=c, **s)


def critter(desc: dict, frame: int = 1) -> str:
    """A rare character from its description; frame 2 is the happy hop."""
    if desc.get("body") == "peace":
        return _peace_rare(desc, frame)
    c = desc.get("color", "#fff6e6")
    belly = desc.get("belly", shade(c, 1.5))
    inner = desc.get("inner", "#f7b6c8")
    eye = desc.get("eye", "#3b2a1f")
    kind = desc.get("body", "round")
    lift = 12 if frame == 2 else 0
    parts = [ellipse(128, 312, 70, 8, fill="#000", opacity=0.13)]
    fig = []
    tail = desc.get("tail", "")
    if tail == "fluffy":
        fig.append(path("M176,270 q80,-10 60,-110 q-20,40 -50,40 q30,20 -10,70z", fill=desc.get("tailcolor", c),
                        **stroke(5)))
    elif tail == "round":
        fig.append(circle(196, 270, 20, fill=belly, **stroke(5)))
    elif tail == "curly":
        fig.append(path("M196,262 q30,-10 20,-30 q-14,-6 -10,10", fill="none", **stroke(6)))
    elif tail == "dragon":
        fig.append(path("M180,280 q60,10 66,-40 l10,-8 l-4,16 q-10,50 -70,50z", fill=c, **stroke(5)))
    wings = desc.get("wings", "")
    if wings:
        wc = desc.get("wingcolor", shade(c, 1.3))
        if wings == "bird":
            d = "M62,220 q-50,-10 -56,40 q30,0 56,-10z M194,220 q50,-10 56,40 q-30,0 -56,-10z"
        elif wings == "fairy":
            d = "M70,200 q-70,-70 -60,10 q10,40 60,20z M186,200 q70,-70 60,10 q-10,40 -60,20z"
        else:
            d = "M64,210 l-50,-30 l10,30 l-20,10 l30,14 l-6,20 z M192,210 l50,-30 l-10,30 l20,10 l-30,14 l6,20z"
        if frame == 2:
            fig.append(g(path(d, fill=wc, **stroke(4), opacity=0.95), transform="translate(0,-16)"))
        else:
            fig.append(path(d, fill=wc, **stroke(4), opacity=0.95))
    if kind == "mermaid":
        tail_colour = desc.get("tailcolor", "#7fd3c0")
        fig.append(path("M92,280 q36,30 72,0 q10,20 40,30 q-30,10 -46,-2 q-20,16 -40,16 q-20,0 -40,-16 "
                        "q-16,12 -46,2 q30,-10 40,-30z", fill=tail_colour, **stroke(4)))
    elif kind not in ("ginger", "candy"):
        for x in (96, 160):
            fig.append(ellipse(x, 300, 22, 12, fill=shade(c, 0.85), **stroke(4)))
    if kind in ("kid", "mermaid"):
        fig.append(_kid_hair_back(desc.get("hairstyle", "bob"), desc.get("hair", "#8a5a34")))
    fig.append(_body_shape(kind, c))
    if kind not in ("ghost", "star", "mushroom", "kid", "mermaid", "snowman", "golem", "candy", "ginger"):
        fig.append(ellipse(128, 250, 44, 40, fill=belly))
    if kind == "golem":
        fig.append(g(*(circle(x, y, r, fill=shade(c, 0.85)) for x, y, r in ((96, 250, 12), (156, 270, 9),
                                                                            (150, 224, 7)))))
    if desc.get("pattern") == "stripes":
        fig.append(g(*(path(f"M{60 + i * 4},{y} q68,14 {136 - i * 8},0", fill="none", **stroke(14, "#4a3a2e"))
                       for i, y in enumerate((224, 256))), opacity=0.9))
    if desc.get("spines"):
        fig.append(path(" ".join(f"M{128 + 90 * math.cos(a)},{132 + 86 * math.sin(a)} l{20 * math.cos(a)},"
                                 f"{20 * math.sin(a)}" for a in [math.radians(v) for v in range(160, 381, 20)]),
                        fill="none", **stroke(12, shade(c, 0.7))))
    arms_up = frame == 2
    for side in (-1, 1) if kind not in ("ginger", "candy") else ():
        if arms_up:
            d = f"M{128 + side * 60},{220} q{side * 20},-20 {side * 30},-50"
        else:
            d = f"M{128 + side * 62},{220} q{side * 16},20 {side * 8},40"
        fig.append(path(d, fill="none", stroke=OUTLINE, stroke_width=26, stroke_linecap="round"))
        fig.append(path(d, fill="none", stroke=c if kind != "mushroom" else "#fff6e6", stroke_width=18,
                        stroke_linecap="round"))
    ears = desc.get("ears", "")
    if kind == "mushroom":
        cap = desc.get("cap", "#e5484d")
        head = g(path("M28,150 q0,-110 100,-110 q100,0 100,110 q-100,24 -200,0z", fill=cap, **stroke(5)),
                 *(circle(x, y, r, fill="#fff") for x, y, r in ((80, 90, 14), (140, 70, 12), (180, 110, 10),
                                                              (110, 124, 8))),
                 ellipse(128, 178, 62, 46, fill="#fff6e6", **stroke(5)))
        face_y = 176
    elif kind in ("ghost", "star"):
        head = ""
        face_y = 212 if kind == "ghost" else 230
    elif kind in ("kid", "mermaid"):
        hair = desc.get("hair", "#8a5a34")
        head = g(circle(128, 132, 70, fill=desc.get("skin", "#ffe0c8"), **stroke(5)),
                 _kid_hair_front(desc.get("hairstyle", "bob"), hair))
        face_y = 146
    elif kind == "snowman":
        head = g(circle(128, 136, 62, fill="#ffffff", **stroke(5)))
        face_y = 140
    elif kind == "ginger":
        head = g(circle(128, 130, 64, fill=c, **stroke(5)),
                 path("M82,108 q46,-40 92,0", fill="none", **stroke(5, "#ffffff")),
                 *(circle(128, y, 7, fill=col, **stroke(2)) for y, col in ((214, "#e5484d"), (244, "#7cc38a"))))
        face_y = 136
    elif kind == "golem":
        head = g(path("M62,140 q-6,-70 66,-76 q72,6 66,76 q-4,40 -66,44 q-62,-4 -66,-44z", fill=shade(c, 1.08),
                      **stroke(5)),
                 path("M90,96 l14,12 l-6,14 M170,118 l-14,8", fill="none", **stroke(3, shade(c, 0.6))),
                 circle(168, 90, 10, fill="#7cc38a", opacity=0.8))
        face_y = 140
    elif kind == "peace":
        head = ""
        face_y = 0
    else:
        head = g(_ears(ears, c, inner), circle(128, 132, 76, fill=c, **stroke(5)))
        face_y = 140
    fig.append(head)
    pattern = desc.get("pattern", "")
    if pattern == "spots":
        fig.append(g(*(circle(x, y, 7, fill="#fff", opacity=0.85) for x, y in ((84, 110), (170, 100), (150, 70),
                                                                             (100, 250), (160, 236)))))
    if pattern == "mask":
        fig.append(path("M70,134 q30,-22 50,4 q8,16 -10,20 q-30,2 -40,-24z M186,134 q-30,-22 -50,4 q-8,16 10,20 "
                        "q30,2 40,-24z", fill=shade(c, 0.55)))
    if pattern == "wool":
        fig.append(g(*(circle(128 + 64 * math.cos(math.radians(a)), 120 + 54 * math.sin(math.radians(a)), 22,
                              fill="#ffffff", **stroke(4)) for a in range(190, 351, 32))))
    snout = desc.get("snout", "")
    fy = face_y
    if snout == "beak":
        fig.append(polygon([(114, fy + 18), (142, fy + 18), (128, fy + 40)], fill="#f6b24a", **stroke(4)))
    elif snout == "muzzle":
        fig.append(ellipse(128, fy + 28, 30, 20, fill=belly, **stroke(3)))
        fig.append(ellipse(128, fy + 18, 9, 6, fill="#3b2a1f"))
    elif snout == "carrot":
        fig.append(polygon([(128, fy + 12), (164, fy + 20), (128, fy + 28)], fill="#f0904a", **stroke(3)))
    elif snout == "pig":
        fig.append(ellipse(128, fy + 26, 20, 14, fill=shade(c, 0.9), **stroke(4)))
        fig.append(g(circle(121, fy + 26, 3, fill=OUTLINE), circle(135, fy + 26, 3, fill=OUTLINE)))
    else:
        fig.append(ellipse(128, fy + 18, 6, 4, fill=desc.get("nose", "#e07a7a")))
    if desc.get("sleepy") and frame == 1:
        fig.append(path(f"M96,{fy - 4} q12,12 24,0 M136,{fy - 4} q12,12 24,0", fill="none", **stroke(5)))
        fig.append(g(*(text_z(x, y, sz) for x, y, sz in ((196, 70, 26), (220, 44, 20)))))
        fig.append(path(f"M120,{fy + 30} q8,6 16,0", fill="none", **stroke(3.5)))
    elif frame == 2:
        fig.append(path(f"M96,{fy} q12,-14 24,0 M136,{fy} q12,-14 24,0", fill="none", **stroke(5)))
        fig.append(path(f"M116,{fy + 34} q12,14 24,0z", fill="#d86a6a", **stroke(3)))
    else:
        big = 13 if desc.get("bigeyes") else 10
        fig.append(g(ellipse(106, fy, big * 0.8, big, fill=eye), ellipse(150, fy, big * 0.8, big, fill=eye),
                     circle(109, fy - 4, 3.5, fill="#fff"), circle(153, fy - 4, 3.5, fill="#fff")))
        if desc.get("glasses"):
            fig.append(g(circle(106, fy, 18, fill="none", **stroke(4)), circle(150, fy, 18, fill="none", **stroke(4)),
                         path(f"M124,{fy} h8", **stroke(4))))
        if snout not in ("beak", "pig"):
            fig.append(path(f"M118,{fy + 30} q5,6 10,0 q5,6 10,0", fill="none", **stroke(3.5)))
    cheek = 20 if desc.get("cheeks") else 13
    fig.append(g(ellipse(84, fy + 22, cheek, cheek * 0.6, fill=desc.get("cheekcolor", BLUSH), opacity=0.85),
                 ellipse(172, fy + 22, cheek, cheek * 0.6, fill=desc.get("cheekcolor", BLUSH), opacity=0.85)))
    for acc in ([desc["acc"]] if isinstance(desc.get("acc"), str) else desc.get("acc", [])):
        fig.append(accessory(acc, desc.get("acccolor", "#e5484d"), kind))
    if frame == 2:
        fig.append(g(*(polygon(star_points(x, y, 12, 4, 4), fill="#ffe58a", **stroke(2)) for x, y in
                       ((34, 80), (226, 70), (220, 190)))))
    parts.append(g(*fig, transform=f"translate(0,{-lift})"))
    return "".join(parts)


def accessory(name, color, kind):
    s = stroke(4)
    top = 60 if kind not in ("ghost", "star", "mushroom") else (140 if kind == "ghost" else 150)
    if kind == "mushroom":
        top = 48
    if name == "bow":
        return g(path(f"M150,{top + 8} l30,-20 l4,34z M150,{top + 8} l-26,-22 l-6,32z", fill=color, **s),
                 circle(150, top + 8, 9, fill=shade(color, 1.2), **s))
    if name == "crown":
        return polygon([(98, top + 14), (104, top - 20), (116, top - 2), (128, top - 28), (140, top - 2),
                        (152, top - 20), (158, top + 14)], fill="#ffd45c", **s)
    if name == "scarf":
        return g(path("M68,196 q60,26 120,0 l4,20 q-64,28 -128,0z", fill=color, **s),
                 path("M160,212 l10,40 l20,-6 l-12,-38z", fill=color, **s))
    if name == "flower":
        return g(*(circle(166 + dx, top + 10 + dy, 9, fill=color, **stroke(3)) for dx, dy in
                   ((0, -10), (10, 0), (0, 10), (-10, 0))), circle(166, top + 10, 7, fill="#ffe58a", **stroke(2)))
    if name == "hat":
        return g(ellipse(128, top + 12, 56, 12, fill=color, **s),
                 path(f"M94,{top + 10} q4,-44 34,-44 q30,0 34,44z", fill=color, **s),
                 path(f"M96,{top + 2} h64", **stroke(8, "#ffffff")))
    if name == "leaf":
        return g(path(f"M128,{top - 4} q30,-40 60,-30 q-10,40 -60,30z", fill="#7cc38a", **s),
                 path(f"M128,{top - 4} q20,-16 50,-26", fill="none", **stroke(3)))
    if name == "bell":
        return g(path("M118,204 q10,-20 20,0 l4,16 h-28z", fill="#ffd45c", **s),
                 path("M76,196 q52,18 104,0", fill="none", **stroke(6, color)))
    if name == "cape":
        return path("M70,200 q58,30 116,0 l14,80 q-72,20 -144,0z", fill=color, **s, opacity=0.9)
    if name == "shell":
        return path(f"M70,{top + 20} l14,-30 l14,18 l16,-26 l14,26 l16,-26 l14,26 l14,-18 l14,30 q-58,-16 -116,0z",
                    fill="#fff6e6", **s)
    if name == "wand":
        return g(path("M200,200 l30,-60", **stroke(6)), polygon(star_points(232, 136, 16, 7), fill="#ffe58a", **s))
    if name == "lamp":
        return g(circle(128, 272, 44, fill="#fff6a0", opacity=0.35), circle(128, 272, 26, fill="#ffe96b", **s),
                 circle(120, 264, 8, fill="#ffffff", opacity=0.8))
    if name == "pinwheel":
        blades = "".join(path(f"M128,{top - 30} l0,-34 q24,6 0,34z", fill=col, **stroke(3),
                              transform=f"rotate({a},128,{top - 30})")
                         for a, col in ((0, "#f2709a"), (90, "#7fb3e6"), (180, "#f2c94a"), (270, "#7cc38a")))
        return g(path(f"M128,{top - 30} v30", **stroke(5)), blades, circle(128, top - 30, 5, fill="#fff", **s))
    if name == "crook":
        return g(path("M212,300 v-150 q0,-30 -22,-30 q-18,0 -18,18", fill="none", **stroke(12)),
                 path("M212,300 v-150 q0,-30 -22,-30 q-18,0 -18,18", fill="none", **stroke(6, "#c98a4a")))
    if name == "flowercrown":
        return g(*(circle(76 + i * 17, top + 22 - abs(i - 3) * 3, 10, fill=col, **stroke(2.5)) for i, col in
                   enumerate(("#f58fb0", "#ffd86b", "#ffffff", "#f58fb0", "#c3a8e6", "#ffd86b", "#f58fb0"))))
    if name == "witchhat":
        return g(ellipse(128, top + 10, 76, 14, fill="#3b2a5c", **s),
                 path(f"M84,{top + 8} q20,-50 30,-90 q30,-16 50,6 q-20,-4 -24,20 q-4,40 24,64z", fill="#3b2a5c",
                      **s),
                 path(f"M86,{top} q42,-10 84,0", fill="none", **stroke(7, "#f6c95a")))
    if name == "broom":
        return g(path("M30,300 l190,-170", **stroke(10)), path("M30,300 l190,-170", **stroke(5, "#c98a4a")),
                 path("M40,290 l-30,20 l10,14 l30,-24z", fill="#f2c94a", **s))
    if name == "shellbra":
        return g(circle(104, 226, 14, fill="#f9b8cf", **stroke(3)), circle(152, 226, 14, fill="#f9b8cf", **stroke(3)))
    if name == "rose":
        return g(circle(166, top + 8, 14, fill="#e5484d", **stroke(3)),
                 path(f"M160,{top + 6} q6,-8 12,0", fill="none", **stroke(2.5)))
    if name == "nightcap":
        return g(path(f"M78,{top + 16} q20,-60 90,-52 q30,6 44,36 q-50,-20 -60,16z", fill="#7fb3e6", **s),
                 circle(212, top, 10, fill="#ffffff", **s))
    if name == "trail":
        return g(*(path(f"M{40 - i * 10},{200 + i * 30} q-20,10 -36,0", fill="none",
                         **stroke(10 - i * 2, "#ffe58a")) for i in range(3)))
    if name == "bean":
        return g(path("M200,270 q30,-20 30,-60 q-24,10 -30,60z", fill="#7cc38a", **s),
                 *(circle(212 + d, 236 + d * 2, 5, fill="#b4e39a") for d in (-6, 0, 6)))
    if name == "acorn":
        return g(ellipse(60, 250, 16, 20, fill="#c98a4a", **s), path("M44,242 q16,-16 32,0z", fill="#7a5032", **s))
    return ""


def bomb_doc(w, h):
    return doc(w, h, bomb_drawing(50, 58, 1.2), view=(100, 100))


def text_z(x, y, size):
    from .svg import text
    return text(x, y, "z", size=size, fill="#7fb3e6")


def _kid_hair_back(style, hair):
    s = stroke(5)
    if style == "long":
        return path("M52,140 q-10,-96 76,-96 q86,0 76,96 l10,110 q-86,20 -172,0z", fill=hair, **s)
    if style == "pigtails":
        return g(circle(52, 150, 26, fill=hair, **s), circle(204, 150, 26, fill=hair, **s))
    return path("M56,150 q-8,-90 72,-92 q80,2 72,92 q-10,24 -30,20 h-84 q-20,4 -30,-20z", fill=hair, **s)


def _kid_hair_front(style, hair):
    s = stroke(5)
    if style == "short":
        return path("M60,120 q10,-70 68,-70 q58,0 68,70 q-30,-30 -60,-28 l-8,18 l-10,-18 q-30,0 -58,28z",
                    fill=hair, **s)
    return path("M60,130 q14,-76 68,-76 q54,0 68,76 q-26,-28 -52,-34 q-18,20 -60,24 q8,-12 6,-24 q-20,12 -30,34z",
                fill=hair, **s)


def _peace_rare(desc, frame):
    from .people import person
    kind = {"cap": desc.get("cap", "#e8604c"), "coat": desc.get("color", "#7aa7d8"), "beard": desc.get("beard", ""),
            "tip": desc.get("tip", 8)}
    mood = "happy" if frame == 2 or not desc.get("sleepy") else "sad"
    pose = "cheer" if frame == 2 else "stand"
    body = [ellipse(128, 312, 70, 8, fill="#000", opacity=0.13),
            g(person(kind, pose, mood), transform=f"translate(8,{8 - (12 if frame == 2 else 0)}) scale(2.4)")]
    if desc.get("cheeks"):
        y = 72 * 2.4 + 8 - (12 if frame == 2 else 0)
        body.append(g(ellipse(128 - 26, y + 4, 15, 10, fill="#f2606a", opacity=0.8),
                      ellipse(128 + 26, y + 4, 15, 10, fill="#f2606a", opacity=0.8)))
    if desc.get("sleepy") and frame == 1:
        body.append(g(text_z(200, 60, 30), text_z(226, 34, 22)))
        body.append(g(ellipse(60, 290, 36, 18, fill="#ffffff", **stroke(4)),
                      path("M34,290 q26,-10 52,0", fill="none", **stroke(2, "#c9d6e8"))))
    return "".join(body)
