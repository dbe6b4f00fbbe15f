"""Plays a parsed score into a stereo buffer: expands chord voices into notes, renders every
note with its instrument, places it in time and space, adds the room and sets the level.
Music is mixed as a loop: whatever rings past the end comes round to the start, so the
track repeats without a seam."""

import zlib
from fractions import Fraction

import numpy as np

from dsp import (
    SAMPLE_RATE,
    convolve_circular,
    convolve_linear,
    room_response,
    samples,
    soft_limit,
)
from instruments import FREE_RINGING, INSTRUMENTS
from loudness import loudness
from noises import NOISES
from percussion import drum
from score import ScoreError

MUSIC_SECONDS = (20.0, 80.0)
# Music and effects are levelled by the same loudness measure. The game plays music at
# half volume (-6 dB), so effects at the music files' loudness sit 6 dB above the music
# as heard: clear over it without jumping out of it.
MUSIC_LOUDNESS = -17.0
EFFECT_LOUDNESS = -17.0


class Note:
    __slots__ = ("start", "length", "pitches", "glide", "accent")

    def __init__(self, start, length, pitches, glide=None, accent=1.0):
        self.start, self.length, self.pitches, self.glide, self.accent = start, length, pitches, glide, accent


def nearest(pc, centre):
    """The pitch of pitch class pc in the octave around centre."""
    low = centre - 6
    return float(low + (pc - low) % 12)


def chord_tones(chord, centre):
    root, shape, _ = chord
    return sorted(nearest((root + step) % 12, centre) for step in shape)


def bass_note(chord, centre):
    return nearest(chord[2], centre)


def chord_notes(voice, event, meter, beat_seconds):
    """The notes one chord symbol stands for in the voice's accompaniment style."""
    style = voice.options.get("style", "block")
    centre = float(voice.options.get("center", 60))
    step = Fraction(voice.options.get("step", "1/2" if style in ("arp", "updown", "alberti") else "1"))
    chord = event.pitches[0]
    tones = chord_tones(chord, centre)
    root = bass_note(chord, centre)
    fifth = root + 7 if root + 7 <= centre + 7 else root - 5
    start, length, accent = event.start, event.length, event.accent
    if style == "block":
        return [Note(start, length, tones, None, accent)]
    if style == "strum":
        roll = 0.02 / beat_seconds
        return [Note(float(start) + i * roll, length, [p], None, accent) for i, p in enumerate(tones)]
    if style == "root":
        return [Note(start, length, [root], None, accent)]
    steps = int(length / step)
    if style in ("arp", "updown", "alberti"):
        up = tones + [tones[0] + 12]
        pattern = {
            "arp": up,
            "updown": up + up[-2:0:-1],
            "alberti": [tones[0], tones[-1], tones[1], tones[-1]],
        }[style]
        return [Note(start + i * step, step, [pattern[i % len(pattern)]], None, accent) for i in range(steps)]
    notes = []
    for i in range(steps):
        at = start + i * step
        if style == "pulse":
            notes.append(Note(at, step, [root], None, accent))
        elif style == "rootfifth":
            notes.append(Note(at, step, [root if i % 2 == 0 else fifth], None, accent))
        elif style == "waltz" and at % meter != 0:
            notes.append(Note(at, step, tones, None, accent * 0.8))
        elif style == "offbeat" and i % 2 == 1:
            notes.append(Note(at, step, tones, None, accent * 0.8))
        elif style not in ("pulse", "rootfifth", "waltz", "offbeat"):
            raise ScoreError(f"voice {voice.name}: unknown chord style '{style}'")
    return notes


