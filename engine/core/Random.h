#pragma once
// Seedable random numbers of the current engine. Integer ranges exclude the upper bound, float
// ranges include both bounds. The generator is our own (xoshiro128**), so a seed gives the same
// sequence on every platform.
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class RandomState {
public:
    explicit RandomState(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    /// Uniform in [0, bound) without modulo bias; 0 when bound is 0.
    std::uint32_t Below(std::uint32_t bound);
    /// Uniform in [0, 1], both ends reachable.
    float Unit();

private:
    std::uint32_t s_[4]{};
};

class Random {
public:
    static void InitState(std::uint64_t seed);
    /// An integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    /// A float in [min, max].
    static float Range(float min, float max);
    /// A float in [0, 1].
    static float value();
    static glm::vec3 insideUnitSphere();
    static glm::vec2 insideUnitCircle();
    static glm::vec3 onUnitSphere();
};

}  // namespace engine
