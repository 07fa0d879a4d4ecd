#pragma once
// A particle emitter: bursts when it starts playing and a steady rate while it plays; particles
// move in world space, so a moving emitter leaves a trail. The live count is capped at the
// settings' limit scaled by the quality level's particle budget.
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSettings.h"

namespace engine {

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;

    float life() const { return age / lifetime; }  ///< 0 at birth, 1 at death
};

class ParticleSystem : public Component {
public:
    ParticleSettings settings;

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings s) : settings(s) {}
    explicit ParticleSystem(ParticlePreset preset) : settings(ParticleSettings::Preset(preset)) {}

    /// Start (or restart) emitting: the burst, then the rate for the duration.
    void Play();
    /// Stop emitting; live particles finish their lives.
    void Stop();
    /// Spawn `count` particles now (within the budget).
    void Emit(int count);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    /// Playing or still showing particles.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> particles() const { return particles_; }
    /// Live particles allowed now: the limit times the current quality's budget (at least 1).
    int budget() const;
    /// Colour and size of a particle at its current age.
    glm::vec4 ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    glm::vec3 EmissionDirection();
    void Simulate(float dt);

    std::vector<Particle> particles_;
    RandomState random_{handle().index * 2654435761u + 1};  // own stream: effects never shift game draws
    float playTime_ = 0;
    float emitCarry_ = 0;
    bool playing_ = false;
};

}  // namespace engine
