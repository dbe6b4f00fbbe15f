"""Instruments of the sound effects: air, paper, bangs, bites and a cheering crowd. Like the
pitched instruments they take a per-sample frequency (here the centre of the sound, which a
glide can move), the held length in samples and a random source."""

import numpy as np

from dsp import SAMPLE_RATE, additive, band_pass, decay_curve, envelope, noise, phase_of, swept_band_pass


def _t(n):
    return np.arange(n) / SAMPLE_RATE


def swell(n_on, n):
    """Rises and falls over the held length, like air pushed past the ear."""
    t = np.arange(n)
    x = np.clip(t / max(n_on, 1), 0.0, 1.0)
    return np.sin(np.pi * x) ** 1.5 * (t < n_on)


def whoosh(f, n_on, rng):
    n = len(f)
    return swept_band_pass(noise(n, rng), f, 1.2) * swell(n_on, n)


def paper(f, n_on, rng):
    """A page turned: a brushed rustle with a few flutters of the sheet."""
    n = len(f)
    t = _t(n)
    flutter = 0.6 + 0.4 * np.abs(np.sin(2 * np.pi * 23.0 * t + rng.uniform(0, 6)))
    rustle = swept_band_pass(noise(n, rng), f, 1.6) * swell(n_on, n) * flutter
    snap = band_pass(noise(n, rng), 2500, 9000) * decay_curve(n, 0.01) * (t > 0.0) * 0.5
    return rustle + np.roll(snap, int(n_on * 0.8))


def boom(f, n_on, rng):
    """A cartoon bomb: a deep thump, a roar that darkens as it fades, and crackles."""
    n = len(f)
    t = _t(n)
    drop = f * (0.4 + 0.6 * np.exp(-t / 0.12))
    thump = np.sin(phase_of(drop)) * np.exp(-t / 0.35)
    roar = swept_band_pass(noise(n, rng), 2500.0 * np.exp(-t / 0.25) + 150.0, 2.5) * decay_curve(n, 0.45, 0.004)
    crackle = (rng.random(n) < 0.0015) * rng.standard_normal(n) * np.exp(-t / 0.5)
    crackle = band_pass(crackle, 1500, 8000)
    return thump + 1.3 * roar + 3.0 * crackle


def crunch(f, n_on, rng):
    """One bite: a dry crack of grainy noise."""
    n = len(f)
    grains = band_pass(noise(n, rng) * (rng.random(n) < 0.25), 800, 6000)
    crack = band_pass(noise(n, rng), float(f[0]) * 0.7, float(f[0]) * 2.0) * decay_curve(n, 0.015)
    return (grains * decay_curve(n, 0.04, 0.003) + crack) * envelope(n_on, n, 0.002, 0.03)


def pop(f, n_on, rng):
    n = len(f)
    t = _t(n)
    rise = f * (1.0 + 1.2 * np.exp(-t / 0.012))
    return np.sin(phase_of(rise)) * decay_curve(n, 0.05, 0.001)


def thud(f, n_on, rng):
    """A soft punch: a pitched body blow with a slap on top."""
    n = len(f)
    t = _t(n)
    body = np.sin(phase_of(f * (1.0 + 0.9 * np.exp(-t / 0.02)))) * np.exp(-t / 0.09)
    slap = band_pass(noise(n, rng), 1000, 7000) * decay_curve(n, 0.012, 0.0005)
    return body + 0.7 * slap


def sparkle(f, n_on, rng):
    """A shower of tiny bells around the given pitch, spread over the held length."""
    n = len(f)
    out = np.zeros(n)
    count = max(4, int(n_on / SAMPLE_RATE * 28))
    for _ in range(count):
        start = int(rng.uniform(0, max(n_on, 1)))
        ratio = 2.0 ** (rng.choice([0, 4, 7, 12, 16, 19]) / 12.0)
        length = n - start
        if length <= 0:
            continue
        ping = additive(np.full(length, float(f[0]) * ratio), [(1, 1.0, 0.18), (2.76, 0.3, 0.05)], length)
        out[start:] += ping * rng.uniform(0.4, 1.0) * np.minimum(np.arange(length) / 40.0, 1.0)
    return out


