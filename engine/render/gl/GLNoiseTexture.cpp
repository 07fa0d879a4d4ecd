/*
 * Computes a tiling two-channel noise picture on the CPU and uploads it with its mipmaps. Fractal
 * sums octaves of ValueNoise, which blends hashed lattice values; NoisePixels fills the channels
 * from two such sums. The texture is made once, by whichever of Make or Bind comes first.
 */
#include "engine/render/gl/GLNoiseTexture.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/gl/GLMipmaps.h"

namespace engine {
namespace {

/// A repeatable lattice value in 0..1 for cell (x, y) of a `period`-cell tiling grid.
float Lattice(int x, int y, int period, std::uint32_t salt) {
    // Wrapping the cell makes the picture tile, negative cells included: with period 4, x = 4
    // becomes 0 and x = -1 becomes 3.
    std::uint32_t h = static_cast<std::uint32_t>((x % period + period) % period) * 73856093u ^
                      static_cast<std::uint32_t>((y % period + period) % period) * 19349663u ^
                      salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// Maps 0 to 0 and 1 to 1 with zero slope at both ends, so no creases show where cells meet.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

/// Value noise with `period` cells across the picture, smooth between the lattice values.
float ValueNoise(float u, float v, int period, std::uint32_t salt) {
    // For u = 0.3 and period 4, x is 1.2: the blend runs between columns 1 and 2 with weight
    // Smooth(0.2) = 0.104.
    const float x = u * period, y = v * period;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - x0), fy = Smooth(y - y0);
    const float top = Lattice(x0, y0, period, salt) * (1 - fx) + Lattice(x0 + 1, y0, period, salt) * fx;
    const float bottom =
        Lattice(x0, y0 + 1, period, salt) * (1 - fx) + Lattice(x0 + 1, y0 + 1, period, salt) * fx;
    return top * (1 - fy) + bottom * fy;
}

/// Octaves of value noise from `period` cells up, each half as strong as the one before.
float Fractal(float u, float v, int period, int octaves, std::uint32_t salt) {
    float sum = 0, weight = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i, period *= 2, weight *= 0.5f) {
        sum += ValueNoise(u, v, period, salt + i) * weight;
        total += weight;
    }
    // Four octaves weigh 0.5 + 0.25 + 0.125 + 0.0625 = 0.9375; dividing by that total keeps the
    // full 0 to 1 range.
    return sum / total;
}

std::vector<std::uint8_t> NoisePixels() {
    constexpr int n = GLNoiseTexture::kSize;
    std::vector<std::uint8_t> pixels(n * n * 2);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float u = (x + 0.5f) / n, v = (y + 0.5f) / n;
            // The channels use salts 1 to 4 and 11 to 13, so they share no lattice even where
            // their periods match.
            pixels[(y * n + x) * 2] = static_cast<std::uint8_t>(255 * Fractal(u, v, 4, 4, 1));
            pixels[(y * n + x) * 2 + 1] = static_cast<std::uint8_t>(255 * Fractal(u, v, 8, 3, 11));
        }
    return pixels;
}

/// The picture with every mipmap level down to one texel.
GLObject MakeNoiseTexture() {
    GLObject texture = GLObject::Generate(GLKind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    // Rows hold two bytes per texel, so the one-texel level is not a multiple of the default
    // four-byte alignment.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> level = NoisePixels();
    for (int side = GLNoiseTexture::kSize, mip = 0; side >= 1; side /= 2, ++mip) {
        // side * 2 is the previous level's side only while kSize is a power of two.
        if (mip > 0) level = HalveTexels(level, side * 2, 2);
        glTexImage2D(GL_TEXTURE_2D, mip, GL_RG8, side, side, 0, GL_RG, GL_UNSIGNED_BYTE, level.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

}  // namespace

void GLNoiseTexture::Make() {
    if (!texture_) texture_ = MakeNoiseTexture();
}

void GLNoiseTexture::Bind(int unit) {
    // The unit is selected first because Make binds a new texture to whichever unit is active, and
    // would otherwise displace another unit's texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    Make();
    glBindTexture(GL_TEXTURE_2D, texture_.id());
}

}  // namespace engine
