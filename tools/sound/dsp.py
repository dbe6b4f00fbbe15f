"""Signal helpers shared by the instruments and the mixer: envelopes, oscillators,
FFT filters, the room reverb and the WAV writer."""

import wave

import numpy as np

SAMPLE_RATE = 44100


def samples(sec):
    return max(1, int(round(sec * SAMPLE_RATE)))


def phase_of(freq):
    """Running phase (radians) of an oscillator that follows a per-sample frequency."""
    return np.cumsum(2.0 * np.pi * np.asarray(freq, dtype=np.float64) / SAMPLE_RATE)


def envelope(n_on, n_total, attack, release, decay=0.0, sustain=1.0):
    """Attack-decay-sustain-release curve: rises over `attack` s, settles towards `sustain`
    with time constant `decay` s, holds until the note ends at n_on, then fades out over
    `release` s."""
    t = np.arange(n_total) / SAMPLE_RATE
    a = max(attack, 1e-4)
    env = np.minimum(t / a, 1.0)
    if decay > 0.0:
        settle = sustain + (1.0 - sustain) * np.exp(-np.maximum(t - a, 0.0) / decay)
        env = np.where(t < a, env, settle)
    if n_total == 0:
        return env
    level = env[min(n_on, n_total - 1)]
    after = np.arange(n_total) >= n_on
    env[after] = level * np.exp(-5.0 * (t[after] - n_on / SAMPLE_RATE) / max(release, 1e-3))
    return env


def decay_curve(n, tau, attack=0.002):
    """An exponential ring-out with time constant `tau` s after a short click-free attack."""
    t = np.arange(n) / SAMPLE_RATE
    return np.minimum(t / attack, 1.0) * np.exp(-t / tau)


def vibrato(n, rate, depth, delay=0.0, rng=None):
    """Frequency multiplier of a gentle vibrato that fades in after `delay` s."""
    t = np.arange(n) / SAMPLE_RATE
    fade = np.clip((t - delay) / 0.3, 0.0, 1.0)
    start = rng.uniform(0, 2 * np.pi) if rng is not None else 0.0
    return 1.0 + depth * fade * np.sin(2 * np.pi * rate * t + start)


def additive(freq, partials, n):
    """Sum of partials: each (ratio, amplitude, tau) rings with its own decay; tau None holds.
    Partials above the Nyquist frequency are left out so nothing aliases."""
    ph = phase_of(freq)
    top = float(np.max(freq))
    out = np.zeros(n)
    t = np.arange(n) / SAMPLE_RATE
    for ratio, amp, tau in partials:
        if top * ratio >= SAMPLE_RATE * 0.45:
            continue
        tone = amp * np.sin(ph * ratio)
        if tau is not None:
            tone *= np.exp(-t / tau)
        out += tone
    return out


def harmonic_stack(freq, n, weight, count=40):
    """Band-limited periodic tone: harmonic k gets amplitude weight(k)."""
    ph = phase_of(freq)
    top = float(np.max(freq))
    out = np.zeros(n)
    for k in range(1, count + 1):
        if top * k >= SAMPLE_RATE * 0.45:
            break
        w = weight(k)
        if w:
            out += w * np.sin(ph * k)
    return out


def band_mask(freqs, lo, hi, soft=0.25):
    """Smooth band-pass gain over the given bin frequencies (edges `soft` octaves wide)."""
    f = np.maximum(freqs, 1.0)
    rise = np.clip((np.log2(f / max(lo, 1.0)) / soft) + 0.5, 0.0, 1.0) if lo > 0 else 1.0
    fall = np.clip((np.log2(hi / f) / soft) + 0.5, 0.0, 1.0) if hi < SAMPLE_RATE / 2 else 1.0
    return rise * fall


