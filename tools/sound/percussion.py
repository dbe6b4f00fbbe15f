"""Unpitched drum hits, rendered once per track and reused for every hit."""

import numpy as np

from dsp import SAMPLE_RATE, additive, band_pass, decay_curve, noise, samples


def _t(n):
    return np.arange(n) / SAMPLE_RATE


def kick(rng):
    n = samples(0.45)
    t = _t(n)
    freq = 48.0 + 90.0 * np.exp(-t / 0.035)
    body = np.sin(np.cumsum(2 * np.pi * freq / SAMPLE_RATE)) * np.exp(-t / 0.16)
    click = band_pass(noise(n, rng), 1500, 6000) * decay_curve(n, 0.004) * 0.3
    return body + click


def snare(rng):
    n = samples(0.3)
    t = _t(n)
    tone = np.sin(2 * np.pi * 190 * t) * np.exp(-t / 0.05) * 0.6
    rattle = band_pass(noise(n, rng), 1500, 9000) * decay_curve(n, 0.09)
    return tone + rattle


def brush(rng):
    n = samples(0.25)
    return band_pass(noise(n, rng), 2000, 8000) * decay_curve(n, 0.07, attack=0.01) * 0.7


def hat(rng, ring=0.035):
    n = samples(ring * 6 + 0.02)
    return band_pass(noise(n, rng), 7000, 16000) * decay_curve(n, ring, attack=0.001)


def shaker(rng):
    n = samples(0.12)
    t = _t(n)
    shape = np.sin(np.pi * np.minimum(t / 0.08, 1.0)) ** 2
    return band_pass(noise(n, rng), 5000, 14000) * shape * 0.7


def tambourine(rng):
    n = samples(0.35)
    jingles = additive(np.full(n, 5200.0), [(1, 1.0, 0.12), (1.37, 0.8, 0.1), (1.71, 0.6, 0.08)], n)
    hiss = band_pass(noise(n, rng), 6000, 15000) * decay_curve(n, 0.08)
    return 0.35 * jingles + hiss


def woodblock(rng, pitch=900.0):
    n = samples(0.15)
    tone = additive(np.full(n, pitch), [(1, 1.0, 0.03), (2.7, 0.3, 0.012)], n)
    return tone * np.minimum(_t(n) / 0.0008, 1.0)


def triangle(rng):
    n = samples(1.4)
    tone = additive(np.full(n, 2600.0), [(1, 1.0, 0.6), (2.41, 0.5, 0.45), (3.9, 0.3, 0.3)], n)
    return tone * np.minimum(_t(n) / 0.001, 1.0) * 0.6


def clap(rng):
    n = samples(0.3)
    t = _t(n)
    bursts = sum(np.exp(-np.maximum(t - d, 0) / 0.006) * (t >= d) for d in (0.0, 0.011, 0.023))
    tail = np.exp(-np.maximum(t - 0.03, 0) / 0.07) * (t >= 0.03)
    return band_pass(noise(n, rng), 900, 5000) * (0.6 * bursts + 0.5 * tail)


def crash(rng):
    n = samples(2.0)
    shimmer = band_pass(noise(n, rng), 3000, 16000) * decay_curve(n, 0.55, attack=0.002)
    return shimmer * 0.8


def tom(rng, pitch):
    n = samples(0.5)
    t = _t(n)
    freq = pitch * (1.0 + 0.5 * np.exp(-t / 0.03))
    return np.sin(np.cumsum(2 * np.pi * freq / SAMPLE_RATE)) * np.exp(-t / 0.18)


def taiko(rng):
    n = samples(0.9)
    t = _t(n)
    freq = 70.0 * (1.0 + 0.6 * np.exp(-t / 0.04))
    body = np.sin(np.cumsum(2 * np.pi * freq / SAMPLE_RATE)) * np.exp(-t / 0.3)
    skin = band_pass(noise(n, rng), 200, 2000) * decay_curve(n, 0.03) * 0.4
    return body + skin


def castanets(rng):
    n = samples(0.08)
    return additive(np.full(n, 2100.0), [(1, 1.0, 0.008), (1.6, 0.6, 0.006)], n) + band_pass(
        noise(n, rng), 2000, 8000
    ) * decay_curve(n, 0.005) * 0.5


def snap(rng):
    n = samples(0.1)
    return band_pass(noise(n, rng), 2500, 9000) * decay_curve(n, 0.012, attack=0.0005)


DRUMS = {
    "k": kick,
    "s": snare,
    "br": brush,
    "h": hat,
    "o": lambda rng: hat(rng, 0.15),
    "sh": shaker,
    "tb": tambourine,
    "wb": woodblock,
    "wl": lambda rng: woodblock(rng, 620.0),
    "tri": triangle,
    "cl": clap,
    "cr": crash,
    "th": lambda rng: tom(rng, 220.0),
    "tm": lambda rng: tom(rng, 160.0),
    "tl": lambda rng: tom(rng, 110.0),
    "tk": taiko,
    "cas": castanets,
    "sn": snap,
}

# Loudness of each drum against the others before the voice's own volume.
DRUM_LEVEL = {"h": 0.35, "o": 0.3, "sh": 0.4, "tb": 0.45, "tri": 0.35, "cr": 0.45, "br": 0.5, "cas": 0.5}


def drum(name, rng):
    if name not in DRUMS:
        raise KeyError(name)
    hit = DRUMS[name](rng)
    hit = hit / max(np.max(np.abs(hit)), 1e-9)
    return hit * DRUM_LEVEL.get(name, 0.8)
