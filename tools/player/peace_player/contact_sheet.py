"""One picture of the screens a run met: its shots side by side, each labelled with
the screen's name, drawn as SVG and turned into PNG by rsvg-convert."""

import base64
import html
import os
import subprocess
from pathlib import Path

COLUMNS = 6
SCALE = 0.3  # of the 640-point design width
LABEL_H = 30
RSVG = os.environ.get("RSVG_CONVERT", "rsvg-convert")


def write(shots, out_png, title):
    """`shots` is a list of (label, path of a PNG of the screen); writes out_png."""
    shots = [(label, Path(path)) for label, path in shots if path and Path(path).exists()]
    cell_w, cell_h = 640 * SCALE, 1136 * SCALE
    rows = max(1, (len(shots) + COLUMNS - 1) // COLUMNS)
    width = COLUMNS * (cell_w + 10) + 10
    height = 50 + rows * (cell_h + LABEL_H + 10)
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width:.0f}" height="{height:.0f}">',
        f'<rect width="100%" height="100%" fill="#2b2b2b"/>',
        f'<text x="10" y="32" font-size="22" fill="#fff" font-family="sans-serif">{html.escape(title)}</text>',
    ]
    for index, (label, path) in enumerate(shots):
        x = 10 + (index % COLUMNS) * (cell_w + 10)
        y = 50 + (index // COLUMNS) * (cell_h + LABEL_H + 10)
        caption = label
        data = base64.b64encode(path.read_bytes()).decode("ascii")
        parts.append(
            f'<image x="{x:.0f}" y="{y:.0f}" width="{cell_w:.0f}" height="{cell_h:.0f}" '
            f'xlink:href="data:image/png;base64,{data}"/>'
        )
        parts.append(
            f'<text x="{x:.0f}" y="{y + cell_h + 20:.0f}" font-size="10" fill="#fff" '
            f'font-family="sans-serif">{html.escape(caption)}</text>'
        )
    parts.append("</svg>")
    svg = Path(out_png).with_suffix(".svg")
    svg.write_text("\n".join(parts), encoding="utf-8")
    subprocess.run([RSVG, "-o", str(out_png), str(svg)], check=True)
    svg.unlink()
    return Path(out_png)
