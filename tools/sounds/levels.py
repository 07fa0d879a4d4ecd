#!/usr/bin/env python3
"""Level meter for 16-bit WAV files: peak and RMS in dBFS, RMS per second, clipped samples.
Usage: tools/sounds/levels.py FILE.wav [...] [--per-second]"""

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


def main(argv):
    per_second = "--per-second" in argv
    paths = [a for a in argv if a != "--per-second"]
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
    return 1 if worst > -1.0 else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
