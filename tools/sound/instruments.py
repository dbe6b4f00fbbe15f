"""The pitched instruments of the scores. Each takes the per-sample frequency of one note
(already as long as the note plus its ring-out), the number of samples the key is held,
and a random source, and returns the note's samples at a peak of about 1."""

import numpy as np

from dsp import (
    SAMPLE_RATE,
    additive,
    band_pass,
    decay_curve,
    envelope,
    harmonic_stack,
    noise,
    phase_of,
    samples,
    vibrato,
)


def breath(n, rng, lo, hi, level):
    return level * band_pass(noise(n, rng), lo, hi, 0.5)


def flute(f, n_on, rng):
    n = len(f)
    f = f * vibrato(n, 5.0, 0.004, delay=0.25, rng=rng)
    tone = additive(f, [(1, 1.0, None), (2, 0.18, None), (3, 0.06, None)], n)
    air = breath(n, rng, 1500, 6000, 0.05)
    return (tone + air) * envelope(n_on, n, 0.05, 0.12, decay=0.3, sustain=0.85)


def ocarina(f, n_on, rng):
    n = len(f)
    f = f * vibrato(n, 4.5, 0.003, delay=0.3, rng=rng)
    tone = additive(f, [(1, 1.0, None), (2, 0.06, None), (3, 0.03, None)], n)
    return (tone + breath(n, rng, 800, 3000, 0.02)) * envelope(n_on, n, 0.035, 0.1)


def recorder(f, n_on, rng):
    n = len(f)
    tone = additive(f, [(1, 1.0, None), (2, 0.3, None), (3, 0.12, None), (4, 0.05, None)], n)
    chiff = breath(n, rng, 2000, 7000, 0.25) * decay_curve(n, 0.02)
    return (tone + chiff + breath(n, rng, 1500, 5000, 0.03)) * envelope(n_on, n, 0.025, 0.08)


def clarinet(f, n_on, rng):
    n = len(f)
    f = f * vibrato(n, 4.8, 0.003, delay=0.35, rng=rng)
    tone = harmonic_stack(f, n, lambda k: (1.0 / k) if k % 2 else 0.06 / k, 15)
    return tone * envelope(n_on, n, 0.04, 0.1, decay=0.4, sustain=0.8)


def oboe(f, n_on, rng):
    n = len(f)
    f = f * vibrato(n, 5.2, 0.004, delay=0.2, rng=rng)
    base = float(np.mean(f))

    def weight(k):
        centre = 1100.0
        return np.exp(-0.5 * (np.log2(k * base / centre) / 0.9) ** 2) / np.sqrt(k)

    return harmonic_stack(f, n, weight, 20) * envelope(n_on, n, 0.04, 0.1, decay=0.3, sustain=0.8)


def accordion(f, n_on, rng):
    n = len(f)
    weight = lambda k: (1.0 / k) * np.exp(-k / 9.0)  # noqa: E731
    reeds = harmonic_stack(f, n, weight, 24) + 0.8 * harmonic_stack(f * 1.0045, n, weight, 24)
    return 0.6 * reeds * envelope(n_on, n, 0.03, 0.08)


def organ(f, n_on, rng):
    n = len(f)
    tone = additive(f, [(0.5, 0.5, None), (1, 1.0, None), (2, 0.5, None), (3, 0.25, None), (4, 0.2, None)], n)
    return 0.6 * tone * envelope(n_on, n, 0.01, 0.06)


def strings(f, n_on, rng):
    n = len(f)
    f = f * vibrato(n, 5.3, 0.0035, delay=0.2, rng=rng)
    weight = lambda k: (1.0 / k) * np.exp(-k / 7.0)  # noqa: E731
    detunes = (0.996, 1.0, 1.0042)
    tone = sum(harmonic_stack(f * d, n, weight, 24) for d in detunes) / 3.0
    return tone * envelope(n_on, n, 0.18, 0.35)


def pad(f, n_on, rng):
    n = len(f)
    weight = lambda k: (1.0 / k) * np.exp(-k / 2.5)  # noqa: E731
    tone = sum(harmonic_stack(f * d, n, weight, 10) for d in (0.997, 1.0, 1.003)) / 3.0
    return tone * envelope(n_on, n, 0.4, 0.6)


