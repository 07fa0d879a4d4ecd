"""The shot of every catalogue weapon, each its own: the class sets the character (pistols snappy,
SMGs light, rifles with body, snipers with a long tail, shotguns boomy, the minigun a buzz, the
launcher a whoosh), and each gun differs from its class mates in calibre, action and ring.
Files are weapons/fire_<stem>.wav; WEAPONS lists them by weapon ID for soundset.json."""

import math
from dataclasses import dataclass, field

import dsp
import effects
from dsp import bandpass, env_adsr, env_decay, highpass, lowpass, mix, modes, noise, osc, shape, sweep
from effects import Shot


@dataclass
class Fire:
    cls: str                 # the class, whose loudness the shot shares (CLASS_LEVELS)
    shot: Shot
    burst: int = 1           # shots of one clip (the minigun fires several per game shot)
    burst_gap: float = 0.0
    echo: tuple = ()         # (delay s, feedback, mix) of the far reflection: the sniper's tail
    ring: float = 0.0        # Hz of the frame's metallic ring (a revolver's, a brake's), 0 for none
    mech_at: tuple = (0.07, 0.11)  # when the action's clacks come after the shot
    drive: float = 1.6
    extras: list = field(default_factory=list)  # names of extra layers: "pump", "brake", "link"


S = Shot
# By weapon ID, 0 to 22.
WEAPONS = [
    ("tommy", Fire("smg", S(0.42, 0.05, 3800, 800, (120, 55, 0.05, 0.85), 0.12, 0.25, crack=0.3, mech=0.25))),
    ("service_pistol", Fire("pistol", S(0.45, 0.045, 5200, 900, (170, 60, 0.045, 0.7), 0.12, 0.25,
                                       crack=0.5, mech=0.3))),
    ("ithaca", Fire("shotgun", S(0.85, 0.14, 3500, 350, (95, 38, 0.12, 1.0), 0.22, 0.35, crack=0.4, mech=0.45),
                    mech_at=(0.42, 0.55), extras=["pump"])),
    ("vector", Fire("smg", S(0.35, 0.035, 4500, 1000, (140, 60, 0.04, 0.7), 0.1, 0.2, crack=0.35, mech=0.35),
                    mech_at=(0.03, 0.06))),
    ("mp9", Fire("smg", S(0.32, 0.03, 7000, 1500, (200, 80, 0.03, 0.5), 0.09, 0.2, crack=0.6, mech=0.15))),
    ("spectre", Fire("smg", S(0.36, 0.04, 5500, 1100, (160, 65, 0.035, 0.6), 0.11, 0.24, crack=0.5),
                     ring=2300)),
    ("mp5k", Fire("smg", S(0.34, 0.04, 5000, 1000, (150, 62, 0.04, 0.75), 0.1, 0.22, crack=0.45, mech=0.35),
                  mech_at=(0.05, 0.08), ring=2900)),
    ("pdr", Fire("smg", S(0.4, 0.045, 7500, 1400, (150, 60, 0.045, 0.7), 0.12, 0.26, crack=0.8))),
    ("cq16", Fire("rifle", S(0.5, 0.06, 7000, 1300, (120, 50, 0.06, 0.8), 0.14, 0.28, crack=0.8, mech=0.15),
                  ring=1800)),
    ("carbino", Fire("rifle", S(0.48, 0.055, 6000, 1100, (135, 55, 0.055, 0.75), 0.13, 0.26, crack=0.6,
                                mech=0.2))),
    ("qk", Fire("rifle", S(0.55, 0.07, 5500, 900, (105, 45, 0.07, 0.9), 0.15, 0.3, crack=0.85, mech=0.3),
                mech_at=(0.08, 0.13))),
    ("scar", Fire("rifle", S(0.6, 0.075, 6500, 800, (95, 40, 0.08, 1.0), 0.17, 0.32, crack=0.9, mech=0.1))),
    ("barrett", Fire("sniper", S(1.7, 0.14, 7000, 400, (60, 28, 0.2, 1.0), 0.45, 0.45, crack=1.0),
                     echo=(0.28, 0.4, 0.4), extras=["brake"], drive=1.8)),
    ("charter_arm", Fire("pistol", S(0.55, 0.06, 4500, 700, (130, 50, 0.06, 0.9), 0.16, 0.3, crack=0.7),
                         ring=3100)),
    ("double_glock", Fire("pistol", S(0.38, 0.035, 6500, 1200, (190, 75, 0.035, 0.6), 0.1, 0.22, crack=0.45,
                                      mech=0.2), mech_at=(0.05, 0.08))),
    ("striker", Fire("shotgun", S(0.75, 0.12, 4000, 450, (105, 42, 0.1, 0.95), 0.2, 0.32, crack=0.45, mech=0.4),
                     mech_at=(0.2, 0.24), ring=1400)),
    ("thumper", Fire("shotgun", S(0.95, 0.16, 3000, 300, (85, 34, 0.14, 1.0), 0.25, 0.38, crack=0.35),
                     drive=1.8)),
    ("am_rifle", Fire("sniper", S(1.4, 0.12, 8000, 500, (70, 30, 0.17, 1.0), 0.38, 0.4, crack=1.0, mech=0.1),
                      echo=(0.21, 0.35, 0.35), extras=["brake"])),
    ("l96", Fire("sniper", S(1.25, 0.1, 8500, 700, (85, 35, 0.13, 0.9), 0.32, 0.38, crack=1.0, mech=0.2),
                 echo=(0.25, 0.3, 0.3), mech_at=(0.55, 0.7))),
    ("windrunner", Fire("sniper", S(1.55, 0.13, 7500, 450, (65, 26, 0.18, 1.0), 0.42, 0.42, crack=1.0),
                        echo=(0.33, 0.38, 0.38), extras=["brake"], ring=900)),
    ("daewoo_k3", Fire("lmg", S(0.45, 0.05, 7000, 1300, (130, 52, 0.05, 0.8), 0.13, 0.27, crack=0.8, mech=0.3),
                       mech_at=(0.04, 0.07), extras=["link"])),
    ("minigun", Fire("minigun", S(0.16, 0.02, 6500, 1800, (150, 75, 0.02, 0.6), 0.04, 0.2, crack=0.5),
                     burst=4, burst_gap=0.0125)),
    ("rpg", Fire("rpg", S(1.6, 0.05, 4000, 700, (120, 40, 0.06, 0.9), 0.3, 0.3))),
]

