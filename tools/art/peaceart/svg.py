"""Small helpers that write SVG elements as text."""

from __future__ import annotations

import itertools
import math

_ids = itertools.count(1)


def uid(prefix: str = "g") -> str:
    """A document-unique id (gradients, clips, filters)."""
    return f"{prefix}{next(_ids)}"


def _attrs(attrs: dict) -> str:
    out = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        out.append(f'{name}="{value}"')
    return " ".join(out)


def el(tag: str, body: str = "", **attrs) -> str:
    a = _attrs(attrs)
    head = f"<{tag} {a}" if a else f"<{tag}"
    return f"{head}>{body}</{tag}>" if body else f"{head}/>"


def g(*children: str, **attrs) -> str:
    return el("g", "".join(children), **attrs)


def doc(width: int, height: int, *children: str, defs: str = "", view=None) -> str:
    """A whole SVG document of width x height pixels; `view` (w, h) draws in other units."""
    vw, vh = view or (width, height)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {vw} {vh}">'
        f"<defs>{defs}</defs>{''.join(children)}</svg>"
    )


def circle(cx, cy, r, **a) -> str:
    return el("circle", cx=cx, cy=cy, r=r, **a)


def ellipse(cx, cy, rx, ry, **a) -> str:
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, **a)


def rect(x, y, w, h, rx=0, **a) -> str:
    return el("rect", x=x, y=y, width=w, height=h, rx=rx, **a)


def path(d: str, **a) -> str:
    return el("path", d=d, **a)


def polygon(points, **a) -> str:
    return el("polygon", points=" ".join(f"{x:.1f},{y:.1f}" for x, y in points), **a)


def line(x1, y1, x2, y2, **a) -> str:
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, **a)


def text(x, y, content: str, size=32, fill="#573e1c", anchor="middle", weight="bold", **a) -> str:
    content = content.replace("&", "&amp;").replace("<", "&lt;")
    return el("text", content, x=x, y=y, font_size=size, fill=fill, text_anchor=anchor,
              font_family="IPAexGothic, IPAGothic, sans-serif", font_weight=weight, **a)


def outlined_text(x, y, content, size=32, fill="#ffffff", outline="#573e1c", width=6, **a) -> str:
    """Text with a soft rim, readable on any background."""
    return g(text(x, y, content, size, fill=outline, stroke=outline, stroke_width=width,
                  stroke_linejoin="round", **a),
             text(x, y, content, size, fill=fill, **a))


def linear(id_: str, stops, x1=0, y1=0, x2=0, y2=1) -> str:
    s = "".join(el("stop", offset=o, stop_color=c) for o, c in stops)
    return el("linearGradient", s, id=id_, x1=x1, y1=y1, x2=x2, y2=y2)


def radial(id_: str, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None) -> str:
    s = "".join(el("stop", offset=o, stop_color=c) for o, c in stops)
    return el("radialGradient", s, id=id_, cx=cx, cy=cy, r=r, fx=fx, fy=fy)


def star_points(cx, cy, outer, inner, n=5, rotation=-90.0):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_path(cx, cy, s) -> str:
    """A heart of width about 2s centred on (cx, cy)."""
    return (f"M{cx},{cy + s * 0.9} C{cx - s * 1.4},{cy} {cx - s * 0.9},{cy - s * 1.1} {cx},{cy - s * 0.45} "
            f"C{cx + s * 0.9},{cy - s * 1.1} {cx + s * 1.4},{cy} {cx},{cy + s * 0.9}Z")


def blob(cx, cy, rx, ry, bumps=7, depth=0.18, phase=0.0) -> str:
    """A soft cloud-like closed outline."""
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps + phase
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f}"
    for i in range(bumps):
        p0 = pts[i]
        p1 = pts[(i + 1) % bumps]
        mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
        ox, oy = mx - cx, my - cy
        k = 1 + depth * 2.2
        d += f" Q{cx + ox * k:.1f},{cy + oy * k:.1f} {p1[0]:.1f},{p1[1]:.1f}"
    return d + "Z"
