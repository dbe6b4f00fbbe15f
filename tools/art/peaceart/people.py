"""The little people ("peace"): seven kinds of gnome-like folk in pointed caps."""

from .style import BLUSH, OUTLINE, SKIN, shade, stroke
from .svg import circle, doc, ellipse, g, path

# Design box of one person: 100 x 130 units, feet on y = 124.
BOX = (100, 130)


def _face(cx, cy, mood):
    parts = [circle(cx - 9, cy + 5, 4, fill=BLUSH, opacity=0.7), circle(cx + 9, cy + 5, 4, fill=BLUSH, opacity=0.7)]
    if mood == "sad":
        parts += [path(f"M{cx - 10},{cy - 8} l6,-3 M{cx + 10},{cy - 8} l-6,-3", fill="none", **stroke(2)),
                  circle(cx - 7, cy - 1, 2.4, fill=OUTLINE), circle(cx + 7, cy - 1, 2.4, fill=OUTLINE)]
    elif mood == "determined":
        parts += [path(f"M{cx - 11},{cy - 9} l7,3 M{cx + 11},{cy - 9} l-7,3", fill="none", **stroke(2.2)),
                  ellipse(cx - 7, cy - 2, 2.4, 3, fill=OUTLINE), ellipse(cx + 7, cy - 2, 2.4, 3, fill=OUTLINE)]
    elif mood == "surprised":
        parts += [circle(cx - 7, cy - 3, 2.6, fill=OUTLINE), circle(cx + 7, cy - 3, 2.6, fill=OUTLINE),
                  ellipse(cx, cy + 9, 3, 4, fill="#b5574a")]
    elif mood == "happy":
        parts += [path(f"M{cx - 10},{cy - 2} q3,-4 6,0 M{cx + 4},{cy - 2} q3,-4 6,0", fill="none", **stroke(2.2)),
                  path(f"M{cx - 4},{cy + 8} q4,4 8,0", fill="none", **stroke(2))]
    else:
        parts += [ellipse(cx - 7, cy - 2, 2.4, 3, fill=OUTLINE), ellipse(cx + 7, cy - 2, 2.4, 3, fill=OUTLINE),
                  circle(cx - 6.2, cy - 3, 0.9, fill="#fff"), circle(cx + 7.8, cy - 3, 0.9, fill="#fff")]
    return "".join(parts)


def _beard(cx, cy, color):
    if not color:
        return ""
    return path(f"M{cx - 17},{cy + 2} q0,20 17,24 q17,-4 17,-24 q-8,6 -17,6 q-9,0 -17,-6z", fill=color,
                **stroke(2.5))


def _hat(cx, cy, color, tip):
    """A floppy pointed cap; `tip` bends it left (negative) or right."""
    return g(path(f"M{cx - 25},{cy} q2,-28 {20 + tip},-42 q-2,20 {26 - tip},42z", fill=color, **stroke(3)),
             path(f"M{cx - 26},{cy + 1} q26,-10 52,0 q-2,8 -4,8 q-22,-7 -44,0 q-3,0 -4,-8z", fill=shade(color, 1.45),
                  **stroke(2.5)),
             circle(cx - 5 + tip, cy - 42, 6, fill="#fff6d8", **stroke(2.5)))


def person(kind: dict, pose: str = "stand", mood: str = "") -> str:
    """One person drawn in the 100 x 130 box. `kind` gives cap, coat, beard colours and extras."""
    cap, coat, beard = kind["cap"], kind["coat"], kind.get("beard", "")
    bob = {"stand": 0, "walk": -3, "cheer": -4}.get(pose, 0)
    cx, head_y = 50, 64 + bob
    legs = {"stand": ((40, 119), (60, 119)), "walk": ((36, 116), (62, 120)), "cheer": ((40, 117), (60, 117))}[pose]
    arms = {
        "stand": f"M28,{86 + bob} q-8,10 -4,18 M72,{86 + bob} q8,10 4,18",
        "walk": f"M28,{86 + bob} q-12,4 -12,14 M72,{86 + bob} q10,8 14,4",
        "cheer": f"M28,{84 + bob} q-14,-8 -14,-22 M72,{84 + bob} q14,-8 14,-22",
    }[pose]
    hands = {"stand": ((24, 104), (76, 104)), "walk": ((16, 100), (86, 90)), "cheer": ((14, 62), (86, 62))}[pose]
    body = [
        ellipse(50, 124, 26, 5, fill="#000", opacity=0.12),
        ellipse(legs[0][0], legs[0][1], 9, 6, fill="#7a5032", **stroke(2.5)),
        ellipse(legs[1][0], legs[1][1], 9, 6, fill="#7a5032", **stroke(2.5)),
        path(arms, fill="none", stroke=OUTLINE, stroke_width=9, stroke_linecap="round"),
        path(arms, fill="none", stroke=coat, stroke_width=5, stroke_linecap="round"),
        circle(*hands[0], 5, fill=SKIN, **stroke(2.5)),
        circle(*hands[1], 5, fill=SKIN, **stroke(2.5)),
        path(f"M30,{82 + bob} q20,-8 40,0 q6,18 4,34 q-24,8 -48,0 q-2,-16 4,-34z", fill=coat, **stroke(3)),
        path(f"M27,{104 + bob} q23,6 46,0", fill="none", stroke=kind.get("belt", "#7a5032"), stroke_width=5),
        circle(cx, 105 + bob, 3.5, fill="#f6c95a", **stroke(1.5)),
        circle(cx, head_y, 21, fill=SKIN, **stroke(3)),
        _beard(cx, head_y + 4, beard),
        _face(cx, head_y, mood),
        circle(cx, head_y + 5, 4.5, fill="#f4a48c", **stroke(1.5)),
    ]
    extra = kind.get("extra", "")
    if extra == "glasses":
        body.append(g(circle(cx - 7, head_y - 2, 6, fill="none", **stroke(2)),
                      circle(cx + 7, head_y - 2, 6, fill="none", **stroke(2))))
    body.append(_hat(cx, head_y - 12, cap, kind.get("tip", 8)))
    if extra == "flower":
        body.append(g(*(circle(cx + 16 + dx, head_y - 18 + dy, 4, fill="#fff", **stroke(1.2))
                        for dx, dy in ((0, -4), (4, 0), (0, 4), (-4, 0))), circle(cx + 16, head_y - 18, 3, fill="#f6c95a")))
    if extra == "bow":
        body.append(path(f"M{cx + 22},{head_y - 10} l10,-8 l0,16z M{cx + 22},{head_y - 10} l-10,-8 l0,16z",
                         fill="#f58fb0", **stroke(2)))
    return "".join(body)


def person_doc(width, height, kind, pose="stand", mood=""):
    return doc(width, height, person(kind, pose, mood), view=BOX)
