#!/usr/bin/env python3
"""Level meter for 16-bit WAV (and Ogg Vorbis) files: peak and RMS in dBFS, RMS per second,
clipped samples; for stereo files the left/right correlation (1: the same on both sides, as a
mono mix; near 0: unrelated sides) and how far apart the sides' levels move in each second.
Usage: tools/sounds/levels.py FILE.wav [...] [--per-second] [--stereo]"""

import math
import sys

import dsp


def db(x):
    return 20 * math.log10(x) if x > 0 else -120.0


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples)) if samples else 0.0


def measure(path):
    """(peak dBFS, RMS dBFS, clipped sample count, RMS dBFS of each second, seconds, rate)."""
    channels, rate = dsp.read_wav(path)
    everything = [s for ch in channels for s in ch]
    seconds = len(channels[0]) / rate
    per_second = [db(max(rms(ch[i * rate:(i + 1) * rate]) for ch in channels)) for i in range(math.ceil(seconds))]
    clipped = sum(1 for s in everything if abs(s) >= 32767 / 32768.0)
    return db(max(map(abs, everything), default=0.0)), db(rms(everything)), clipped, per_second, seconds, rate


def correlation(left, right):
    """Pearson correlation of the two sides."""
    n = len(left)
    ml, mr = sum(left) / n, sum(right) / n
    sll = sum((x - ml) ** 2 for x in left)
    srr = sum((x - mr) ** 2 for x in right)
    slr = sum((x - ml) * (y - mr) for x, y in zip(left, right))
    return slr / math.sqrt(sll * srr) if sll > 0 and srr > 0 else 1.0


def stereo(path):
    """(correlation, the side-to-side level difference in dB of each second: right minus left,
    the share of the tenths of a second above -50 dBFS whose sides are 6 dB or more apart)."""
    channels, rate = dsp.read_wav(path)
    left, right = channels[0], channels[-1]
    balance = [db(rms(right[i:i + rate])) - db(rms(left[i:i + rate])) for i in range(0, len(left), rate)]
    tenth = rate // 10
    sides = [(db(rms(left[i:i + tenth])), db(rms(right[i:i + tenth]))) for i in range(0, len(left), tenth)]
    heard = [abs(r - l) for l, r in sides if max(l, r) > -50]
    apart = sum(1 for d in heard if d >= 6) / len(heard) if heard else 0.0
    return correlation(left, right), balance, apart


def main(argv):
    per_second = "--per-second" in argv
    want_stereo = "--stereo" in argv
    paths = [a for a in argv if a not in ("--per-second", "--stereo")]
    if not paths:
        print(__doc__)
        return 2
    worst = -120.0
    for path in paths:
        peak, level, clipped, seconds_rms, seconds, rate = measure(path)
        worst = max(worst, peak)
        print("%-48s %6.2f s %5d Hz  peak %6.1f dBFS  rms %6.1f dBFS  clipped %d"
              % (path, seconds, rate, peak, level, clipped))
        if per_second:
            print("    rms per second: " + " ".join("%.0f" % v for v in seconds_rms))
        if want_stereo:
            corr, balance, apart = stereo(path)
            print("    left/right correlation %.3f; %.1f %% of tenths 6 dB or more to one side" % (corr, 100 * apart))
            if per_second:
                print("    right minus left per second (dB): " + " ".join("%+.0f" % v for v in balance))
    return 1 if worst > -1.0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
