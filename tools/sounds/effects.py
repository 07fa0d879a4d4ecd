"""Weapon, body, surface and interface sounds, each built from layers: a transient, a body of
filtered noise, a low thump, ringing modes and a short room tail."""

import math
from dataclasses import dataclass

import dsp
from dsp import bandpass, env_adsr, env_decay, highpass, lowpass, mix, modes, noise, osc, shape, sweep


# --- weapons ---------------------------------------------------------------------------------

@dataclass
class Shot:
    length: float        # seconds of the whole clip
    body_decay: float    # seconds of the noise body
    bright: float        # cutoff of the body at the start (Hz), falling to `dark`
    dark: float
    thump: tuple         # (start Hz, end Hz, decay s, gain)
    tail: float          # decay of the room tail (s)
    tail_gain: float
    crack: float = 0.6   # gain of the supersonic crack
    mech: float = 0.0    # gain of the action's clack after the shot


SHOTS = {
    "pistol": Shot(0.45, 0.05, 5000, 900, (160, 60, 0.05, 0.7), 0.12, 0.25, crack=0.5, mech=0.25),
    "shotgun": Shot(0.8, 0.14, 3500, 350, (95, 38, 0.12, 1.0), 0.22, 0.35, crack=0.4),
    "rifle": Shot(0.5, 0.06, 7000, 1300, (120, 50, 0.06, 0.8), 0.14, 0.28, crack=0.8, mech=0.15),
    "sniper": Shot(1.3, 0.12, 8000, 500, (75, 32, 0.16, 1.0), 0.35, 0.4, crack=1.0, mech=0.1),
    "minigun": Shot(0.16, 0.025, 6000, 1800, (140, 70, 0.025, 0.6), 0.04, 0.2, crack=0.5),
}


def shot_layers(p, rng, mech_at=(0.07, 0.11)):
    """Crack, noise body, low thump, room tail and the action's clacks of one shot."""
    crack = shape(highpass(noise(0.012, rng), 2500), env_decay(0.012, 0.003, attack=0.0005))
    body = shape(lowpass(noise(p.length, rng), sweep(p.bright, p.dark, p.body_decay * 3), q=0.9),
                 env_decay(p.length, p.body_decay, attack=0.001))
    f0, f1, decay, gain = p.thump
    thump = shape(osc(p.length, sweep(f0, f1, decay * 2)), env_decay(p.length, decay, attack=0.001))
    tail = shape(bandpass(noise(p.length, rng), 900, q=0.5), env_decay(p.length, p.tail, attack=0.03))
    layers = [(crack, 1.5 * p.crack), (body, 1.8), (thump, 0.5 * gain), (tail, p.tail_gain)]
    if p.mech:
        clack = dsp.Canvas(p.length)
        clack.place(metal_click(rng, 2600), mech_at[0])
        clack.place(metal_click(rng, 1900), mech_at[1], 0.7)
        layers.append((clack.data, p.mech))
    return layers


def gunshot(name):
    p = SHOTS[name]
    out = mix(*shot_layers(p, dsp.seeded(name)))
    if name == "sniper":
        out = dsp.echo(out, 0.23, 0.35, 0.35)
    return dsp.fade(dsp.saturate(out, 1.6), fade_out=0.05)


# The minigun's motor: an electric whine with gear harmonics and the whoosh of the barrels, whose
# pitch follows the spin. Up, loop and down share one voice, so they join without a jump.
MOTOR_HZ = 420      # whine at full spin; a whole number of hertz, so a one-second loop is seamless
MOTOR_LOOP = 1.0


def motor(grit, freq, level):
    """The motor over the noise `grit` (its length is the clip's) at `freq(t)` Hz, loudness
    `level(t)` in 0..1."""
    seconds = len(grit) / dsp.RATE
    whine = mix((osc(seconds, freq), 0.6), (osc(seconds, lambda t: 2 * freq(t)), 0.25),
                (osc(seconds, lambda t: 4.1 * freq(t)), 0.08))
    hum = lowpass(osc(seconds, lambda t: freq(t) / 2, "saw"), 900)
    flutter = [0.6 + 0.4 * x for x in osc(seconds, lambda t: freq(t) / 12)]
    whoosh = shape(bandpass(grit, 1400, q=0.7), flutter)
    body = mix((whine, 1.0), (hum, 0.3), (whoosh, 0.5))
    return [x * level(i / dsp.RATE) for i, x in enumerate(body)]


