"""Controls and windows: buttons, plates, gauges, headers, popups, panels."""

from .style import (CREAM, CREAM_DARK, GOLD, GOLD_DARK, OUTLINE, PAPER, TEXT, WOOD, WOOD_DARK, grey, shade,
                    stroke)
from .svg import circle, doc, el, g, heart_path, linear, outlined_text, path, polygon, rect, star_points, text, uid


def _sheen(x, y, w, h, r, opacity=0.35):
    """The soft highlight across the top half of a rounded shape."""
    return rect(x + r * 0.4, y + 3, w - r * 0.8, h * 0.38, rx=min(r, h * 0.19), fill="#ffffff", opacity=opacity)


def pill(w, h, color, pressed=False, disabled=False, label="", label_size=None, icon=""):
    """A rounded push button; pressed sinks by a few pixels, disabled is washed out."""
    base = grey(color, 0.75) if disabled else (shade(color, 0.88) if pressed else color)
    drop = 0 if pressed else 6
    r = min(h / 2 - 4, 28)
    top = 4 + (6 - drop)
    body = [
        rect(4, 10, w - 8, h - 14, rx=r, fill=shade(base, 0.7), **stroke()),
        rect(4, top, w - 8, h - 14, rx=r, fill=base, **stroke()),
        # a thin sheen along the top edge, clear of the title the game writes in the middle
        rect(4 + r * 0.6, top + 4, w - 8 - r * 1.2, (h - 14) * 0.16, rx=(h - 14) * 0.08, fill="#ffffff",
             opacity=0.3 if not disabled else 0.15),
    ]
    if icon:
        body.append(g(icon, transform=f"translate(0,{top - 4})"))
    if label:
        body.append(outlined_text(w / 2, top + (h - 14) / 2 + (label_size or h * 0.36) * 0.36, label,
                                  size=label_size or int(h * 0.36), fill="#ffffff", outline=shade(base, 0.6)))
    return doc(w, h, *body)


def plate(w, h, fill=CREAM, border=WOOD, inner=CREAM_DARK, radius=18, title="", title_size=0):
    """A framed cream plate: windows of the HUD, popups and the talk window."""
    gid = uid("pl")
    defs = linear(gid, [(0, shade(fill, 1.2)), (1, fill)])
    body = [
        rect(6, 8, w - 12, h - 12, rx=radius, fill=shade(border, 0.75), opacity=0.35),
        rect(4, 4, w - 10, h - 10, rx=radius, fill=border, **stroke()),
        rect(12, 12, w - 26, h - 26, rx=max(radius - 7, 4), fill=f"url(#{gid})", stroke=inner, stroke_width=3),
    ]
    if title:
        body.append(text(w / 2, 12 + title_size * 1.2, title, size=title_size, fill=TEXT))
    return doc(w, h, *body, defs=defs)


def popup(w, h, accent="#f2a2a0", ribbon=True):
    """A large popup card with a dotted inner border and little corner hearts."""
    gid = uid("pp")
    defs = linear(gid, [(0, "#fffdf6"), (1, "#fbeed6")])
    body = [
        rect(8, 12, w - 14, h - 16, rx=30, fill="#000000", opacity=0.12),
        rect(4, 4, w - 12, h - 12, rx=30, fill=WOOD, **stroke()),
        rect(14, 14, w - 32, h - 32, rx=22, fill=f"url(#{gid})", stroke=CREAM_DARK, stroke_width=3),
        rect(26, 26, w - 56, h - 56, rx=16, fill="none", stroke=accent, stroke_width=3, stroke_dasharray="2 10",
             stroke_linecap="round"),
    ]
    for cx, cy in ((34, 34), (w - 42, 34), (34, h - 42), (w - 42, h - 42)):
        body.append(path(heart_path(cx, cy, 9), fill=accent, **stroke(2)))
    if ribbon:
        body.append(path(f"M{w / 2 - 70},18 q70,26 140,0 l-12,22 q-58,18 -116,0z", fill=accent, opacity=0.8))
    return doc(w, h, *body, defs=defs)


def gear_button(size=72, color="#8fb8d8"):
    """The options button: a round plate with a white cog."""
    import math
    c = size / 2
    teeth, outer, inner = 8, c * 0.62, c * 0.46
    points = []
    for i in range(teeth * 4):
        angle = math.pi * 2 * i / (teeth * 4)
        r = outer if i % 4 in (1, 2) else inner
        points.append((c + r * math.cos(angle), c + r * math.sin(angle)))
    return doc(size, size,
               circle(c, c + 3, c - 4, fill=shade(color, 0.65)),
               circle(c, c, c - 4, fill=color, **stroke()),
               circle(c - 8, c - 10, c * 0.3, fill="#ffffff", opacity=0.3),
               polygon(points, fill="#ffffff", **stroke(3, shade(color, 0.5))),
               circle(c, c, c * 0.18, fill=color, **stroke(3, shade(color, 0.5))))


def close_button(size=64):
    c = size / 2
    cross = f"M{c - 11},{c - 11} L{c + 11},{c + 11} M{c + 11},{c - 11} L{c - 11},{c + 11}"
    return doc(size, size,
               circle(c, c + 2, c - 4, fill="#b84c44"),
               circle(c, c, c - 4, fill="#ee7466", **stroke()),
               circle(c - 6, c - 8, c * 0.32, fill="#ffffff", opacity=0.3),
               path(cross, stroke="#ffffff", stroke_width=7, stroke_linecap="round"))