def choir(f, n_on, rng):
    """A soft 'aah' from a few slightly different singers."""
    n = len(f)
    formants = ((700.0, 1.0, 0.35), (1150.0, 0.5, 0.3), (2700.0, 0.2, 0.3))
    base = float(np.mean(f))

    def weight(k):
        freq = k * base
        return sum(g * np.exp(-0.5 * (np.log2(freq / c) / w) ** 2) for c, g, w in formants) + 0.15 / k

    out = np.zeros(n)
    for detune in (0.995, 1.0, 1.005):
        out += harmonic_stack(f * detune * vibrato(n, 5.5, 0.005, rng=rng), n, weight, 30)
    return out / 3.0 * envelope(n_on, n, 0.15, 0.3)


def brass(f, n_on, rng):
    """Brightens as it swells, which gives the rounded blare of a trumpet."""
    n = len(f)
    env = envelope(n_on, n, 0.05, 0.1, decay=0.25, sustain=0.8)
    f = f * vibrato(n, 5.5, 0.003, delay=0.25, rng=rng)
    ph = phase_of(f)
    top = float(np.max(f))
    out = np.zeros(n)
    for k in range(1, 16):
        if top * k >= SAMPLE_RATE * 0.45:
            break
        out += (1.0 / k) * np.sin(ph * k) * env ** (1.0 + 0.35 * (k - 1))
    return out


def horn(f, n_on, rng):
    n = len(f)
    env = envelope(n_on, n, 0.07, 0.15, decay=0.4, sustain=0.85)
    ph = phase_of(f * vibrato(n, 5.0, 0.002, delay=0.3, rng=rng))
    out = sum((1.0 / k**1.6) * np.sin(ph * k) * env ** (1.0 + 0.25 * (k - 1)) for k in range(1, 9))
    return out


def tuba(f, n_on, rng):
    n = len(f)
    env = envelope(n_on, n, 0.03, 0.08, decay=0.2, sustain=0.7)
    ph = phase_of(f)
    return sum((1.0 / k**1.4) * np.sin(ph * k) * env ** (1.0 + 0.2 * (k - 1)) for k in range(1, 9))


def bass(f, n_on, rng):
    """A round plucked upright bass."""
    n = len(f)
    tone = additive(f, [(1, 1.0, 0.9), (2, 0.45, 0.35), (3, 0.2, 0.18), (4, 0.08, 0.1)], n)
    thump = band_pass(noise(n, rng), 60, 400, 0.6) * decay_curve(n, 0.015) * 0.3
    return (tone + thump) * envelope(n_on, n, 0.004, 0.08)


def softbass(f, n_on, rng):
    n = len(f)
    tone = additive(f, [(1, 1.0, None), (2, 0.25, None), (3, 0.06, None)], n)
    return tone * envelope(n_on, n, 0.02, 0.1, decay=0.5, sustain=0.6)


def plucked(f, n_on, rng, brightness, ring, count=12):
    n = len(f)
    partials = [(k, 1.0 / k**brightness, ring / (1.0 + 0.6 * (k - 1))) for k in range(1, count + 1)]
    return additive(f, partials, n) * envelope(n_on, n, 0.003, 0.25)


def harp(f, n_on, rng):
    return plucked(f, n_on, rng, 1.6, 1.4)


def pizz(f, n_on, rng):
    return plucked(f, n_on, rng, 1.8, 0.35, 8)


def guitar(f, n_on, rng):
    return plucked(f, n_on, rng, 1.3, 0.9)


def harpsichord(f, n_on, rng):
    n = len(f)
    partials = [(k, (1.0 / k**0.8) * (1.0 if k % 3 else 0.5), 0.9 / (1.0 + 0.35 * (k - 1))) for k in range(1, 20)]
    return additive(f, partials, n) * envelope(n_on, n, 0.001, 0.12)


def koto(f, n_on, rng):
    """Bright pluck that settles down onto its pitch."""
    n = len(f)
    t = np.arange(n) / SAMPLE_RATE
    bend = 1.0 + 0.012 * np.exp(-t / 0.03)
    partials = [(k, 1.0 / k**1.1, 1.0 / (1.0 + 0.9 * (k - 1))) for k in range(1, 14)]
    return additive(f * bend, partials, n) * envelope(n_on, n, 0.002, 0.2)


def piano(f, n_on, rng):
    n = len(f)
    base = float(np.mean(f))
    ring = 1.6 if base < 400 else 1.0
    partials = [(k * np.sqrt(1 + 0.0004 * k * k), 1.0 / k**1.5, ring / (1.0 + 0.8 * (k - 1))) for k in range(1, 12)]
    hammer = band_pass(noise(n, rng), 500, 4000, 0.6) * decay_curve(n, 0.006) * 0.15
    return (additive(f, partials, n) + hammer) * envelope(n_on, n, 0.003, 0.3)


