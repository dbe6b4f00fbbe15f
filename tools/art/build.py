#!/usr/bin/env python3
"""Builds the game's pictures and sprite sheets from the drawings in peaceart/
and the descriptions in resources/art/.

  build.py list --art DIR
      one line per group: NAME and its outputs, separated by '|'
  build.py build GROUP --art DIR --out RESOURCES --work WORK --packer PEACE_PACK
      draws the group's pictures (reusing unchanged ones from WORK) and installs
      them, or the packed sheet, under RESOURCES.
"""

from __future__ import annotations

import argparse
import hashlib
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from peaceart import catalog, render  # noqa: E402


def find_group(name: str) -> catalog.Group:
    for group in catalog.groups():
        if group.name == name:
            return group
    raise SystemExit(f"build.py: no group named {name}")


def build_group(group: catalog.Group, data: dict, out: Path, work: Path, packer: str) -> None:
    items = group.build(data)
    rendered = render.render_all(work / group.name, items)
    if group.sheet is None:
        for path, _, _, _ in items:
            render.install(rendered[path], out / path)
        return
    listing = work / group.name / "frames.txt"
    listing_text = "".join(f"{name}\t{rendered[name]}\n" for name, _, _, _ in items)
    packed = work / group.name / "sheet" / Path(group.sheet).with_suffix(".png").name
    packed.parent.mkdir(parents=True, exist_ok=True)
    # The sheet is packed again only when a frame, the frame list or the packer changed.
    key = hashlib.sha1((listing_text + "".join(rendered[name].with_suffix(".key").read_text()
                                               for name, _, _, _ in items) +
                        str(Path(packer).stat().st_mtime_ns)).encode()).hexdigest()
    key_file = packed.with_suffix(".key")
    if not (packed.exists() and packed.with_suffix(".plist").exists() and key_file.exists()
            and key_file.read_text() == key):
        listing.write_text(listing_text, encoding="utf-8")
        subprocess.run([packer, str(listing), str(packed)], check=True)
        key_file.write_text(key)
    target_png = out / Path(group.sheet).with_suffix(".png")
    render.install(packed, target_png)
    render.install(packed.with_suffix(".plist"), out / group.sheet)


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("command", choices=("list", "build"))
    parser.add_argument("group", nargs="?")
    parser.add_argument("--art", type=Path, required=True)
    parser.add_argument("--out", type=Path)
    parser.add_argument("--work", type=Path)
    parser.add_argument("--packer")
    args = parser.parse_args()
    data = catalog.load_data(args.art)
    if args.command == "list":
        for group in catalog.groups():
            print(f"{group.name}|{'|'.join(catalog.outputs(group, data))}")
        return 0
    build_group(find_group(args.group), data, args.out, args.work, args.packer)
    return 0


if __name__ == "__main__":
    sys.exit(main())