def arrow_button(size=84, direction="right", color="#f1a65d"):
    c = size / 2
    sign = 1 if direction == "right" else -1
    tri = [(c - 10 * sign, c - 16), (c + 14 * sign, c), (c - 10 * sign, c + 16)]
    return doc(size, size,
               circle(c, c + 3, c - 5, fill=shade(color, 0.65)),
               circle(c, c, c - 5, fill=color, **stroke()),
               circle(c - 8, c - 10, c * 0.3, fill="#ffffff", opacity=0.35),
               polygon(tri, fill="#ffffff", **stroke(3, shade(color, 0.55))))


def header(w, h, color="#f7c8a0", icon=""):
    """A banner with a folded right end; the title is drawn over its left part by the game."""
    band = shade(color, 0.8)
    body = [
        polygon([(w, 14), (w - 48, 14), (w - 48, h - 6), (w, h - 6), (w - 14, (h + 8) / 2)], fill=band, **stroke(3)),
        rect(4, 4, w - 36, h - 14, rx=14, fill=color, **stroke()),
        rect(14, 12, w - 56, h - 30, rx=10, fill="none", stroke="#ffffff", stroke_width=2, opacity=0.7,
             stroke_dasharray="6 6"),
        circle(w - 60, h / 2 - 4, 6, fill="#ffffff", opacity=0.7),
    ]
    if icon:
        body.append(icon)
    return doc(w, h, *body)


def menu_button(w, h, color, label, icon):
    """One button of the bar along the bottom: an icon tile with its name under it."""
    return doc(w, h,
               rect(6, 12, w - 12, h - 16, rx=26, fill=shade(color, 0.65)),
               rect(6, 6, w - 12, h - 18, rx=26, fill=color, **stroke()),
               _sheen(6, 6, w - 12, h - 18, 26, 0.3),
               g(icon, transform=f"translate({w / 2},{h * 0.40})"),
               outlined_text(w / 2, h - 30, label, size=24, fill="#ffffff", outline=shade(color, 0.5), width=6))


def gauge_frame(w, h, color):
    """The heart-shaped jar around the motivation fill; its inside is left open."""
    s = w * 0.42
    heart = heart_path(w / 2, h / 2 + 2, s)
    mask_id = uid("m")
    defs = el("mask", rect(0, 0, w, h, fill="#ffffff") + path(heart_path(w / 2, h / 2 + 2, s * 0.78), fill="#000"),
              id=mask_id)
    return doc(w, h,
               g(path(heart, fill=shade(color, 0.85), **stroke()), mask=f"url(#{mask_id})"),
               path(heart_path(w / 2, h / 2 + 2, s * 0.78), fill="none", stroke=shade(color, 0.6), stroke_width=2),
               circle(w * 0.34, h * 0.36, 5, fill="#ffffff", opacity=0.8),
               defs=defs)


def gauge_fill(w, h, color):
    s = w * 0.42 * 0.8
    gid = uid("gf")
    defs = linear(gid, [(0, shade(color, 1.3)), (1, color)])
    return doc(w, h, path(heart_path(w / 2, h / 2 + 2, s), fill=f"url(#{gid})"), defs=defs)


def bar_window(w, h, color="#f6e1bd", track="#6b4a2e", icon=""):
    """A plate with a dark track where a bar picture is laid over it."""
    return doc(w, h,
               rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill=color, **stroke()),
               rect(12, 10, w - 24, h - 20, rx=(h - 20) / 2, fill=track, opacity=0.55),
               icon)


def bar_fill(w, h, color):
    gid = uid("bf")
    defs = linear(gid, [(0, shade(color, 1.35)), (0.5, color), (1, shade(color, 0.8))])
    return doc(w, h, rect(12, 10, w - 24, h - 20, rx=(h - 20) / 2, fill=f"url(#{gid})"),
               rect(18, 12, w - 36, (h - 20) * 0.3, rx=3, fill="#ffffff", opacity=0.35), defs=defs)


def scrollbar(w, h):
    return doc(w, h, rect(1, 1, w - 2, h - 2, rx=min(w, h) / 2 - 1, fill=WOOD_DARK, opacity=0.8))


def name_plate(w, h, color=WOOD_DARK):
    return doc(w, h, rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill=color, **stroke(3)),
               rect(10, 8, w - 20, (h - 16) * 0.4, rx=6, fill="#ffffff", opacity=0.15))


def light_plate(w, h, color=CREAM):
    return doc(w, h, rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill=color, **stroke(3, GOLD_DARK)))


def row_plate(w, h, color, disabled=False):
    """A list row of the menus; light text is written on it."""
    base = grey(color, 0.8) if disabled else color
    return doc(w, h,
               rect(4, 8, w - 8, h - 10, rx=22, fill=shade(base, 0.65)),
               rect(4, 4, w - 8, h - 12, rx=22, fill=base, **stroke()),
               rect(14, 10, w - 28, (h - 12) * 0.35, rx=12, fill="#ffffff", opacity=0.07),
               circle(w - 40, 16, 4, fill="#ffffff", opacity=0.4))


def icon_doc(size, *body):
    return doc(size, size, *body)


def star_icon(cx, cy, r, fill=GOLD):
    return polygon(star_points(cx, cy, r, r * 0.45), fill=fill, **stroke(3))


def sparkle(cx, cy, r, fill="#ffffff"):
    return polygon(star_points(cx, cy, r, r * 0.25, n=4), fill=fill)


def paper_texture(w, h, color=PAPER):
    return rect(0, 0, w, h, fill=color)
