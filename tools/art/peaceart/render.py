"""Renders SVG documents to PNG with rsvg-convert, reusing earlier results.

Each picture is kept in the work folder as NAME.svg, NAME.png and NAME.key; the
key is a hash of the SVG text, the size and the renderer's version, so a picture
is drawn again only when its drawing, its size or the renderer changed."""

from __future__ import annotations

import concurrent.futures
import functools
import hashlib
import os
import shutil
import subprocess
from pathlib import Path

RSVG = os.environ.get("RSVG_CONVERT", "rsvg-convert")


@functools.cache
def _renderer_version() -> str:
    """Part of every key, so a new rsvg-convert draws everything again."""
    result = subprocess.run([RSVG, "--version"], capture_output=True, text=True)
    return result.stdout.strip()


def _key(svg: str, width: int, height: int) -> str:
    return hashlib.sha1(f"{_renderer_version()}\n{width}x{height}\n{svg}".encode()).hexdigest()


def _render_one(work: Path, name: str, svg: str, width: int, height: int) -> Path:
    stem = work / name.replace("/", "__")
    png, key_file, svg_file = stem.with_suffix(".png"), stem.with_suffix(".key"), stem.with_suffix(".svg")
    key = _key(svg, width, height)
    if png.exists() and key_file.exists() and key_file.read_text() == key:
        return png
    svg_file.write_text(svg, encoding="utf-8")
    result = subprocess.run([RSVG, "-w", str(width), "-h", str(height), "-o", str(png), str(svg_file)],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"rsvg-convert failed on {svg_file}: {result.stderr.strip()}")
    key_file.write_text(key)
    return png


def render_all(work: Path, items, jobs: int | None = None) -> dict[str, Path]:
    """items: (name, width, height, svg text). Returns name -> rendered PNG."""
    work.mkdir(parents=True, exist_ok=True)
    jobs = jobs or int(os.environ.get("PEACE_ART_JOBS", "0")) or min(4, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(_render_one, work, name, svg, w, h): name for name, w, h, svg in items}
        return {futures[f]: f.result() for f in concurrent.futures.as_completed(futures)}


def install(source: Path, target: Path) -> None:
    """Copies when the content differs, and always refreshes the time stamp so the
    build sees the output as up to date."""
    target.parent.mkdir(parents=True, exist_ok=True)
    if not target.exists() or target.read_bytes() != source.read_bytes():
        shutil.copyfile(source, target)
    os.utime(target)
