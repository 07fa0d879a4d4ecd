"""The four music tracks: a drum kit, a synth bass, pads, a plucked arpeggio, a saturated
'guitar' for power chords and a lead, sequenced bar by bar. Tracks 0 and 1 loop without a seam
(every tail wraps round to the start); 2 and 3 play once and end on a held chord."""

import math

import dsp
from dsp import env_adsr, env_decay, highpass, karplus, lowpass, mix, noise, osc, shape, sweep

SEMITONES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
             "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def hz(note):
    """'A4' -> 440."""
    name, octave = note[:-1], int(note[-1])
    return 440.0 * 2 ** ((SEMITONES[name] + 12 * (octave - 4) - 9) / 12)


# --- instruments -----------------------------------------------------------------------------

def kick(rng):
    body = shape(osc(0.4, sweep(170, 45, 0.07)), env_decay(0.4, 0.13, attack=0.001))
    click = shape(highpass(noise(0.006, rng), 3000), env_decay(0.006, 0.0015))
    return dsp.saturate(mix((body, 1.0), (click, 0.4)), 1.5)


def snare(rng):
    rattle = shape(dsp.bandpass(noise(0.3, rng), 2200, q=0.6), env_decay(0.3, 0.07))
    sizzle = shape(highpass(noise(0.3, rng), 5000), env_decay(0.3, 0.05))
    tone = shape(osc(0.3, sweep(210, 170, 0.05)), env_decay(0.3, 0.05))
    return mix((rattle, 0.9), (sizzle, 0.4), (tone, 0.6))


def hat(rng):
    return shape(highpass(noise(0.06, rng), 7500), env_decay(0.06, 0.018, attack=0.0005))


def crash(rng):
    return shape(highpass(noise(2.0, rng), 4500), env_decay(2.0, 0.6, attack=0.001))


def bass(freq, seconds):
    tone = mix((osc(seconds, freq, "saw"), 0.7), (osc(seconds, freq / 2, "square"), 0.3))
    filtered = lowpass(tone, sweep(1600, 280, 0.15), q=1.3)
    return shape(filtered, env_adsr(seconds, 0.004, 0.08, 0.75, 0.03))


def pad(freqs, seconds):
    voices = []
    for f in freqs:
        for detune in (0.996, 1.004):
            voices.append((osc(seconds, f * detune, "saw"), 0.5 / len(freqs)))
    return shape(lowpass(mix(*voices), 1300, q=0.8), env_adsr(seconds, 0.25, 0.4, 0.75, 0.5))


def pluck(rng, freq, seconds):
    return shape(karplus(seconds, freq, rng, damping=0.995, brightness=0.6), env_adsr(seconds, 0.002, 0.05, 0.9, 0.05))


def power_chord(freq, seconds):
    """Root and fifth through overdrive: a rhythm guitar stab."""
    tone = mix((osc(seconds, freq, "saw"), 0.5), (osc(seconds, freq * 1.4983, "saw"), 0.4),
               (osc(seconds, freq * 2.002, "saw"), 0.2))
    driven = dsp.saturate(lowpass(tone, 2200), 3.0)
    return shape(lowpass(driven, 2600), env_adsr(seconds, 0.003, 0.1, 0.6, 0.04))


def lead(freq, seconds, shape_="square"):
    vibrato = lambda t: freq * (1 + 0.006 * min(1.0, t / 0.25) * math.sin(dsp.TAU * 5.5 * t))
    tone = osc(seconds, vibrato, shape_)
    return shape(lowpass(tone, 2400, q=0.9), env_adsr(seconds, 0.01, 0.1, 0.7, min(0.1, seconds / 3)))


def brass(freqs, seconds):
    voices = [(osc(seconds, f, "saw"), 0.45) for f in freqs]
    swell = lowpass(mix(*voices), sweep(500, 2600, 0.12), q=1.1)
    return shape(swell, env_adsr(seconds, 0.03, 0.2, 0.7, 0.15))


# --- sequencing ------------------------------------------------------------------------------

