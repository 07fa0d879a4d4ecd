#pragma once
// How a particle emitter spawns and moves its particles, and the ready-made effects of the game.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

enum class ParticlePreset { MuzzleSmoke, Sparks, Blood, Explosion, Smoke, CoinBurst };

struct ParticleSettings {
    float duration = 1;  ///< seconds of emission per play when not looping
    bool looping = false;
    bool playOnAwake = true;     ///< play each time the emitter is enabled
    float rateOverTime = 0;      ///< particles per second while playing
    int burstCount = 0;          ///< particles emitted at once when play starts
    int maxParticles = 100;      ///< alive at once, before the quality budget
    glm::vec2 lifetime{1, 1};    ///< seconds, random in [x, y]
    glm::vec2 speed{1, 2};       ///< metres per second
    glm::vec2 size{0.1f, 0.2f};  ///< metres across
    float endSizeScale = 1;      ///< size at the end of life relative to the start
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 0};
    glm::vec3 direction{0, 0, 1};  ///< emission axis, local to the emitter
    float coneAngle = 25;          ///< degrees off the axis; 180 emits in every direction
    float gravity = 0;             ///< multiples of 9.81 m/s² pulling down
    float drag = 0;                ///< fraction of speed lost per second
    bool additive = false;         ///< glow (fire, sparks) instead of covering (smoke, blood)

    static ParticleSettings Preset(ParticlePreset preset);
};

}  // namespace engine
