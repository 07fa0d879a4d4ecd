/*
 * Holds the tuned values of the ready-made particle effects and picks one by enumerator. Fields a
 * preset leaves out keep the defaults of ParticleSettings, so changing a default also changes
 * those presets. Smoke is the one continuous effect; the others leave rateOverTime at 0 and emit
 * just their burst.
 */
#include "engine/render/ParticleSettings.h"

namespace engine {
namespace {

// No direction is given, so the puff leaves along the emitter's local +Z. Negative gravity lifts
// it by about 0.5 m/s², and a particle born 0.05 m wide ends at 0.15 m.
ParticleSettings MuzzleSmoke() {
    return {.burstCount = 4,
            .maxParticles = 16,
            .lifetime = {0.4f, 0.7f},
            .speed = {0.3f, 0.8f},
            .size = {0.05f, 0.09f},
            .endSizeScale = 3,
            .startColor = {0.8f, 0.8f, 0.8f, 0.35f},
            .endColor = {0.7f, 0.7f, 0.7f, 0},
            .coneAngle = 15,
            .gravity = -0.05f,
            .drag = 1.5f};
}

// Two bursts of 12 fit under the limit of 24 at full budget. With a budget of 0.35 the limit is 9,
// so even one burst is cut short.
ParticleSettings Sparks() {
    return {.burstCount = 12,
            .maxParticles = 24,
            .lifetime = {0.15f, 0.35f},
            .speed = {3, 7},
            .size = {0.02f, 0.04f},
            .endSizeScale = 0.3f,
            .startColor = {1, 0.85f, 0.4f, 1},
            .endColor = {1, 0.4f, 0.1f, 0},
            .direction = {0, 1, 0},
            .coneAngle = 60,
            .gravity = 1,
            .additive = true};
}

// Not additive, so the dark red covers what is behind it. The end alpha of 0 lets drops fade out
// before they are removed.
ParticleSettings Blood() {
    return {.burstCount = 14,
            .maxParticles = 24,
            .lifetime = {0.3f, 0.6f},
            .speed = {1, 3},
            .size = {0.04f, 0.09f},
            .endSizeScale = 1.6f,
            .startColor = {0.55f, 0.02f, 0.02f, 0.95f},
            .endColor = {0.35f, 0, 0, 0},
            .direction = {0, 1, 0},
            .coneAngle = 50,
            .gravity = 0.8f};
}

// A cone of 180 degrees covers the whole sphere, so the direction has no visible effect. Replaying
// while all 40 particles still live adds only 20, because of the limit of 60.
ParticleSettings Explosion() {
    return {.burstCount = 40,
            .maxParticles = 60,
            .lifetime = {0.5f, 1.1f},
            .speed = {3, 9},
            .size = {0.5f, 1.0f},
            .endSizeScale = 2.5f,
            .startColor = {1, 0.55f, 0.15f, 0.45f},
            .endColor = {0.4f, 0.08f, 0.02f, 0},
            .direction = {0, 1, 0},
            .coneAngle = 180,
            .gravity = -0.1f,
            .drag = 2.5f,
            .additive = true};
}

// At 8 particles per second living at most 4 seconds, about 32 are alive at once, which stays
// under the limit of 40. Raising the rate or the lifetime means raising the limit too.
ParticleSettings Smoke() {
    return {.looping = true,
            .rateOverTime = 8,
            .maxParticles = 40,
            .lifetime = {2.5f, 4},
            .speed = {0.4f, 0.9f},
            .size = {0.5f, 0.9f},
            .endSizeScale = 3,
            .startColor = {0.35f, 0.35f, 0.37f, 0.6f},
            .endColor = {0.5f, 0.5f, 0.52f, 0},
            .direction = {0, 1, 0},
            .coneAngle = 20,
            .drag = 0.3f};
}

// Solid gold coins that leap up and rain down: additive glow washed them out to pale sparks
// against a bright sky.
ParticleSettings CoinBurst() {
    // Gravity is about 11.8 m/s², so a coin shot straight up at 5 m/s is back at its starting
    // height after 0.85 s. The shortest lifetime of 0.9 s therefore lets coins fall past it before
    // they vanish.
    return {.burstCount = 24,
            .maxParticles = 30,
            .lifetime = {0.9f, 1.3f},
            .speed = {3, 5},
            .size = {0.13f, 0.18f},
            .startColor = {1, 0.76f, 0.12f, 1},
            .endColor = {0.95f, 0.68f, 0.08f, 0},
            .direction = {0, 1, 0},
            .coneAngle = 35,
            .gravity = 1.2f};
}

}  // namespace

ParticleSettings ParticleSettings::Preset(ParticlePreset preset) {
    switch (preset) {
        case ParticlePreset::MuzzleSmoke:
            return MuzzleSmoke();
        case ParticlePreset::Sparks:
            return Sparks();
        case ParticlePreset::Blood:
            return Blood();
        case ParticlePreset::Explosion:
            return Explosion();
        case ParticlePreset::Smoke:
            return Smoke();
        case ParticlePreset::CoinBurst:
            return CoinBurst();
    }
    // A value outside the enumerators gets the defaults, whose rate and burst are both 0, so such
    // an emitter spawns nothing by itself.
    return {};
}

}  // namespace engine
