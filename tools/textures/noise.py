"""Tileable noise fields on an N x N grid: every field wraps at its edges, so textures repeat
without seams. Fields are flat lists of floats, row-major."""
import math
import random


def lattice(period, rng):
    return [[rng.random() for _ in range(period)] for _ in range(period)]


def value_noise(n, period, rng):
    """Smooth value noise in 0..1 with `period` cells across the tile (period divides into n)."""
    grid = lattice(period, rng)
    cell = n / period
    out = [0.0] * (n * n)
    for y in range(n):
        fy = y / cell
        y0 = int(fy) % period
        y1 = (y0 + 1) % period
        ty = fy - int(fy)
        ty = ty * ty * (3 - 2 * ty)
        row0, row1 = grid[y0], grid[y1]
        base = y * n
        for x in range(n):
            fx = x / cell
            x0 = int(fx) % period
            x1 = (x0 + 1) % period
            tx = fx - int(fx)
            tx = tx * tx * (3 - 2 * tx)
            a = row0[x0] + (row0[x1] - row0[x0]) * tx
            b = row1[x0] + (row1[x1] - row1[x0]) * tx
            out[base + x] = a + (b - a) * ty
    return out


def fbm(n, period, octaves, rng, gain=0.5):
    """Fractal sum of value noise, normalised to 0..1."""
    total = [0.0] * (n * n)
    amplitude, weight = 1.0, 0.0
    for _ in range(octaves):
        if period > n:
            break
        layer = value_noise(n, period, rng)
        for i, v in enumerate(layer):
            total[i] += v * amplitude
        weight += amplitude
        amplitude *= gain
        period *= 2
    return [v / weight for v in total]


def white(n, rng):
    return [rng.random() for _ in range(n * n)]


def cells(n, count, rng):
    """Tileable Voronoi: distance to the nearest and second nearest of `count` random points, and
    the index of the nearest, for stones and pebbles."""
    points = [(rng.random() * n, rng.random() * n) for _ in range(count)]
    bucket = max(1, int(n / math.sqrt(count)))
    grid = {}
    for i, (px, py) in enumerate(points):
        grid.setdefault((int(px // bucket), int(py // bucket)), []).append(i)
    cols = math.ceil(n / bucket)
    near, second, owner = [0.0] * (n * n), [0.0] * (n * n), [0] * (n * n)
    for y in range(n):
        for x in range(n):
            cx, cy = x // bucket, y // bucket
            best, next_best, who = 1e9, 1e9, 0
            for gy in range(cy - 2, cy + 3):
                for gx in range(cx - 2, cx + 3):
                    for i in grid.get((gx % cols, gy % cols), ()):
                        px, py = points[i]
                        dx = (x - px + n / 2) % n - n / 2
                        dy = (y - py + n / 2) % n - n / 2
                        d = dx * dx + dy * dy
                        if d < best:
                            best, next_best, who = d, best, i
                        elif d < next_best:
                            next_best = d
            near[y * n + x] = math.sqrt(best)
            second[y * n + x] = math.sqrt(next_best)
            owner[y * n + x] = who
    return near, second, owner