def minigun_spin_up():
    n = 0.9
    return dsp.fade(motor(noise(n, dsp.seeded("spinup")), sweep(70, MOTOR_HZ, n, curve=1.6),
                          lambda t: min(1.0, 0.25 + t / n)), fade_in=0.01)


def minigun_spin_loop():
    """Built over the same noise twice and cut to the second pass, so its end runs into its start."""
    grit = noise(MOTOR_LOOP, dsp.seeded("spinloop"))
    return motor(grit + grit, lambda t: MOTOR_HZ, lambda t: 1.0)[len(grit):]


def minigun_spin_down():
    n = 1.6
    return dsp.fade(motor(noise(n, dsp.seeded("spindown")), sweep(MOTOR_HZ, 35, n, curve=0.8),
                          lambda t: (1 - t / n) ** 1.5), fade_out=0.05)


def metal_click(rng, freq):
    """A small steel part snapping into place."""
    tick = shape(highpass(noise(0.004, rng), 3000), env_decay(0.004, 0.001))
    ring = modes(0.06, [(freq, 0.5, 0.012), (freq * 2.43, 0.3, 0.008), (freq * 3.9, 0.2, 0.005)], rng)
    return mix((tick, 1.0), (ring, 1.0))


def explosion():
    rng = dsp.seeded("explosion")
    n = 2.0
    boom = shape(lowpass(noise(n, rng), sweep(3500, 120, 1.2), q=1.0), env_decay(n, 0.45, attack=0.004))
    sub = shape(osc(n, sweep(70, 24, 0.6)), env_decay(n, 0.35, attack=0.003))
    crack = shape(highpass(noise(0.03, rng), 1500), env_decay(0.03, 0.008))
    debris = dsp.Canvas(n)
    for _ in range(40):
        at = 0.05 + rng.random() ** 2 * 1.2
        grit = shape(bandpass(noise(0.03, rng), rng.uniform(1500, 5000), q=3), env_decay(0.03, 0.006))
        debris.place(grit, at, rng.uniform(0.1, 0.4) * (1.3 - at))
    out = mix((boom, 2.0), (sub, 0.5), (crack, 1.0), (debris.data, 0.6))
    return dsp.fade(dsp.saturate(dsp.reverb(out, size=1.4, mix=0.2), 1.8), fade_out=0.5)


def reload():
    rng = dsp.seeded("reload")
    c = dsp.Canvas(1.15)
    c.place(metal_click(rng, 2200), 0.02)                                        # magazine catch
    c.place(shape(bandpass(noise(0.18, rng), 1400, q=0.8), env_adsr(0.18, 0.02, 0.05, 0.5, 0.1)), 0.06, 0.35)
    c.place(cloth(rng, 0.2), 0.3, 0.4)                                           # hand to pouch
    c.place(thud(rng, 0.08, 180), 0.58, 0.5)                                     # magazine seats
    c.place(metal_click(rng, 2800), 0.6)
    c.place(shape(bandpass(noise(0.09, rng), 2000, q=1.0), env_decay(0.09, 0.03)), 0.86, 0.5)  # bolt back
    c.place(metal_click(rng, 1700), 0.95, 1.2)                                   # bolt home
    return dsp.fade(c.data, fade_out=0.05)


def empty_click():
    rng = dsp.seeded("empty")
    return dsp.fade(mix((metal_click(rng, 3200), 1.0), (thud(rng, 0.03, 400), 0.3)) + [0.0] * dsp.frames(0.05),
                    fade_out=0.02)


def weapon_switch():
    rng = dsp.seeded("switch")
    c = dsp.Canvas(0.5)
    c.place(cloth(rng, 0.25), 0.0, 0.6)
    c.place(metal_click(rng, 1500), 0.2)
    c.place(metal_click(rng, 2300), 0.27, 0.8)
    return dsp.fade(c.data, fade_out=0.05)


# --- bodies and surfaces ---------------------------------------------------------------------

