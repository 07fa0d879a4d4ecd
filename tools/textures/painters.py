"""One painter per surface. Each takes the tile size and a seeded random source and returns
(rgb, alpha, height): rgb a list of (r, g, b) in 0..1, alpha a list in 0..1 or None for opaque,
height a list in 0..1 (for the normal map) or None where the surface is flat."""
import math

from noise import cells, fbm, value_noise, white


def clamp(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def tint(colour, v):
    return (colour[0] * v, colour[1] * v, colour[2] * v)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def smear(field, n, length):
    """Average each pixel with the `length` pixels below it (wrapping): vertical streaks."""
    out = [0.0] * (n * n)
    for x in range(n):
        acc = sum(field[(k % n) * n + x] for k in range(length))
        for y in range(n):
            out[y * n + x] = acc / length
            acc += field[((y + length) % n) * n + x] - field[y * n + x]
    return out


def column_noise(n, period, rng):
    """Noise that varies across the tile only, the same down every column."""
    row = value_noise(n, period, rng)[:n]
    return [row[i % n] for i in range(n * n)]


def concrete(n, rng):
    base, grain, stain = fbm(n, 4, 6, rng), white(n, rng), fbm(n, 2, 3, rng)
    rgb, height = [], []
    for i in range(n * n):
        pit = 0.25 if grain[i] > 0.992 else 0.0
        v = 0.78 + 0.22 * (base[i] - 0.5) + 0.07 * (grain[i] - 0.5) - 0.2 * max(0.0, stain[i] - 0.58) - pit
        rgb.append(tint((1.0, 0.98, 0.94), v))
        height.append(clamp(0.5 * base[i] + 0.15 * grain[i] - pit))
    return rgb, None, height


def running_bond(x, y, width, rows, mortar):
    """Brick courses: the brick index, and the distance in pixels to the nearest mortar line."""
    course = y // rows
    shifted = x + (width // 2 if course % 2 else 0)
    column = shifted // width
    dx, dy = shifted % width, y % rows
    edge = min(dx, width - 1 - dx, dy, rows - 1 - dy)
    return (course, column % (256 // width)), edge - mortar


def brick(n, rng):
    detail, grain = fbm(n, 8, 5, rng), white(n, rng)
    tones = {}
    rgb, height = [], []
    for y in range(n):
        for x in range(n):
            i = y * n + x
            key, edge = running_bond(x, y, 64, 32, 2)
            if key not in tones:
                tones[key] = (0.8 + 0.3 * rng.random(), rng.random())
            tone, hue = tones[key]
            if edge < 0:
                rgb.append(tint((0.78, 0.76, 0.72), 0.8 + 0.25 * grain[i]))
                height.append(0.1 * grain[i])
                continue
            colour = lerp((0.62, 0.28, 0.2), (0.5, 0.3, 0.24), hue)
            v = tone * (0.82 + 0.3 * (detail[i] - 0.5) + 0.1 * (grain[i] - 0.5))
            rgb.append(tint(colour, v * (0.85 if edge == 0 else 1.0)))
            height.append(clamp(0.6 + 0.4 * min(edge, 3) / 3 * (0.8 + 0.2 * detail[i])))
    return rgb, None, height


def plaster(n, rng):
    soft, grain, damp = fbm(n, 4, 5, rng), white(n, rng), fbm(n, 2, 3, rng)
    rgb, height = [], []
    for i in range(n * n):
        v = 0.9 + 0.1 * (soft[i] - 0.5) + 0.08 * (grain[i] - 0.5) - 0.15 * max(0.0, damp[i] - 0.62)
        rgb.append(tint((0.96, 0.93, 0.88), v))
        height.append(clamp(0.6 * soft[i] + 0.3 * grain[i]))
    return rgb, None, height


def corrugated_metal(n, rng):
    dirt, grain = fbm(n, 4, 5, rng), white(n, rng)
    streak = smear(white(n, rng), n, 48)
    rgb, height = [], []
    for y in range(n):
        for x in range(n):
            i = y * n + x
            wave = 0.5 + 0.5 * math.sin(2 * math.pi * x * 8 / n)
            v = 0.7 + 0.22 * wave + 0.12 * (dirt[i] - 0.5) + 0.04 * (grain[i] - 0.5) - 0.5 * max(0.0, streak[i] - 0.55)
            rgb.append(tint((0.86, 0.88, 0.9), v))
            height.append(wave)
    return rgb, None, height


def painted_steel(n, rng):
    wear, grain = fbm(n, 8, 5, rng), white(n, rng)
    scratches = smear(white(n, rng), n, 12)
    rgb, height = [], []
    for y in range(n):
        for x in range(n):
            i = y * n + x
            seam = x % 128 in (0, 1) or y % 128 in (0, 1)
            rivet = (x % 32 - 8) ** 2 + (y % 128 - 8) ** 2 < 7 and x % 128 < 16
            chipped = wear[i] > 0.76
            v = 0.86 + 0.05 * (grain[i] - 0.5) + (0.25 if scratches[i] > 0.72 else 0.0)
            colour = (0.55, 0.55, 0.57) if chipped else (0.95, 0.95, 0.95)
            if seam:
                v *= 0.6
            rgb.append(tint(colour, v))
            height.append(0.2 if seam else 0.9 if rivet else 0.55 - (0.1 if chipped else 0.0))
    return rgb, None, height


def rusted_steel(n, rng):
    patches, fine, grain = fbm(n, 4, 6, rng), fbm(n, 16, 3, rng), white(n, rng)
    streak = smear(white(n, rng), n, 64)
    rgb, height = [], []
    for i in range(n * n):
        t = clamp((patches[i] - 0.35) * 2.5)
        colour = lerp((0.42, 0.4, 0.38), lerp((0.55, 0.26, 0.1), (0.36, 0.17, 0.08), fine[i]), t)
        v = 0.9 + 0.15 * (grain[i] - 0.5) - 0.5 * max(0.0, streak[i] - 0.56) - (0.3 if grain[i] > 0.985 else 0.0)
        rgb.append(tint(colour, v))
        height.append(clamp(0.5 + 0.4 * t * fine[i] - 0.3 * (grain[i] > 0.985)))
    return rgb, None, height


def grain_wave(x, y, warp, rings):
    return 0.5 + 0.5 * math.sin((y + warp * 18) * rings + math.sin(x * 0.05) * 0.6)


def wood_planks(n, rng):
    warp, grain = fbm(n, 4, 4, rng), white(n, rng)
    plank_height = n // 4
    joints = [rng.randrange(n) for _ in range(4)]
    tones = [0.8 + 0.3 * rng.random() for _ in range(8)]
    rgb, height = [], []
    for y in range(n):
        row, dy = y // plank_height, y % plank_height
        for x in range(n):
            i = y * n + x
            second = (x - joints[row]) % n >= n // 2
            gap = dy < 2 or (x - joints[row]) % (n // 2) < 2
            rings = grain_wave(x, y, warp[i], 0.45)
            v = tones[row * 2 + second] * (0.78 + 0.22 * rings + 0.08 * (grain[i] - 0.5))
            rgb.append(tint((0.7, 0.5, 0.32), 0.35 if gap else v))
            height.append(0.0 if gap else 0.7 + 0.2 * rings)
    return rgb, None, height


def crate(n, rng):
    """One crate face per tile: a frame of boards round the edge, a diagonal brace, boards inside."""
    warp, grain = fbm(n, 4, 4, rng), white(n, rng)
    border = n // 8
    rgb, height = [], []
    for y in range(n):
        for x in range(n):
            i = y * n + x
            edge = min(x, y, n - 1 - x, n - 1 - y)
            brace = abs(x - y) < border // 2 + 2
            frame = edge < border
            inner_gap = (x % (n // 4)) < 2 and not frame and not brace
            rim = edge in (border - 1, border) or (brace and abs(abs(x - y) - border // 2 - 2) < 1.5)
            vertical = not frame and not brace
            rings = grain_wave(y if vertical else x, x if vertical else y, warp[i], 0.5)
            v = (0.95 if frame or brace else 0.8) * (0.8 + 0.2 * rings + 0.1 * (grain[i] - 0.5))
            nail = frame and (x % (n // 4) - n // 8) ** 2 + (edge - border // 2) ** 2 < 5
            if rim or inner_gap:
                v *= 0.5
            if nail:
                v = 0.3
            rgb.append(tint((0.8, 0.62, 0.4), v))
            height.append(0.2 if rim or inner_gap else (1.0 if frame or brace else 0.6) - 0.1 * rings)
    return rgb, None, height


def asphalt(n, rng):
    base, grain, grain2 = fbm(n, 4, 6, rng), white(n, rng), white(n, rng)
    rgb, height = [], []
    for i in range(n * n):
        stone = 0.3 if grain[i] > 0.93 else -0.25 if grain[i] < 0.05 else 0.0
        v = 0.34 + 0.1 * (base[i] - 0.5) + 0.08 * (grain2[i] - 0.5) + stone * 0.5
        rgb.append(tint((1.0, 1.0, 1.02), v))
        height.append(clamp(0.5 + stone + 0.2 * grain2[i]))
    return rgb, None, height


def gravel(n, rng):
    near, second, owner = cells(n, 420, rng)
    grain = white(n, rng)
    tones = [(0.6 + 0.4 * rng.random(), rng.random()) for _ in range(420)]
    rgb, height = [], []
    for i in range(n * n):
        tone, hue = tones[owner[i]]
        crevice = clamp((second[i] - near[i]) / 3.0)
        colour = lerp((0.62, 0.6, 0.56), (0.55, 0.48, 0.4), hue)
        rgb.append(tint(colour, tone * (0.35 + 0.65 * crevice) * (0.92 + 0.16 * grain[i])))
        height.append(crevice * (1 - near[i] / 12.0 * 0.3))
    return rgb, None, height


def sand(n, rng):
    base, grain, warp = fbm(n, 4, 5, rng), white(n, rng), fbm(n, 2, 3, rng)
    rgb, height = [], []
    for y in range(n):
        for x in range(n):
            i = y * n + x
            ripple = 0.5 + 0.5 * math.sin(2 * math.pi * (y / n * 12 + warp[i] * 2))
            v = 0.85 + 0.12 * (base[i] - 0.5) + 0.1 * (grain[i] - 0.5) + 0.06 * (ripple - 0.5)
            rgb.append(tint((0.86, 0.74, 0.54), v))
            height.append(0.6 * ripple + 0.4 * base[i])
    return rgb, None, height


def snow(n, rng):
    drift, grain = fbm(n, 4, 5, rng), white(n, rng)
    rgb, height = [], []
    for i in range(n * n):
        hollow = clamp((0.5 - drift[i]) * 3)
        colour = lerp((0.96, 0.97, 1.0), (0.8, 0.86, 0.96), hollow)
        v = 0.95 + 0.04 * (grain[i] - 0.5) + (0.05 if grain[i] > 0.995 else 0.0)
        rgb.append(tint(colour, v))
        height.append(drift[i])
    return rgb, None, height


def grass(n, rng):
    patches, dry = fbm(n, 4, 5, rng), fbm(n, 2, 3, rng)
    blades = smear(white(n, rng), n, 6)
    rgb, height = [], []
    for i in range(n * n):
        base = lerp((0.22, 0.38, 0.12), (0.36, 0.5, 0.18), patches[i])
        colour = lerp(base, (0.56, 0.52, 0.28), clamp((dry[i] - 0.6) * 3))
        rgb.append(tint(colour, 0.7 + 0.6 * (blades[i] - 0.5) * 2.2))
        height.append(blades[i])
    return rgb, None, height


def tiles(n, rng):
    stain, grain = fbm(n, 4, 5, rng), white(n, rng)
    size, grout = n // 4, 2
    tones = {}
    rgb, height = [], []
    for y in range(n):
        for x in range(n):
            i = y * n + x
            edge = min(x % size, size - 1 - x % size, y % size, size - 1 - y % size)
            key = (x // size, y // size)
            tones.setdefault(key, 0.9 + 0.12 * rng.random())
            if edge < grout:
                rgb.append(tint((0.5, 0.5, 0.48), 0.85 + 0.3 * grain[i]))
                height.append(0.0)
                continue
            v = tones[key] * (0.92 + 0.08 * (stain[i] - 0.5) + 0.03 * (grain[i] - 0.5))
            rgb.append(tint((0.9, 0.9, 0.88), v * (0.9 if edge == grout else 1.0)))
            height.append(0.8 if edge == grout else 1.0)
    return rgb, None, height


def glass(n, rng):
    smudge, grain = fbm(n, 2, 4, rng), white(n, rng)
    rgb, alpha = [], []
    for y in range(n):
        for x in range(n):
            i = y * n + x
            sheen = 0.5 + 0.5 * math.sin(2 * math.pi * (x + y) / n)
            rgb.append(tint((0.9, 0.97, 1.0), 0.85 + 0.15 * sheen))
            alpha.append(clamp(0.3 + 0.25 * max(0.0, smudge[i] - 0.5) + 0.1 * sheen + 0.03 * grain[i]))
    return rgb, alpha, None


def water(n, rng):
    waves, ripples = fbm(n, 4, 4, rng), fbm(n, 8, 3, rng)
    rgb, alpha, height = [], [], []
    for i in range(n * n):
        crest = clamp((waves[i] * 0.6 + ripples[i] * 0.4 - 0.45) * 4)
        rgb.append(lerp((0.55, 0.75, 0.8), (0.95, 1.0, 1.0), crest))
        alpha.append(0.7 + 0.2 * crest)
        height.append(waves[i] * 0.6 + ripples[i] * 0.4)
    return rgb, alpha, height


def fabric(n, rng):
    dirt, grain = fbm(n, 4, 4, rng), white(n, rng)
    rgb, height = [], []
    for y in range(n):
        for x in range(n):
            i = y * n + x
            over = (x // 4 + y // 4) % 2 == 0
            thread = math.sin(math.pi * ((y if over else x) % 4) / 4)
            v = (0.8 + 0.2 * thread) * (0.9 + 0.1 * (dirt[i] - 0.5)) * (0.95 + 0.1 * grain[i])
            rgb.append(tint((0.9, 0.88, 0.84), v))
            height.append(thread * (1.0 if over else 0.7))
    return rgb, None, height


PAINTERS = {
    "concrete": concrete,
    "brick": brick,
    "plaster": plaster,
    "corrugated_metal": corrugated_metal,
    "painted_steel": painted_steel,
    "rusted_steel": rusted_steel,
    "wood_planks": wood_planks,
    "crate": crate,
    "asphalt": asphalt,
    "gravel": gravel,
    "sand": sand,
    "snow": snow,
    "grass": grass,
    "tiles": tiles,
    "glass": glass,
    "water": water,
    "fabric": fabric,
}
