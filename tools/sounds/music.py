"""The four music tracks, each a little over two minutes in sections (intro, loop A, loop B, a
breakdown and the loops again): a drum kit, a synth bass, pads, plucked arpeggios, a saturated
'guitar' for power chords, brass and a lead, sequenced bar by bar in stereo. Tracks 0 and 1 loop
without a seam (every tail wraps round to the start); 2 and 3 open with a sting, play once and
end on a held chord."""

import math

import dsp
from dsp import env_adsr, env_decay, highpass, karplus, lowpass, mix, noise, osc, shape, sweep

SEMITONES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
             "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def hz(note):
    """'A4' -> 440."""
    name, octave = note[:-1], int(note[-1])
    return 440.0 * 2 ** ((SEMITONES[name] + 12 * (octave - 4) - 9) / 12)


def transpose(note, octaves):
    return "%s%d" % (note[:-1], int(note[-1]) + octaves)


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


def rim(rng):
    """A side-stick click for the quieter sections."""
    knock = shape(osc(0.08, sweep(900, 700, 0.02)), env_decay(0.08, 0.012))
    return mix((knock, 0.6), (shape(dsp.bandpass(noise(0.08, rng), 3000, q=1.5), env_decay(0.08, 0.01)), 0.5))


def tom(rng, freq):
    body = shape(osc(0.5, sweep(freq * 1.5, freq, 0.06)), env_decay(0.5, 0.16, attack=0.001))
    return mix((body, 1.0), (shape(lowpass(noise(0.5, rng), 1200), env_decay(0.5, 0.04)), 0.3))


def hat(rng, open_=False):
    seconds, decay = (0.3, 0.09) if open_ else (0.06, 0.018)
    return shape(highpass(noise(seconds, rng), 7500), env_decay(seconds, decay, attack=0.0005))


def crash(rng):
    return shape(highpass(noise(2.0, rng), 4500), env_decay(2.0, 0.6, attack=0.001))


def riser(rng, seconds):
    """Noise sweeping up into the next section."""
    return shape(dsp.bandpass(noise(seconds, rng), sweep(400, 6000, seconds), q=1.5),
                 env_adsr(seconds, seconds * 0.9, 0.01, 1.0, 0.02))


def bass(freq, seconds):
    tone = mix((osc(seconds, freq, "saw"), 0.7), (osc(seconds, freq / 2, "square"), 0.3))
    filtered = lowpass(tone, sweep(1600, 280, 0.15), q=1.3)
    return shape(filtered, env_adsr(seconds, 0.004, 0.08, 0.75, 0.03))


def sub_bass(freq, seconds):
    """A round sine bass for the calm tracks."""
    tone = mix((osc(seconds, freq), 1.0), (osc(seconds, freq * 2), 0.15))
    return shape(tone, env_adsr(seconds, 0.02, 0.2, 0.8, min(0.3, seconds / 3)))


def pad(freqs, seconds, bright=1300):
    voices = []
    for f in freqs:
        for detune in (0.996, 1.004):
            voices.append((osc(seconds, f * detune, "saw"), 0.5 / len(freqs)))
    return shape(lowpass(mix(*voices), bright, q=0.8), env_adsr(seconds, 0.25, 0.4, 0.75, 0.5))


def pluck(rng, freq, seconds):
    return shape(karplus(seconds, freq, rng, damping=0.995, brightness=0.6), env_adsr(seconds, 0.002, 0.05, 0.9, 0.05))


