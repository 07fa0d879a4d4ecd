"""Voices: the radio lines spoken by espeak-ng and given a radio's band and squelch, and the
wordless cries (hurt, death, a dog's bark) from a small formant synthesizer."""

import os
import subprocess
import tempfile

import dsp
from dsp import bandpass, env_adsr, highpass, lowpass, mix, noise, osc, shape

# Vowel formants (F1, F2, F3 in Hz) of a male voice.
VOWELS = {"a": (800, 1200, 2500), "u": (350, 800, 2300), "o": (500, 900, 2400), "e": (550, 1750, 2500)}


def cry(name, seconds, f0_start, f0_end, vowel_from, vowel_to, breath=0.15, rough=0.0):
    """A voiced cry gliding in pitch and from one vowel to another, with breath and a little
    roughness (pitch jitter) for strain."""
    rng = dsp.seeded(name)
    jitter = [rng.uniform(-1, 1) for _ in range(int(seconds * 50) + 2)]

    def f0(t):
        x = t / seconds
        return (f0_start + (f0_end - f0_start) * x) * (1 + rough * jitter[int(t * 50)])

    source = mix((osc(seconds, f0, "saw"), 1.0), (noise(seconds, rng), breath))
    a, b = VOWELS[vowel_from], VOWELS[vowel_to]
    formants = []
    for k, gain in enumerate((1.0, 0.6, 0.25)):
        glide = (lambda lo, hi: (lambda t: lo + (hi - lo) * min(1.0, t / seconds)))(a[k], b[k])
        formants.append((bandpass(source, glide, q=6 + 2 * k), gain))
    voiced = shape(mix(*formants), env_adsr(seconds, 0.03, 0.1, 0.8, seconds * 0.45))
    return dsp.fade(highpass(voiced, 90), fade_out=0.03)


HURTS = [("u", "o", 150, 110, 0.28, 0.15), ("e", "u", 170, 120, 0.32, 0.15), ("a", "u", 135, 105, 0.25, 0.3)]
DEATHS = [("a", "u", 190, 95, 0.9, 0.2), ("a", "o", 230, 120, 0.7, 0.25), ("o", "u", 165, 80, 1.0, 0.3)]


def hurt(index):
    """A short grunt of pain."""
    v0, v1, f0, f1, seconds, breath = HURTS[index]
    return cry("hurt%d" % index, seconds, f0, f1, v0, v1, breath=breath, rough=0.06)


def death(index):
    """A falling soldier's last cry."""
    v0, v1, f0, f1, seconds, breath = DEATHS[index]
    return cry("death%d" % index, seconds, f0, f1, v0, v1, breath=breath, rough=0.12)


def bark(index):
    """A dog some way off: two or three short high cries through a small room."""
    name, woofs = "bark%d" % index, 2 + index
    rng = dsp.seeded(name)
    c = dsp.Canvas(0.4 + 0.28 * woofs)
    for i in range(woofs):
        f = rng.uniform(480, 620)
        woof = cry(name + str(i), 0.16, f, f * 0.6, "u", "a", breath=0.5, rough=0.1)
        c.place(woof, 0.05 + i * rng.uniform(0.24, 0.3), rng.uniform(0.8, 1.0))
    return dsp.fade(dsp.reverb(lowpass(c.data, 2500), size=1.5, mix=0.35), fade_out=0.1)


# --- radio lines -----------------------------------------------------------------------------

# (file stem, caption, espeak voice variant, words per minute, pitch 0..99)
LINES = {
    "start": [("start_0", "Move out! Clear the area.", "m3", 165, 38),
              ("start_1", "Stay sharp. Hostiles ahead.", "m7", 160, 32)],
    "enemy_kill": [("kill_0", "Enemy down!", "m3", 170, 40),
                   ("kill_1", "Target eliminated.", "m7", 165, 34),
                   ("kill_2", "Got one!", "m1", 175, 45)],
    "reloading": [("reload_0", "Reloading!", "m3", 180, 42),
                  ("reload_1", "Cover me, I'm reloading!", "m7", 175, 36)],
    "grenade": [("grenade_0", "Fire in the hole!", "m3", 175, 44),
                ("grenade_1", "Grenade out!", "m1", 175, 40)],
    "headshot": [("headshot_0", "Headshot!", "m3", 160, 46),
                 ("headshot_1", "Boom. Headshot!", "m7", 160, 38)],
    "mission_complete": [("complete_0", "Mission complete. Good work, soldier.", "m7", 150, 32),
                         ("complete_1", "Area secured. Mission accomplished.", "m3", 150, 36)],
    "mission_failed": [("failed_0", "Mission failed. Fall back!", "m7", 150, 30),
                       ("failed_1", "We lost this one. Mission failed.", "m3", 145, 32)],
}


def speak(text, variant, speed, pitch):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "line.wav")
        subprocess.run(["espeak-ng", "-v", "en-us+" + variant, "-s", str(speed), "-p", str(pitch),
                        "-w", path, text], check=True)
        (samples,), rate = dsp.read_wav(path)
    if rate != dsp.RATE:
        raise RuntimeError("espeak-ng spoke at %d Hz, expected %d" % (rate, dsp.RATE))
    return dsp.trim(samples)


def squelch(rng, seconds):
    """The click and hiss of a radio key."""
    hiss = shape(bandpass(noise(seconds, rng), 2500, q=0.7), env_adsr(seconds, 0.002, 0.02, 0.3, seconds * 0.6))
    tone = shape(osc(seconds, 1150.0), env_adsr(seconds, 0.002, 0.01, 0.4, seconds * 0.5))
    return mix((hiss, 0.5), (tone, 0.15))


def radio(speech, name):
    """A field radio: the voice band only, a little overdrive, a bed of static, keyed squelches."""
    rng = dsp.seeded(name)
    band = lowpass(highpass(speech, 380, q=0.8), 3200, q=0.8)
    voice = dsp.saturate(dsp.normalize(band, 0.0), 2.2)
    lead, tail = 0.07, 0.09
    c = dsp.Canvas(lead + len(voice) / dsp.RATE + tail)
    c.place(squelch(rng, 0.05), 0.0, 0.6)
    c.place(voice, lead)
    static = bandpass(noise(len(c.data) / dsp.RATE, rng), 2000, q=0.5)
    c.place(static, 0.0, 0.025)
    c.place(squelch(rng, 0.06), lead + len(voice) / dsp.RATE + 0.01, 0.7)
    return dsp.fade(c.data, fade_in=0.003, fade_out=0.01)


def radio_line(stem, caption, variant, speed, pitch):
    return radio(speak(caption, variant, speed, pitch), stem)
