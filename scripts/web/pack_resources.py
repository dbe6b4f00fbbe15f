#!/usr/bin/python3
"""The game's resources as the browser page ships them, from the native build's.

The page has two packages: OUT, its first download (what the first minutes of play
need, named by the FIRST list's patterns, and every file that is no picture or
music), and LATE, fetched after the first frame. OUT/late-files.txt names LATE's
files with the pictures' sizes ("PATH WIDTH HEIGHT", 0 0 for music), so the game
lays a picture out before it arrives.

Everything is copied as it is, except three things that make most of the download:
- the pictures are recompressed losslessly, as PNG (Debian's optipng) or WebP
  (Debian's cwebp), whichever is smaller, under their own names: the same pixels in
  under half the bytes;
- the font keeps only the characters the game can show: every character of the data
  tables, the settings and the game's own source texts, plus ASCII, kana and the
  usual Japanese punctuation (Debian's fonttools);
- the music is encoded again in mono at a bitrate for the web (lame, from the native
  build's rendered WAVE files where they are, else from the MP3 files).

A file is made again only when what it is made from is newer.

    pack_resources.py --resources NATIVE/resources --sound-work NATIVE/resources-build/sound
                      --source ROOT --first FIRST_LIST --out OUT --late-out LATE
"""

import argparse
import fnmatch
import os
import shutil
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from fontTools import subset

FONT = Path("fonts/FGRetroGothic.ttf")
MUSIC = Path("Sounds/bgm")
LATE_LIST = "late-files.txt"
# What the second package may hold; anything else is always in the first download.
LATE_KINDS = {".png", ".mp3"}
# Both lossless, and the smaller of the two is shipped under the picture's own name
# (the data and the sheets name the files; the game reads either by its contents):
# optipng only tries other filters and zlib settings (and a smaller colour type where
# the pixels allow it), -o2 getting nearly all of -o7's gain in seconds; cwebp's
# lossless mode keeps every pixel, even the colour under a transparent one (-exact),
# and takes about 60 % of optipng's bytes on the game's flat-coloured art.
PNG_OPTIONS = ["-quiet", "-o2", "-strip", "all"]
WEBP_OPTIONS = ["-quiet", "-lossless", "-exact", "-z", "9", "-metadata", "none"]
PICTURE_OPTIONS = " ".join(["optipng", *PNG_OPTIONS, "cwebp", *WEBP_OPTIONS])
# Mono at a variable bitrate around 60 kbit/s: the tracks are mixed for a phone's
# single speaker anyway, and the loops stay clean on a laptop's at about 55 % of the
# stereo encoding's size (9.1 → 5.2 MB for the 19 tracks).
MUSIC_LAME_OPTIONS = ["-m", "m", "-V", "7", "-q", "2"]
# Where the game's own texts live (string literals shown to the player).
SOURCE_FOLDERS = ["app", "state", "main", "field", "battle", "story", "menus", "widgets", "services", "host", "engine"]
SOURCE_SUFFIXES = {".cpp", ".h"}
# Ranges kept whole whatever the texts use today: ASCII, Japanese punctuation,
# hiragana, katakana, full-width and half-width forms.
KEPT_RANGES = [(0x20, 0x7E), (0x3000, 0x303F), (0x3041, 0x309F), (0x30A0, 0x30FF), (0xFF01, 0xFF9F)]


def is_newer(source: Path, target: Path) -> bool:
    return not target.exists() or source.stat().st_mtime > target.stat().st_mtime


def read_patterns(path: Path) -> list:
    lines = path.read_text(encoding="utf-8").splitlines()
    return [line.strip() for line in lines if line.strip() and not line.lstrip().startswith("#")]


def is_first(relative: Path, patterns: list) -> bool:
    if relative.suffix not in LATE_KINDS:
        return True
    return any(fnmatch.fnmatchcase(relative.as_posix(), pattern) for pattern in patterns)


def package_of(relative: Path, patterns: list, out: Path, late_out: Path) -> Path:
    return out if is_first(relative, patterns) else late_out


def optimise_picture(source: Path, target: Path) -> None:
    png = target.with_name(target.name + ".part.png")
    webp = target.with_name(target.name + ".part.webp")
    shutil.copy2(source, png)
    subprocess.run(["optipng", *PNG_OPTIONS, str(png)], check=True)
    subprocess.run(["cwebp", *WEBP_OPTIONS, str(source), "-o", str(webp)], check=True)
    smaller, other = (webp, png) if webp.stat().st_size < png.stat().st_size else (png, webp)
    other.unlink()
    smaller.replace(target)
    shutil.copystat(source, target)


def copy_tree(resources: Path, place, skipped: set, pictures_again: bool) -> None:
    """Copies every file to the package `place(relative)` names, the pictures optimised."""
    pictures = []
    for source in resources.rglob("*"):
        relative = source.relative_to(resources)
        if source.is_dir() or relative in skipped:
            continue
        target = place(relative) / relative
        if not is_newer(source, target) and not (pictures_again and source.suffix == ".png"):
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.suffix == ".png":
            pictures.append((source, target))
        else:
            shutil.copy2(source, target)
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for done in [pool.submit(optimise_picture, source, target) for source, target in pictures]:
            done.result()