def cloth(rng, seconds):
    """Fabric and gear rustling."""
    return shape(bandpass(noise(seconds, rng), 2500, q=0.6), env_adsr(seconds, seconds * 0.3, 0.05, 0.6, seconds * 0.5))


def thud(rng, seconds, freq):
    """A dull low knock."""
    knock = shape(osc(seconds, sweep(freq * 1.5, freq, 0.03)), env_decay(seconds, seconds / 4))
    dirt = shape(lowpass(noise(seconds, rng), 700), env_decay(seconds, seconds / 6))
    return mix((knock, 0.8), (dirt, 0.6))


def step(surface, rng, softness):
    """One footfall: heel then toe; `softness` 0 (running) .. 1 (creeping) darkens and quietens."""
    bright = 3000 - 1800 * softness
    heel = shape(lowpass(noise(0.09, rng), bright * rng.uniform(0.8, 1.2)), env_decay(0.09, 0.018))
    grit = shape(highpass(noise(0.05, rng), 4000), env_decay(0.05, 0.008))
    body = thud(rng, 0.1, 80 * rng.uniform(0.9, 1.1))
    layers = [(heel, 0.8), (grit, 0.25 * (1 - softness)), (body, 0.6)]
    if surface == "metal":
        f = rng.uniform(480, 560)
        layers.append((modes(0.25, [(f, 0.4, 0.09), (f * 2.7, 0.25, 0.05), (f * 4.6, 0.15, 0.03)], rng), 0.7))
    elif surface == "wood":
        f = rng.uniform(170, 200)
        layers.append((modes(0.12, [(f, 0.6, 0.04), (f * 2.3, 0.3, 0.025)], rng), 0.9))
        layers[1] = (grit, 0.05)
    toe = dsp.Canvas(0.3)
    toe.place(mix(*layers), 0.0)
    toe.place(shape(lowpass(noise(0.05, rng), bright), env_decay(0.05, 0.01)), 0.045, 0.45)
    return toe.data


GAITS = {"walk": (0.5, 0.35, 0.8), "run": (0.32, 0.0, 1.0), "crouch": (0.75, 1.0, 0.5)}


def footsteps(gait, surface):
    """A seamless loop of four footfalls with small differences between them."""
    interval, softness, gain = GAITS[gait]
    rng = dsp.seeded(gait + surface)
    c = dsp.Canvas(interval * 4, wrap=True)
    for i in range(4):
        c.place(step(surface, rng, softness), i * interval + rng.uniform(0, 0.015), gain * rng.uniform(0.8, 1.0))
        if gait != "crouch":
            c.place(cloth(rng, interval * 0.6), i * interval + 0.05, 0.12 * gain)
    return c.data


def jump():
    rng = dsp.seeded("jump")
    c = dsp.Canvas(0.4)
    c.place(step("concrete", rng, 0.2), 0.0, 0.8)
    c.place(cloth(rng, 0.3), 0.03, 0.5)
    return dsp.fade(c.data, fade_out=0.05)


def land():
    rng = dsp.seeded("land")
    c = dsp.Canvas(0.5)
    c.place(thud(rng, 0.25, 60), 0.0, 1.0)
    c.place(step("concrete", rng, 0.0), 0.0, 0.9)
    c.place(step("concrete", rng, 0.2), 0.06, 0.6)
    c.place(cloth(rng, 0.25), 0.02, 0.4)
    c.place(metal_click(rng, 1300), 0.09, 0.3)                                   # gear rattles
    return dsp.fade(c.data, fade_out=0.05)


def body_fall():
    """A soldier hitting the ground with his kit."""
    rng = dsp.seeded("bodyfall")
    c = dsp.Canvas(0.8)
    c.place(thud(rng, 0.3, 55), 0.0, 1.0)
    c.place(thud(rng, 0.2, 75), 0.14, 0.7)
    c.place(cloth(rng, 0.35), 0.0, 0.5)
    c.place(metal_click(rng, 1100), 0.16, 0.45)
    c.place(metal_click(rng, 1600), 0.24, 0.3)
    return dsp.fade(c.data, fade_out=0.1)