def bell(rng, freq, seconds):
    return dsp.modes(seconds, [(freq, 0.6, seconds * 0.4), (freq * 2.0, 0.2, seconds * 0.25),
                               (freq * 2.76, 0.15, seconds * 0.12), (freq * 5.4, 0.05, seconds * 0.05)], rng)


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
    """A stereo canvas measured in bars and beats. Sounds are placed with a pan (-1 left .. 1
    right) and an optional spread: the right copy a few milliseconds late, which widens pads
    and guitars without moving them off the centre."""

    def __init__(self, bpm, bars, loop, tail=0.0):
        self.beat = 60.0 / bpm
        self.bars = bars
        seconds = bars * 4 * self.beat + tail
        self.left = dsp.Canvas(seconds, wrap=loop)
        self.right = dsp.Canvas(seconds, wrap=loop)
        self.loop = loop

    def at(self, bar, beat):
        return (bar * 4 + beat) * self.beat

    def put(self, sound, bar, beat, gain, pan=0.0, spread=0.0):
        angle = (pan + 1) * math.pi / 4
        t = self.at(bar, beat)
        self.left.place(sound, t, gain * math.cos(angle) * math.sqrt(2))
        self.right.place(sound, t + spread, gain * math.sin(angle) * math.sqrt(2))

    def drums(self, rng, bars, kicks, snares, hats, gain=1.0, snare_sound=snare):
        """Per bar: kick, snare and hat positions in beats."""
        k, s = kick(rng), snare_sound(rng)
        for bar in bars:
            for b in kicks:
                self.put(k, bar, b, 0.9 * gain)
            for b in snares:
                self.put(s, bar, b, 0.55 * gain, pan=-0.1)
            for i, b in enumerate(hats):
                self.put(hat(rng), bar, b, (0.22 if i % 2 == 0 else 0.14) * gain, pan=0.35)

    def notes(self, instrument, bar, sequence, gain, pan=0.0, spread=0.0):
        """(beat, note, length in beats) within a bar or run of bars."""
        for beat, note, length in sequence:
            self.put(instrument(hz(note), length * self.beat), bar, beat, gain, pan, spread)

    def fill(self, rng, bar, gain=1.0):
        """A tom run down over the last two beats of `bar`, into the next section."""
        for i, (b, f) in enumerate(((2, 220), (2.5, 180), (3, 140), (3.5, 110))):
            self.put(tom(rng, f), bar, b, 0.6 * gain, pan=0.5 - 0.33 * i)

    def master(self, reverb_mix, drive=1.2):
        """Room, low cut and soft clip per side, peak -1.5 dBFS over both; interleaved stereo."""
        sides = [self._finish(c.data, size, reverb_mix, drive) for c, size in ((self.left, 1.3), (self.right, 1.43))]
        g = 10 ** (-1.5 / 20) / max(dsp.peak(sides[0]), dsp.peak(sides[1]))
        return [x * g for pair in zip(*sides) for x in pair]

    def _finish(self, data, size, reverb_mix, drive):
        wet = dsp.reverb(data, size=size, mix=reverb_mix, tail=2.5 if self.loop else 0.0)
        n = len(data)
        if self.loop:  # the reverb tail wraps round to the start
            for i in range(n, len(wet)):
                wet[i % n] += wet[i]
            wet = wet[:n]
            # Filter the loop as if it had already played once, so the filter's state at the
            # start matches the end and the seam does not click.
            lead_in = dsp.frames(1.0)
            out = highpass(wet[-lead_in:] + wet, 30)[lead_in:]
        else:
            out = dsp.fade(highpass(wet, 30), fade_out=1.5)
        return dsp.saturate(out, drive)


def chord(root, quality="m"):
    """Triad of a root like 'A3': minor ('m') or major ('M')."""
    f = hz(root)
    third = 2 ** ((3 if quality == "m" else 4) / 12)
    return [f, f * third, f * 2 ** (7 / 12)]


def eighths(root, beats=4, octave_jump=False):
    """A driving bass line: the root every eighth note, jumping up an octave on the offbeats."""
    up = transpose(root, 1)
    return [(i / 2, up if octave_jump and i % 4 == 3 else root, 0.45) for i in range(beats * 2)]


def arpeggio(song, rng, bar, triad, gain, per_beat=4, octave=2, pan=0.4):
    """Sixteenths (or `per_beat` notes a beat) up the chord and its octave, alternating sides."""
    tones = triad + [triad[0] * 2]
    for i in range(4 * per_beat):
        side = pan if i % 2 == 0 else -pan
        song.put(pluck(rng, tones[i % 4] * octave, song.beat / per_beat * 2), bar, i / per_beat, gain, pan=side)


