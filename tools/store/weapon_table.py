#!/usr/bin/env python3
"""The numbers of assets/data/weapons.json: every gun's firing values, its price and the four bars the
store shows. The bars are worked out from the gun's values, so what the store shows is what the gun
does: power from the damage it keeps up through its reloads, damage from one shot, range, and grip
from its aim and reload.

    tools/store/weapon_table.py            # rewrite assets/data/weapons.json, one field per line
    tools/store/weapon_table.py --check    # only check the table against the rules below
    tools/store/weapon_table.py --markdown # print the table

Rules: prices are 0 or at least 10 and rise with the ID; a weapon is never worse at everything than
a cheaper one of its class. The "model" of each weapon is kept as the file has it.
"""
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLE = ROOT / "assets" / "data" / "weapons.json"

# id: name, tag, category, class, price, fireRate, damage, range, spreadNormal, spreadAim, magazine,
#     reserve, reloadTime, aimFOV, pellets, force, extra flags
GUNS = [
    (0, "Tommy Rifle", "tommyrifle", "primary", "smg", 0, 0.1, 24, 60, 0.07, 0.025, 30, 210, 2.2, 52, 1, 400, {}),
    (1, "Service Pistol", "PISTOL", "secondary", "pistol", 0, 0.28, 38, 55, 0.05, 0.012, 12, 96, 1.5, 55, 1, 300, {}),
    (2, "Ithaca Pump", "ITHACA", "primary", "shotgun", 2500, 0.95, 22, 28, 0.12, 0.09, 6, 42, 3.4, 58, 8, 150,
     {"shellReload": 1}),
    (3, "Vector", "VECTOR", "primary", "smg", 4000, 0.06, 17, 45, 0.08, 0.035, 33, 264, 1.9, 54, 1, 400, {}),
    (4, "MP-9", "MP-9", "primary", "smg", 6000, 0.07, 21, 48, 0.08, 0.032, 30, 240, 1.8, 54, 1, 400, {}),
    (5, "Spectre M4", "SPECTRE-M4", "primary", "smg", 8000, 0.085, 27, 60, 0.065, 0.024, 30, 240, 2.0, 52, 1, 400, {}),
    (6, "MP5K", "MP5K", "primary", "smg", 10500, 0.075, 25, 55, 0.07, 0.026, 32, 256, 1.9, 52, 1, 400, {}),
    (7, "PDR", "PDR", "primary", "smg", 13500, 0.08, 28, 65, 0.055, 0.02, 35, 245, 2.1, 50, 1, 400, {}),
    (8, "CQ-16", "CQ-16", "primary", "rifle", 17000, 0.11, 30, 90, 0.05, 0.014, 30, 210, 2.4, 44, 1, 400, {}),
    (9, "Carbino", "CARBINO", "primary", "rifle", 21000, 0.13, 38, 100, 0.045, 0.012, 20, 160, 2.2, 42, 1, 400, {}),
    (10, "QK Rifle", "QK", "primary", "rifle", 26000, 0.1, 31, 85, 0.055, 0.016, 35, 245, 2.3, 44, 1, 400, {}),
    (11, "SCAR Rifle", "SCAR-RIFLE", "primary", "rifle", 33000, 0.12, 42, 110, 0.045, 0.01, 25, 200, 2.4, 40, 1, 400, {}),
    (12, "Barrett Rifle", "BARRETT-RIFLE", "primary", "sniper", 42000, 1.5, 260, 280, 0.12, 0.0, 5, 30, 3.6, 16, 1, 1500,
     {"scope": 1}),
    (13, "Charter Arm", "CHARTER-ARM", "secondary", "pistol", 52000, 0.6, 80, 70, 0.04, 0.008, 6, 48, 2.4, 50, 1, 600, {}),
    (14, "Double Glock", "DOUBLE-GLOCK-PISTOL", "secondary", "pistol", 64000, 0.14, 32, 55, 0.06, 0.02, 24, 192, 2.2, 56,
     1, 300, {}),
    (15, "Striker", "STRIKER", "primary", "shotgun", 78000, 0.4, 16, 25, 0.14, 0.11, 12, 60, 3.8, 60, 6, 120,
     {"shellReload": 1}),
    (16, "Thumper", "THUMPER", "primary", "shotgun", 95000, 0.3, 28, 24, 0.15, 0.12, 2, 40, 2.6, 60, 10, 180, {}),
    (17, "AM Rifle", "AM-RIFLE", "primary", "sniper", 120000, 1.1, 240, 250, 0.1, 0.002, 8, 48, 3.0, 18, 1, 1200,
     {"scope": 1}),
    (18, "L96 Sniper", "L96-SNIPER", "primary", "sniper", 150000, 1.2, 300, 300, 0.11, 0.001, 6, 36, 3.2, 15, 1, 1300,
     {"scope": 1}),
    (19, "Windrunner M96", "WINDRUNNER-M96", "primary", "sniper", 190000, 1.5, 420, 330, 0.13, 0.0, 5, 25, 3.8, 12, 1,
     1800, {"scope": 1}),
    (20, "Daewoo K3", "DAEWOO-K3", "primary", "heavy", 240000, 0.09, 28, 90, 0.09, 0.04, 100, 300, 4.6, 46, 1, 400, {}),
    (21, "M134 Minigun", "M134-MINIGUN", "primary", "heavy", 300000, 0.05, 22, 80, 0.1, 0.06, 200, 800, 5.0, 50, 1, 250,
     {}),
    (22, "RPG", "RPG", "primary", "launcher", 380000, 1.0, 400, 200, 0.0, 0.0, 1, 8, 3.0, 40, 1, 0, {}),
]
FIELDS = ["fireRate", "damage", "range", "spreadNormal", "spreadAim", "magazine", "reserve", "reloadTime",
          "aimFOV", "pellets", "force"]


