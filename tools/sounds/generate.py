#!/usr/bin/env python3
"""Regenerates the whole sound set under assets/sounds: effects, music, cries and radio lines,
the sound manager's clip lists (soundset.json) and the captions of the voice lines.
Needs Python 3 and espeak-ng (tools/install-sound-tools.sh). Usage: tools/sounds/generate.sh [PATH PREFIX ...]"""

import concurrent.futures
import json
import pathlib
import sys

import dsp
import effects
import firearms
import music
import voices
from levels import measure

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "sounds"
SURFACES = ("concrete", "metal", "wood")
IMPACT_TAGS = ("concrete", "metal", "wood", "glass", "water", "flesh")
SCREENS = ("briefing", "complete", "failed")
# Automatic weapons leave headroom for their overlapping shots.
SHOT_PEAKS = {"pistol": -2.0, "shotgun": -2.0, "rifle": -4.0, "sniper": -1.5, "minigun": -5.0}
FOOTSTEP_PEAKS = {"walk": -12.0, "run": -10.0, "crouch": -16.0}


def jobs():
    """(file, peak dBFS, builder, arguments) of every sound; a peak of None leaves the level to the
    builder. Peaks set the balance of the set: shots and explosions loudest, voices clear above the
    action, footsteps and clicks low."""
    j = [("weapons/shot_%s.wav" % name, peak, effects.gunshot, (name,)) for name, peak in SHOT_PEAKS.items()]
    j += [("weapons/explosion.wav", -1.2, effects.explosion, ()),
          ("weapons/reload.wav", -8.0, effects.reload, ()),
          ("weapons/empty_click.wav", -10.0, effects.empty_click, ()),
          ("weapons/weapon_switch.wav", -10.0, effects.weapon_switch, ())]
    j += combat_jobs()
    # Each catalogue gun's own shot, levelled to its class (no peak here: firearms.CLASS_LEVELS).
    j += [("weapons/fire_%s.wav" % stem, None, firearms.levelled, (stem,)) for stem, _ in firearms.WEAPONS]
    j += [("objectives/bomb_beep.wav", -10.0, effects.bomb_beep, ()),
          ("objectives/bomb_plant.wav", -8.0, effects.bomb_plant, ()),
          ("objectives/wire_cut.wav", -9.0, effects.wire_cut, ()),
          ("objectives/defused.wav", -6.0, effects.defused, ()),
          ("objectives/capture.wav", -6.0, effects.capture, ())]
    # The motor's three parts peak alike, so the loop takes over where the spin-up ends.
    j += [("weapons/minigun_spin_%s.wav" % part, -13.0, build, ())
          for part, build in (("up", effects.minigun_spin_up), ("loop", effects.minigun_spin_loop),
                              ("down", effects.minigun_spin_down))]
    j += [("player/footsteps_%s_%s.wav" % (gait, surface), FOOTSTEP_PEAKS[gait], effects.footsteps, (gait, surface))
          for gait in effects.GAITS for surface in SURFACES]
    j += [("player/jump.wav", -12.0, effects.jump, ()), ("player/land.wav", -8.0, effects.land, ())]
    j += [("player/hurt_%d.wav" % i, -5.0, voices.hurt, (i,)) for i in range(len(voices.HURTS))]
    j += [("bots/death_%d.wav" % i, -3.0, voices.death, (i,)) for i in range(len(voices.DEATHS))]
    j += [("bots/body_fall.wav", -5.0, effects.body_fall, ())]
    j += [("impacts/impact_%s.wav" % tag, -6.0, effects.impact, (tag,)) for tag in IMPACT_TAGS]
    j += [("ui/coin.wav", -9.0, effects.coin, ())]
    j += [("ui/click_%d.wav" % i, -9.0 if i < 4 else -6.0, effects.click, (i,)) for i in range(5)]
    j += [("ui/screen_%d_%s.wav" % (i, name), -3.0, effects.stinger, (i,)) for i, name in enumerate(SCREENS)]
    j += [("ambient/bark_%d.wav" % i, -6.0, voices.bark, (i,)) for i in range(2)]
    j += [("music/%s.ogg" % name, -1.5, build, ()) for name, build in music.TRACKS]
    j += [("voice/%s.wav" % stem, -2.0, voices.radio_line, (stem, caption, variant, speed, pitch))
          for lines in voices.LINES.values() for stem, caption, variant, speed, pitch in lines]
    return j


