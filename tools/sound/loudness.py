"""Loudness as a listener hears it, measured the same way for music and effects: the
signal is K-weighted (a high shelf for the head's presence boost and a low cut, as
broadcast loudness meters do), its mean square is taken over 100 ms blocks, and the
blocks of the sound's active part (not more than 10 dB below its average) are averaged.
The figure is in dB against full scale, so a steady full-scale sine of 1 kHz reads
about -3 dB; channels are averaged, so a mono sound and the same sound on both sides
of a stereo file read alike.

usage: loudness.py FILE.wav …   prints each file's loudness and peak"""

import sys
import wave

import numpy as np

from dsp import SAMPLE_RATE, fast_size

BLOCK_SECONDS = 0.1
HOP_SECONDS = 0.025
RELATIVE_GATE_DB = -10.0
SILENCE_DB = -70.0


def biquad_gain(b, a, freqs):
    """|H| of a second-order section at the given frequencies."""
    z = np.exp(-2j * np.pi * freqs / SAMPLE_RATE)
    return np.abs((b[0] + b[1] * z + b[2] * z * z) / (a[0] + a[1] * z + a[2] * z * z))


def k_weighting_sections():
    """The high shelf and the low cut of the K-weighting filter at the sample rate."""
    gain_db, shelf_q, shelf_hz = 3.999843853973347, 0.7071752369554196, 1681.974450955533
    cut_q, cut_hz = 0.5003270373238773, 38.13547087602444
    a = 10.0 ** (gain_db / 40.0)
    w = 2.0 * np.pi * shelf_hz / SAMPLE_RATE
    alpha, cos, root = np.sin(w) / (2.0 * shelf_q), np.cos(w), 2.0 * np.sqrt(a)
    shelf = (
        [a * ((a + 1) + (a - 1) * cos + root * alpha), -2 * a * ((a - 1) + (a + 1) * cos),
         a * ((a + 1) + (a - 1) * cos - root * alpha)],
        [(a + 1) - (a - 1) * cos + root * alpha, 2 * ((a - 1) - (a + 1) * cos),
         (a + 1) - (a - 1) * cos - root * alpha],
    )
    w = 2.0 * np.pi * cut_hz / SAMPLE_RATE
    alpha, cos = np.sin(w) / (2.0 * cut_q), np.cos(w)
    cut = ([(1 + cos) / 2, -(1 + cos), (1 + cos) / 2], [1 + alpha, -2 * cos, 1 - alpha])
    return [shelf, cut]


def k_weighted(sound):
    """Each channel through the K-weighting's magnitude (phase does not change a block's
    mean square enough to matter)."""
    size = fast_size(sound.shape[1] + 4096)
    freqs = np.fft.rfftfreq(size, 1.0 / SAMPLE_RATE)
    gain = np.ones_like(freqs)
    for b, a in k_weighting_sections():
        gain *= biquad_gain(np.array(b), np.array(a), freqs)
    spectrum = np.fft.rfft(sound, n=size, axis=1)
    return np.fft.irfft(spectrum * gain[None, :], n=size, axis=1)[:, : sound.shape[1]]


def block_powers(sound):
    """Mean square of the K-weighted sound in each 100 ms block, channels averaged."""
    power = np.mean(k_weighted(sound) ** 2, axis=0)
    block, hop = int(BLOCK_SECONDS * SAMPLE_RATE), int(HOP_SECONDS * SAMPLE_RATE)
    if len(power) <= block:
        return np.array([np.sum(power) / block])
    sums = np.concatenate([[0.0], np.cumsum(power)])
    starts = np.arange(0, len(power) - block + 1, hop)
    return (sums[starts + block] - sums[starts]) / block


def loudness(sound):
    """Loudness in dB of a (channels, samples) buffer over its active part."""
    powers = block_powers(np.atleast_2d(sound))
    floor = 10.0 ** (SILENCE_DB / 10.0)
    audible = powers[powers > floor]
    if not len(audible):
        return SILENCE_DB
    gate = np.mean(audible) * 10.0 ** (RELATIVE_GATE_DB / 10.0)
    return float(10.0 * np.log10(np.mean(audible[audible > gate])))


def read_wav(path):
    with wave.open(path, "rb") as source:
        raw = np.frombuffer(source.readframes(source.getnframes()), "<i2")
        return raw.reshape(-1, source.getnchannels()).T / 32768.0


def main(paths):
    for path in paths:
        sound = read_wav(path)
        peak = 20.0 * np.log10(max(np.max(np.abs(sound)), 1e-9))
        print(f"{loudness(sound):7.2f} dB  peak {peak:6.2f} dB  {sound.shape[1] / SAMPLE_RATE:6.2f} s  {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
