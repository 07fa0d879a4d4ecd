#!/usr/bin/env python3
"""Writes the three team-deathmatch arenas into assets/levels/.

Every arena is point-symmetric about its centre: each piece on team A's half (negative z) has its
twin turned half round on team B's half, so neither side has the better ground. Team A spawns at
the -z end facing +z, team B at the +z end. Run it again after changing a layout.
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")


class Arena:
    def __init__(self, name, sky, fog):
        self.doc = {"name": name, "sky": sky, "fog": fog, "boxes": [], "ramps": [], "cylinders": [],
                    "playerSpawns": [], "enemySpawns": [], "teamASpawns": [], "teamBSpawns": [],
                    "cover": [], "lights": []}

    def _shape(self, kind, shape, mirror):
        self.doc[kind].append(shape)
        if mirror:
            twin = json.loads(json.dumps(shape))
            x, y, z = shape["position"]
            twin["position"] = [-x, y, -z]
            yaw = shape.get("rotation", [0, 0, 0])[1]
            if kind == "ramps" or yaw:
                twin["rotation"] = [0, (yaw + 180) % 360 - 180 if yaw else 180, 0]
            self.doc[kind].append(twin)

    def box(self, pos, size, color, surface, texture=None, yaw=0, mirror=True):
        shape = {"position": list(pos), "size": list(size), "material": material(color, texture),
                 "surface": surface}
        if yaw:
            shape["rotation"] = [0, yaw, 0]
        self._shape("boxes", shape, mirror)

    def ramp(self, pos, size, color, surface, yaw=0, mirror=True):
        shape = {"position": list(pos), "size": list(size), "material": material(color), "surface": surface}
        if yaw:
            shape["rotation"] = [0, yaw, 0]
        self._shape("ramps", shape, mirror)

    def cylinder(self, pos, radius, height, color, surface, mirror=True):
        self._shape("cylinders", {"position": list(pos), "radius": radius, "height": height,
                                  "material": material(color), "surface": surface}, mirror)

    def cover(self, pos, facing):
        """A cover spot on team A's half looking out at `facing`, and its twin."""
        self.doc["cover"].append({"position": [pos[0], 0, pos[1]], "facing": facing})
        self.doc["cover"].append({"position": [-pos[0], 0, -pos[1]], "facing": (facing + 360) % 360 - 180})

    def spawns(self, points):
        for x, z in points:
            a = {"position": [x, 0, z], "yaw": 0}
            b = {"position": [-x, 0, -z], "yaw": 180}
            self.doc["teamASpawns"].append(a)
            self.doc["playerSpawns"].append(a)
            self.doc["teamBSpawns"].append(b)

    def contested(self, points):
        """Where the fight is: the middle of each lane, where a player goes looking for the enemy.
        They are the level's enemy spawn points, which is where the autoplay hunts."""
        for x, z in points:
            self.doc["enemySpawns"].append({"position": [x, 0, z], "yaw": 180})

    def light(self, **light):
        self.doc["lights"].append(light)

    def shell(self, half, floor_color, floor_surface, wall_color, wall_height, texture=None):
        """Floor and four boundary walls."""
        self.box([0, -0.5, 0], [2 * half + 2, 1, 2 * half + 2], floor_color, floor_surface, texture, mirror=False)
        for s in (-1, 1):
            self.box([0, wall_height / 2, s * (half + 0.25)], [2 * half + 1, wall_height, 0.5], wall_color,
                     "concrete", mirror=False)
            self.box([s * (half + 0.25), wall_height / 2, 0], [0.5, wall_height, 2 * half + 1], wall_color,
                     "concrete", mirror=False)

    def write(self, file_name):
        with open(os.path.join(OUT, file_name), "w") as f:
            json.dump(self.doc, f, indent=1)
            f.write("\n")


def material(color, texture=None):
    m = {"color": color}
    if texture:
        m["texture"] = texture
    return m