def struck(f, partials, attack=0.001):
    """A struck bar, tine or bell: its partials ring out from a click-free strike."""
    n = len(f)
    return additive(f, partials, n) * np.minimum(np.arange(n) / samples(attack), 1.0)


def musicbox(f, n_on, rng):
    return struck(f, [(1, 1.0, 1.6), (2, 0.25, 0.5), (3.0, 0.12, 0.25), (5.4, 0.08, 0.06)])


def celesta(f, n_on, rng):
    n = len(f)
    tone = additive(f, [(1, 1.0, 0.9), (2, 0.35, 0.35), (3, 0.12, 0.18), (4.1, 0.08, 0.08)], n)
    return tone * envelope(n_on, n, 0.002, 0.4)


def glock(f, n_on, rng):
    return struck(f, [(1, 1.0, 1.2), (2.76, 0.35, 0.4), (5.4, 0.15, 0.15), (8.93, 0.06, 0.06)])


def kalimba(f, n_on, rng):
    return struck(f, [(1, 1.0, 0.7), (5.9, 0.3, 0.04), (2.0, 0.1, 0.2)])


def marimba(f, n_on, rng):
    return struck(f, [(1, 1.0, 0.45), (4.0, 0.3, 0.06), (9.9, 0.06, 0.015)], 0.0015)


def steelpan(f, n_on, rng):
    n = len(f)
    tone = additive(f, [(1, 1.0, 0.8), (2, 0.6, 0.4), (3, 0.2, 0.2), (4.02, 0.1, 0.1)], n)
    return tone * envelope(n_on, n, 0.004, 0.5)


def bell(f, n_on, rng):
    partials = [(0.5, 0.5, 2.5), (1, 1.0, 1.8), (1.19, 0.4, 1.2), (1.5, 0.3, 1.0), (2, 0.35, 0.8), (2.74, 0.2, 0.5)]
    return struck(f, partials, 0.002)


def timpani(f, n_on, rng):
    n = len(f)
    tone = additive(f, [(1, 1.0, 0.8), (1.5, 0.5, 0.5), (1.99, 0.3, 0.35), (2.44, 0.15, 0.25)], n)
    hit = band_pass(noise(n, rng), 80, 1500, 0.6) * decay_curve(n, 0.02) * 0.4
    return tone + hit


def square(f, n_on, rng):
    """A soft-edged square lead for the game's lively moments."""
    n = len(f)
    f = f * vibrato(n, 6.0, 0.004, delay=0.2, rng=rng)
    tone = harmonic_stack(f, n, lambda k: (1.0 / k) * np.exp(-k / 12.0) if k % 2 else 0.0, 25)
    return 0.8 * tone * envelope(n_on, n, 0.006, 0.06, decay=0.2, sustain=0.7)


def whistle(f, n_on, rng):
    """A slide whistle: pure, airy, follows glides."""
    n = len(f)
    tone = np.sin(phase_of(f * vibrato(n, 6.5, 0.006, rng=rng)))
    return (tone + breath(n, rng, 1000, 5000, 0.08)) * envelope(n_on, n, 0.02, 0.05)


# name -> (ring-out after the key is released in seconds, render function)
INSTRUMENTS = {
    "flute": (0.2, flute),
    "ocarina": (0.15, ocarina),
    "recorder": (0.12, recorder),
    "clarinet": (0.15, clarinet),
    "oboe": (0.15, oboe),
    "accordion": (0.12, accordion),
    "organ": (0.1, organ),
    "strings": (0.5, strings),
    "pad": (0.8, pad),
    "choir": (0.45, choir),
    "brass": (0.15, brass),
    "horn": (0.25, horn),
    "tuba": (0.12, tuba),
    "bass": (0.12, bass),
    "softbass": (0.15, softbass),
    "harp": (0.4, harp),
    "pizz": (0.3, pizz),
    "guitar": (0.35, guitar),
    "koto": (0.3, koto),
    "harpsichord": (0.2, harpsichord),
    "piano": (0.45, piano),
    "musicbox": (2.5, musicbox),
    "celesta": (0.6, celesta),
    "glock": (2.0, glock),
    "kalimba": (1.2, kalimba),
    "marimba": (0.8, marimba),
    "steelpan": (0.7, steelpan),
    "bell": (4.0, bell),
    "timpani": (1.5, timpani),
    "square": (0.08, square),
    "whistle": (0.06, whistle),
}

# These ring on by themselves: the key only decides when the next note starts.
FREE_RINGING = {"musicbox", "glock", "kalimba", "marimba", "bell", "timpani"}