def fast_size(n):
    """A transform length of at least n that the FFT handles quickly: the smallest with no
    prime factor above 5, as quick as a power of two and up to half as long."""
    best = 1 << max(0, (n - 1).bit_length())
    fives = 1
    while fives < best:
        odd = fives
        while odd < best:
            best = min(best, odd << max(0, (-(-n // odd) - 1).bit_length()))
            odd *= 3
        fives *= 5
    return best


def band_pass(x, lo, hi, soft=0.25):
    """Zero-phase band-pass of a whole signal in the frequency domain."""
    size = fast_size(len(x) + 2048)
    spectrum = np.fft.rfft(x, n=size)
    freqs = np.fft.rfftfreq(size, 1.0 / SAMPLE_RATE)
    return np.fft.irfft(spectrum * band_mask(freqs, lo, hi, soft), n=size)[: len(x)]


def swept_band_pass(x, centre, width_oct, frame=1024):
    """Band-pass whose centre frequency (Hz, one value per sample) moves over time; done as a
    short-time Fourier filter with half-overlapping Hann frames."""
    hop = frame // 2
    n = len(x)
    padded = np.concatenate([np.zeros(hop), x, np.zeros(frame)])
    starts = np.arange(0, n + hop, hop)
    window = np.hanning(frame + 1)[:-1]
    frames = np.stack([padded[s:s + frame] * window for s in starts])
    spectrum = np.fft.rfft(frames, axis=1)
    freqs = np.fft.rfftfreq(frame, 1.0 / SAMPLE_RATE)
    centres = np.interp(starts, np.arange(n), centre)
    ratio = np.log2(np.maximum(freqs[None, :], 1.0) / centres[:, None])
    mask = np.exp(-0.5 * (ratio / (width_oct / 2.0)) ** 2)
    shaped = np.fft.irfft(spectrum * mask, n=frame, axis=1)
    out = np.zeros(len(padded))
    for i, s in enumerate(starts):
        out[s:s + frame] += shaped[i]
    return out[hop:hop + n]


def noise(n, rng):
    return rng.standard_normal(n)


def room_response(length, brightness, rng, predelay=0.012):
    """Stereo impulse response of a soft room: decaying noise whose highs die sooner, so the
    tail is warm. `length` is the time in seconds for the tail to fall by 60 dB."""
    n = samples(length + predelay)
    t = np.arange(n) / SAMPLE_RATE
    channels = []
    for _ in range(2):
        raw = noise(n, rng)
        spectrum = np.fft.rfft(raw)
        freqs = np.fft.rfftfreq(n, 1.0 / SAMPLE_RATE)
        bands = [(0, 800, 1.0), (800, 4000, 0.75), (4000, SAMPLE_RATE / 2, 0.45)]
        ir = np.zeros(n)
        for lo, hi, speed in bands:
            part = np.fft.irfft(spectrum * band_mask(freqs, lo, hi, 0.5), n=n)
            gain = 1.0 if hi <= 4000 else brightness
            ir += gain * part * np.exp(-6.9 * t / (length * speed))
        ir[: samples(predelay)] = 0.0
        channels.append(ir / np.sqrt(np.sum(ir**2)))
    return np.stack(channels)


def convolve_linear(signal, ir):
    """Each channel of `signal` convolved with its impulse response; the tail is kept."""
    n = signal.shape[1] + ir.shape[1] - 1
    size = fast_size(n)
    out = np.empty((signal.shape[0], n))
    for c in range(signal.shape[0]):
        full = np.fft.irfft(np.fft.rfft(signal[c], n=size) * np.fft.rfft(ir[c], n=size), n=size)
        out[c] = full[:n]
    return out


def convolve_circular(signal, ir):
    """Each channel of `signal` convolved with its impulse response, the tail wrapped round
    to the start: a seamless reverb for a looping track."""
    n = signal.shape[1]
    full = convolve_linear(signal, ir)
    out = full[:, :n].copy()
    rest = full[:, n:]
    while rest.shape[1]:
        part = rest[:, :n]
        out[:, : part.shape[1]] += part
        rest = rest[:, n:]
    return out


def soft_limit(x, knee=0.8):
    """Leaves everything under the knee alone and rounds peaks off smoothly below 1.0."""
    mag = np.abs(x)
    room = 0.99 - knee
    over = knee + room * np.tanh((mag - knee) / room)
    return np.where(mag > knee, np.sign(x) * over, x)


def write_wav(path, stereo):
    """16-bit PCM WAV; one row per channel."""
    pcm = np.clip(np.round(stereo.T * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(stereo.shape[0])
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(pcm.tobytes())
