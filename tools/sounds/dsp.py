"""Small signal toolkit for the sound set: oscillators, noise, envelopes, filters, a sequencer
canvas and WAV output. Signals are plain lists of floats in -1..1 at RATE Hz, mono."""

import math
import os
import random
import struct
import subprocess
import tempfile
import wave

RATE = 22050
TAU = 2 * math.pi


def frames(seconds):
    return max(0, int(round(seconds * RATE)))


def seeded(name):
    """A random source that depends only on `name`, so the whole set regenerates identically."""
    return random.Random(sum((i + 1) * ord(c) for i, c in enumerate(name)))


# --- sources ---------------------------------------------------------------------------------

def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


def osc(seconds, freq, shape="sine", phase=0.0):
    """An oscillator; `freq` is a number or a function of time in seconds. Saw and square
    corners are smoothed (poly-BLEP), so high notes do not alias into harsh tones."""
    out = []
    step = 1.0 / RATE
    wave_at = WAVES[shape]
    for i in range(frames(seconds)):
        f = freq(i * step) if callable(freq) else freq
        dt = f * step
        phase = (phase + dt) % 1.0
        out.append(wave_at(phase, dt))
    return out


def _blep(p, dt):
    """Correction of a unit step at phase 0 for the samples either side of it."""
    if p < dt:
        x = p / dt
        return x + x - x * x - 1.0
    if p > 1.0 - dt:
        x = (p - 1.0) / dt
        return x * x + x + x + 1.0
    return 0.0


def _square(p, dt, width):
    naive = 1.0 if p < width else -1.0
    return naive + _blep(p, dt) - _blep((p - width) % 1.0, dt)


WAVES = {
    "sine": lambda p, dt: math.sin(TAU * p),
    "saw": lambda p, dt: 2.0 * p - 1.0 - _blep(p, dt),
    "square": lambda p, dt: _square(p, dt, 0.5),
    "pulse": lambda p, dt: _square(p, dt, 0.25),
}


def sweep(start, end, seconds, curve=1.0):
    """A function of time going from `start` to `end` exponentially (curve > 1 bends it faster)."""
    def f(t):
        x = min(1.0, t / seconds) ** (1.0 / curve)
        return start * (end / start) ** x
    return f


def modes(seconds, partials, rng=None):
    """Ringing of a struck body: (frequency, gain, decay seconds) partials, random phases."""
    rng = rng or random.Random(1)
    out = [0.0] * frames(seconds)
    for freq, gain, decay in partials:
        ph = rng.random() * TAU
        w = TAU * freq / RATE
        k = math.exp(-1.0 / (decay * RATE))
        g = gain
        for i in range(len(out)):
            out[i] += g * math.sin(ph + w * i)
            g *= k
    return out


def karplus(seconds, freq, rng, damping=0.996, brightness=0.5):
    """A plucked string: a noise burst circulating in a delay line of one period."""
    period = max(2, int(RATE / freq))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    prev = 0.0
    for i in range(frames(seconds)):
        j = i % period
        cur = line[j]
        line[j] = damping * (brightness * cur + (1 - brightness) * prev)
        prev = cur
        out.append(cur)
    return out


# --- envelopes -------------------------------------------------------------------------------

def env_decay(seconds, decay, attack=0.002):
    n = frames(seconds)
    a = max(1, frames(attack))
    return [(i / a if i < a else 1.0) * math.exp(-(i - a) / (decay * RATE) if i >= a else 0.0)
            for i in range(n)]


def env_adsr(seconds, attack, decay, sustain, release):
    """Attack, decay to `sustain`, hold, then release over the last `release` seconds."""
    n = frames(seconds)
    a, d, r = max(1, frames(attack)), max(1, frames(decay)), max(1, frames(release))
    out = []
    for i in range(n):
        if i < a:
            v = i / a
        elif i < a + d:
            v = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            v = sustain
        if i > n - r:
            v *= (n - i) / r
        out.append(v)
    return out


def shape(signal, envelope):
    return [s * e for s, e in zip(signal, envelope)]


# --- filters ---------------------------------------------------------------------------------

def _biquad_coefficients(kind, freq, q):
    freq = min(max(freq, 20.0), RATE * 0.45)
    w = TAU * freq / RATE
    alpha = math.sin(w) / (2 * q)
    c = math.cos(w)
    if kind == "lowpass":
        b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
    elif kind == "highpass":
        b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
    else:  # band-pass, 0 dB peak
        b = (alpha, 0.0, -alpha)
    a0 = 1 + alpha
    return (b[0] / a0, b[1] / a0, b[2] / a0, -2 * c / a0, (1 - alpha) / a0)