def impact(surface):
    """A bullet striking a surface tag."""
    rng = dsp.seeded("impact" + surface)
    n = 0.45
    hit = shape(highpass(noise(0.01, rng), 2000), env_decay(0.01, 0.002))
    if surface == "concrete":
        chips = shape(bandpass(noise(n, rng), 2500, q=0.7), env_decay(n, 0.03))
        dust = shape(lowpass(noise(n, rng), 900), env_decay(n, 0.08))
        out = mix((hit, 1.0), (chips, 0.9), (dust, 0.5))
    elif surface == "metal":
        f = rng.uniform(1800, 2200)
        ping = modes(n, [(f, 0.6, 0.12), (f * 1.51, 0.4, 0.09), (f * 2.76, 0.3, 0.05), (f * 4.1, 0.2, 0.03)], rng)
        whine = shape(osc(n, sweep(3800, 1500, n)), env_adsr(n, 0.02, 0.1, 0.3, 0.25))
        out = mix((hit, 1.0), (ping, 0.9), (whine, 0.12))
    elif surface == "wood":
        knock = modes(0.15, [(420, 0.6, 0.03), (950, 0.4, 0.02), (1900, 0.2, 0.012)], rng)
        splinter = shape(bandpass(noise(n, rng), 3500, q=1.5), env_decay(n, 0.02))
        out = mix((hit, 0.6), (knock, 1.0), (splinter, 0.5), (thud(rng, 0.1, 150), 0.4))
    elif surface == "glass":
        c = dsp.Canvas(n)
        c.place(hit, 0.0)
        for _ in range(28):
            f = rng.uniform(3000, 8000)
            c.place(modes(0.08, [(f, 1.0, 0.015), (f * 1.7, 0.5, 0.01)], rng), rng.random() ** 1.5 * 0.3,
                    rng.uniform(0.1, 0.35))
        out = mix((c.data, 1.0), (shape(highpass(noise(n, rng), 3000), env_decay(n, 0.05)), 0.4))
    elif surface == "flesh":
        smack = shape(lowpass(noise(0.12, rng), sweep(2500, 300, 0.08)), env_decay(0.12, 0.025, attack=0.001))
        squelch = shape(bandpass(noise(0.2, rng), sweep(1200, 350, 0.15), q=2.5), env_decay(0.2, 0.04))
        out = mix((hit, 0.3), (smack, 1.0), (squelch, 0.5), (thud(rng, 0.15, 110), 0.9))
    else:  # water
        splash = shape(bandpass(noise(n, rng), sweep(2500, 500, n), q=0.8), env_adsr(n, 0.005, 0.06, 0.3, 0.3))
        c = dsp.Canvas(n)
        for _ in range(5):
            f = rng.uniform(400, 900)
            c.place(shape(osc(0.04, sweep(f, f * 2.2, 0.04)), env_decay(0.04, 0.012)), rng.uniform(0.02, 0.25),
                    rng.uniform(0.2, 0.45))
        out = mix((hit, 0.3), (splash, 1.0), (c.data, 1.0))
    return dsp.fade(out, fade_out=0.05)


# --- interface -------------------------------------------------------------------------------

def chime(freqs, seconds, decay, spacing=0.0):
    """Bell-like tones, one after another by `spacing` seconds."""
    rng = dsp.seeded("chime%d" % len(freqs))
    c = dsp.Canvas(seconds)
    for i, f in enumerate(freqs):
        c.place(modes(seconds, [(f, 0.6, decay), (f * 2.0, 0.25, decay * 0.6), (f * 2.76, 0.15, decay * 0.3)], rng),
                i * spacing)
    return dsp.fade(c.data, fade_out=0.02)


def coin():
    return chime([1975.5, 2637.0], 0.16, 0.05, spacing=0.045)


def click(index):
    """Button clicks by index: 0 soft tick, 1 low tock, 2 weapon-rack clack, 3 confirm blip,
    4 reward sparkle."""
    rng = dsp.seeded("click%d" % index)
    if index == 0:
        return mix((shape(highpass(noise(0.04, rng), 3000), env_decay(0.04, 0.004)), 0.6),
                   (modes(0.04, [(2400, 0.5, 0.008)], rng), 0.7))
    if index == 1:
        return mix((modes(0.08, [(700, 0.6, 0.018), (1450, 0.3, 0.01)], rng), 1.0),
                   (shape(lowpass(noise(0.05, rng), 2000), env_decay(0.05, 0.006)), 0.4))
    if index == 2:
        return mix((metal_click(rng, 1800), 1.0), (thud(rng, 0.06, 220), 0.5))
    if index == 3:
        return chime([1318.5, 1760.0], 0.14, 0.035, spacing=0.05)
    return chime([1568.0, 1975.5, 2349.3, 3136.0], 0.45, 0.08, spacing=0.06)


