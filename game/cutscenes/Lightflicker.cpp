/*
 * Moves the light's intensity smoothly between its two limits by gradient noise over time. Start
 * draws a random offset for one noise coordinate and Update feeds the clock in as the other, so
 * lights with different offsets flicker out of step. PerlinNoise hashes the four corners of the
 * cell around the point and blends their gradients.
 */
#include "game/cutscenes/Lightflicker.h"

#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"

namespace {

/// A fixed shuffle of 0..255, so every run flickers the same way for the same seed.
constexpr std::array<int, 256> kPermutation = [] {
    std::array<int, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = i;
    // The shift and xor steps need a nonzero start; from zero they would yield zero forever.
    unsigned state = 2463534242u;
    for (int i = 255; i > 0; --i) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        // Picks a slot from 0 to i, and since slots are only swapped, each value stays in the
        // table exactly once.
        const int j = static_cast<int>(state % static_cast<unsigned>(i + 1));
        const int t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    return p;
}();

// The mask wraps negative cells too (-1 becomes 255), so the index stays in range and the noise
// repeats every 256 units.
int Hash(int x, int y) {
    return kPermutation[(kPermutation[x & 255] + y) & 255];
}

// Runs from 0 to 1 with no slope at either end, which hides the seams between cells; 0.5 stays
// 0.5.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

/// Dot product of the corner's gradient (one of eight directions) with the offset from it.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float Lightflicker::PerlinNoise(float x, float y) {
    // Floor, not a plain cast, keeps the offsets within 0..1 below zero: -0.25 lies in cell -1 at
    // offset 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(fx), yi = static_cast<int>(fy);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const float bottom = Lerp(Gradient(Hash(xi, yi), dx, dy), Gradient(Hash(xi + 1, yi), dx - 1, dy), u);
    const float top =
        Lerp(Gradient(Hash(xi, yi + 1), dx, dy - 1), Gradient(Hash(xi + 1, yi + 1), dx - 1, dy - 1), u);
    const float n = Lerp(bottom, top, v);  // about -1..1
    // Maps -1 to 0, 0 to 0.5 and 1 to 1; the clamp keeps the intensity within its limits if n
    // overshoots.
    return std::fmin(1.0f, std::fmax(0.0f, n * 0.5f + 0.5f));
}

void Lightflicker::Start() {
    randomizer_ = engine::Random::Range(0.0f, 6.0f);
}

void Lightflicker::Update() {
    auto* light = GetComponent<engine::Light>();
    if (!light) return;
    const float t = PerlinNoise(randomizer_, engine::Time::time());
    light->intensity = Lerp(minFlickerIntensity, maxFlickerIntensity, t);
}