# --- track 1: gameplay -----------------------------------------------------------------------

GAME_A = ["E2", "E2", "C2", "D2", "E2", "E2", "C2", "B1"]
GAME_B = ["A2", "A2", "C2", "D2", "E2", "G2", "A2", "B1"]
RIFF_A = [(0, "E4", 0.5), (0.5, "G4", 0.5), (1, "B4", 1), (2, "A4", 0.5), (2.5, "G4", 0.5), (3, "F#4", 1),
          (4, "E4", 0.5), (4.5, "G4", 0.5), (5, "B4", 0.5), (5.5, "D5", 0.5), (6, "C5", 1), (7, "B4", 1),
          (8, "E5", 1.5), (9.5, "D5", 0.5), (10, "B4", 1), (11, "G4", 1),
          (12, "A4", 1), (13, "B4", 0.5), (13.5, "A4", 0.5), (14, "F#4", 2)]
RIFF_B = [(0, "A4", 1), (1, "C5", 1), (2, "E5", 1.5), (3.5, "D5", 0.5), (4, "C5", 1), (5, "E5", 1), (6, "G5", 2),
          (8, "F#5", 1), (9, "E5", 1), (10, "D5", 1), (11, "B4", 1), (12, "C5", 1.5), (13.5, "B4", 0.5),
          (14, "D#5", 2)]


def game_groove(song, rng, start, roots, hats_16=False, chords=True):
    sixteenths = [i / 4 for i in range(16)]
    bars = range(start, start + len(roots))
    song.drums(rng, bars, [0, 0.75, 2, 2.5], [1, 3], sixteenths[::2])
    if hats_16:
        song.drums(rng, bars, [], [], sixteenths[1::2], gain=0.5)
    for bar, root in zip(bars, roots):
        song.notes(bass, bar, eighths(root), 0.55)
        if chords:
            for beat, length in ((0, 0.75), (0.75, 0.75), (1.5, 0.5), (2.5, 1.5)):
                stab = power_chord(hz(root) * 2, length * song.beat)
                song.put(stab, bar, beat, 0.22, pan=-0.6)
                song.put(stab, bar, beat + 0.004, 0.22, pan=0.6)  # a double-tracked guitar


def gameplay():
    """Track 1: driving and tense, power chords over an eighth-note bass; loops. Intro 8 bars,
    A 16, B 16, breakdown 8, A 16, B 8 (72 bars at 144 a minute: two minutes)."""
    rng = dsp.seeded("gameplay")
    song = Song(144, 72, loop=True)
    # Intro: kick and hats over a low pad, the bass joins halfway, a riser into A.
    song.drums(rng, range(0, 8), [0, 2], [], [i / 2 for i in range(8)], gain=0.7)
    for bar in range(0, 8):
        song.put(pad(chord("E3"), 4 * song.beat, bright=900), bar, 0, 0.4, spread=0.012)
        if bar >= 4:
            song.notes(bass, bar, eighths(GAME_A[bar]), 0.45)
    song.put(riser(rng, 2 * 4 * song.beat), 6, 0, 0.25)
    song.fill(rng, 7)
    for start, hats_16, riff in ((8, False, None), (16, True, RIFF_A), (48, True, RIFF_A), (56, True, None)):
        song.put(crash(rng), start, 0, 0.25, pan=-0.3)
        game_groove(song, rng, start, GAME_A, hats_16)
        if riff:
            song.notes(lead, start, riff, 0.18, pan=0.15)
    for start, riff in ((24, None), (32, RIFF_B), (64, RIFF_B)):
        song.put(crash(rng), start, 0, 0.25, pan=-0.3)
        game_groove(song, rng, start, GAME_B, hats_16=True)
        for bar, root in enumerate(GAME_B, start=start):
            arpeggio(song, rng, bar, chord(transpose(root, 1), "m" if root in ("A2", "E2", "B1") else "M"), 0.08)
        if riff:
            song.notes(lead, start, riff, 0.18, pan=0.15)
    # Breakdown: the drums fall away to a pulse, pad and arpeggio carry it, toms lead back in.
    for bar, root in enumerate(GAME_A, start=40):
        triad = chord(transpose(root, 1))
        song.put(pad(triad, 4 * song.beat), bar, 0, 0.4, spread=0.015)
        arpeggio(song, rng, bar, triad, 0.12)
        song.put(kick(rng), bar, 0, 0.6)
        song.put(bass(hz(root), 3.5 * song.beat), bar, 0, 0.3)
    song.put(riser(rng, 4 * song.beat), 47, 0, 0.25)
    song.fill(rng, 47)
    song.fill(rng, 71)  # back round to the intro
    return song.master(0.18, drive=1.5)