def biquad(signal, kind, freq, q=0.707):
    """Low-, high- or band-pass; `freq` a number or a function of time (updated every 32 samples)."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    coeffs = None
    for i, x in enumerate(signal):
        if coeffs is None or (callable(freq) and i % 32 == 0):
            coeffs = _biquad_coefficients(kind, freq(i / RATE) if callable(freq) else freq, q)
        b0, b1, b2, a1, a2 = coeffs
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def lowpass(signal, freq, q=0.707):
    return biquad(signal, "lowpass", freq, q)


def highpass(signal, freq, q=0.707):
    return biquad(signal, "highpass", freq, q)


def bandpass(signal, freq, q=1.0):
    return biquad(signal, "bandpass", freq, q)


def saturate(signal, drive):
    """Soft clipping: warmth and loudness without hard edges."""
    norm = math.tanh(drive)
    return [math.tanh(drive * s) / norm for s in signal]


# --- time effects ----------------------------------------------------------------------------

def echo(signal, delay, feedback, mix, tail=0.0, tone=3000.0):
    """A feedback delay whose repeats get darker; `tail` seconds are added for the repeats."""
    d = frames(delay)
    out = list(signal) + [0.0] * frames(tail)
    line = [0.0] * d
    lp = 0.0
    k = math.exp(-TAU * tone / RATE)
    for i in range(len(out)):
        j = i % d
        delayed = line[j]
        lp = (1 - k) * delayed + k * lp
        line[j] = out[i] + feedback * lp
        out[i] += mix * lp
    return out


def reverb(signal, size=1.0, mix=0.25, tail=0.0):
    """A small Schroeder room: four damped combs into two all-passes."""
    out = list(signal) + [0.0] * frames(tail)
    wet = [0.0] * len(out)
    for delay, fb in ((1116, 0.80), (1188, 0.79), (1277, 0.78), (1356, 0.77)):
        d = int(delay * size * RATE / 44100)
        line = [0.0] * d
        lp = 0.0
        for i, x in enumerate(out):
            j = i % d
            y = line[j]
            lp = 0.6 * y + 0.4 * lp
            line[j] = x + fb * lp
            wet[i] += 0.25 * y
    for delay in (556, 441):
        d = int(delay * size * RATE / 44100)
        line = [0.0] * d
        for i, x in enumerate(wet):
            j = i % d
            y = line[j]
            line[j] = x + 0.5 * y
            wet[i] = y - 0.5 * x
    return [x + mix * w for x, w in zip(out, wet)]


# --- assembling ------------------------------------------------------------------------------

def mix(*layers):
    """Sum (signal, gain) layers of any lengths."""
    n = max(len(s) for s, _ in layers)
    out = [0.0] * n
    for s, g in layers:
        for i, x in enumerate(s):
            out[i] += g * x
    return out


class Canvas:
    """A fixed-length buffer that sounds are placed on; with `wrap` the tails that run past the
    end come round to the start, so the buffer loops without a seam."""

    def __init__(self, seconds, wrap=False):
        self.data = [0.0] * frames(seconds)
        self.wrap = wrap

    def place(self, signal, at, gain=1.0):
        start = frames(at)
        n = len(self.data)
        for i, x in enumerate(signal):
            j = start + i
            if j >= n:
                if not self.wrap:
                    break
                j %= n
            self.data[j] += gain * x


def fade(signal, fade_in=0.0, fade_out=0.0):
    out = list(signal)
    a, r = frames(fade_in), frames(fade_out)
    for i in range(min(a, len(out))):
        out[i] *= i / a
    for i in range(min(r, len(out))):
        out[-1 - i] *= i / r
    return out


def trim(signal, threshold=0.002):
    """Cut leading and trailing near-silence."""
    idx = [i for i, x in enumerate(signal) if abs(x) > threshold]
    return signal[idx[0]:idx[-1] + 1] if idx else signal


def peak(signal):
    return max((abs(x) for x in signal), default=0.0)


def normalize(signal, peak_db=-1.5):
    p = peak(signal)
    if p == 0:
        return list(signal)
    g = 10 ** (peak_db / 20) / p
    return [x * g for x in signal]


# --- files -----------------------------------------------------------------------------------

def write_wav(path, signal, channels=1):
    """16-bit WAV at RATE (stereo signals interleaved); the signal must already be within -1..1."""
    with wave.open(str(path), "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, x)) * 32767)))
                               for x in signal))


def write_ogg(path, signal, peak_db, channels=2, quality=3):
    """Ogg Vorbis through sox (tools/install-sound-tools.sh): music stays small in the repository
    and is decoded as it plays. The encoder overshoots dense peaks by a decibel or two, so the
    signal is scaled down until the decoded file peaks at `peak_db`."""
    target = 10 ** (peak_db / 20)
    signal = normalize(signal, peak_db)
    with tempfile.TemporaryDirectory() as tmp:
        pcm = os.path.join(tmp, "pcm.wav")
        for _ in range(4):
            write_wav(pcm, signal, channels)
            subprocess.run(["sox", pcm, "-C", str(quality), str(path)], check=True)
            decoded = peak([x for ch in read_wav(path)[0] for x in ch])
            if decoded <= target * 1.01:
                return
            signal = [x * target / decoded * 0.995 for x in signal]


def read_wav(path):
    """Every channel's samples in -1..1, and the sample rate (16-bit PCM; .ogg through sox)."""
    if str(path).endswith(".ogg"):
        with tempfile.TemporaryDirectory() as tmp:
            pcm = os.path.join(tmp, "pcm.wav")
            subprocess.run(["sox", str(path), "-b", "16", pcm], check=True)
            return read_wav(pcm)
    with wave.open(str(path), "rb") as w:
        channels, rate, n = w.getnchannels(), w.getframerate(), w.getnframes()
        if w.getsampwidth() != 2:
            raise ValueError("%s: only 16-bit PCM is read" % path)
        raw = w.readframes(n)
    values = struct.unpack("<%dh" % (len(raw) // 2), raw)
    return [[v / 32768.0 for v in values[c::channels]] for c in range(channels)], rate