def stinger(kind):
    """Screen sounds: 0 the mission briefing opens, 1 mission complete, 2 mission failed."""
    rng = dsp.seeded("stinger%d" % kind)
    n = 1.6
    boom = shape(lowpass(noise(n, rng), sweep(2000, 100, 0.8)), env_decay(n, 0.3))
    if kind == 0:
        rise = shape(bandpass(noise(n, rng), sweep(300, 3000, 0.6), q=1.2), env_adsr(n, 0.5, 0.05, 0.2, 0.9))
        hit = dsp.Canvas(n)
        hit.place(boom, 0.55)
        out = mix((rise, 0.7), (hit.data, 1.0))
    else:
        chord = [220.0, 277.2, 329.6, 440.0] if kind == 1 else [146.8, 174.6, 207.7, 293.7]
        bend = 1.0 if kind == 1 else 0.94
        voices = [lowpass(shape(osc(n, sweep(f, f * bend, n), "saw"), env_adsr(n, 0.01, 0.3, 0.5, 0.9)),
                          sweep(3000, 600, n)) for f in chord]
        out = mix((boom, 1.0), *[(v, 0.35) for v in voices])
    return dsp.fade(dsp.reverb(out, size=1.2, mix=0.3), fade_out=0.4)


# --- grenades, knife and detonator -----------------------------------------------------------

def grenade_pin():
    """The ring scraping out of its hole, the pin's snap, then the spring-loaded spoon flying off."""
    rng = dsp.seeded("grenadepin")
    c = dsp.Canvas(0.45)
    scrape = shape(bandpass(noise(0.09, rng), sweep(2500, 5200, 0.09), q=2.5), env_adsr(0.09, 0.02, 0.03, 0.6, 0.03))
    c.place(scrape, 0.0, 0.5)
    c.place(metal_click(rng, 3400), 0.085, 0.9)
    spoon = modes(0.12, [(2950, 0.5, 0.03), (4700, 0.3, 0.02), (6900, 0.2, 0.012)], rng)
    c.place(mix((spoon, 1.0), (shape(highpass(noise(0.005, rng), 4000), env_decay(0.005, 0.001)), 0.6)), 0.2)
    c.place(metal_click(rng, 2100), 0.33, 0.35)                                  # spoon lands
    return dsp.fade(c.data, fade_out=0.03)


def grenade_throw():
    """An arm swung hard: a whoosh that rises and falls, with the jacket's rustle."""
    rng = dsp.seeded("grenadethrow")
    n = 0.55
    whoosh = shape(bandpass(noise(n, rng), sweep(300, 1600, 0.28, curve=1.3), q=1.3),
                   env_adsr(n, 0.22, 0.12, 0.35, 0.2))
    air = shape(highpass(noise(n, rng), 2500), env_adsr(n, 0.2, 0.1, 0.2, 0.2))
    c = dsp.Canvas(n)
    c.place(cloth(rng, 0.3), 0.0, 0.5)
    return dsp.fade(mix((whoosh, 1.0), (air, 0.2), (c.data, 1.0)), fade_out=0.05)


def grenade_bounce():
    """The steel body knocking on the ground: a dull thud and a short ring of the casing."""
    rng = dsp.seeded("grenadebounce")
    n = 0.3
    ring = modes(n, [(1180, 0.5, 0.05), (2630, 0.35, 0.03), (4150, 0.2, 0.015)], rng)
    tap = shape(highpass(noise(0.006, rng), 2500), env_decay(0.006, 0.0015))
    return dsp.fade(mix((thud(rng, n, 120), 1.0), (ring, 0.55), (tap, 0.6)), fade_out=0.03)