# --- track 0: main menu ----------------------------------------------------------------------

MENU_A = [("A2", "m"), ("F2", "M"), ("C3", "M"), ("G2", "M"), ("A2", "m"), ("F2", "M"), ("G2", "M"), ("E2", "M")]
MENU_B = [("F2", "M"), ("G2", "M"), ("E2", "m"), ("A2", "m"), ("D2", "m"), ("G2", "M"), ("C3", "M"), ("E2", "M")]
MELODY_A = [(0, "E5", 1.5), (1.5, "D5", 0.5), (2, "C5", 1), (3, "B4", 1), (4, "C5", 1.5), (5.5, "A4", 0.5),
            (6, "C5", 1), (7, "E5", 1), (8, "G5", 1.5), (9.5, "F5", 0.5), (10, "E5", 1), (11, "D5", 1),
            (12, "B4", 2), (14, "G#4", 2)]
MELODY_B = [(0, "A4", 1), (1, "C5", 1), (2, "F5", 2), (4, "D5", 1), (5, "E5", 1), (6, "B4", 2),
            (8, "E5", 1), (9, "D5", 1), (10, "C5", 1), (11, "A4", 1), (12, "F5", 1.5), (13.5, "E5", 0.5),
            (14, "D5", 1), (15, "B4", 1), (16, "A4", 2), (18, "D5", 2), (20, "E5", 2), (22, "G#4", 2)]


def menu_bar(song, rng, bar, root, quality, drums, arp_gain):
    triad = chord(transpose(root, 1) if root.endswith("2") else root, quality)
    song.put(pad(triad + [triad[0] * 2], 4 * song.beat), bar, 0, 0.45, spread=0.014)
    if drums:
        song.notes(sub_bass, bar, [(0, root, 1.5), (1.5, root, 0.5), (2, root, 1), (3, transpose(root, 1), 1)], 0.5)
    if arp_gain:
        arpeggio(song, rng, bar, triad, arp_gain, per_beat=2)


def main_menu():
    """Track 0: a heroic minor theme at an easy pace; loops. Intro 6 bars, A 16, B 16,
    breakdown 8, A 8 (54 bars at 104 a minute)."""
    rng = dsp.seeded("menu")
    song = Song(104, 54, loop=True)
    for bar in range(6):
        root, quality = MENU_A[bar]
        menu_bar(song, rng, bar, root, quality, drums=False, arp_gain=0.14 if bar >= 2 else 0.0)
    song.put(riser(rng, 4 * song.beat), 5, 0, 0.12)
    sections = [(6, MENU_A, MELODY_A, False), (14, MENU_A, MELODY_A, True), (22, MENU_B, MELODY_B, True),
                (30, MENU_B, None, True), (46, MENU_A, MELODY_A, True)]
    for start, chords, melody, full in sections:
        hats = [i / 2 for i in range(8)]
        song.drums(rng, range(start, start + 8), [0, 2.5] if not full else [0, 1.5, 2.5], [1, 3], hats,
                   gain=0.55, snare_sound=rim if not full else snare)
        for bar, (root, quality) in enumerate(chords, start=start):
            menu_bar(song, rng, bar, root, quality, drums=True, arp_gain=0.1)
        if melody:
            song.notes(lambda f, s: lead(f, s, "pulse"), start, melody, 0.2, pan=-0.1)
        if melody is None:  # B again: a brass line answers instead of the lead
            song.notes(lambda f, s: brass([f, f * 1.5], s), start,
                       [(0, "C4", 3), (4, "D4", 3), (8, "B3", 3), (12, "C4", 3), (16, "A3", 3), (20, "B3", 3),
                        (24, "E4", 4), (28, "G#3", 4)], 0.18, pan=0.2, spread=0.01)
        song.put(crash(rng), start, 0, 0.18, pan=0.3)
    # Breakdown: pads and bells alone.
    for bar, (root, quality) in enumerate(MENU_A, start=38):
        menu_bar(song, rng, bar, root, quality, drums=False, arp_gain=0.0)
        triad = chord(transpose(root, 1) if root.endswith("2") else root, quality)
        for i, f in enumerate(triad + [triad[1] * 2]):
            song.put(bell(rng, f * 2, 2.0), bar, i, 0.16, pan=-0.5 + i * 0.33)
    song.fill(rng, 45, gain=0.6)
    song.fill(rng, 53, gain=0.5)
    return song.master(0.28)


