#!/usr/bin/python3
"""The game's resources as the browser page ships them, from the native build's.

Everything is copied as it is, except two things that make most of the download:
- the font keeps only the characters the game can show: every character of the data
  tables, the settings and the game's own source texts, plus ASCII, kana and the
  usual Japanese punctuation (Debian's fonttools);
- the music is encoded again in mono at a bitrate for the web (lame, from the native
  build's rendered WAVE files where they are, else from the MP3 files).

A file is made again only when what it is made from is newer.

    pack_resources.py --resources NATIVE/resources --sound-work NATIVE/resources-build/sound
                      --source ROOT --out OUT
"""

import argparse
import os
import shutil
import subprocess
import sys
from pathlib import Path

from fontTools import subset

FONT = Path("fonts/FGRetroGothic.ttf")
MUSIC = Path("Sounds/bgm")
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


def copy_tree(resources: Path, out: Path, skipped: set) -> None:
    for source in resources.rglob("*"):
        relative = source.relative_to(resources)
        if source.is_dir() or relative in skipped:
            continue
        target = out / relative
        if is_newer(source, target):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, target)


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


def encode_music(resources: Path, sound_work: Path, out: Path) -> None:
    (out / MUSIC).mkdir(parents=True, exist_ok=True)
    # Other encoder options make every track again.
    stamp = out.parent / (out.name + ".music-options")
    options = " ".join(MUSIC_LAME_OPTIONS)
    again = not stamp.exists() or stamp.read_text(encoding="utf-8") != options
    for mp3 in sorted((resources / MUSIC).glob("*.mp3")):
        target = out / MUSIC / mp3.name
        wave = sound_work / "bgm" / (mp3.stem + ".wav") if sound_work else None
        if wave and wave.exists():
            source, inputs = wave, [str(wave)]
        else:
            source, inputs = mp3, ["--mp3input", str(mp3)]
        if not again and not is_newer(source, target) and not is_newer(mp3, target):
            continue
        subprocess.run(["lame", "--quiet", "--noreplaygain", *MUSIC_LAME_OPTIONS, *inputs, str(target)], check=True)
    stamp.write_text(options, encoding="utf-8")


def remove_stale(resources: Path, out: Path) -> None:
    """Files that the native build no longer has leave the page too."""
    for target in out.rglob("*"):
        if target.is_file() and not (resources / target.relative_to(out)).exists():
            target.unlink()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources", type=Path, required=True)
    parser.add_argument("--sound-work", type=Path)
    parser.add_argument("--source", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()
    if not (args.resources / FONT).exists():
        print(f"pack_resources: no game font in {args.resources}", file=sys.stderr)
        return 1
    args.out.mkdir(parents=True, exist_ok=True)
    music = {p.relative_to(args.resources) for p in (args.resources / MUSIC).glob("*.mp3")}
    copy_tree(args.resources, args.out, music | {FONT})
    remove_stale(args.resources, args.out)

    characters = game_characters(args.resources, args.source)
    # Beside the output, not in it: the page does not ship it.
    stamp = args.out.parent / (args.out.name + ".font-characters")
    unchanged = stamp.exists() and stamp.read_text(encoding="utf-8") == characters
    if not unchanged or is_newer(args.resources / FONT, args.out / FONT):
        subset_font(args.resources / FONT, args.out / FONT, characters)
        stamp.write_text(characters, encoding="utf-8")
    encode_music(args.resources, args.sound_work, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