def container_terminal():
    a = Arena("Container Terminal", [0.52, 0.6, 0.72], {"color": [0.55, 0.6, 0.66], "start": 18, "end": 70})
    a.shell(28, [0.36, 0.36, 0.37], "concrete", [0.55, 0.55, 0.52], 5, "asphalt")
    colours = [[0.72, 0.22, 0.16], [0.16, 0.42, 0.62], [0.2, 0.52, 0.3], [0.78, 0.6, 0.16],
               [0.5, 0.5, 0.54], [0.62, 0.32, 0.14]]
    # Rows of containers, 2.6 m high, with gaps for corners: (x, z, length, yaw, stacked)
    rows = [(-20, -14, 12, 0, False), (-9, -16, 6, 90, True), (3, -13, 12, 0, False), (17, -15, 6, 90, False),
            (-22, -4, 6, 90, False), (-12, -5, 12, 0, True), (10, -6, 6, 90, False), (21, -4, 12, 90, True),
            (-4, -2, 6, 0, False), (-18, 5, 6, 0, False), (6, 3, 6, 90, False)]
    for i, (x, z, length, yaw, stacked) in enumerate(rows):
        size = [2.4, 2.6, length] if yaw else [length, 2.6, 2.4]
        a.box([x, 1.3, z], size, colours[i % len(colours)], "metal", "corrugated")
        if stacked:
            a.box([x, 3.9, z], size, colours[(i + 3) % len(colours)], "metal", "corrugated")
    # Crates and barrels at the corners: short cover along every lane.
    for x, z in [(-14, -20), (0, -20), (14, -21), (-4, -9), (12, -11), (-16, 0), (2, 6), (24, 2), (-26, -10)]:
        a.box([x, 0.6, z], [1.2, 1.2, 1.2], [0.5, 0.35, 0.2], "wood", "planks")
    for x, z in [(-7, -10), (8, -1), (-25, 4), (16, -10)]:
        a.cylinder([x, 0.6, z], 0.45, 1.2, [0.2, 0.34, 0.6], "metal")
    # A gantry crane over the middle: legs and a beam.
    for x in (-8, 8):
        a.box([x, 4, 0], [0.6, 8, 0.6], [0.9, 0.7, 0.1], "metal", mirror=False)
    a.box([0, 8.3, 0], [17, 0.6, 1.2], [0.9, 0.7, 0.1], "metal", mirror=False)
    a.spawns([(-18, -25), (-8, -25), (0, -26), (8, -25), (18, -25), (-24, -22), (24, -22)])
    for x, z, f in [(-14, -21.2, 0), (0, -21.2, 0), (14, -22.2, 0), (-4, -10.2, 0), (12, -12.2, 0),
                    (-16, -1.2, 0), (-12, -6.8, 0), (3, -14.8, 0), (-20, -15.8, 0), (-7, -11, 0),
                    (10, -9.6, 0), (21, -11, 0)]:
        a.cover((x, z), f)
    a.contested([(0, 4), (-24, 8), (24, 8)])
    a.light(type="directional", color=[1, 0.9, 0.78], intensity=1.05, direction=[-0.45, -0.75, 0.48])
    a.light(type="directional", color=[0.6, 0.68, 0.86], intensity=0.4, direction=[0.5, -0.4, -0.55])
    for x, z in [(-14, -10), (14, 10), (14, -18), (-14, 18)]:
        a.light(type="point", color=[1, 0.7, 0.35], intensity=1.6, position=[x, 5.5, z], range=14)
    a.write("tdm_container_terminal.json")