class Mixer:
    def __init__(self, score):
        self.score = score
        self.tempo = score.number("tempo", 100)
        self.meter = Fraction(score.header.get("meter", "4"))
        self.beat = 60.0 / self.tempo
        self.swing = score.number("swing", 0.0)
        self.rng = np.random.default_rng(zlib.crc32(score.path.rsplit("/", 1)[-1].encode()))
        self.cache = {}
        self.total_beats = max(v.length for v in score.voices)
        if self.total_beats <= 0:
            raise ScoreError(f"{score.path}: the score is empty")
        self.length = samples(float(self.total_beats) * self.beat)
        if score.is_music:
            self.check_loop()

    def check_loop(self):
        seconds = self.length / SAMPLE_RATE
        low, high = MUSIC_SECONDS
        if not low <= seconds <= high:
            raise ScoreError(f"{self.score.path}: the loop is {seconds:.1f} s; music loops are {low:g}-{high:g} s")
        for voice in self.score.voices:
            if voice.length and self.total_beats % voice.length != 0:
                raise ScoreError(
                    f"{self.score.path}:{voice.line}: voice {voice.name} lasts {float(voice.length):g} beats,"
                    f" which does not divide the {float(self.total_beats):g} of the loop"
                )

    def seconds_at(self, beats):
        beats = float(beats)
        if self.swing and abs(beats % 1.0 - 0.5) < 1e-6:
            beats += self.swing / 6.0
        return beats * self.beat

    def notes_of(self, voice):
        repeats = 1
        if self.score.is_music and voice.length:
            repeats = int(self.total_beats / voice.length)
        mode = voice.options.get("mode", "notes")
        notes = []
        for r in range(repeats):
            shift = voice.length * r
            for event in voice.events:
                moved = Note(event.start + shift, event.length, event.pitches, event.glide, event.accent)
                if mode == "chords":
                    notes.extend(chord_notes(voice, moved, self.meter, self.beat))
                else:
                    notes.append(moved)
        return notes

    def render_tone(self, instrument, pitch, glide, n_on):
        key = (instrument, pitch, glide, n_on)
        if key in self.cache:
            return self.cache[key]
        if instrument in INSTRUMENTS:
            tail, play = INSTRUMENTS[instrument]
        else:
            tail, play = NOISES[instrument]
        n_total = samples(tail) if instrument in FREE_RINGING else n_on + samples(tail)
        start_hz = 440.0 * 2.0 ** ((pitch - 69.0) / 12.0)
        end_hz = 440.0 * 2.0 ** (((glide if glide is not None else pitch) - 69.0) / 12.0)
        slide = np.minimum(np.arange(n_total) / max(n_on, 1), 1.0)
        freq = start_hz * (end_hz / start_hz) ** slide
        tone = play(freq, n_on, self.rng)
        tone = tone / max(np.max(np.abs(tone)), 1e-9)
        # Whatever still rings when the note's buffer ends is faded out, never cut off.
        ring = n_total - (0 if instrument in FREE_RINGING else n_on)
        fade = max(1, int(ring * 0.4))
        tone[-fade:] *= 0.5 + 0.5 * np.cos(np.linspace(0.0, np.pi, fade))
        self.cache[key] = tone
        return tone

    def render_drum(self, name, where):
        key = ("drum", name)
        if key not in self.cache:
            try:
                self.cache[key] = drum(name, self.rng)
            except KeyError:
                raise ScoreError(f"{where}: unknown drum '{name}'") from None
        return self.cache[key]

    def voice_sounds(self, voice):
        """(start sample, mono samples) of every sound the voice makes, at its volume."""
        mode = voice.options.get("mode", "notes")
        instrument = voice.instrument
        where = f"{self.score.path}:{voice.line}"
        if mode != "drums" and instrument not in INSTRUMENTS and instrument not in NOISES:
            raise ScoreError(f"{where}: unknown instrument '{instrument}'")
        gate = float(voice.options.get("gate", 0.92))
        volume = float(voice.options.get("vol", 0.5))
        jitter = float(voice.options.get("human", 0.004))
        for note in self.notes_of(voice):
            start = self.seconds_at(note.start) + self.rng.uniform(-jitter, jitter)
            level = volume * note.accent * self.rng.uniform(0.94, 1.06)
            first = max(0, samples(start)) if start > 0 else 0
            if mode == "drums":
                for name in note.pitches:
                    yield first, level * self.render_drum(name, where)
                continue
            n_on = samples(float(note.length) * self.beat * gate)
            spread = 1.0 / np.sqrt(len(note.pitches))
            glides = note.glide or [None] * len(note.pitches)
            for pitch, glide in zip(note.pitches, glides):
                yield first, level * spread * self.render_tone(instrument, pitch, glide, n_on)

    def mix(self):
        music = self.score.is_music
        tail = 0 if music else samples(4.0)
        out = np.zeros((2, self.length + tail))
        for voice in self.score.voices:
            pan = float(voice.options.get("pan", 0.0))
            angle = (pan + 1.0) * np.pi / 4.0
            gains = np.array([np.cos(angle), np.sin(angle)]) * np.sqrt(2.0)
            for first, sound in self.voice_sounds(voice):
                self.place(out, first, sound, gains, music)
        return self.finish(out)

    def place(self, out, first, sound, gains, wrap):
        size = out.shape[1]
        if not wrap:
            end = min(size, first + len(sound))
            out[:, first:end] += gains[:, None] * sound[None, : end - first]
            return
        first %= size
        while len(sound):
            head = min(len(sound), size - first)
            out[:, first : first + head] += gains[:, None] * sound[None, :head]
            sound, first = sound[head:], 0

    def finish(self, dry):
        wet_mix = self.score.number("reverb", 0.2)
        room = room_response(self.score.number("room", 1.6), self.score.number("brightness", 0.6), self.rng)
        if self.score.is_music:
            wet = convolve_circular(dry, room)
            mixed = dry + wet_mix * wet
            mixed -= mixed.mean(axis=1, keepdims=True)
            return self.levelled(mixed, self.score.number("level", MUSIC_LOUDNESS), knee=0.8)
        wet = convolve_linear(dry, room)[:, : dry.shape[1]]
        mixed = self.trim(dry + wet_mix * wet)
        # Effects are encoded in mono, so they are levelled as the mono mix is heard.
        mono = np.repeat(mixed.mean(axis=0, keepdims=True), 2, axis=0)
        return self.levelled(mono, self.score.number("level", EFFECT_LOUDNESS), knee=0.9)

    @staticmethod
    def levelled(sound, target, knee):
        """The sound brought to the target loudness, its peaks rounded off under full scale.
        Rounding off a loud transient takes a little loudness away, so when the limiter
        had work to do the gain is corrected once after it."""
        gain = 10.0 ** ((target - loudness(sound)) / 20.0)
        if np.max(np.abs(sound)) * gain <= knee:
            return sound * gain
        gain *= 10.0 ** ((target - loudness(soft_limit(sound * gain, knee))) / 20.0)
        return soft_limit(sound * gain, knee)

    @staticmethod
    def trim(sound):
        """Cuts the silence after an effect, ending with a short fade."""
        loud = np.max(np.abs(sound), axis=0)
        above = np.nonzero(loud > np.max(loud) * 0.004)[0]
        end = int(above[-1]) + 1 if len(above) else 1
        fade = min(samples(0.02), end)
        sound = sound[:, :end].copy()
        sound[:, end - fade :] *= np.linspace(1.0, 0.0, fade)[None, :]
        return sound
