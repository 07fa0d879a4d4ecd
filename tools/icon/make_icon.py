#!/usr/bin/env python3
"""The game's icon, drawn from shapes: a dark steel badge, an orange crosshair ring and a white
chevron "V" through it. Writes assets/icons/vaskstrike.png (256 px, for the desktop entry) and
vaskstrike.bmp (64 px, 32-bit, the window icon SDL loads without an image library).
Standard library only; run from anywhere: tools/icon/make_icon.py"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "assets", "icons")


def coverage(inside, x, y, samples=4):
    """Fraction of a pixel's sub-samples for which inside(u, v) holds (u, v in 0..1)."""
    hits = 0
    for sy in range(samples):
        for sx in range(samples):
            hits += inside(x + (sx + 0.5) / samples, y + (sy + 0.5) / samples)
    return hits / (samples * samples)


def chevron(u, v):
    """A thick V whose arms meet low in the badge."""
    def near_segment(ax, ay, bx, by, width):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(u - (ax + t * dx), v - (ay + t * dy)) < width
    return near_segment(0.30, 0.30, 0.50, 0.72, 0.075) or near_segment(0.70, 0.30, 0.50, 0.72, 0.075)


def layers(u, v):
    """Colour layers from bottom to top: (inside test, RGBA)."""
    r = math.hypot(u - 0.5, v - 0.5)
    return [
        (lambda: r < 0.48, (34, 40, 48, 255)),
        (lambda: 0.40 < r < 0.46, (242, 128, 26, 255)),
        (lambda: (abs(u - 0.5) < 0.018 and (v < 0.2 or v > 0.8)) or
                 (abs(v - 0.5) < 0.018 and (u < 0.2 or u > 0.8)), (242, 128, 26, 255)),
        (lambda: chevron(u, v), (245, 245, 240, 255)),
    ]


def render(size):
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            colour = [0.0, 0.0, 0.0, 0.0]
            for index in range(4):
                def inside(px, py, index=index):
                    return layers(px / size, py / size)[index][0]()
                alpha = coverage(inside, x, y)
                if alpha == 0:
                    continue
                rgba = layers(0.5, 0.5)[index][1]
                for c in range(3):
                    colour[c] = colour[c] * (1 - alpha) + rgba[c] * alpha
                colour[3] = colour[3] * (1 - alpha) + 255 * alpha
            row.append(tuple(int(round(c)) for c in colour))
        pixels.append(row)
    return pixels


def write_png(path, pixels):
    size = len(pixels)
    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_bmp(path, pixels):
    """32-bit BGRA bottom-up bitmap with an alpha mask header (BITMAPV4), as SDL_LoadBMP reads it."""
    size = len(pixels)
    data = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(pixels) for p in row)
    header = struct.pack("<IiiHHIIiiII", 108, size, size, 1, 32, 3, len(data), 2835, 2835, 0, 0)
    header += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    header += struct.pack("<I", 0x73524742) + b"\0" * 48  # sRGB, no end points or gamma
    offset = 14 + len(header)
    with open(path, "wb") as f:
        f.write(b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset) + header + data)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, size, writer in (("vaskstrike.png", 256, write_png), ("vaskstrike.bmp", 64, write_bmp)):
        path = os.path.join(OUT, name)
        writer(path, render(size))
        print(f"{os.path.relpath(path)}: {size}x{size}, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