class Song:
    """A canvas measured in beats."""

    def __init__(self, bpm, bars, loop, tail=0.0):
        self.beat = 60.0 / bpm
        self.bars = bars
        self.canvas = dsp.Canvas(bars * 4 * self.beat + tail, wrap=loop)
        self.loop = loop

    def at(self, bar, beat):
        return (bar * 4 + beat) * self.beat

    def put(self, sound, bar, beat, gain):
        self.canvas.place(sound, self.at(bar, beat), gain)

    def drums(self, rng, bars, kicks, snares, hats, gain=1.0):
        """Per bar: kick, snare and hat positions in beats."""
        k, s = kick(rng), snare(rng)
        for bar in bars:
            for b in kicks:
                self.put(k, bar, b, 0.9 * gain)
            for b in snares:
                self.put(s, bar, b, 0.55 * gain)
            for i, b in enumerate(hats):
                self.put(hat(rng), bar, b, (0.22 if i % 2 == 0 else 0.14) * gain)

    def notes(self, instrument, bar, sequence, gain):
        """(beat, note, length in beats) within a bar or run of bars."""
        for beat, note, length in sequence:
            self.put(instrument(hz(note), length * self.beat), bar, beat, gain)

    def master(self, reverb_mix, drive=1.2):
        wet = dsp.reverb(self.canvas.data, size=1.3, mix=reverb_mix, tail=2.5 if self.loop else 0.0)
        n = len(self.canvas.data)
        if self.loop:  # the reverb tail wraps round to the start
            for i in range(n, len(wet)):
                wet[i % n] += wet[i]
            wet = wet[:n]
            # Filter the loop as if it had already played once, so the filter's state at the
            # start matches the end and the seam does not click.
            lead = dsp.frames(1.0)
            out = highpass(wet[-lead:] + wet, 30)[lead:]
        else:
            out = dsp.fade(highpass(wet, 30), fade_out=1.5)
        return dsp.normalize(dsp.saturate(out, drive), -1.5)


def chord(root, quality="m"):
    """Triad of a root like 'A3': minor ('m') or major ('M')."""
    f = hz(root)
    third = 2 ** ((3 if quality == "m" else 4) / 12)
    return [f, f * third, f * 2 ** (7 / 12)]


def eighths(root, beats=4, octave_jump=False):
    """A driving bass line: the root every eighth note, jumping up an octave on the offbeats."""
    name, octave = root[:-1], int(root[-1])
    up = "%s%d" % (name, octave + 1)
    return [(i / 2, up if octave_jump and i % 4 == 3 else root, 0.45) for i in range(beats * 2)]


# --- the tracks ------------------------------------------------------------------------------

def main_menu():
    """Track 0: a heroic minor theme at a steady pace; loops."""
    rng = dsp.seeded("menu")
    song = Song(104, 8, loop=True)
    progression = [("A2", "m"), ("F2", "M"), ("C3", "M"), ("G2", "M"), ("A2", "m"), ("F2", "M"), ("G2", "M"),
                   ("E2", "M")]
    hats = [i / 2 for i in range(8)]
    song.drums(rng, range(0, 2), [0, 2.5], [], hats[1::2], gain=0.7)
    song.drums(rng, range(2, 8), [0, 1.5, 2.5], [1, 3], hats)
    for bar, (root, quality) in enumerate(progression):
        triad = chord(root.replace("2", "3"), quality)
        song.put(pad(triad + [triad[0] * 2], 4 * song.beat), bar, 0, 0.55)
        song.notes(bass, bar, eighths(root, octave_jump=True), 0.5)
        for i in range(16):
            f = (triad + [triad[0] * 2])[i % 4] * 2
            song.put(pluck(rng, f, song.beat / 2), bar, i / 4, 0.18)
    melody = [(0, "E5", 1.5), (1.5, "D5", 0.5), (2, "C5", 1), (3, "B4", 1),
              (4, "C5", 1.5), (5.5, "A4", 0.5), (6, "C5", 1), (7, "E5", 1),
              (8, "G5", 1.5), (9.5, "F5", 0.5), (10, "E5", 1), (11, "D5", 1),
              (12, "B4", 2), (14, "G#4", 2)]
    song.notes(lambda f, s: lead(f, s, "pulse"), 4, melody, 0.22)
    return song.master(0.25)


