/*
 * Spawns, moves and retires the particles of one emitter. Play resets the clock and fires the
 * burst; each Update then emits what the rate owes and runs Simulate. Both spawn through Emit,
 * which enforces the budget. OnEnable and OnDisable register and unregister the emitter with
 * Renderer.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
float Between(RandomState& random, glm::vec2 range) {
    return glm::mix(range.x, range.y, random.Unit());
}
}  // namespace

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0;
    emitCarry_ = 0;
    Emit(settings.burstCount);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

int ParticleSystem::budget() const {
    const Renderer* renderer = Renderer::Find();
    const float share = renderer ? renderer->quality().particleBudget : 1.0f;
    // Rounds up, so a limit of 24 at a share of 0.35 gives 8.4 and allows 9.
    return std::max(1, static_cast<int>(std::ceil(settings.maxParticles * share)));
}

glm::vec3 ParticleSystem::EmissionDirection() {
    // Uniform over the spherical cap within coneAngle of the axis.
    const float cosMax = std::cos(glm::radians(std::clamp(settings.coneAngle, 0.0f, 180.0f)));
    // The area of a band on a sphere follows its range of cosines, so the cosine is drawn evenly;
    // drawing the angle evenly would crowd particles near the axis. At 180 degrees cosMax is -1
    // and the whole sphere is reached.
    const float cosTheta = glm::mix(1.0f, cosMax, random_.Unit());
    const float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    const float phi = glm::two_pi<float>() * random_.Unit();
    const glm::vec3 local(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    // The direction must not be zero, as it has no normalized form.
    const glm::quat toAxis = glm::rotation(glm::vec3(0, 0, 1), glm::normalize(settings.direction));
    return transform().rotation() * (toAxis * local);
}

void ParticleSystem::Emit(int count) {
    // A drop in quality can push the budget below the live count. Nothing spawns then, and the
    // surplus particles die naturally.
    const int room = std::max(0, budget() - particleCount());
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle p;
        p.position = origin;
        p.velocity = EmissionDirection() * Between(random_, settings.speed);
        // The floor keeps life() from dividing by zero.
        p.lifetime = std::max(1e-3f, Between(random_, settings.lifetime));
        p.size = Between(random_, settings.size);
        particles_.push_back(p);
    }
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
    return glm::mix(settings.startColor, settings.endColor, p.life());
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * glm::mix(1.0f, settings.endSizeScale, p.life());
}

void ParticleSystem::Simulate(float dt) {
    const glm::vec3 gravity(0, -9.81f * settings.gravity, 0);
    // Clamped so that a long frame stops particles instead of reversing them: drag 2.5 over 0.5 s
    // would give -0.25.
    const float keep = std::max(0.0f, 1 - settings.drag * dt);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Runs after ageing, so the survivors have a life() below 1 when colour and size are mixed.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::OnEnable() {
    Renderer::Track(*this, true);
    if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Leaves playing_ and the particles as they are; enabling again restarts the effect only with
    // playOnAwake.
    Renderer::Track(*this, false);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (playing_) {
        playTime_ += dt;
        emitCarry_ += settings.rateOverTime * dt;
        // Emits whole particles and carries the fraction over: a rate of 8 at 60 frames per second
        // adds 0.13 a frame, so one appears about every 7.5 frames.
        const int due = static_cast<int>(emitCarry_);
        emitCarry_ -= static_cast<float>(due);
        Emit(due);
        if (!settings.looping && playTime_ >= settings.duration) playing_ = false;
    }
    Simulate(dt);
}

}  // namespace engine
