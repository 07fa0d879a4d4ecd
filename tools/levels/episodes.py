#!/usr/bin/env python3
"""Writes the story episodes' levels 2 to 5 into assets/levels/.

Episode 2 the docks at dusk, 3 a city block at night, 4 a desert refinery and base, 5 a mountain
village in snow. Each has the player's start at the -z end, enemies coming in from every other side,
buildings that can be entered and climbed to their roofs, cover along every lane, and the objective
markers the mission types use. Run it again after changing a layout.
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels")

WALL = 0.3      # wall thickness
SLAB = 0.25     # floor slab thickness
STAIR_W = 1.5   # width of one flight of a switchback stair
LANDING = 1.4   # clear floor at each end of a flight
SLOPE = 30      # degrees of a stair flight


def r(v):
    return [round(x, 3) for x in v]


def material(color, texture=None):
    m = {"color": color}
    if texture:
        m["texture"] = texture
    return m


class Level:
    def __init__(self, name, sky, ambient, fog):
        self.doc = {"name": name, "sky": sky, "ambient": ambient, "fog": fog, "boxes": [], "ramps": [],
                    "cylinders": [], "playerSpawns": [], "enemySpawns": [], "markers": [], "cover": [],
                    "lights": []}

    # Shapes -----------------------------------------------------------------------------------------
    def box(self, pos, size, color, surface, texture=None, yaw=0, style=None, rotation=None):
        shape = {"position": r(pos), "size": r(size), "material": material(color, texture), "surface": surface}
        if rotation:
            shape["rotation"] = r(rotation)
        elif yaw:
            shape["rotation"] = [0, yaw, 0]
        if style:
            shape["style"] = style
        self.doc["boxes"].append(shape)

    def span(self, x0, x1, y0, y1, z0, z1, color, surface, texture=None, style=None):
        """A box given by its extent on each axis."""
        self.box([(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2], [x1 - x0, y1 - y0, z1 - z0], color, surface,
                 texture, style=style)

    def ramp(self, pos, size, color, surface, yaw=0, texture=None):
        """A wedge: `size` is (width, rise, run); yaw 0 climbs towards +z, 90 towards +x."""
        shape = {"position": r(pos), "size": r(size), "material": material(color, texture), "surface": surface}
        if yaw:
            shape["rotation"] = [0, yaw, 0]
        self.doc["ramps"].append(shape)

    def cyl(self, pos, radius, height, color, surface, texture=None, rotation=None):
        shape = {"position": r(pos), "radius": radius, "height": height, "material": material(color, texture),
                 "surface": surface}
        if rotation:
            shape["rotation"] = r(rotation)
        self.doc["cylinders"].append(shape)

    # Places -----------------------------------------------------------------------------------------
    def player(self, x, z, yaw=0, y=0):
        self.doc["playerSpawns"].append({"position": r([x, y, z]), "yaw": yaw})

    def enemy(self, x, z, yaw=180, y=0):
        self.doc["enemySpawns"].append({"position": r([x, y, z]), "yaw": yaw})

    def cover(self, x, z, facing=0, y=0):
        self.doc["cover"].append({"position": r([x, y, z]), "facing": facing})

    def marker(self, name, kind, pos, size=None, yaw=0):
        m = {"name": name, "kind": kind, "position": r(pos)}
        if yaw:
            m["yaw"] = yaw
        if size:
            m["size"] = r(size)
        self.doc["markers"].append(m)

    def sun(self, color, intensity, direction):
        self.doc["lights"].append({"type": "directional", "color": color, "intensity": intensity,
                                   "direction": r(direction)})

    def lamp(self, pos, color, intensity, reach):
        self.doc["lights"].append({"type": "point", "color": color, "intensity": intensity, "position": r(pos),
                                   "range": reach})

    # Pieces -----------------------------------------------------------------------------------------
    def crate(self, x, z, y=0, size=1.2, color=(0.5, 0.35, 0.2)):
        self.box([x, y + size / 2, z], [size, size, size], list(color), "wood")

    def crates(self, x, z, y=0, color=(0.5, 0.35, 0.2)):
        """Three crates, two side by side and one on top: cover a soldier crouches behind."""
        self.crate(x - 0.62, z, y, color=color)
        self.crate(x + 0.62, z + 0.1, y, color=color)
        self.crate(x, z + 0.05, y + 1.2, color=color)

    def barrel(self, x, z, color, y=0):
        self.cyl([x, y + 0.6, z], 0.4, 1.2, color, "metal")

    def container(self, x, z, length, along_z, color, y=0):
        size = [2.44, 2.6, length] if along_z else [length, 2.6, 2.44]
        self.box([x, y + 1.3, z], size, color, "metal", style="container")

    def barrier(self, x, z, yaw=0, y=0, length=3.0, color=(0.7, 0.7, 0.66)):
        """A concrete road barrier: waist high, a soldier's cover."""
        self.box([x, y + 0.5, z], [length, 1.0, 0.6], list(color), "concrete", yaw=yaw)

    def sandbags(self, x, z, length, along_z=False, color=(0.62, 0.55, 0.4), y=0):
        size = [0.9, 1.0, length] if along_z else [length, 1.0, 0.9]
        self.box([x, y + 0.5, z], size, list(color), "nodecal", "fabric")

    def car(self, x, z, along_z, color, y=0):
        body = [1.8, 0.9, 4.2] if along_z else [4.2, 0.9, 1.8]
        cab = [1.6, 0.65, 2.2] if along_z else [2.2, 0.65, 1.6]
        self.box([x, y + 0.6, z], body, color, "metal")
        self.box([x, y + 1.37, z], cab, [0.14, 0.16, 0.2], "metal")

    def truck(self, x, z, along_z, color, y=0):
        """A lorry: cab and a box trailer, tall cover."""
        dz = (1, 0) if not along_z else (0, 1)
        self.box([x + dz[0] * 4.2, y + 1.3, z + dz[1] * 4.2], [2.4, 2.6, 2.4], color, "metal")
        size = [2.5, 2.9, 8] if along_z else [8, 2.9, 2.5]
        self.box([x - dz[0] * 1.2, y + 1.85, z - dz[1] * 1.2], size, [0.78, 0.78, 0.76], "metal", "corrugated_metal")

    def lamp_post(self, x, z, color, intensity=2.0, reach=14, height=6.0, y=0, pole=(0.2, 0.22, 0.24)):
        self.cyl([x, y + height / 2, z], 0.1, height, list(pole), "metal")
        self.lamp([x, y + height + 0.2, z], color, intensity, reach)

    def tree(self, x, z, y=0, scale=1.0, snow=False):
        """A pine: trunk and three tiers of needles, white-topped in snow."""
        self.cyl([x, y + 1.0 * scale, z], 0.22 * scale, 2.0 * scale, [0.3, 0.2, 0.12], "wood")
        green = [0.13, 0.26, 0.16]
        for i, (radius, height) in enumerate([(1.6, 1.8), (0.9, 1.8)]):
            base = y + (1.6 + i * 1.5) * scale
            self.cyl([x, base + height * scale / 2, z], radius * scale, height * scale, green, "wood")
        if snow:
            self.cyl([x, y + 4.95 * scale, z], 0.7 * scale, 0.12, [0.92, 0.94, 0.97], "nodecal", "snow")

    # Buildings --------------------------------------------------------------------------------------
    def wall(self, along_x, fixed, a0, a1, y0, height, openings, color, surface, texture, thick=WALL):
        """A wall from a0 to a1 along x (or z) at `fixed`, with openings (centre, width, bottom, top),
        bottom and top measured from y0."""
        def piece(b0, b1, c0, c1):
            if b1 - b0 < 0.05 or c1 - c0 < 0.05:
                return
            if along_x:
                self.span(b0, b1, c0, c1, fixed - thick / 2, fixed + thick / 2, color, surface, texture)
            else:
                self.span(fixed - thick / 2, fixed + thick / 2, c0, c1, b0, b1, color, surface, texture)

        cursor = a0
        for centre, width, bottom, top in sorted(openings):
            left, right = centre - width / 2, centre + width / 2
            piece(cursor, left, y0, y0 + height)
            piece(left, right, y0, y0 + bottom)
            piece(left, right, y0 + top, y0 + height)
            cursor = right
        piece(cursor, a1, y0, y0 + height)

    def slab(self, x0, x1, z0, z1, top, holes, color, surface, texture=None):
        """A floor over the rectangle with rectangular holes (x0, x1, z0, z1) cut out."""
        rects = [(x0, x1, z0, z1)]
        for hx0, hx1, hz0, hz1 in holes:
            out = []
            for a0, a1, b0, b1 in rects:
                if hx1 <= a0 or hx0 >= a1 or hz1 <= b0 or hz0 >= b1:
                    out.append((a0, a1, b0, b1))
                    continue
                cx0, cx1, cz0, cz1 = max(a0, hx0), min(a1, hx1), max(b0, hz0), min(b1, hz1)
                out += [(a0, cx0, b0, b1), (cx1, a1, b0, b1), (cx0, cx1, b0, cz0), (cx0, cx1, cz1, b1)]
            rects = [q for q in out if q[1] - q[0] > 0.05 and q[3] - q[2] > 0.05]
        for a0, a1, b0, b1 in rects:
            self.span(a0, a1, top - SLAB, top, b0, b1, color, surface, texture)

    def building(self, x0, z0, x1, z1, storeys, look, doors=(), base=0.0, storey=3.2, roof_access=True,
                 parapet=1.0, shop_glass=(), glass_color=(0.5, 0.65, 0.75)):
        """A building that can be entered: walls with doors and window openings, a floor per storey,
        a switchback stair up the inside of its west wall to every floor and onto the roof.
        `look` = (wall colour, wall surface, wall texture, floor colour, floor surface, floor texture).
        `doors` = [(side, position along the wall)], sides "n", "s", "e", "w"; the ground-floor
        openings of `shop_glass` sides are glazed shop windows."""
        wc, ws, wt, fc, fs, ft = look
        run = storey / math.tan(math.radians(SLOPE))
        zs = z0 + WALL + LANDING
        ze = zs + run
        strip_a = (x0 + WALL, x0 + WALL + STAIR_W)
        strip_b = (strip_a[1], strip_a[1] + STAIR_W)
        flights = storeys if roof_access else storeys - 1
        assert flights == 0 or ze + LANDING <= z1 - WALL, "building too shallow for its stair"
        for k in range(storeys):
            y = base + k * storey
            for side in "nsew":
                along_x = side in "ns"
                fixed = {"n": z1 - WALL / 2, "s": z0 + WALL / 2, "e": x1 - WALL / 2, "w": x0 + WALL / 2}[side]
                a0, a1 = (x0, x1) if along_x else (z0 + WALL, z1 - WALL)
                door_at = [p for s, p in doors if s == side] if k == 0 else []
                openings = [(p, 1.6, 0, 2.4) for p in door_at]
                glazed = k == 0 and side in shop_glass
                for c in self._window_spots(a0, a1, door_at):
                    if side == "w" and k > 0 and zs - 0.5 < c < ze + 0.5:
                        continue  # the stair runs along this wall
                    openings.append((c, 2.2 if glazed else 1.4, 0.6 if glazed else 1.0, 2.4 if glazed else 2.2))
                    if glazed:
                        pane = [2.2, 1.8, 0.06] if along_x else [0.06, 1.8, 2.2]
                        pos = [c, y + 1.5, fixed] if along_x else [fixed, y + 1.5, c]
                        self.box(pos, pane, list(glass_color), "glass")
                self.wall(along_x, fixed, a0, a1, y, storey - (SLAB if k < storeys else 0), openings, wc, ws, wt)
        for k in range(1, storeys + 1):
            holes = []
            if k <= flights:
                strip = strip_a if (k - 1) % 2 == 0 else strip_b
                holes.append((strip[0], strip[1], zs, ze))
            self.slab(x0, x1, z0, z1, base + k * storey, holes, fc if k < storeys else wc, fs if k < storeys else ws,
                      ft if k < storeys else None)
        for k in range(flights):
            strip = strip_a if k % 2 == 0 else strip_b
            self.ramp([(strip[0] + strip[1]) / 2, base + k * storey + storey / 2, (zs + ze) / 2],
                      [STAIR_W - 0.05, storey, run], fc, fs, 0 if k % 2 == 0 else 180, ft)
        if parapet:
            top = base + storeys * storey
            for side in "nsew":
                if side in "ns":
                    z = z1 - WALL / 2 if side == "n" else z0 + WALL / 2
                    self.span(x0, x1, top, top + parapet, z - WALL / 2, z + WALL / 2, wc, ws, wt)
                else:
                    x = x1 - WALL / 2 if side == "e" else x0 + WALL / 2
                    self.span(x - WALL / 2, x + WALL / 2, top, top + parapet, z0 + WALL, z1 - WALL, wc, ws, wt)
        return base + storeys * storey

    @staticmethod
    def _window_spots(a0, a1, doors, spacing=3.4):
        count = int((a1 - a0 - 1.6) // spacing)
        if count <= 0:
            return []
        first = (a0 + a1) / 2 - (count - 1) * spacing / 2
        spots = [first + i * spacing for i in range(count)]
        return [c for c in spots if all(abs(c - d) > 2.0 for d in doors)]

    def block(self, x0, z0, x1, z1, height, color, surface, texture, faces="", glass=(0.45, 0.55, 0.62),
              rows=None, spacing=3.4, base=0.0, lit=()):
        """A building seen from outside only: a styled block with glass in the faces named in `faces`."""
        self.span(x0, x1, base, base + height, z0, z1, color, surface, texture, style="building")
        rows = rows or max(1, int((height - 1) // 3.2))
        for side in faces:
            along_x = side in "ns"
            a0, a1 = (x0, x1) if along_x else (z0, z1)
            fixed = {"n": z1 + 0.04, "s": z0 - 0.04, "e": x1 + 0.04, "w": x0 - 0.04}[side]
            for c in self._window_spots(a0, a1, [], spacing):
                for row in range(rows):
                    y = base + 1.9 + row * 3.2
                    if y + 0.8 > base + height - 0.3:
                        break
                    size = [1.6, 1.5, 0.08] if along_x else [0.08, 1.5, 1.6]
                    pos = [c, y, fixed] if along_x else [fixed, y, c]
                    warm = side in lit and (int(c * 7) + row) % 3 == 0
                    self.box(pos, size, [0.95, 0.78, 0.45] if warm else list(glass), "glass")

    def gable_roof(self, x0, z0, x1, z1, eaves, color, snow=False, pitch=32, overhang=0.5, gable=None):
        """A pitched roof with its ridge along z over the rectangle, gable ends filled, optionally
        under a layer of snow."""
        w = x1 - x0
        cx = (x0 + x1) / 2
        rise = (w / 2) * math.tan(math.radians(pitch))
        plane = (w / 2 + overhang) / math.cos(math.radians(pitch))
        depth = z1 - z0 + 2 * overhang
        for s in (-1, 1):
            centre_x = cx + s * (w / 4 + overhang / 2)
            centre_y = eaves + rise / 2 - overhang * math.tan(math.radians(pitch)) / 2 + 0.15
            self.box([centre_x, centre_y, (z0 + z1) / 2], [plane, 0.22, depth], color, "wood",
                     "wood_planks", rotation=[0, 0, -s * pitch])
            if snow:
                self.box([centre_x - s * 0.05, centre_y + 0.16, (z0 + z1) / 2], [plane * 0.96, 0.12, depth - 0.2],
                         [0.93, 0.95, 0.98], "nodecal", "snow", rotation=[0, 0, -s * pitch])
        gc = gable or color
        for z in (z0 + WALL / 2, z1 - WALL / 2):
            for s in (-1, 1):
                self.ramp([cx + s * w / 4, eaves + rise / 2, z], [WALL, rise, w / 2], gc, "wood", 90 * -s,
                          "wood_planks")

    def write(self, file_name):
        with open(os.path.join(OUT, file_name), "w") as f:
            json.dump(self.doc, f, indent=None, separators=(", ", ": "))
            f.write("\n")


# -------------------------------------------------------------------------------------------------
# Episode 2: the docks at dusk. Land from x -40 to 24, the harbour water east of it with a freighter
# moored at the quay; two quay cranes, rows of stacked containers, a warehouse with a mezzanine and a
# two-storey harbour office. The player comes in at the south gate.
# -------------------------------------------------------------------------------------------------
def docks():
    a = Level("Harbour Docks",
              {"top": [0.16, 0.18, 0.36], "horizon": [0.93, 0.56, 0.36], "cloudiness": 0.4,
               "clouds": [0.86, 0.52, 0.46]},
              {"sky": [0.46, 0.4, 0.52], "ground": [0.34, 0.26, 0.22]},
              {"color": [0.74, 0.52, 0.42], "start": 30, "end": 140})
    quay = [0.4, 0.39, 0.38]
    # The quay is a slab 3 m deep, its east face the quay wall over the water.
    a.span(-41, 24, -3, 0, -37, 37, quay, "concrete")
    a.span(24, 41, -3.2, -2.5, -38, 38, [0.08, 0.2, 0.26], "water")
    wall = [0.56, 0.52, 0.48]
    a.span(-41, -40, 0, 4, -37, 37, wall, "concrete")
    for z in (-36.5, 36.5):
        a.span(-40, 24, 0, 3.5, z - 0.5, z + 0.5, wall, "concrete")
    # Kerb, bollards and a rail along the quay edge, open only where the gangway lands.
    a.span(23.2, 24, 0, 0.25, -36, 36, [0.8, 0.7, 0.2], "concrete")
    for z0, z1 in ((-36, -3.4), (-0.6, 36)):
        a.span(23.55, 23.65, 0.95, 1.05, z0, z1, [0.85, 0.72, 0.15], "metal")
        z = z0 + 0.1
        while z < z1:
            a.cyl([23.6, 0.6, z], 0.06, 1.0, [0.85, 0.72, 0.15], "metal")
            z += 3.0
    for z in range(-32, 36, 9):
        a.cyl([22.6, 0.35, z], 0.3, 0.5, [0.15, 0.15, 0.16], "metal")
    # The freighter: hull in the water, deck at 3 m behind a bulwark, a bridge house aft.
    hull = [0.45, 0.12, 0.1]
    a.span(27, 39, -4.5, 2.6, -30, 32, hull, "metal", "painted_steel")
    a.span(27.2, 38.8, 2.6, 3.0, -29.8, 31.8, [0.3, 0.32, 0.3], "metal", "rusted_steel")
    for x in (27.15, 38.85):
        openings = [(-2.0, 2.8, 0, 2)] if x < 30 else []
        a.wall(False, x, -30, 32, 3.0, 1.0, openings, [0.2, 0.2, 0.22], "metal", "painted_steel")
    for z in (-30, 32):
        a.span(27, 39, 3.0, 4.0, z - 0.15, z + 0.15, [0.2, 0.2, 0.22], "metal", "painted_steel")
    a.ramp([23.6, 1.5, -2.0], [2.2, 3.0, 7.0], [0.32, 0.34, 0.36], "metal", 90, "rusted_steel")  # gangway
    look = ([0.88, 0.86, 0.8], "metal", "painted_steel", [0.35, 0.37, 0.4], "metal", "rusted_steel")
    a.building(28.5, 17, 37.5, 29, 3, look, doors=[("s", 31), ("s", 35.5)], base=3.0, storey=3.0)
    a.cyl([36, 14, 27], 0.9, 4.0, [0.75, 0.2, 0.12], "metal")  # the funnel
    deck = [[0.7, 0.2, 0.14], [0.14, 0.3, 0.55], [0.2, 0.45, 0.3], [0.75, 0.55, 0.12]]
    for i, z in enumerate((-22, -12, -2, 8)):
        a.container(30.5, z, 6.1, True, deck[i % 4], y=3.0)
        a.container(35.5, z + 2, 6.1, True, deck[(i + 1) % 4], y=3.0)
        if i % 2 == 0:
            a.container(35.5, z + 2, 6.1, True, deck[(i + 2) % 4], y=5.6)
    a.cover(32.6, -10, 0, y=3.0)
    a.cover(33.3, 1, 90, y=3.0)
    # Two quay cranes on the quay, their booms reaching out over the ship.
    for c, colour in ((-14, [0.9, 0.62, 0.1]), (11, [0.82, 0.22, 0.16])):
        for x in (13, 21):
            for dz in (-5, 5):
                a.span(x - 0.5, x + 0.5, 0, 13, c + dz - 0.5, c + dz + 0.5, colour, "metal")
            a.span(x - 0.5, x + 0.5, 13, 14, c - 5.5, c + 5.5, colour, "metal")
        for dz in (-5, 5):
            a.span(12.5, 21.5, 13, 14, c + dz - 0.4, c + dz + 0.4, colour, "metal")
        for dz in (-2, 2):
            a.span(16.6, 17.4, 14, 34, c + dz - 0.4, c + dz + 0.4, colour, "metal")
        a.span(-4, 41, 29, 30.6, c - 1.2, c + 1.2, colour, "metal")
        a.span(4, 12, 30.6, 33.4, c - 2, c + 2, [0.85, 0.85, 0.82], "metal")
        a.span(15, 19, 22, 25, c - 1.6, c + 1.6, [0.85, 0.85, 0.82], "metal")  # the driver's cab
        a.lamp([17, 12.6, c], [1, 0.68, 0.36], 1.6, 16)
    # Container stacks: rows along z with lanes between, one stack with a stair onto its top.
    colours = [[0.66, 0.18, 0.13], [0.13, 0.27, 0.52], [0.18, 0.44, 0.26], [0.8, 0.46, 0.12], [0.5, 0.5, 0.52],
               [0.55, 0.28, 0.36]]
    rows = [(-14, -18, 3), (-14, -10, 1), (-14, 4, 2), (-14, 12, 2), (-6, -20, 1), (-6, 0, 2), (-6, 9, 1),
            (-6, 24, 2), (2, -12, 2), (2, 10, 2), (2, 20, 1), (8, -2, 1), (8, 26, 1), (-20, 26, 1)]
    for i, (x, z, high) in enumerate(rows):
        for level in range(high):
            a.container(x, z, 6.1, True, colours[(i + level * 2) % 6], y=level * 2.6)
    for x, z, length in ((-10, -14, 12.2), (-10, 18, 12.2)):
        a.container(x, z, length, True, colours[(x + z) % 6])
    a.ramp([-3.5, 2.6, 7.5], [2.0, 5.2, 9.0], [0.35, 0.37, 0.4], "metal", 180, "rusted_steel")
    a.span(-4.78, -2.5, 4.95, 5.2, -1, 3, [0.35, 0.37, 0.4], "metal", "rusted_steel")
    for x, z in ((-17.5, -6), (-1.5, -4), (5, 4), (-9, 0), (5, -18), (-1, 30), (11, 22), (-17, 20)):
        a.crates(x, z)
    for x, z in ((10, -24), (10.8, -23.3), (-2.5, -25), (16, 3), (16.8, 3.6), (-18, 31)):
        a.barrel(x, z, [0.18, 0.3, 0.55])
    # The warehouse: a hall with two roller doors on the quay side and a mezzanine inside.
    hall = ([0.62, 0.6, 0.56], "metal", "corrugated_metal")
    a.wall(True, 26.15, -40, -22, 0, 7.5, [(-30, 4.0, 0, 4.5)], *hall)
    a.wall(True, -1.85, -40, -22, 0, 7.5, [(-27.5, 3.0, 0, 3.5)], *hall)
    a.wall(False, -22.15, -1.7, 26, 0, 7.5, [(5, 4.0, 0, 4.5), (18, 4.0, 0, 4.5)], *hall)
    a.span(-40, -22, 7.5, 7.9, -2, 26.3, [0.32, 0.32, 0.34], "metal", "corrugated_metal")
    a.span(-40, -35, 3.2, 3.5, 0, 24, [0.36, 0.38, 0.42], "metal", "rusted_steel")  # mezzanine
    a.span(-35.1, -35, 3.5, 4.5, 0, 16.5, [0.8, 0.7, 0.2], "metal")
    a.ramp([-33.9, 1.75, 22.0], [2.0, 3.5, 6.0], [0.36, 0.38, 0.42], "metal", 180, "rusted_steel")
    a.span(-35, -32.9, 3.2, 3.5, 16.5, 19, [0.36, 0.38, 0.42], "metal", "rusted_steel")
    for x, z in ((-30, 4), (-27, 14), (-31, 20), (-26, 22)):
        a.crates(x, z)
    a.container(-28, 9, 6.1, False, colours[3])
    a.lamp([-30, 6.6, 6], [1, 0.8, 0.55], 2.0, 14)
    a.lamp([-30, 6.6, 19], [1, 0.8, 0.55], 1.6, 12)
    for z in (2, 10, 18):
        a.box([-39.9, 5.6, z], [0.08, 1.2, 4.0], [0.55, 0.62, 0.7], "glass")
    # The harbour office by the gate: two storeys and a roof to look out over the yard from.
    look = ([0.78, 0.74, 0.66], "concrete", "plaster", [0.45, 0.42, 0.38], "concrete", "tiles")
    a.building(-38, -34, -26, -23.5, 2, look, doors=[("e", -30.5), ("n", -31)])
    # The south yard: the gate, a lorry and barriers the player starts behind.
    a.truck(-12, -27, False, [0.2, 0.35, 0.6])
    a.truck(14, -30, True, [0.75, 0.18, 0.12])
    for x, z, yaw in ((-4, -22, 0), (4, -22, 0), (-20, -16, 90), (9, -16, 0)):
        a.barrier(x, z, yaw)
    a.span(-2.5, 2.5, 0, 2.6, -35.5, -33.5, [0.7, 0.68, 0.6], "concrete", "plaster")  # gate house
    # Lamps on tall masts, sodium orange.
    sodium = [1, 0.66, 0.34]
    for x, z in ((-20, -28), (6, -26), (-18, 0), (10, 16), (-18, 32), (20, 30), (20, -22)):
        a.lamp_post(x, z, sodium, 2.2, 18, 9.0)
    a.lamp([33, 5.5, 6], [1, 0.8, 0.6], 1.5, 12)
    a.lamp([33, 11.5, 23], [0.8, 0.9, 1], 1.4, 9)
    a.sun([1, 0.6, 0.38], 1.05, [0.82, -0.26, 0.3])
    a.sun([0.46, 0.48, 0.78], 0.35, [-0.5, -0.5, -0.4])

    for x in (-12, -6, 0, 6, 10):
        a.player(x, -31)
    for x, z, y in ((-10, 31, 0), (5, 31, 0), (18, 28, 0), (-30, 6, 0), (-37, 12, 3.5), (-26, 31, 0),
                    (33, -16, 3.0), (33, 12, 3.0), (33, 22, 3.0), (-6, 0, 5.2), (18, 1, 0), (-19, 14, 0)):
        a.enemy(x, z, 180, y)
    for x, z, f in ((-4, -23, 0), (4, -23, 0), (-12, -25.6, 0), (-1.5, -5, 0), (5, 3, 0), (-9, -1, 0),
                    (-17.5, -7, 0), (16, 2, 0), (-14, -21.5, 0), (-6, -22, 0), (2, -16, 0), (8, -4.5, 0),
                    (-10, -21, 0), (13, -22, 0), (-30, 3, 180), (-27, 13, 180), (5, 2.8, 180), (-14, 0.5, 0)):
        a.cover(x, z, f)
    a.marker("companion_spawn", "companionSpawn", [2, 0, -30])
    a.marker("bombPickup", "pickup", [-6, 0, -27])
    a.marker("bombSite", "objective", [17, 0, 11], [7, 3, 7])
    a.marker("defuseBomb", "pickup", [-28, 0, 16])
    a.marker("hostage", "pickup", [33, 9.0, 25])
    a.marker("extraction", "objective", [0, 0, -31], [8, 3, 5])
    # The flag zone lies in the lane beyond the middle stacks, among the spawns of the north quay:
    # taking it means meeting the first wave there, not beating it to the place.
    a.marker("flagZone", "objective", [-2, 0, 16], [5, 3, 6])
    for i, (x, z) in enumerate(((-10, -6), (5, -9), (12, 4), (-18, 10)), 1):
        a.marker("mine%d" % i, "pickup", [x, 0, z])
    for i, (x, z) in enumerate(((-2, 25), (-20, -10)), 1):
        a.marker("droneMine%d" % i, "pickup", [x, 0, z])
    a.write("episode2_docks.json")


# -------------------------------------------------------------------------------------------------
# Episode 3: a city block at night. Two streets cross in the middle; four blocks of shops and flats
# round them, each with a corner shop that can be climbed to its roof, an alley into a back court and
# lit windows. Street lamps light the way; the player comes in from the south end of the main street.
# -------------------------------------------------------------------------------------------------
def town():
    a = Level("Night City Block",
              {"top": [0.02, 0.03, 0.08], "horizon": [0.2, 0.15, 0.19], "cloudiness": 0.45,
               "clouds": [0.2, 0.17, 0.22]},
              {"sky": [0.16, 0.18, 0.3], "ground": [0.12, 0.1, 0.09]},
              {"color": [0.12, 0.1, 0.15], "start": 18, "end": 90})
    a.span(-37, 37, -1, 0, -37, 37, [0.24, 0.24, 0.26], "concrete", "asphalt")
    pave = [0.5, 0.5, 0.48]
    for sx in (-1, 1):
        for sz in (-1, 1):
            # Pavements 15 cm up along both streets of each block.
            a.span(min(sx * 6, sx * 9), max(sx * 6, sx * 9), 0, 0.15, min(sz * 6, sz * 36), max(sz * 6, sz * 36),
                   pave, "concrete", "tiles")
            a.span(min(sx * 9, sx * 36), max(sx * 9, sx * 36), 0, 0.15, min(sz * 6, sz * 9), max(sz * 6, sz * 9),
                   pave, "concrete", "tiles")
    for x in (-6, 6):
        for z0, z1 in ((-36, -6), (6, 36)):
            a.span(x - 0.1, x + 0.1, 0, 0.18, z0, z1, [0.62, 0.62, 0.6], "concrete")
    # Hoardings close the street ends.
    hoard = [0.52, 0.4, 0.26]
    for z in (-36.5, 36.5):
        a.span(-9, 9, 0, 3.2, z - 0.25, z + 0.25, hoard, "wood", "wood_planks")
    for x in (-36.5, 36.5):
        a.span(x - 0.25, x + 0.25, 0, 3.2, -9, 9, hoard, "wood", "wood_planks")
    brick = ([0.55, 0.32, 0.24], "concrete", "brick")
    plaster = ([0.7, 0.66, 0.58], "concrete", "plaster")
    floors = ([0.42, 0.36, 0.3], "wood", "wood_planks")
    shop_lit = [1, 0.84, 0.58]
    for sx in (-1, 1):
        for sz in (-1, 1):
            storeys = 3 if sz > 0 else 2
            look = (brick if sx * sz > 0 else plaster) + floors
            xs = sorted((sx * 9, sx * 19))
            zs = sorted((sz * 9, sz * 20))
            street_side = "w" if sx > 0 else "e"
            front = "s" if sz > 0 else "n"
            back = "n" if sz > 0 else "s"
            doors = [(front, sx * 14), (back, sx * 14.5)]
            if sx < 0:
                doors.append(("e", sz * 14.5))
            a.building(xs[0], zs[0], xs[1], zs[1], storeys, look, doors=doors, shop_glass=(street_side, front),
                       glass_color=[0.95, 0.8, 0.5])
            a.lamp([sx * 14, 2.7, sz * 14.5], shop_lit, 1.6, 9)
            # The flats along the main street beyond the alley, and along the cross street.
            zb = sorted((sz * 23, sz * 36))
            a.block(xs[0], zb[0], xs[1], zb[1], 12 + 3 * (sx > 0) * (sz > 0), *(plaster if sx * sz > 0 else brick),
                    faces=street_side, lit=street_side, spacing=4.2, rows=3)
            xb = sorted((sx * 19, sx * 36))
            zc = sorted((sz * 9, sz * 17))
            a.block(xb[0], zc[0], xb[1], zc[1], 9.6 + 2.4 * (sz < 0), *(brick if sx * sz > 0 else plaster),
                    faces=front, lit=front, spacing=4.6, rows=2)
            # The backs of the court: blank walls of the next block.
            a.span(min(sx * 36, sx * 37), max(sx * 36, sx * 37), 0, 10, min(sz * 17, sz * 36), max(sz * 17, sz * 36),
                   [0.4, 0.3, 0.26], "concrete", "brick")
            a.span(min(sx * 19, sx * 36), max(sx * 19, sx * 36), 0, 10, min(sz * 36, sz * 37), max(sz * 36, sz * 37),
                   [0.4, 0.3, 0.26], "concrete", "brick")
            # The back court: bins, a dumpster, crates; a low shed with a ladder-ramp onto its roof.
            a.box([sx * 21.5, 0.7, sz * 24], [1.8, 1.4, 1.2], [0.2, 0.34, 0.22], "metal")
            a.crates(sx * 25, sz * 19.5)
            a.barrel(sx * 21, sz * 30, [0.3, 0.3, 0.32])
            shed_x = sorted((sx * 27, sx * 35.5))
            shed_z = sorted((sz * 29, sz * 35.5))
            a.span(shed_x[0], shed_x[1], 0, 3.2, shed_z[0], shed_z[1], [0.5, 0.48, 0.44], "concrete", "concrete")
            a.ramp([sx * 24, 1.6, sz * 31], [2.0, 3.2, 6.0], [0.3, 0.3, 0.32], "metal", 90 * sx, "rusted_steel")
            a.span(shed_x[0], shed_x[1], 3.2, 4.0, sz * 35.35 - 0.15, sz * 35.35 + 0.15, [0.5, 0.48, 0.44], "concrete")
    # The backhouse in the north-west court, where the hostage is kept upstairs.
    a.building(-34, 19, -27.5, 28.5, 2, plaster + floors, doors=[("s", -30.5), ("e", 26)], roof_access=False)
    # The streets: parked cars, a burnt-out bus across the north end, a kiosk and a shelter.
    colours = [[0.55, 0.1, 0.1], [0.15, 0.25, 0.5], [0.75, 0.75, 0.72], [0.12, 0.12, 0.13], [0.3, 0.45, 0.35]]
    for i, (x, z, along_z) in enumerate(((4.4, -18, True), (-4.4, -12, True), (4.4, 15, True), (-4.4, 24, True),
                                          (-26, 4.4, False), (-15, -4.4, False), (16, 4.4, False), (27, -4.4, False),
                                          (-4.4, 11, True))):
        a.car(x, z, along_z, colours[i % len(colours)])
    a.span(-4.5, 4.2, 0.3, 3.2, 29.7, 32.3, [0.2, 0.17, 0.15], "metal", "rusted_steel")
    a.span(-4.5, 4.2, 0.0, 0.3, 30, 32, [0.1, 0.1, 0.1], "metal")
    a.span(-8.4, -6.8, 0.15, 2.6, 13, 15.5, [0.2, 0.35, 0.25], "metal")  # kiosk
    a.span(7.2, 8.6, 2.5, 2.6, -17.5, -14.5, [0.3, 0.32, 0.35], "metal")  # shelter roof
    a.box([8.5, 1.3, -16], [0.06, 2.2, 3.0], [0.6, 0.7, 0.8], "glass")
    a.cyl([0, 0.4, 0], 1.6, 0.8, [0.55, 0.55, 0.52], "concrete")
    a.cyl([0, 0.85, 0], 1.4, 0.1, [0.2, 0.3, 0.16], "nodecal", "grass")
    for x, z, yaw in ((-3, -26, 0), (3, -26, 0), (-12, 2.5, 90), (12, -2, 90), (2, 20, 0), (-22, -2, 90), (24, 1.5, 90)):
        a.barrier(x, z, yaw)
    for x, z in ((7.5, -27), (-7.6, -22), (7.6, 26), (-7.5, 30)):
        a.cyl([x, 0.6, z], 0.35, 0.9, [0.22, 0.24, 0.22], "metal")
    sodium = [1, 0.7, 0.4]
    white = [0.8, 0.88, 1]
    for i, (x, z) in enumerate(((7, -30), (-7, -18), (7, 18), (-7, 30), (-30, 7), (-18, -7), (18, 7), (30, -7))):
        a.lamp_post(x, z, white if i % 3 == 0 else sodium, 2.4, 15, 6.5)
    a.lamp_post(0, 0, sodium, 2.2, 14, 6.5)
    a.sun([0.5, 0.56, 0.8], 0.3, [0.35, -0.75, 0.4])
    for x, z in ((-3, -32), (-1.5, -33.5), (0, -31), (1.5, -33.5), (3, -32)):
        a.player(x, z)
    for x, z, y in ((0, 34, 0), (-3, 27, 0), (28, 24, 0), (31, 32, 3.2), (-22, 27, 0), (-12, 21.5, 0),
                    (12, 21.5, 0), (33, 1, 0), (-33, -1, 0), (-14, 15, 3.2), (0, 14, 0), (26, -26, 0),
                    (-26, -27, 0)):
        a.enemy(x, z, 180, y)
    for x, z, f in ((-3, -27, 0), (3, -27, 0), (4.4, -20.6, 0), (-4.4, -14.6, 0), (1.2, -1.8, 0),
                    (-1.2, 1.8, 180), (-12, 1.6, 0), (12, -2.9, 0), (2, 19.2, 180), (-22, -2.9, 0), (24, 0.6, 0),
                    (-26, 3.3, 0), (16, 3.3, 0), (4.4, 12.4, 180), (-4.4, 8.4, 0), (25, 18.3, 180),
                    (-25, 18.3, 180), (-7.6, 12.4, 0)):
        a.cover(x, z, f)
    a.marker("companion_spawn", "companionSpawn", [0, 0, -29])
    a.marker("bombPickup", "pickup", [4, 0, -28])
    a.marker("bombSite", "objective", [2.5, 0, -2.5], [7, 3, 7])
    # The bomb in the north-east court, a few paces from where its guards come in, not on top of them.
    a.marker("defuseBomb", "pickup", [22.5, 0, 21.5])
    a.marker("hostage", "pickup", [-30.5, 3.2, 26])
    a.marker("extraction", "objective", [0, 0, -32], [8, 3, 5])
    # The flag zone holds the west arm of the crossing behind its barrier and car, not at the far
    # end of the street under the guns of its end.
    a.marker("flagZone", "objective", [-15, 0, 0.5], [7, 3, 6])
    for i, (x, z) in enumerate(((0, -12), (-12, 5), (12, 2), (2, 14)), 1):
        a.marker("mine%d" % i, "pickup", [x, 0, z])
    for i, (x, z) in enumerate(((-3, 19), (20, -2)), 1):
        a.marker("droneMine%d" % i, "pickup", [x, 0, z])
    a.write("episode3_town.json")


# -------------------------------------------------------------------------------------------------
# Episode 4: a desert refinery and the base that guards it. The tank farm, the distillation columns
# and a pipe rack with a catwalk fill the north half; barracks, a command post, sandbag nests and a
# watchtower the south half, open sand between them. The player comes in at the south gate.
# -------------------------------------------------------------------------------------------------
def base():
    a = Level("Desert Refinery",
              {"top": [0.46, 0.6, 0.78], "horizon": [0.93, 0.84, 0.66], "cloudiness": 0.08,
               "clouds": [1, 0.97, 0.9]},
              {"sky": [0.66, 0.64, 0.6], "ground": [0.62, 0.5, 0.36]},
              {"color": [0.92, 0.82, 0.64], "start": 28, "end": 150})
    sand = [0.72, 0.6, 0.42]
    a.span(-42.5, 42.5, -1, 0, -42.5, 42.5, sand, "concrete", "sand")
    twall = [0.68, 0.64, 0.56]
    for s in (-1, 1):
        a.span(-42, 42, 0, 3.6, s * 42 - 0.4, s * 42 + 0.4, twall, "concrete")
        a.span(s * 42 - 0.4, s * 42 + 0.4, 0, 3.6, -42, 42, twall, "concrete")
    steel = [0.62, 0.62, 0.6]
    rust = [0.5, 0.34, 0.24]
    # The tank farm: four storage tanks, the two west ones joined by a catwalk on their roofs and a
    # stair up the side of the first.
    for x, z, radius, height, colour in ((-30, 30, 6, 8, [0.86, 0.84, 0.8]), (-14, 32, 5.5, 8, [0.86, 0.84, 0.8]),
                                        (-35, 19, 4.5, 6, [0.7, 0.66, 0.58]), (-12, 18, 4, 6, [0.7, 0.66, 0.58])):
        a.cyl([x, height / 2, z], radius, height, colour, "metal", "painted_steel")
        a.cyl([x, 0.25, z], radius + 1.2, 0.5, [0.6, 0.58, 0.54], "concrete")
    a.span(-24.5, -19, 7.75, 8.0, 29.5, 31.5, steel, "metal", "rusted_steel")
    for x0, x1, z in ((-24.5, -19, 31.55), (-24.5, -23.1, 29.45), (-20.9, -19, 29.45)):
        a.span(x0, x1, 8.0, 9.0, z - 0.05, z + 0.05, [0.85, 0.7, 0.15], "metal")
    a.ramp([-22, 4.0, 22.55], [2.0, 8.0, 13.9], steel, "metal", 0, "rusted_steel")
    # Distillation columns and the flare stack.
    for x, z, radius, height in ((12, 30, 1.8, 22), (19, 33, 1.4, 18), (26, 30, 1.2, 14)):
        a.cyl([x, height / 2, z], radius, height, steel, "metal", "painted_steel")
        for y in range(6, int(height), 8):
            a.cyl([x, y, z], radius + 0.8, 0.15, rust, "metal", "rusted_steel")
    a.cyl([36, 14, 38], 0.6, 28, [0.4, 0.38, 0.36], "metal")
    a.lamp([36, 28.6, 38], [1, 0.55, 0.2], 3.0, 24)
    # The pipe rack across the site at z 8 to 11, a catwalk on it reached by a stair at each end.
    for x in range(-30, 31, 6):
        for z in (8, 11):
            a.span(x - 0.2, x + 0.2, 0, 5, z - 0.2, z + 0.2, rust, "metal", "rusted_steel")
        a.span(x - 0.2, x + 0.2, 4.6, 5.0, 7.8, 11.2, rust, "metal", "rusted_steel")
    a.span(-30.2, 30.2, 4.75, 5.0, 7.8, 11.2, steel, "metal", "rusted_steel")
    for z in (7.85, 11.15):
        a.span(-30, 30, 5.0, 6.0, z - 0.05, z + 0.05, [0.85, 0.7, 0.15], "metal")
    for y, z, radius, colour in ((5.4, 8.6, 0.32, [0.75, 0.72, 0.2]), (5.5, 9.6, 0.42, steel),
                                 (5.4, 10.5, 0.3, [0.6, 0.2, 0.16])):
        a.cyl([0, y - 1.4, z], radius, 60, colour, "metal", rotation=[0, 0, 90])
    for x, yaw in ((-34.7, 90), (34.7, -90)):
        a.ramp([x, 2.5, 9.5], [2.2, 5.0, 8.7], steel, "metal", yaw, "rusted_steel")
    # Pump houses and the control room.
    concrete = [0.78, 0.72, 0.62]
    look = (concrete, "concrete", "plaster", [0.5, 0.48, 0.45], "concrete", "concrete")
    a.building(22, 16, 34, 26, 1, look, doors=[("s", 28), ("n", 30)])
    a.span(2, 8, 0, 3.4, 16, 22, concrete, "concrete", "plaster", style="building")
    a.span(-8, -3, 0, 3.0, 24, 30, concrete, "concrete", "plaster", style="building")
    # The base: two barracks, the command post, sandbag nests and a watchtower.
    look = ([0.74, 0.66, 0.5], "concrete", "plaster", [0.45, 0.4, 0.34], "wood", "wood_planks")
    a.building(-36, -30, -22, -20, 1, look, doors=[("e", -25), ("n", -28)])
    a.building(-36, -14, -22, -4, 1, look, doors=[("e", -9), ("s", -28)])
    a.building(18, -22, 30, -10, 2, ([0.7, 0.62, 0.48], "concrete", "plaster", [0.42, 0.4, 0.36], "concrete",
                                     "tiles"), doors=[("w", -13), ("n", 24), ("s", 25)])
    for x, z in ((28, -34), (34, -34)):
        a.span(x - 2.4, x + 2.4, 0, 3.0, z - 3, z + 3, [0.55, 0.52, 0.4], "metal", "corrugated_metal")
    # Watchtower: four legs, a platform at 6 m with a rail, a stair.
    tx, tz = -6, -20
    for dx in (-1.8, 1.8):
        for dz in (-1.8, 1.8):
            a.span(tx + dx - 0.2, tx + dx + 0.2, 0, 6, tz + dz - 0.2, tz + dz + 0.2, [0.45, 0.3, 0.16], "wood")
    a.span(tx - 2.2, tx + 2.2, 5.75, 6.0, tz - 2.2, tz + 2.2, [0.5, 0.36, 0.2], "wood", "wood_planks")
    for s in (-1, 1):
        a.span(tx + s * 2.15 - 0.08, tx + s * 2.15 + 0.08, 6.0, 7.0, tz - 2.2, tz + 2.2, [0.45, 0.3, 0.16], "wood")
    a.span(tx - 2.2, tx + 2.2, 6.0, 7.0, tz + 2.07, tz + 2.23, [0.45, 0.3, 0.16], "wood")
    a.span(tx - 2.4, tx + 2.4, 8.4, 8.6, tz - 2.4, tz + 2.4, [0.5, 0.36, 0.2], "wood", "wood_planks")
    a.ramp([tx + 0.9, 3.0, tz - 7.3], [1.6, 6.0, 10.4], [0.5, 0.36, 0.2], "wood", 0, "wood_planks")
    # Sandbag nests and HESCO walls along the way north, fuel drums, a burnt-out truck on open ground.
    for x, z, length, along in ((-10, -32, 5, False), (8, -32, 5, False), (-14, -14, 4, True), (12, -4, 5, False),
                                (-4, -6, 4, False), (0, 2, 3, True), (20, 2, 5, False), (-24, 2, 5, False),
                                (6, -16, 4, True), (-30, -38, 4, False), (32, 0, 4, True), (-16, 24, 4, False)):
        a.sandbags(x, z, length, along)
    for x, z in ((-18, -24), (-17, -36), (14, 20), (-2, 36), (30, 36), (0, -26)):
        a.box([x, 0.6, z], [1.2, 1.2, 1.2], [0.66, 0.58, 0.42], "nodecal", "sand")
        a.box([x + 1.25, 0.6, z], [1.2, 1.2, 1.2], [0.66, 0.58, 0.42], "nodecal", "sand")
    for x, z in ((10, -27), (10.9, -26.4), (-6, 22), (-5.2, 22.6), (24, 36), (4, 32)):
        a.barrel(x, z, [0.6, 0.22, 0.12])
    a.truck(-8, 0, True, [0.22, 0.2, 0.18])
    a.truck(14, -30, False, [0.5, 0.48, 0.3])
    a.span(-2.5, 2.5, 0, 3.0, -41.6, -40, [0.72, 0.66, 0.52], "concrete", "plaster")  # gate post
    for x, z in ((24, -2), (-28, 20)):
        a.crates(x, z)
    for x, z in ((-20, -39.5), (20, 39.5)):
        a.lamp_post(x, z, [1, 0.9, 0.7], 1.4, 14, 7.0)
    a.lamp([28, 2.6, 21], [1, 0.92, 0.8], 1.5, 10)
    a.lamp([24, 5.8, -16], [1, 0.92, 0.8], 1.3, 10)
    a.sun([1, 0.93, 0.78], 1.25, [-0.3, -0.88, 0.36])
    a.sun([0.78, 0.72, 0.62], 0.4, [0.4, -0.5, -0.5])
    for x in (-8, -4, 0, 4, 8):
        a.player(x, -38)
    for x, z, y in ((-24, 38, 0), (0, 39, 0), (38, 24, 0), (-39.5, 30, 0), (-22, 30.5, 8.0), (0, 9.5, 5.0),
                    (28, 21, 0), (-6, -20, 6.0), (-29, -9, 0), (24, -16, 3.2), (38, -8, 0), (12, 24, 0),
                    (-38, -24, 0)):
        a.enemy(x, z, 180, y)
    for x, z, f in ((-10, -33, 0), (8, -33, 0), (0, -27, 0), (10, -28, 0), (-14.9, -14, 90), (12, -5, 0),
                    (-4, -7, 0), (-0.9, 2, 90), (20, 1, 0), (-24, 1, 0), (6.9, -16, 90), (-8, -5.5, 0),
                    (24, -3, 0), (14, 19, 0), (-16, 23, 0), (-6.5, 21.2, 0), (31.1, 0, 90), (-18, -25, 0)):
        a.cover(x, z, f)
    a.marker("companion_spawn", "companionSpawn", [2, 0, -36])
    a.marker("bombPickup", "pickup", [6, 0, -36])
    a.marker("bombSite", "objective", [-4, 0, 17], [7, 3, 7])
    a.marker("defuseBomb", "pickup", [16, 0, 28])
    a.marker("hostage", "pickup", [28, 0, 23])
    a.marker("extraction", "objective", [0, 0, -38], [10, 3, 5])
    # The flag zone is past the pipe rack, under the catwalk's guns and the north spawns.
    a.marker("flagZone", "objective", [12, 0, 15], [7, 3, 6])
    for i, (x, z) in enumerate(((-10, -10), (4, -12), (16, 6), (-14, 6), (2, 24)), 1):
        a.marker("mine%d" % i, "pickup", [x, 0, z])
    for i, (x, z) in enumerate(((-2, -14), (22, 12), (-26, 6)), 1):
        a.marker("droneMine%d" % i, "pickup", [x, 0, z])
    a.write("episode4_base.json")


def timber_house(a, x0, z0, x1, z1, base, storeys, doors=(), enterable=True, storey=3.0):
    """A mountain house: planked walls on a stone footing, a steep roof under snow."""
    wood = [0.42, 0.27, 0.15]
    a.span(x0 - 0.1, x1 + 0.1, base, base + 0.5, z0 - 0.1, z1 + 0.1, [0.5, 0.5, 0.5], "concrete", "concrete")
    if enterable:
        look = (wood, "wood", "wood_planks", [0.5, 0.38, 0.24], "wood", "wood_planks")
        top = a.building(x0, z0, x1, z1, storeys, look, doors=doors, base=base, storey=storey, roof_access=False,
                         parapet=0)
    else:
        top = base + storeys * storey
        a.block(x0, z0, x1, z1, top - base, wood, "wood", "wood_planks", faces="se", base=base,
                glass=[0.6, 0.68, 0.72], lit="s")
    a.gable_roof(x0, z0, x1, z1, top, [0.3, 0.2, 0.14], snow=True, pitch=34, gable=wood)


# -------------------------------------------------------------------------------------------------
# Episode 5: a mountain village in snow, on three terraces joined by sloping lanes: the lower village
# where the player comes up the road, the square with its well, and the chapel on the top terrace
# under the mountain. Timber houses with steep snowy roofs line narrow lanes.
# -------------------------------------------------------------------------------------------------
def peak():
    a = Level("Mountain Village",
              {"top": [0.6, 0.66, 0.74], "horizon": [0.86, 0.88, 0.92], "cloudiness": 0.88,
               "clouds": [0.9, 0.92, 0.95]},
              {"sky": [0.72, 0.76, 0.86], "ground": [0.74, 0.75, 0.8]},
              {"color": [0.86, 0.88, 0.92], "start": 14, "end": 80})
    snow = [0.9, 0.92, 0.96]
    stone = [0.46, 0.45, 0.44]
    a.span(-37, 37, -1, 0, -41, -12, snow, "concrete", "snow")
    a.span(-37, 37, -1, 3, -12, 16, snow, "concrete", "snow")
    a.span(-37, 37, -1, 6, 16, 41, snow, "concrete", "snow")
    # Stone faces of the terraces, open where the lanes come up.
    for z, y0, lanes in ((-12.15, 0, (-20, 10)), (15.85, 3, (-6, 22))):
        cursor = -36
        for x in lanes + (36 + 2,):
            a.span(cursor, min(x - 2, 36), y0, y0 + 3.0, z - 0.15, z + 0.15, stone, "concrete", "concrete")
            cursor = x + 2
        for x in lanes:
            # The lane's top meets the terrace's edge: no gap for a soldier to fall through.
            a.ramp([x, y0 + 1.5, z + 0.15 - 4.0], [4, 3, 8], [0.8, 0.82, 0.86], "concrete", 0, "snow")
            for s in (-1, 1):
                a.span(x + s * 2.1 - 0.1, x + s * 2.1 + 0.1, y0, y0 + 1.0, z - 8, z - 0.3, stone, "concrete")
    # Rock walls on either side and the mountain behind, a parapet over the valley at the south end.
    for x0, x1 in ((-38.5, -36), (36, 38.5)):
        a.span(x0, x1, 0, 16, -41, 41, [0.4, 0.4, 0.42], "concrete", "concrete")
        a.span(x0, x1, 16, 16.6, -41, 41, snow, "nodecal", "snow")
    a.span(-38.5, 38.5, 6, 26, 41, 45, [0.42, 0.42, 0.45], "concrete", "concrete")
    for x, top, colour in ((-22, 34, snow), (4, 30, [0.42, 0.42, 0.45]), (26, 36, snow)):
        for s in (-1, 1):
            a.ramp([x + s * 5, top - 4, 43], [4, 8, 10], colour, "nodecal", -90 * s, "snow")
    a.span(-36, 36, 6, 12, 40.5, 41.5, stone, "concrete", "concrete")
    for x0, x1 in ((-36, -3), (3, 36)):
        a.span(x0, x1, 0, 1.2, -40.8, -40.2, stone, "concrete", "concrete")
    for x in (-3.4, 3.4):
        a.span(x - 0.4, x + 0.4, 0, 2.4, -41, -40, stone, "concrete", "concrete")
    a.span(-3, 3, 0, 1.4, -40.6, -40.4, [0.35, 0.24, 0.14], "wood", "wood_planks")  # the gate, shut
    # Lower village.
    timber_house(a, -30, -36, -21, -26.5, 0, 2, doors=[("e", -31), ("n", -25)])
    timber_house(a, -12, -30, -5, -22, 0, 2, enterable=False)
    timber_house(a, 14, -34, 22, -26, 0, 2, enterable=False)
    timber_house(a, 24, -24, 33, -14.5, 0, 1, doors=[("s", 29), ("n", 28)])
    # The square and its houses.
    timber_house(a, -30, -6, -20, 4, 3, 2, doors=[("e", -1), ("s", -24)])
    timber_house(a, -14, -8, -8, 0, 3, 2, enterable=False)
    timber_house(a, -14, 3, -8, 11, 3, 2, enterable=False)
    timber_house(a, 8, -4, 17, 5.5, 3, 2, doors=[("s", 13), ("n", 13.5), ("e", 1)])
    timber_house(a, 22, -8, 30, 0, 3, 2, enterable=False)
    timber_house(a, 25, 4, 32, 12, 3, 1, enterable=False)
    a.cyl([0, 3.5, 0], 1.3, 1.0, stone, "concrete", "concrete")
    a.cyl([0, 4.02, 0], 1.0, 0.06, [0.55, 0.68, 0.78], "water")
    for x in (-1.1, 1.1):
        a.span(x - 0.1, x + 0.1, 3, 5.6, -0.1, 0.1, [0.35, 0.24, 0.14], "wood")
    a.box([0, 5.75, 0], [2.8, 0.2, 1.2], [0.3, 0.2, 0.14], "wood", "wood_planks")
    # The top terrace: the chapel with its bell tower, two houses.
    chapel = ([0.88, 0.86, 0.8], "concrete", "plaster", [0.45, 0.34, 0.22], "wood", "wood_planks")
    top = a.building(-8, 24, 4, 36, 2, chapel, doors=[("s", -1.5)], base=6, storey=3.4, roof_access=False,
                     parapet=0)
    a.gable_roof(-8, 24, 4, 36, top, [0.28, 0.28, 0.3], snow=True, pitch=40, gable=chapel[0])
    a.span(-11.6, -8, 6, 19, 20.4, 24, chapel[0], "concrete", "plaster", style="building")
    for dx in (-11.5, -8.3):
        for dz in (20.5, 23.7):
            a.span(dx - 0.15, dx + 0.15, 19, 21.6, dz - 0.15, dz + 0.15, chapel[0], "concrete", "plaster")
    a.span(-11.8, -7.8, 21.6, 22.0, 20.2, 24.2, [0.28, 0.28, 0.3], "concrete")
    a.cyl([-9.8, 20.2, 22.1], 0.55, 0.9, [0.62, 0.48, 0.2], "metal")  # the bell
    a.lamp([-2, 8.8, 30], [1, 0.82, 0.55], 1.4, 10)
    timber_house(a, 14, 26, 22, 34, 6, 2, enterable=False)
    timber_house(a, 24, 20, 33, 30, 6, 1, doors=[("s", 29), ("n", 28.5)])
    # Woodpiles, sledges, fences along the terrace edges, pines in the snow.
    for x, z, y in ((-18, -30, 0), (6, -28, 0), (-16, 8, 3), (19, -6, 3), (10, 30, 6), (-24, 28, 6),
                    (30, 36, 6), (-3, 10, 3)):
        # A stacked woodpile: logs laid along z under a last pair on top.
        a.box([x + 0.29, y + 0.45, z], [1.16, 0.9, 2.4], [0.45, 0.3, 0.18], "wood", "wood_planks")
        a.cyl([x + 0.29, y + 1.2, z], 0.3, 2.4, [0.42, 0.28, 0.16], "wood", rotation=[90, 0, 0])
    for x, z, y in ((4, -24, 0), (-32, 12, 3), (12, 38, 6), (-18, -4, 3)):
        a.crates(x, z, y, color=(0.45, 0.32, 0.2))
    for x0, x1, z, y in ((-36, -24, -11.7, 3), (-14, 6, -11.7, 3), (14, 36, -11.7, 3), (-36, -10, 16.3, 6),
                         (-2, 18, 16.3, 6), (26, 36, 16.3, 6)):
        a.span(x0, x1, y + 0.9, y + 1.0, z - 0.05, z + 0.05, [0.4, 0.28, 0.16], "wood")
        for x in range(int(x0), int(x1) + 1, 6):
            a.span(x - 0.06, x + 0.06, y, y + 1.0, z - 0.06, z + 0.06, [0.4, 0.28, 0.16], "wood")
    for x, z, y, scale in ((-33, -20, 0, 1.0), (31, -38, 0, 1.2), (-14, -38, 0, 0.9), (33, -8, 3, 1.1),
                           (-33, 8, 3, 1.0), (3, 13, 3, 0.8), (-31, 34, 6, 1.3), (33, 39, 6, 1.2), (8, 20, 6, 0.9),
                           (-20, 38, 6, 1.1)):
        a.tree(x, z, y, scale, snow=True)
    for x, z, y in ((-21, -26, 0), (24.5, -14, 0), (-20, -1, 3), (17.2, 1, 3), (24.5, 20, 6)):
        a.lamp([x, y + 2.6, z], [1, 0.78, 0.5], 1.2, 8)
    a.sun([0.92, 0.95, 1.0], 0.75, [0.3, -0.8, 0.5])
    a.sun([0.7, 0.76, 0.9], 0.35, [-0.4, -0.5, -0.5])
    for x in (-10, -5, 0, 5, 10):
        a.player(x, -37)
    for x, z, y in ((-25, 9, 3), (0, 8, 3), (33, -3, 3), (12, 10, 3), (-2, 21, 6), (26, 36, 6), (-28, 30, 6),
                    (10, 36, 6), (18, 22, 6), (-4, 30, 6), (0, 33, 9.4), (33, -32, 0), (-33, -16, 0)):
        a.enemy(x, z, 180, y)
    for x, z, f, y in ((-18, -31, 0, 0), (6, -29, 0, 0), (4, -25, 0, 0), (-8.5, -31, 0, 0), (18, -35, 0, 0),
                       (-16, 7, 0, 3), (19, -7, 0, 3), (0, -1.6, 0, 3), (-1.6, 0, 90, 3), (-18, -5, 0, 3),
                       (-3, 9, 0, 3), (10, 29, 0, 6), (-24, 27, 0, 6), (30, 35, 0, 6), (12, 37, 180, 6),
                       (-32, 11, 0, 3)):
        a.cover(x, z, f, y)
    a.marker("companion_spawn", "companionSpawn", [2, 0, -35])
    a.marker("bombPickup", "pickup", [6, 0, -34])
    a.marker("bombSite", "objective", [3.5, 3, 2], [7, 3, 7])
    a.marker("defuseBomb", "pickup", [18, 6, 36.5])
    a.marker("hostage", "pickup", [-1, 9.4, 32])
    a.marker("extraction", "objective", [0, 0, -37], [8, 3, 5])
    # The flag zone is up on the square, among its defenders, not in the lower village.
    a.marker("flagZone", "objective", [-4, 3, 3], [6, 3, 6])
    for i, (x, z, y) in enumerate(((-4, -20, 0), (18, -20, 0), (-16, 4, 3), (20, 2, 3)), 1):
        a.marker("mine%d" % i, "pickup", [x, y, z])
    for i, (x, z, y) in enumerate(((-10, -4, 3), (8, 24, 6)), 1):
        a.marker("droneMine%d" % i, "pickup", [x, y, z])
    a.write("episode5_peak.json")


if __name__ == "__main__":
    docks()
    town()
    base()
    peak()