def gameplay():
    """Track 1: driving and tense, power chords over eighth-note bass; loops."""
    rng = dsp.seeded("gameplay")
    song = Song(144, 12, loop=True)
    roots = ["E2", "E2", "C2", "D2", "E2", "E2", "C2", "B1", "E2", "G2", "A2", "B1"]
    sixteenths = [i / 4 for i in range(16)]
    song.drums(rng, range(0, 12), [0, 0.75, 2, 2.5], [1, 3], sixteenths[::2])
    song.drums(rng, range(4, 12), [], [], sixteenths[1::2], gain=0.5)
    for bar, root in enumerate(roots):
        song.notes(bass, bar, eighths(root), 0.55)
        if bar >= 4:
            for beat, length in ((0, 0.75), (0.75, 0.75), (1.5, 0.5), (2.5, 1.5)):
                song.put(power_chord(hz(root) * 2, length * song.beat), bar, beat, 0.3)
    song.put(crash(rng), 4, 0, 0.25)
    song.put(crash(rng), 8, 0, 0.25)
    riff = [(0, "E4", 0.5), (0.5, "G4", 0.5), (1, "B4", 1), (2, "A4", 0.5), (2.5, "G4", 0.5), (3, "F#4", 1),
            (4, "E4", 0.5), (4.5, "G4", 0.5), (5, "B4", 0.5), (5.5, "D5", 0.5), (6, "C5", 1), (7, "B4", 1),
            (8, "E5", 1.5), (9.5, "D5", 0.5), (10, "B4", 1), (11, "G4", 1),
            (12, "A4", 1), (13, "B4", 0.5), (13.5, "A4", 0.5), (14, "F#4", 2)]
    song.notes(lead, 8, riff, 0.2)
    return song.master(0.18, drive=1.5)


def mission_complete():
    """Track 2: a fanfare that resolves on a held major chord; plays once."""
    rng = dsp.seeded("complete")
    song = Song(120, 7, loop=False, tail=1.0)
    song.notes(lambda f, s: brass([f, f * 1.26, f * 1.498], s), 0,
               [(0, "G3", 0.5), (0.5, "C4", 0.5), (1, "E4", 0.5), (1.5, "G4", 2.5), (4, "F4", 1), (5, "A4", 1),
                (6, "G4", 2)], 0.45)
    for b in (0, 1.5, 4, 6):
        song.put(kick(rng), 0, b, 0.8)
    song.drums(rng, range(2, 6), [0, 2, 2.5], [1, 3], [i / 2 for i in range(8)])
    for bar, (root, quality) in enumerate([("C3", "M"), ("G2", "M"), ("A2", "m"), ("F2", "M")], start=2):
        triad = chord(root.replace("2", "3"), quality)
        song.put(pad(triad, 4 * song.beat), bar, 0, 0.5)
        song.notes(bass, bar, eighths(root), 0.45)
    song.notes(lead, 2, [(0, "E5", 1), (1, "G5", 1), (2, "C6", 2), (4, "B5", 1), (5, "G5", 1), (6, "D5", 2),
                         (8, "C5", 1), (9, "E5", 1), (10, "A5", 2), (12, "F5", 1), (13, "A5", 1), (14, "G5", 2)], 0.2)
    song.put(brass([hz("C4"), hz("E4"), hz("G4"), hz("C5")], 6 * song.beat), 6, 0, 0.5)
    song.put(kick(rng), 6, 0, 1.0)
    song.put(crash(rng), 6, 0, 0.35)
    song.put(bass(hz("C2"), 4 * song.beat), 6, 0, 0.5)
    return song.master(0.3)


def mission_failed():
    """Track 3: slow and heavy, a heartbeat under falling bells; plays once."""
    rng = dsp.seeded("failed")
    song = Song(72, 4, loop=False, tail=1.7)
    chords = [("D3", "m"), ("A#2", "M"), ("G2", "m"), ("A2", "M")]
    for bar, (root, quality) in enumerate(chords):
        song.put(pad(chord(root, quality), 4 * song.beat), bar, 0, 0.3)
        song.put(bass(hz(root) / 2, 3.5 * song.beat), bar, 0, 0.3)
        for b in (0, 0.4, 2, 2.4):
            song.put(kick(rng), bar, b, 0.8 if b in (0, 2) else 0.5)
    bells = [(0, "A5", 1), (1, "F5", 1), (2, "D5", 2), (4, "D5", 1), (5, "C5", 1), (6, "A#4", 2),
             (8, "A#4", 1), (9, "G4", 1), (10, "D5", 2), (12, "C#5", 2), (14, "E4", 2)]
    song.notes(lambda f, s: pluck(rng, f, s * 2), 0, bells, 0.7)
    song.put(pad(chord("D3", "m") + [hz("D2")], 6 * song.beat), 3, 3.5, 0.3)
    return song.master(0.35, drive=1.0)


TRACKS = [("music_0_menu", main_menu), ("music_1_gameplay", gameplay), ("music_2_complete", mission_complete),
          ("music_3_failed", mission_failed)]
