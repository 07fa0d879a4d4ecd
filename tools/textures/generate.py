#!/usr/bin/env python3
"""Regenerates every surface texture in assets/textures: a tileable colour map per surface, with
its relief (mortar joints, plank gaps, ridges) shaded into it as if lit from the upper left, and
surfaces.json naming the layers in order with each colour map's mean colour (the level builder
divides authored colours by it, so a textured surface keeps its authored colour on average).
Standard library only; prints each file and its size."""
import json
import math
import os
import random
import sys

import png
from painters import PAINTERS, tint

SIZE = 256
# How strongly each surface's relief shades its colour map (absent: flat).
RELIEF = {"brick": 3.0, "tiles": 3.0, "corrugated_metal": 2.0, "crate": 2.5, "wood_planks": 2.5,
          "gravel": 3.0, "concrete": 1.5, "rusted_steel": 2.0, "painted_steel": 2.0, "asphalt": 1.5,
          "plaster": 1.0, "sand": 1.0, "fabric": 1.5, "grass": 1.0, "snow": 1.0, "water": 1.0}
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "textures")


def to_byte(v):
    return max(0, min(255, int(round(v * 255))))


def colour_rows(n, rgb, alpha):
    rows = []
    for y in range(n):
        row = bytearray()
        for x in range(n):
            r, g, b = rgb[y * n + x]
            a = alpha[y * n + x] if alpha else 1.0
            row += bytes((to_byte(r), to_byte(g), to_byte(b), to_byte(a)))
        rows.append(row)
    return rows


def relief_shading(n, height, relief):
    """Per pixel brightness of the height field lit from the upper left of the tile, 1 where flat:
    the walls are seen from the front with the light above, so joints and ridges read as depth."""
    light = (-0.4, 0.55, 0.73)
    flat = light[2]
    shade = []
    for y in range(n):
        up, down = ((y - 1) % n) * n, ((y + 1) % n) * n
        for x in range(n):
            dx = height[y * n + (x + 1) % n] - height[y * n + (x - 1) % n]
            dy = height[up + x] - height[down + x]
            nx, ny = -dx * relief, -dy * relief
            lit = (nx * light[0] + ny * light[1] + light[2]) / math.sqrt(nx * nx + ny * ny + 1.0)
            shade.append(max(0.0, lit) / flat)
    return shade


def mean_colour(rgb):
    return [round(sum(c[k] for c in rgb) / len(rgb), 4) for k in range(3)]


def report(path):
    print(f"{os.path.relpath(path, OUT):28s} {os.path.getsize(path) / 1024:7.1f} KiB")


def main(names):
    os.makedirs(OUT, exist_ok=True)
    layers = []
    for seed, (name, painter) in enumerate(PAINTERS.items()):
        rgb, alpha, height = painter(SIZE, random.Random(1000 + seed))
        if names and name not in names:
            continue
        if height and RELIEF.get(name):
            rgb = [tint(c, s) for c, s in zip(rgb, relief_shading(SIZE, height, RELIEF[name]))]
        colour = os.path.join(OUT, name + ".png")
        png.write(colour, SIZE, SIZE, colour_rows(SIZE, rgb, alpha))
        report(colour)
        layers.append({"name": name, "mean": mean_colour(rgb)})
    if not names:
        with open(os.path.join(OUT, "surfaces.json"), "w") as out:
            json.dump({"size": SIZE, "layers": layers}, out, indent=1)
            out.write("\n")
        report(os.path.join(OUT, "surfaces.json"))


if __name__ == "__main__":
    main(sys.argv[1:])
