#!/usr/bin/env python3
"""Draws a WAV file as a picture for looking at a sound: its waveform envelope on top, its
spectrogram (0 Hz at the bottom, half the sample rate at the top, 60 dB of range) below.
Usage: tools/sounds/sonogram.py IN.wav OUT.png [--width PIXELS]"""

import cmath
import math
import struct
import sys
import zlib

import dsp

SIZE = 512          # FFT length
BANDS = 160         # picture rows of the spectrogram
WAVE_ROWS = 60


def fft(x):
    n = len(x)
    if n == 1:
        return x
    even, odd = fft(x[0::2]), fft(x[1::2])
    twiddled = [cmath.exp(-2j * math.pi * k / n) * odd[k] for k in range(n // 2)]
    return [even[k] + twiddled[k] for k in range(n // 2)] + [even[k] - twiddled[k] for k in range(n // 2)]


def column(samples, start):
    """Magnitudes in dB (0 = full scale) of BANDS bands of one windowed frame."""
    frame = samples[start:start + SIZE] + [0.0] * max(0, start + SIZE - len(samples))
    window = [frame[i] * (0.5 - 0.5 * math.cos(2 * math.pi * i / SIZE)) for i in range(SIZE)]
    spectrum = [abs(v) * 4 / SIZE for v in fft(window)[:SIZE // 2]]
    per_band = len(spectrum) // BANDS
    return [20 * math.log10(max(1e-6, max(spectrum[b * per_band:(b + 1) * per_band]))) for b in range(BANDS)]


def colour(level):
    """-60 dB black through blue and red to yellow-white at 0 dB."""
    x = min(1.0, max(0.0, (level + 60) / 60))
    return (int(255 * min(1, 2 * x)), int(255 * max(0, 2 * x - 1)), int(255 * max(0.0, 1 - abs(2 * x - 0.5) * 2)))


def picture(samples, width):
    hop = max(1, len(samples) // width)
    rows = [[(16, 16, 16)] * width for _ in range(WAVE_ROWS + BANDS)]
    for x in range(width):
        chunk = samples[x * hop:(x + 1) * hop] or [0.0]
        top = max(chunk)
        bottom = min(chunk)
        for y in range(WAVE_ROWS):
            v = 1 - 2 * (y + 0.5) / WAVE_ROWS
            if bottom <= v <= top:
                rows[y][x] = (255, 60, 60) if abs(v) > 0.89 else (120, 220, 120)
        levels = column(samples, x * hop)
        for b, level in enumerate(levels):
            rows[WAVE_ROWS + BANDS - 1 - b][x] = colour(level)
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    width = int(argv[argv.index("--width") + 1]) if "--width" in argv else 800
    channels, _ = dsp.read_wav(argv[0])
    write_png(argv[1], picture(channels[0], width))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