@dataclass
class Blast:
    seed: str
    boom_hz: float       # where the fireball's noise starts falling from
    sub: tuple           # (start Hz, end Hz) of the pressure wave
    rumble: float        # decay (s) of the low rumble that carries the tail
    debris: int          # pieces of falling debris


BLASTS = [Blast("blast0", 3800, (95, 40), 1.1, 45), Blast("blast1", 3200, (85, 36), 1.3, 35),
          Blast("blast2", 4400, (105, 44), 1.0, 55)]


def grenade_explosion(take):
    """A deep blast: a crack, the fireball's roar falling from bright to dark, a sub-bass
    pressure wave, a long rumbling tail and debris raining down, in an open yard's echo."""
    p = BLASTS[take]
    rng = dsp.seeded(p.seed)
    n = 4.0
    crack = shape(highpass(noise(0.04, rng), 1200), env_decay(0.04, 0.01, attack=0.0005))
    roar = shape(lowpass(noise(n, rng), sweep(p.boom_hz, 90, 1.4), q=1.1), env_decay(n, 0.38, attack=0.003))
    sub = shape(osc(n, sweep(p.sub[0], p.sub[1], 0.9)), env_decay(n, 0.55, attack=0.004))
    # Phone speakers give little below 40 Hz: the weight sits between 40 and 200 Hz.
    rumble = shape(lowpass(lowpass(highpass(noise(n, rng), 45), 170), 220), env_adsr(n, 0.05, 0.3, 0.7, n - 0.4))
    rumble = shape(rumble, env_decay(n, p.rumble))
    debris = dsp.Canvas(n)
    for _ in range(p.debris):
        at = 0.15 + rng.random() ** 2 * 2.0
        grit = shape(bandpass(noise(0.04, rng), rng.uniform(900, 4500), q=2.5), env_decay(0.04, 0.008))
        debris.place(grit, at, rng.uniform(0.05, 0.25) * max(0.1, 1.5 - at * 0.6))
    out = mix((crack, 1.2), (roar, 2.2), (sub, 1.1), (rumble, 3.0), (debris.data, 0.5))
    out = dsp.echo(out, 0.31 + 0.04 * take, 0.25, 0.25, tone=900)
    return dsp.fade(dsp.saturate(dsp.reverb(out, size=1.6, mix=0.25), 2.0), fade_out=0.8)


KNIFE_SWINGS = [(0.26, 900, 3600, 1.8), (0.22, 1100, 4200, 2.2), (0.3, 750, 3000, 1.6)]


def knife_swing(take):
    """A blade cutting the air: a narrow swish that sweeps up and away."""
    seconds, low, high, q = KNIFE_SWINGS[take]
    rng = dsp.seeded("knifeswing%d" % take)
    n = seconds + 0.08

    def centre(t):
        x = min(1.0, t / seconds)
        return low + (high - low) * math.sin(math.pi * x * 0.8)

    # The blade is loudest for an instant as it passes the ear.
    swell = [math.sin(math.pi * min(1.0, i / (seconds * dsp.RATE))) ** 4 for i in range(dsp.frames(n))]
    swish = shape(bandpass(noise(n, rng), centre, q=q), swell)
    edge = shape(highpass(noise(n, rng), 5500), [v * v for v in swell])
    return dsp.fade(mix((swish, 1.0), (edge, 0.25)), fade_out=0.03)


def knife_hit():
    """The blade going into a body: a wet smack, a dull punch and the edge dragging out."""
    rng = dsp.seeded("knifehit")
    n = 0.4
    smack = shape(lowpass(noise(0.15, rng), sweep(3000, 350, 0.07)), env_decay(0.15, 0.02, attack=0.001))
    squelch = shape(bandpass(noise(0.25, rng), sweep(900, 300, 0.2), q=3.0), env_decay(0.25, 0.05))
    drag = shape(bandpass(noise(0.18, rng), 2800, q=2.0), env_adsr(0.18, 0.05, 0.05, 0.5, 0.08))
    c = dsp.Canvas(n)
    c.place(smack, 0.0)
    c.place(thud(rng, 0.2, 90), 0.0, 1.0)
    c.place(squelch, 0.02, 0.6)
    c.place(drag, 0.14, 0.18)
    return dsp.fade(c.data, fade_out=0.04)