def sustained(gun):
    """Damage per second kept up over whole magazines and their reloads."""
    shot = gun["damage"] * gun["pellets"]
    return gun["magazine"] * shot / (gun["magazine"] * gun["fireRate"] + gun["reloadTime"])


def bars(gun):
    """The store's four bars, 0 to 1."""
    shot = gun["damage"] * gun["pellets"]
    power = min(1.0, sustained(gun) / 300)
    damage = min(1.0, math.sqrt(shot / 420))
    reach = min(1.0, math.sqrt(gun["range"] / 330))
    grip = 0.7 * (1 - min(1.0, gun["spreadAim"] / 0.15)) + 0.3 * (1 - min(1.0, gun["reloadTime"] / 6))
    return {k: round(max(0.05, v), 3) for k, v in
            (("statPower", power), ("statDamage", damage), ("statRange", reach), ("statGrip", grip))}


def better_at(a, b):
    """What `a` does better than `b`: burst rate, shot damage, kept-up damage, reach, aim, magazine."""
    checks = {
        "rate": a["damage"] * a["pellets"] / a["fireRate"] > b["damage"] * b["pellets"] / b["fireRate"],
        "shot": a["damage"] * a["pellets"] > b["damage"] * b["pellets"],
        "sustained": sustained(a) > sustained(b),
        "range": a["range"] > b["range"],
        "aim": a["spreadAim"] < b["spreadAim"],
        "magazine": a["magazine"] > b["magazine"],
        "reload": a["reloadTime"] < b["reloadTime"],
    }
    return [k for k, v in checks.items() if v]


def weapons():
    out = []
    for row in GUNS:
        (wid, name, tag, category, klass, price), values, flags = row[:6], row[6:17], row[17]
        gun = dict(zip(FIELDS, values))
        out.append({"id": wid, "name": name, "tag": tag, "category": category, "class": klass, "price": price,
                    **gun, **flags})
    return out


def problems(table):
    found = []
    prices = [w["price"] for w in table]
    if prices != sorted(prices):
        found.append("prices do not rise with the ID")
    for w in table:
        if w["price"] < 0 or 0 < w["price"] < 10:
            found.append(f"{w['tag']}: price {w['price']}")
        for cheaper in table:
            if cheaper["class"] == w["class"] and cheaper["price"] < w["price"] and not better_at(w, cheaper):
                found.append(f"{w['tag']} is no better than the cheaper {cheaper['tag']} at anything")
    return found


def render(table, models, rest):
    def line(key, value):
        return f'    "{key}": {json.dumps(value)}'

    blocks = []
    for w in table:
        lines = [line("id", w["id"]), line("name", w["name"]), line("tag", w["tag"]),
                 line("model", models[w["id"]])]
        lines += [line(k, w[k]) for k in ("category", "class", "price")]
        lines += [line(k, v) for k, v in bars(w).items()]
        lines += [line(k, w[k]) for k in FIELDS]
        lines += [line(k, w[k]) for k in ("scope", "shellReload") if k in w]
        blocks.append("  {\n" + ",\n".join(lines) + "\n  }")
    for w in rest:
        blocks.append("  {\n" + ",\n".join(line(k, v) for k, v in w.items()) + "\n  }")
    return '{"weapons": [\n' + ",\n".join(blocks) + "\n]}\n"


def markdown(table):
    print("| ID | weapon | class | price | dmg×pellets | shots/s | kept-up dps | range | aim spread | mag | reload |"
          " power | damage | range | grip |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for w in table:
        b = bars(w)
        print(f"| {w['id']} | {w['name']} | {w['class']} | {w['price']} | {w['damage']}×{w['pellets']} | "
              f"{1 / w['fireRate']:.1f} | {sustained(w):.0f} | {w['range']} | {w['spreadAim']} | {w['magazine']} | "
              f"{w['reloadTime']} | {b['statPower']:.2f} | {b['statDamage']:.2f} | {b['statRange']:.2f} | {b['statGrip']:.2f} |")


def main():
    shipped = json.loads(TABLE.read_text())["weapons"]
    models = {w["id"]: w["model"] for w in shipped}
    rest = [w for w in shipped if w["id"] > 22]
    table = weapons()
    found = problems(table)
    for p in found:
        print("weapon_table:", p, file=sys.stderr)
    if "--markdown" in sys.argv:
        markdown(table)
    elif "--check" not in sys.argv and not found:
        TABLE.write_text(render(table, models, rest))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
