"""Reads the text scores under resources/sound/ (the format is described in README.md)
into voices of timed events. Every mistake is reported with the file and line."""

import re
from dataclasses import dataclass, field
from fractions import Fraction

NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_SHAPES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "sus2": (0, 2, 7),
    "sus4": (0, 5, 7),
    "dim": (0, 3, 6),
    "aug": (0, 4, 8),
    "add9": (0, 4, 7, 14),
    "5": (0, 7),
}
VOICE_OPTIONS = {"vol", "pan", "oct", "tr", "gate", "human", "mode", "style", "step", "center"}
MODES = {"notes", "drums", "chords"}
HEADER_KEYS = {"kind", "tempo", "meter", "swing", "reverb", "room", "brightness", "level", "title"}
PITCH_RE = re.compile(r"^([a-g])(#|b)?(-?\d)$")
CHORD_RE = re.compile(r"^([A-G])(#|b)?(maj7|m7|m6|sus2|sus4|dim|aug|add9|m|7|6|5)?(?:/([A-G])(#|b)?)?$")
COMMENT_RE = re.compile(r"(^|\s)#.*$")  # '#' after a letter is a sharp, not a comment
TOKEN_RE = re.compile(r"\(|\)x\d+|\||[^\s|()]+")


class ScoreError(Exception):
    pass


@dataclass
class Event:
    start: Fraction  # in beats from the start of the voice
    length: Fraction  # in beats
    pitches: list  # MIDI note numbers (floats), drum names, or one chord (root, shape, bass)
    glide: list = None  # end pitches of a slide, one per pitch
    accent: float = 1.0


@dataclass
class Voice:
    name: str
    instrument: str
    options: dict
    events: list = field(default_factory=list)
    length: Fraction = Fraction(0)
    line: int = 0


@dataclass
class Score:
    path: str
    header: dict
    voices: list

    def number(self, key, default):
        return float(self.header.get(key, default))

    @property
    def is_music(self):
        return self.header.get("kind", "music") == "music"


def parse_duration(text, where):
    try:
        value = Fraction(text)
    except (ValueError, ZeroDivisionError):
        raise ScoreError(f"{where}: bad duration '{text}'") from None
    if value <= 0:
        raise ScoreError(f"{where}: duration must be positive, not '{text}'")
    return value


def parse_pitch(text, where):
    match = PITCH_RE.match(text)
    if not match:
        raise ScoreError(f"{where}: '{text}' is not a note (like c4, f#5, bb3)")
    letter, accidental, octave = match.groups()
    shift = {"#": 1, "b": -1}.get(accidental, 0)
    return float(12 * (int(octave) + 1) + NOTE_NAMES[letter] + shift)


def parse_chord(text, where):
    match = CHORD_RE.match(text)
    if not match:
        raise ScoreError(f"{where}: '{text}' is not a chord (like C, Am, G7, F/C)")
    root, accidental, shape, bass, bass_accidental = match.groups()
    shift = {"#": 1, "b": -1}
    root_pc = (NOTE_NAMES[root.lower()] + shift.get(accidental, 0)) % 12
    bass_pc = root_pc
    if bass:
        bass_pc = (NOTE_NAMES[bass.lower()] + shift.get(bass_accidental, 0)) % 12
    return (root_pc, CHORD_SHAPES[shape or ""], bass_pc)


def expand_groups(tokens, where):
    """Unrolls ( ... )xN repeats, which may nest."""
    out, stack = [], []
    for token, line in tokens:
        if token == "(":
            stack.append(out)
            out = []
        elif token.startswith(")x"):
            if not stack:
                raise ScoreError(f"{where}:{line}: ')' without '('")
            body, out = out, stack.pop()
            out.extend(body * int(token[2:]))
        else:
            out.append((token, line))
    if stack:
        raise ScoreError(f"{where}: '(' is never closed")
    return out


def parse_symbol(voice, symbol, where):
    mode = voice.options.get("mode", "notes")
    if symbol in ("r", "."):
        return None, None
    if mode == "drums":
        return symbol.split("+"), None
    if mode == "chords":
        return [parse_chord(symbol, where)], None
    pitches, glides = [], []
    for part in symbol.split("+"):
        if ">" in part:
            a, b = part.split(">", 1)
            pitches.append(parse_pitch(a, where))
            glides.append(parse_pitch(b, where))
        else:
            pitch = parse_pitch(part, where)
            pitches.append(pitch)
            glides.append(pitch)
    offset = float(voice.options.get("oct", 0)) * 12 + float(voice.options.get("tr", 0))
    pitches = [p + offset for p in pitches]
    glides = [g + offset for g in glides]
    return pitches, glides if glides != pitches else None


def read_voice_body(voice, tokens, meter, path):
    """Turns the voice's tokens into events, checking that every bar line falls on a bar."""
    position = Fraction(0)
    duration = Fraction(1)
    last = None
    for token, line in expand_groups(tokens, path):
        where = f"{path}:{line}"
        if token == "|":
            if position % meter != 0:
                raise ScoreError(f"{where}: bar line at beat {float(position):g}, not on a bar of {meter}")
            continue
        symbol, _, dur_text = token.partition(":")
        accent = 1.0
        while symbol[-1:] in ("!", "?"):
            accent *= 1.3 if symbol[-1] == "!" else 0.55
            symbol = symbol[:-1]
        if dur_text:
            duration = parse_duration(dur_text, where)
        if symbol == "~":
            if last is None:
                raise ScoreError(f"{where}: '~' has no note to hold")
            last.length += duration
        else:
            pitches, glide = parse_symbol(voice, symbol, where)
            last = None
            if pitches is not None:
                last = Event(position, duration, pitches, glide, accent)
                voice.events.append(last)
        position += duration
    voice.length = position


def parse_score(path):
    with open(path, encoding="utf-8") as source:
        lines = source.read().splitlines()
    header, voices, bodies = {}, [], []
    for number, raw in enumerate(lines, 1):
        text = COMMENT_RE.sub("", raw).rstrip()
        if not text.strip():
            continue
        words = text.split()
        if not raw[0].isspace() and words[0] == "voice":
            if len(words) < 3:
                raise ScoreError(f"{path}:{number}: voice needs a name and an instrument")
            options = dict(word.split("=", 1) for word in words[3:] if "=" in word)
            unknown = [word for word in words[3:] if word.split("=", 1)[0] not in VOICE_OPTIONS or "=" not in word]
            if unknown or options.get("mode", "notes") not in MODES:
                raise ScoreError(f"{path}:{number}: unknown voice option '{(unknown or [options['mode']])[0]}'")
            voices.append(Voice(words[1], words[2], options, line=number))
            bodies.append([])
        elif not raw[0].isspace() and words[0] in HEADER_KEYS:
            header[words[0]] = " ".join(words[1:])
        elif not raw[0].isspace():
            raise ScoreError(f"{path}:{number}: unknown setting '{words[0]}'")
        elif not voices:
            raise ScoreError(f"{path}:{number}: notes before the first voice")
        else:
            bodies[-1].extend((token, number) for token in TOKEN_RE.findall(text))
    meter = Fraction(header.get("meter", "4"))
    for voice, body in zip(voices, bodies):
        read_voice_body(voice, body, meter, path)
    if not voices:
        raise ScoreError(f"{path}: no voices")
    return Score(path, header, voices)
