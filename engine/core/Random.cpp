/*
 * Produces the random numbers of the current engine. RandomState turns a seed into four words of
 * state, Next steps them, and Below and Unit shape the raw output into ranges. The static Random
 * functions draw from the engine's single RandomState, so every call shifts the results of later
 * ones.
 */
#include "engine/core/Random.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must stay within 1 to 31, as a shift by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

RandomState& rng() { return Engine::Current().random(); }

}  // namespace

void RandomState::Seed(std::uint64_t seed) {
    // SplitMix advances the seed on each call, so two 64-bit results fill the four words.
    for (int i = 0; i < 4; i += 2) {
        const std::uint64_t v = SplitMix(seed);
        s_[i] = static_cast<std::uint32_t>(v);
        s_[i + 1] = static_cast<std::uint32_t>(v >> 32);
    }
}

std::uint32_t RandomState::Next() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

std::uint32_t RandomState::Below(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: uniform without modulo bias.
    std::uint64_t m = static_cast<std::uint64_t>(Next()) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // This is 2^32 mod bound, the number of surplus values to reject. For bound 6 it is 4, so
        // a low half of 0 to 3 draws again; for a power of two it is 0.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            m = static_cast<std::uint64_t>(Next()) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

float RandomState::Unit() {
    constexpr std::uint32_t kSteps = (1u << 24) - 1;  // 24 bits: exact in a float, 1.0 reachable
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

void Random::InitState(std::uint64_t seed) { rng().Seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because the difference can overflow an int. Range(3, 7) gives span 4 and
    // results 3 to 6.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + rng().Below(span));
}

float Random::Range(float min, float max) { return min + (max - min) * rng().Unit(); }

float Random::value() { return rng().Unit(); }

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        const glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the cube's corners are redrawn, which keeps the density even; about 52% of
        // draws pass.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec2 Random::insideUnitCircle() {
    for (;;) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 Random::onUnitSphere() {
    for (;;) {
        const glm::vec3 p = insideUnitSphere();
        const float len = glm::length(p);
        // Near-zero vectors are redrawn, since dividing by their length would be unstable.
        if (len > 1e-4f) return p / len;
    }
}

}  // namespace engine