# (peak dBFS, loudness dBFS over the first tenth of a second) of each class: every gun of a class
# as loud as its mates, under a common ceiling. Automatic classes leave headroom for overlapping
# shots; the launcher's blast comes after it, at the rocket's end.
CLASS_LEVELS = {"pistol": (-2.0, -10.5), "smg": (-4.0, -12.9), "rifle": (-3.0, -9.4), "sniper": (-1.5, -5.9),
                "shotgun": (-2.0, -7.1), "lmg": (-4.0, -10.6), "minigun": (-5.0, -16.0), "rpg": (-2.0, -8.3)}
LOUDNESS_WINDOW = 0.1


def files():
    return ["weapons/fire_%s.wav" % stem for stem, _ in WEAPONS]


def _extra(name, length, rng):
    if name == "pump":  # the fore-end racked back and forward
        c = dsp.Canvas(length)
        c.place(shape(bandpass(noise(0.08, rng), 1800, q=1.2), env_decay(0.08, 0.03)), 0.38, 0.5)
        c.place(shape(bandpass(noise(0.07, rng), 1500, q=1.2), env_decay(0.07, 0.025)), 0.5, 0.45)
        return c.data, 1.0
    if name == "brake":  # the side blast of a muzzle brake: a bright, flat slap
        return shape(bandpass(noise(length, rng), 3200, q=0.8), env_decay(length, 0.02, attack=0.0008)), 1.2
    if name == "link":  # belt links and the feed tray rattling
        c = dsp.Canvas(length)
        for i in range(4):
            c.place(effects.metal_click(rng, 3400 + 300 * i), 0.09 + 0.025 * i, 0.4)
        return c.data, 0.5
    raise ValueError(name)


def _shot(stem, f):
    rng = dsp.seeded("fire" + stem)
    layers = effects.shot_layers(f.shot, rng, f.mech_at)
    if f.ring:
        layers.append((modes(f.shot.length, [(f.ring, 0.5, 0.09), (f.ring * 2.31, 0.3, 0.05),
                                             (f.ring * 3.7, 0.15, 0.03)], rng), 0.25))
    layers += [_extra(name, f.shot.length, rng) for name in f.extras]
    out = mix(*layers)
    if f.echo:
        delay, feedback, wet = f.echo
        out = dsp.echo(out, delay, feedback, wet)
    return dsp.saturate(out, f.drive)


def _burst(stem, f):
    """Shots `burst_gap` apart, each a little different, ending in one short tail."""
    c = dsp.Canvas(f.shot.length + f.burst_gap * (f.burst - 1))
    for i in range(f.burst):
        c.place(_shot("%s%d" % (stem, i), f), i * f.burst_gap, 1.0 - 0.08 * i)
    return c.data


def _rocket(stem, f):
    """The launcher: the booster's pop, then the motor's whoosh climbing away."""
    rng = dsp.seeded("fire" + stem)
    n = f.shot.length
    pop = shape(osc(n, sweep(f.shot.thump[0], f.shot.thump[1], 0.1)), env_decay(n, f.shot.thump[2]))
    blast = shape(lowpass(noise(n, rng), sweep(f.shot.bright, f.shot.dark, 0.25)), env_decay(n, f.shot.body_decay))
    whoosh = shape(bandpass(noise(n, rng), sweep(300, 3000, 1.2), q=1.3), env_adsr(n, 0.1, 0.35, 0.65, 0.9))
    roar = shape(lowpass(noise(n, rng), 500), env_adsr(n, 0.06, 0.4, 0.5, 1.0))
    hiss = shape(highpass(noise(n, rng), 5500), env_adsr(n, 0.05, 0.25, 0.45, 1.0))
    return dsp.saturate(mix((pop, 0.9), (blast, 0.7), (whoosh, 1.5), (roar, 0.6), (hiss, 0.3)), 1.4)


def build(stem):
    """The shot of `stem`, faded out."""
    f = dict(WEAPONS)[stem]
    make = _rocket if f.cls == "rpg" else _burst if f.burst > 1 else _shot
    return dsp.fade(make(stem, f), fade_out=0.05 if f.cls != "rpg" else 0.3)


def loudness_db(signal):
    head = signal[:dsp.frames(LOUDNESS_WINDOW)]
    return 20 * math.log10(math.sqrt(sum(x * x for x in head) / len(head)))


def levelled(stem):
    """The shot scaled to its class's loudness, but never above the class's peak."""
    signal = build(stem)
    peak_db, loud_db = CLASS_LEVELS[dict(WEAPONS)[stem].cls]
    gain_db = min(loud_db - loudness_db(signal), peak_db - 20 * math.log10(dsp.peak(signal)))
    g = 10 ** (gain_db / 20)
    return [x * g for x in signal]