def house(a, cx, cz):
    """A two-storey house 10 x 8 m: ground walls with a door, an upper floor with window gaps
    reached by an outside stair, and a low parapet on the roof of the floor."""
    stone = [0.78, 0.72, 0.6]
    h = 3.5
    w, d = 10, 8
    # Ground floor: back and side walls, front wall with a door gap facing the square (x towards 0).
    front = -1 if cx > 0 else 1
    fx = cx + front * w / 2
    bx = cx - front * w / 2
    a.box([bx, h / 2, cz], [0.4, h, d], stone, "concrete", "plaster")
    for s in (-1, 1):
        a.box([cx, h / 2, cz + s * d / 2], [w, h, 0.4], stone, "concrete", "plaster")
        a.box([fx, h / 2, cz + s * 2.75], [0.4, h, 2.5], stone, "concrete", "plaster")
    a.box([fx, h - 0.5, cz], [0.4, 1, 3], stone, "concrete", "plaster")
    # Upper floor slab.
    a.box([cx, h + 0.15, cz], [w, 0.3, d], [0.5, 0.36, 0.24], "wood", "planks")
    # Upper walls with window gaps: piers and a sill on each long side and the front.
    for s in (-1, 1):
        for px in (-4, 0, 4):
            a.box([cx + px, h + 1.6, cz + s * d / 2], [2, 2.9, 0.4], stone, "concrete", "plaster")
        a.box([cx, h + 0.8, cz + s * d / 2], [w, 1, 0.4], stone, "concrete", "plaster")
    for pz in (-3, 0, 3):
        a.box([fx, h + 1.6, cz + pz], [0.4, 2.9, 1.6], stone, "concrete", "plaster")
    a.box([fx, h + 0.8, cz], [0.4, 1, d], stone, "concrete", "plaster")
    a.box([bx, h + 1.6, cz], [0.4, 2.9, d], stone, "concrete", "plaster")
    # Broken roof edge, and the outside stair along the back.
    a.box([cx, 2 * h + 0.2, cz - front * 1], [w, 0.4, 3], [0.55, 0.3, 0.22], "concrete", "tiles")
    sz = -1 if cz > 0 else 1
    a.ramp([bx - front * 1.6, h / 2, cz + sz * (d / 2 - 3.2)], [2.4, h, 7], [0.6, 0.55, 0.48], "concrete",
           yaw=0 if sz < 0 else 180)


def town_square():
    a = Arena("Old Town Square", [0.62, 0.66, 0.74], {"color": [0.7, 0.66, 0.6], "start": 25, "end": 90})
    a.shell(32, [0.55, 0.52, 0.48], "concrete", [0.66, 0.6, 0.5], 8, "cobbles")
    house(a, -24, -16)
    house(a, 24, -18)
    house(a, -24, 2)  # its twin across the middle keeps the flanks even
    # The fountain in the middle: basin, water, column and bowl.
    a.cylinder([0, 0.4, 0], 3.2, 0.8, [0.7, 0.68, 0.62], "concrete", mirror=False)
    a.cylinder([0, 0.82, 0], 2.8, 0.05, [0.25, 0.45, 0.6], "water", mirror=False)
    a.cylinder([0, 1.6, 0], 0.4, 2.4, [0.75, 0.72, 0.66], "concrete", mirror=False)
    a.cylinder([0, 2.9, 0], 1.1, 0.25, [0.75, 0.72, 0.66], "concrete", mirror=False)
    # Market stalls, carts and low walls along the lanes.
    for x, z in [(-10, -10), (10, -8), (0, -18), (-14, -24), (14, -26)]:
        a.box([x, 0.55, z], [3, 1.1, 1.4], [0.5, 0.34, 0.18], "wood", "planks")
        a.box([x, 2.4, z], [3.4, 0.1, 2], [0.75, 0.2, 0.18], "nodecal")
        for sx in (-1.5, 1.5):
            a.box([x + sx, 1.7, z + 0.9], [0.12, 1.2, 0.12], [0.4, 0.28, 0.15], "wood")
    for x, z, length in [(-6, -7, 4), (7, -14, 4), (-16, -9, 3), (17, -6, 3)]:
        a.box([x, 0.5, z], [length, 1, 0.6], [0.62, 0.58, 0.5], "concrete")
    for x, z in [(-4, -24), (5, -4)]:
        a.cylinder([x, 1.5, z], 0.3, 3, [0.3, 0.3, 0.32], "metal")
    a.spawns([(-12, -29), (-4, -29), (4, -29), (12, -29), (0, -26), (-18, -28)])
    for x, z in [(-10, -11.2), (10, -9.2), (0, -19.2), (-14, -25.2), (14, -27.2), (-6, -7.8), (7, -14.8),
                 (-16, -9.8), (17, -6.8), (0, -4), (-4, -25.2)]:
        a.cover((x, z), 0)
    a.contested([(0, 8), (-14, 10), (13, 11)])
    a.light(type="directional", color=[1, 0.88, 0.72], intensity=1.1, direction=[0.5, -0.7, 0.5])
    a.light(type="directional", color=[0.6, 0.66, 0.8], intensity=0.45, direction=[-0.4, -0.4, -0.6])
    a.light(type="point", color=[1, 0.75, 0.45], intensity=1.8, position=[0, 4, 0], range=12)
    a.write("tdm_town_square.json")