def combat_jobs():
    """Grenades, knife, detonator, health kit and hit feedback. A grenade's blast is the loudest
    sound of the set; its three takes swap so one never plays twice in a row."""
    j = [("weapons/grenade_pin.wav", -10.0, effects.grenade_pin, ()),
         ("weapons/grenade_throw.wav", -9.0, effects.grenade_throw, ()),
         ("weapons/grenade_bounce.wav", -8.0, effects.grenade_bounce, ())]
    j += [("weapons/grenade_explosion_%d.wav" % i, -1.1, effects.grenade_explosion, (i,))
          for i in range(len(effects.BLASTS))]
    j += [("weapons/knife_swing_%d.wav" % i, -7.0, effects.knife_swing, (i,)) for i in range(len(effects.KNIFE_SWINGS))]
    j += [("weapons/knife_hit.wav", -5.0, effects.knife_hit, ()),
          ("weapons/knife_ready.wav", -10.0, effects.knife_ready, ()),
          ("weapons/detonator_ready.wav", -10.0, effects.detonator_ready, ()),
          ("weapons/detonator_empty.wav", -12.0, effects.detonator_empty, ()),
          ("player/healthkit_stroke.wav", -9.0, effects.healthkit_stroke, ()),
          ("player/heartbeat_loop.wav", -6.0, effects.heartbeat_loop, ()),
          ("ui/pickup.wav", -8.0, effects.pickup, ()),
          ("ui/hit_marker.wav", -11.0, effects.hit_marker, ()),
          ("ui/hit_headshot.wav", -9.0, effects.hit_headshot, ()),
          ("ui/hit_kill.wav", -8.0, effects.hit_kill, ())]
    return j


def render(job):
    path, peak_db, build, args = job
    out = OUT / path
    out.parent.mkdir(parents=True, exist_ok=True)
    if out.suffix == ".ogg":
        dsp.write_ogg(out, build(*args), peak_db)
    elif peak_db is None:
        dsp.write_wav(out, build(*args))
    else:
        dsp.write_wav(out, dsp.normalize(build(*args), peak_db))
    return path


def voice_files(role):
    return ["voice/%s.wav" % stem for stem, *_ in voices.LINES[role]]


def manifest():
    """The sound manager's fields, each naming its clip or clip list."""
    music_files = ["music/%s.ogg" % name for name, _ in music.TRACKS]
    return {
        "mainMenuMusic": music_files[0],
        "gameplayMusic": music_files[1],
        "gameplayCompletedMusic": music_files[2],
        "gameplayFailedMusic": music_files[3],
        "deathSFX": ["bots/death_%d.wav" % i for i in range(len(voices.DEATHS))],
        "immortalSFX": ["ui/screen_%d_%s.wav" % (i, name) for i, name in enumerate(SCREENS)],
        "btnClickSFX": ["ui/click_%d.wav" % i for i in range(5)],
        "coinsSFX": "ui/coin.wav",
        "otherSFX": ["bots/body_fall.wav"],
        "atStart": voice_files("start"),
        "atMissionComlpete": voice_files("mission_complete"),
        "atMissionFailed": voice_files("mission_failed"),
        "atEnemyKill": voice_files("enemy_kill"),
        "atReloading": voice_files("reloading"),
        "atGrenade": voice_files("grenade"),
        "atHeadshots": voice_files("headshot"),
        "animalSFX": ["ambient/bark_%d.wav" % i for i in range(2)],
        "weaponFireSFX": firearms.files(),
    }


def write_json(path, value):
    path.write_text(json.dumps(value, indent=2) + "\n")


def report(paths):
    """One line per file; false when any peak is above -1 dBFS."""
    total, ok = 0, True
    for path in sorted(paths):
        peak, level, clipped, _, seconds, _ = measure(OUT / path)
        size = (OUT / path).stat().st_size
        total += size
        ok &= peak <= -1.0 and clipped == 0
        print("%-36s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  %4d KB" % (path, seconds, peak, level, size // 1024))
    print("%d files, %.2f MB" % (len(paths), total / 1e6))
    return ok


def main(prefixes):
    """With path prefixes (e.g. "weapons/grenade") only the matching files are made again."""
    chosen = [job for job in jobs() if not prefixes or job[0].startswith(tuple(prefixes))]
    with concurrent.futures.ProcessPoolExecutor(max_workers=3) as pool:
        paths = list(pool.map(render, chosen))
    write_json(OUT / "soundset.json", manifest())
    write_json(OUT / "voice" / "captions.json",
               {"%s.wav" % stem: caption for lines in voices.LINES.values() for stem, caption, *_ in lines})
    return 0 if report(paths) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