def rumble(f, n_on, rng):
    """Far-off thunder: a dark roll that swells and ebbs a few times before it dies."""
    n = len(f)
    t = _t(n)
    rolls = np.zeros(n)
    for _ in range(5):
        at = rng.uniform(0.0, 0.5) * n_on / SAMPLE_RATE
        rolls += rng.uniform(0.4, 1.0) * np.exp(-0.5 * ((t - at - 0.15) / rng.uniform(0.08, 0.3)) ** 2)
    body = band_pass(noise(n, rng), 25, float(f[0]) * 4, 0.8)
    crack = band_pass(noise(n, rng), 300, 3000) * decay_curve(n, 0.08, 0.01) * 0.25
    return (body * (rolls + 0.5 * np.exp(-t / 0.9)) + crack) * envelope(n_on, n, 0.03, 0.8)


def knock(f, n_on, rng):
    """A knuckle on a wooden door: a hollow low tone and the tap of the knuckle."""
    n = len(f)
    wood = additive(f, [(1, 1.0, 0.05), (2.3, 0.45, 0.025), (3.9, 0.2, 0.012)], n)
    tap = band_pass(noise(n, rng), 1500, 6000) * decay_curve(n, 0.004, 0.0005) * 0.4
    return wood * np.minimum(np.arange(n) / 30.0, 1.0) + tap


# Formants (Hz) of the vowels of a child's 'waai!': u, a, i.
VOWELS = {"u": (350.0, 900.0, 2300.0), "a": (900.0, 1300.0, 2900.0), "i": (380.0, 2800.0, 3700.0)}


def _vowel_track(n):
    """Formant centres over the shout: u into a quickly, hold a, glide into i at the end."""
    x = np.linspace(0.0, 1.0, n)
    u, a, i = (np.array(VOWELS[v]) for v in "uai")
    to_a = np.clip(x / 0.12, 0.0, 1.0)[:, None]
    to_i = np.clip((x - 0.55) / 0.3, 0.0, 1.0)[:, None]
    return (u * (1 - to_a) + a * to_a) * (1 - to_i) + i * to_i


def cheer(f, n_on, rng):
    """A small crowd of little people shouting 'waai!' together."""
    n = len(f)
    formants = _vowel_track(n)
    out = np.zeros(n)
    for _ in range(7):
        f0 = f * 2.0 ** (rng.uniform(-4, 4) / 12.0)
        f0 = f0 * (1.0 + 0.01 * np.sin(2 * np.pi * rng.uniform(5, 7) * _t(n) + rng.uniform(0, 6)))
        ph = phase_of(f0)
        voice = np.zeros(n)
        for k in range(1, 24):
            harmonic = k * f0
            if np.max(harmonic) > 7000:
                break
            gain = sum(
                g * np.exp(-0.5 * (np.log2(harmonic / formants[:, j]) / 0.25) ** 2)
                for j, g in enumerate((1.0, 0.6, 0.25))
            )
            voice += gain * np.sin(ph * k)
        delay = int(rng.uniform(0, 0.06) * SAMPLE_RATE)
        out[delay:] += np.roll(voice, delay)[delay:] * rng.uniform(0.6, 1.0)
    breath = band_pass(noise(n, rng), 1200, 5000) * 0.15
    return (out + breath) * envelope(n_on, n, 0.05, 0.25)


NOISES = {
    "whoosh": (0.05, whoosh),
    "paper": (0.08, paper),
    "boom": (1.6, boom),
    "crunch": (0.06, crunch),
    "pop": (0.25, pop),
    "thud": (0.3, thud),
    "sparkle": (0.6, sparkle),
    "cheer": (0.3, cheer),
    "rumble": (2.5, rumble),
    "knock": (0.2, knock),
}