def desert_outpost():
    a = Arena("Desert Outpost", [0.74, 0.72, 0.66], {"color": [0.86, 0.78, 0.62], "start": 35, "end": 130})
    a.shell(38, [0.62, 0.53, 0.38], "concrete", [0.6, 0.5, 0.36], 4, "sand")
    sand = [0.6, 0.54, 0.38]
    # Two long ridges split the ground into three lanes.
    for x in (-13, 13):
        for z, length in [(-24, 14), (-6, 10)]:
            a.box([x, 1.6, z], [2.5, 3.2, length], [0.64, 0.52, 0.36], "concrete", "rock")
    # Sandbag walls along every lane.
    for x, z, length, yaw in [(-26, -20, 5, 0), (-22, -8, 4, 0), (-28, 2, 4, 0), (0, -22, 6, 0), (-4, -12, 4, 0),
                              (5, -6, 4, 0), (25, -18, 5, 0), (21, -6, 4, 0), (29, -30, 4, 90), (-6, -30, 4, 0)]:
        size = [0.9, 0.9, length] if yaw else [length, 0.9, 0.9]
        a.box([x, 0.45, z], size, sand, "nodecal", "sandbags")
    # Bunker at each end.
    a.box([0, 1.4, -32], [8, 2.8, 0.6], [0.6, 0.55, 0.45], "concrete")
    a.box([0, 2.95, -33.5], [8, 0.3, 3.6], [0.5, 0.45, 0.38], "concrete")
    # The watchtower in the middle: four legs, a platform at 5 m with rails, a ramp up to it.
    for x, z in [(-1.8, -1.8), (1.8, -1.8), (-1.8, 1.8), (1.8, 1.8)]:
        a.box([x, 2.5, z], [0.35, 5, 0.35], [0.45, 0.3, 0.16], "wood", mirror=False)
    a.box([0, 5.1, 0], [4.2, 0.3, 4.2], [0.5, 0.34, 0.18], "wood", "planks", mirror=False)
    for s in (-1, 1):
        a.box([s * 2.0, 5.75, 0], [0.15, 1, 4.2], [0.45, 0.3, 0.16], "wood", mirror=False)
    a.box([0, 5.75, 2.0], [4.2, 1, 0.15], [0.45, 0.3, 0.16], "wood", mirror=False)
    a.ramp([0, 2.5, -6.2], [1.6, 5, 8.4], [0.5, 0.36, 0.2], "wood", mirror=False)
    # Barrels and crates.
    for x, z in [(-8, -16), (9, -14), (-20, -28), (18, -26), (-30, -12)]:
        a.cylinder([x, 0.6, z], 0.45, 1.2, [0.55, 0.22, 0.12], "metal")
    for x, z in [(-17, -2), (17, -12), (6, -26), (-31, -24)]:
        a.box([x, 0.6, z], [1.2, 1.2, 1.2], [0.55, 0.4, 0.22], "wood", "planks")
    a.spawns([(-20, -35), (-10, -35), (0, -29), (10, -35), (20, -35), (-30, -34), (30, -34)])
    for x, z in [(-26, -21), (-22, -9), (-28, 1), (0, -23), (-4, -13), (5, -7), (25, -19), (21, -7),
                 (-6, -31), (-8, -17), (9, -15), (-17, -3)]:
        a.cover((x, z), 0)
    a.contested([(0, 10), (-24, 10), (24, 10)])
    a.light(type="directional", color=[1, 0.92, 0.78], intensity=1.0, direction=[-0.3, -0.85, 0.4])
    a.light(type="directional", color=[0.75, 0.72, 0.8], intensity=0.45, direction=[0.4, -0.5, -0.5])
    a.write("tdm_desert_outpost.json")


if __name__ == "__main__":
    container_terminal()
    town_square()
    desert_outpost()