def knife_ready():
    """The knife drawn from its sheath: the blade sliding out with a thin ring, then the grip."""
    rng = dsp.seeded("knifeready")
    c = dsp.Canvas(0.6)
    slide = shape(bandpass(noise(0.3, rng), sweep(3000, 6000, 0.3), q=3.0), env_adsr(0.3, 0.08, 0.1, 0.6, 0.1))
    c.place(cloth(rng, 0.15), 0.0, 0.4)
    c.place(slide, 0.06, 0.6)
    c.place(modes(0.25, [(3700, 0.4, 0.08), (5300, 0.25, 0.05), (8100, 0.1, 0.03)], rng), 0.34, 0.4)
    c.place(thud(rng, 0.06, 260), 0.4, 0.4)
    return dsp.fade(c.data, fade_out=0.04)


def plastic_click(rng, freq):
    """A switch in a plastic case: drier and duller than steel."""
    tick = shape(bandpass(noise(0.006, rng), 2500, q=0.8), env_decay(0.006, 0.0012))
    body = modes(0.03, [(freq, 0.5, 0.004), (freq * 1.9, 0.25, 0.003)], rng)
    return mix((tick, 1.0), (body, 0.8))


def beep(freq, seconds):
    tone = mix((osc(seconds, freq), 0.7), (osc(seconds, freq * 2, "pulse"), 0.08))
    return shape(tone, env_adsr(seconds, 0.004, 0.02, 0.8, 0.02))


def detonator_ready():
    """The detonator taken out: the case, the arming switch, one beep that it is live."""
    rng = dsp.seeded("detonatorready")
    c = dsp.Canvas(0.5)
    c.place(cloth(rng, 0.12), 0.0, 0.35)
    c.place(plastic_click(rng, 1500), 0.1)
    c.place(plastic_click(rng, 2100), 0.16, 0.7)
    c.place(beep(1850, 0.12), 0.27, 0.45)
    return dsp.fade(c.data, fade_out=0.02)


def detonator_empty():
    """Pressing a spent detonator: the button goes down and nothing answers."""
    rng = dsp.seeded("detonatorempty")
    c = dsp.Canvas(0.16)
    c.place(plastic_click(rng, 1200), 0.0)
    c.place(plastic_click(rng, 900), 0.07, 0.5)
    return dsp.fade(c.data, fade_out=0.02)


def healthkit_stroke():
    """The health kit at work: the injector's cap snaps, it hisses into the arm, a bandage is pulled."""
    rng = dsp.seeded("healthkit")
    c = dsp.Canvas(0.75)
    c.place(metal_click(rng, 2600), 0.0, 0.7)
    hiss = shape(highpass(noise(0.28, rng), 3500), env_adsr(0.28, 0.01, 0.05, 0.6, 0.15))
    c.place(hiss, 0.05, 0.45)
    c.place(shape(bandpass(noise(0.28, rng), 1200, q=0.9), env_adsr(0.28, 0.01, 0.05, 0.5, 0.15)), 0.05, 0.3)
    rip = shape(bandpass(noise(0.22, rng), sweep(1800, 3200, 0.22), q=1.2), env_adsr(0.22, 0.04, 0.06, 0.7, 0.06))
    grain = [x * (0.5 + 0.5 * abs(g)) for x, g in zip(rip, osc(0.22, 55, "saw"))]  # the weave tearing
    c.place(grain, 0.4, 0.5)
    return dsp.fade(c.data, fade_out=0.03)


HEARTBEAT_PERIOD = 0.8      # 75 beats a minute


def heartbeat_loop():
    """Two lub-dub beats at 75 a minute; each beat's tail wraps round, so the loop has no seam."""
    rng = dsp.seeded("heartbeat")
    c = dsp.Canvas(2 * HEARTBEAT_PERIOD, wrap=True)

    def thump(freq, decay):
        body = shape(osc(0.3, sweep(freq * 1.6, freq, 0.04)), env_decay(0.3, decay, attack=0.006))
        flesh = shape(lowpass(noise(0.3, rng), 180), env_decay(0.3, decay * 0.6, attack=0.004))
        return mix((body, 1.0), (flesh, 0.5))

    for beat in range(2):
        at = beat * HEARTBEAT_PERIOD
        c.place(thump(52, 0.07), at, 1.0)                                       # lub
        c.place(thump(68, 0.05), at + 0.27, 0.65)                               # dub
    return c.data