def png_size(path: Path) -> tuple:
    """The size in a PNG's header (the native build's pictures are all PNG)."""
    with path.open("rb") as png:
        header = png.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        raise ValueError(f"{path} is no PNG")
    return struct.unpack(">II", header[16:24])


def write_late_list(resources: Path, late_out: Path, out: Path) -> None:
    lines = []
    for path in sorted(p for p in late_out.rglob("*") if p.is_file()):
        relative = path.relative_to(late_out)
        width, height = png_size(resources / relative) if path.suffix == ".png" else (0, 0)
        lines.append(f"{relative.as_posix()} {width} {height}\n")
    (out / LATE_LIST).write_text("".join(lines), encoding="utf-8")


def game_characters(resources: Path, source_root: Path) -> str:
    texts = []
    for path in sorted((resources / "lists").glob("*.plist")) + [resources / "settings.plist"]:
        if path.exists():
            texts.append(path.read_text(encoding="utf-8", errors="ignore"))
    for folder in SOURCE_FOLDERS:
        for path in sorted((source_root / folder).rglob("*")):
            if path.suffix in SOURCE_SUFFIXES:
                texts.append(path.read_text(encoding="utf-8", errors="ignore"))
    characters = set("".join(texts))
    for first, last in KEPT_RANGES:
        characters.update(chr(code) for code in range(first, last + 1))
    return "".join(sorted(c for c in characters if c.isprintable() or c == " "))


def subset_font(source: Path, target: Path, characters: str) -> None:
    options = subset.Options()
    options.layout_features = ["*"]
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    target.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(target), options)


def encode_music(resources: Path, sound_work: Path, out: Path, place) -> None:
    # Other encoder options make every track again.
    stamp = out.parent / (out.name + ".music-options")
    options = " ".join(MUSIC_LAME_OPTIONS)
    again = not stamp.exists() or stamp.read_text(encoding="utf-8") != options
    for mp3 in sorted((resources / MUSIC).glob("*.mp3")):
        relative = mp3.relative_to(resources)
        target = place(relative) / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        wave = sound_work / "bgm" / (mp3.stem + ".wav") if sound_work else None
        if wave and wave.exists():
            source, inputs = wave, [str(wave)]
        else:
            source, inputs = mp3, ["--mp3input", str(mp3)]
        if not again and not is_newer(source, target) and not is_newer(mp3, target):
            continue
        subprocess.run(["lame", "--quiet", "--noreplaygain", *MUSIC_LAME_OPTIONS, *inputs, str(target)], check=True)
    stamp.write_text(options, encoding="utf-8")


def remove_stale(resources: Path, out: Path, place, kept=()) -> None:
    """Files that the native build no longer has, or that moved to the other package, leave."""
    for target in out.rglob("*"):
        if not target.is_file():
            continue
        relative = target.relative_to(out)
        if relative.as_posix() not in kept and (not (resources / relative).exists() or place(relative) != out):
            target.unlink()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources", type=Path, required=True)
    parser.add_argument("--sound-work", type=Path)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--first", type=Path, required=True, help="patterns of the first download's pictures and music")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--late-out", type=Path, required=True)
    args = parser.parse_args()
    if not (args.resources / FONT).exists():
        print(f"pack_resources: no game font in {args.resources}", file=sys.stderr)
        return 1
    args.out.mkdir(parents=True, exist_ok=True)
    args.late_out.mkdir(parents=True, exist_ok=True)
    patterns = read_patterns(args.first)

    def place(relative: Path) -> Path:
        return package_of(relative, patterns, args.out, args.late_out)

    music = {p.relative_to(args.resources) for p in (args.resources / MUSIC).glob("*.mp3")}
    remove_stale(args.resources, args.out, place, kept={LATE_LIST})
    remove_stale(args.resources, args.late_out, place)
    # Other optimiser options make every picture again.
    stamp = args.out.parent / (args.out.name + ".picture-options")
    options = PICTURE_OPTIONS
    again = not stamp.exists() or stamp.read_text(encoding="utf-8") != options
    copy_tree(args.resources, place, music | {FONT}, again)
    stamp.write_text(options, encoding="utf-8")

    characters = game_characters(args.resources, args.source)
    # Beside the output, not in it: the page does not ship it.
    stamp = args.out.parent / (args.out.name + ".font-characters")
    unchanged = stamp.exists() and stamp.read_text(encoding="utf-8") == characters
    if not unchanged or is_newer(args.resources / FONT, args.out / FONT):
        subset_font(args.resources / FONT, args.out / FONT, characters)
        stamp.write_text(characters, encoding="utf-8")
    encode_music(args.resources, args.sound_work, args.out, place)
    write_late_list(args.resources, args.late_out, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