# --- track 2: mission complete ---------------------------------------------------------------

WIN_A = [("C3", "M"), ("G2", "M"), ("A2", "m"), ("F2", "M")]
WIN_B = [("F2", "M"), ("G2", "M"), ("E2", "m"), ("A2", "m"), ("F2", "M"), ("G2", "M"), ("C3", "M"), ("C3", "M")]
WIN_LEAD = [(0, "E5", 1), (1, "G5", 1), (2, "C6", 2), (4, "B5", 1), (5, "G5", 1), (6, "D5", 2),
            (8, "C5", 1), (9, "E5", 1), (10, "A5", 2), (12, "F5", 1), (13, "A5", 1), (14, "G5", 2)]


def fanfare(song, rng):
    """The opening sting: a rising call of brass over kicks."""
    song.notes(lambda f, s: brass([f, f * 1.26, f * 1.498], s), 0,
               [(0, "G3", 0.5), (0.5, "C4", 0.5), (1, "E4", 0.5), (1.5, "G4", 2.5), (4, "F4", 1), (5, "A4", 1),
                (6, "G4", 2)], 0.45, spread=0.01)
    for b in (0, 1.5, 4, 6):
        song.put(kick(rng), 0, b, 0.8)
    song.put(crash(rng), 0, 0, 0.3, pan=0.3)


def win_bars(song, rng, start, chords, drums=True, arp=True):
    bars = range(start, start + len(chords))
    if drums:
        song.drums(rng, bars, [0, 2, 2.5], [1, 3], [i / 2 for i in range(8)], gain=0.8)
    for bar, (root, quality) in zip(bars, chords):
        triad = chord(transpose(root, 1) if root.endswith("2") else root, quality)
        song.put(pad(triad, 4 * song.beat), bar, 0, 0.45, spread=0.012)
        if drums:
            song.notes(bass, bar, eighths(root), 0.4)
        if arp:
            arpeggio(song, rng, bar, triad, 0.09, per_beat=2)


def mission_complete():
    """Track 2: the fanfare sting, then a bright march; plays once. Sting 2 bars, A 16, B 16,
    breakdown 8, A 16, a held chord (60 bars at 120 a minute)."""
    rng = dsp.seeded("complete")
    song = Song(120, 60, loop=False, tail=1.5)
    fanfare(song, rng)
    for start in (2, 10, 42, 50):
        win_bars(song, rng, start, WIN_A * 2)
        song.notes(lead, start + 4, WIN_LEAD, 0.18, pan=0.1)
        song.put(crash(rng), start, 0, 0.22, pan=-0.3)
    for start in (18, 26):
        win_bars(song, rng, start, WIN_B)
        song.notes(lambda f, s: brass([f, f * 1.26], s), start,
                   [(0, "A4", 3), (4, "B4", 3), (8, "G4", 4), (12, "C5", 4), (16, "A4", 3), (20, "B4", 3),
                    (24, "C5", 6)], 0.2, pan=-0.15, spread=0.008)
    win_bars(song, rng, 34, WIN_A * 2, drums=False)
    song.fill(rng, 41, gain=0.8)
    song.put(brass([hz("C4"), hz("E4"), hz("G4"), hz("C5")], 6 * song.beat), 58, 0, 0.5, spread=0.01)
    song.put(kick(rng), 58, 0, 1.0)
    song.put(crash(rng), 58, 0, 0.35)
    song.put(bass(hz("C2"), 4 * song.beat), 58, 0, 0.5)
    return song.master(0.3)