# --- hit and pickup feedback -----------------------------------------------------------------

def pickup():
    """Something collected: a quick rising pair of tones over a soft swish."""
    rng = dsp.seeded("pickup")
    swish = shape(bandpass(noise(0.2, rng), sweep(1200, 4000, 0.15), q=1.5), env_adsr(0.2, 0.05, 0.05, 0.4, 0.1))
    return mix((chime([1318.5, 1975.5], 0.3, 0.06, spacing=0.06), 1.0), (swish, 0.25))


def hit_marker():
    """A shot landed: one short dry tick."""
    rng = dsp.seeded("hitmarker")
    tick = shape(highpass(noise(0.01, rng), 2500), env_decay(0.01, 0.0015, attack=0.0003))
    body = modes(0.05, [(3150, 0.6, 0.006), (5100, 0.3, 0.004)], rng)
    return dsp.fade(mix((tick, 0.7), (body, 1.0)), fade_out=0.01)


def hit_headshot():
    """A headshot: the tick with a bright ringing ding on top."""
    return dsp.fade(mix((hit_marker(), 0.8), (chime([2637.0, 3951.1], 0.3, 0.07, spacing=0.0), 1.0)),
                    fade_out=0.02)


def hit_kill():
    """A kill confirmed: a fuller two-note tone with a low punch under the tick."""
    rng = dsp.seeded("hitkill")
    c = dsp.Canvas(0.4)
    c.place(hit_marker(), 0.0, 0.8)
    c.place(thud(rng, 0.12, 140), 0.0, 0.6)
    c.place(chime([1046.5, 1568.0], 0.35, 0.08, spacing=0.05), 0.01, 1.1)
    return dsp.fade(c.data, fade_out=0.02)


# --- story objectives --------------------------------------------------------------------------

def bomb_beep():
    """One second of a ticking charge, looped: a sharp beep and the quiet after it."""
    c = dsp.Canvas(1.0)
    c.place(beep(2200, 0.09), 0.0, 0.8)
    return c.data


def bomb_plant():
    """Three seconds of planting: the charge set down, tape torn and pressed, the keypad, armed."""
    rng = dsp.seeded("bombplant")
    c = dsp.Canvas(3.0)
    c.place(thud(rng, 0.12, 160), 0.05, 0.7)
    for t in (0.45, 0.9):
        c.place(shape(bandpass(noise(0.3, rng), sweep(1500, 4000, 0.3), q=0.9), env_decay(0.3, 0.12)), t, 0.45)
    for i, t in enumerate((1.5, 1.7, 1.9, 2.1)):
        c.place(plastic_click(rng, 1600 + 150 * i), t, 0.8)
    c.place(beep(1850, 0.1), 2.45, 0.5)
    c.place(beep(2400, 0.18), 2.62, 0.55)
    return dsp.fade(c.data, fade_out=0.02)


def wire_cut():
    """Cutters closing on a wire: the squeeze and the snip."""
    rng = dsp.seeded("wirecut")
    c = dsp.Canvas(0.5)
    c.place(shape(highpass(noise(0.15, rng), 2000), env_adsr(0.15, 0.1, 0.02, 0.3, 0.02)), 0.0, 0.25)
    c.place(metal_click(rng, 3200), 0.16)
    c.place(modes(0.2, [(5200, 0.4, 0.03), (7400, 0.2, 0.02)], rng), 0.17, 0.5)
    return dsp.fade(c.data, fade_out=0.02)


def defused():
    """The charge goes quiet: the beeps fall away and a calm two-note chime."""
    c = dsp.Canvas(1.2)
    c.place(beep(2200, 0.08), 0.0, 0.6)
    c.place(beep(1600, 0.08), 0.15, 0.5)
    c.place(chime([880.0, 1318.5], 0.9, 0.25, spacing=0.12), 0.3, 0.8)
    return dsp.fade(c.data, fade_out=0.05)


def capture():
    """The zone taken: a rising bright chime."""
    return chime([784.0, 1046.5, 1318.5, 1568.0], 1.0, 0.22, spacing=0.09)