# --- track 3: mission failed -----------------------------------------------------------------

LOSS_A = [("D3", "m"), ("A#2", "M"), ("G2", "m"), ("A2", "M")]
LOSS_B = [("A#2", "M"), ("F2", "M"), ("G2", "m"), ("A2", "M"), ("D3", "m"), ("C3", "M"), ("A#2", "M"), ("A2", "M")]
BELLS = [(0, "A5", 1), (1, "F5", 1), (2, "D5", 2), (4, "D5", 1), (5, "C5", 1), (6, "A#4", 2),
         (8, "A#4", 1), (9, "G4", 1), (10, "D5", 2), (12, "C#5", 2), (14, "E4", 2)]
LAMENT = [(0, "D5", 3), (3, "E5", 1), (4, "F5", 3), (7, "E5", 1), (8, "D5", 2), (10, "C5", 2), (12, "A4", 4),
          (16, "A#4", 3), (19, "C5", 1), (20, "D5", 4), (24, "F5", 2), (26, "E5", 2), (28, "C#5", 4)]


def loss_bars(song, rng, start, chords, heartbeat=True):
    for bar, (root, quality) in enumerate(chords, start=start):
        song.put(pad(chord(root, quality), 4 * song.beat, bright=1000), bar, 0, 0.32, spread=0.016)
        song.put(sub_bass(hz(root) / 2, 3.5 * song.beat), bar, 0, 0.35)
        if heartbeat:
            for b in (0, 0.4, 2, 2.4):
                song.put(kick(rng), bar, b, 0.7 if b in (0, 2) else 0.45)


def mission_failed():
    """Track 3: a heavy sting of falling bells, then slow and sombre over a heartbeat; plays
    once. Sting 4 bars, A 8, B 8, breakdown 4, A 8, a held chord (36 bars at 72 a minute)."""
    rng = dsp.seeded("failed")
    song = Song(72, 36, loop=False, tail=2.0)
    loss_bars(song, rng, 0, LOSS_A)
    song.notes(lambda f, s: pluck(rng, f, s * 2), 0, BELLS, 0.7, pan=0.2)
    song.put(crash(rng), 0, 0, 0.2, pan=-0.3)
    for start in (4, 24):
        loss_bars(song, rng, start, LOSS_A * 2)
        song.notes(lambda f, s: lead(f, s, "saw"), start, LAMENT, 0.12, pan=-0.15)
    loss_bars(song, rng, 12, LOSS_B)
    for bar in range(12, 20):
        song.put(hat(rng, open_=True), bar, 1, 0.12, pan=0.4)
        song.put(hat(rng, open_=True), bar, 3, 0.12, pan=0.4)
    song.notes(lambda f, s: bell(rng, f, s * 2), 12, BELLS + [(b + 16, n, l) for b, n, l in BELLS], 0.25, pan=0.3)
    loss_bars(song, rng, 20, LOSS_A, heartbeat=False)
    for bar, (root, quality) in enumerate(LOSS_A, start=20):
        for i, f in enumerate(chord(root, quality)):
            song.put(bell(rng, f * 2, 3.0), bar, i * 1.3, 0.14, pan=-0.4 + 0.4 * i)
    song.put(pad(chord("D3", "m") + [hz("D2")], 16 * song.beat), 32, 0, 0.35, spread=0.016)
    song.put(sub_bass(hz("D2") / 2, 12 * song.beat), 32, 0, 0.4)
    song.put(kick(rng), 32, 0, 0.8)
    return song.master(0.35, drive=1.0)


TRACKS = [("music_0_menu", main_menu), ("music_1_gameplay", gameplay), ("music_2_complete", mission_complete),
          ("music_3_failed", mission_failed)]
