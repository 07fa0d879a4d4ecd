#include "game/audio/BotSounds.h"

#include <glm/geometric.hpp>

#include "engine/ai/GunScript.h"
#include "engine/ai/HealthScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManagerScript.h"

void BotSounds::Start() {
    gun_ = GetComponent<engine::GunScript>();
    health_ = GetComponent<engine::HealthScript>();
    if (gun_) roundsHeard_ = gun_->roundsFired();
    lastPosition_ = transform().position();
    if (engine::AudioSource* steps = stepsSource.get()) {
        steps->SetClip(stepsLoop);
        steps->SetLoop(true);
    }
}

bool BotSounds::SoundOn() {
    return SoundManagerScript::Instance && SoundManagerScript::Instance->isSound;
}

void BotSounds::LateUpdate() {
    PlayNewShots();
    FollowSteps();
}

void BotSounds::PlayNewShots() {
    const engine::GunScript* gun = gun_.get();
    if (!gun) return;
    const int fired = gun->roundsFired() - roundsHeard_;
    roundsHeard_ = gun->roundsFired();
    engine::AudioSource* source = gunSource.get();
    if (fired <= 0 || !source || !shotSound || !SoundOn()) return;
    source->SetPitch(0.9f + 0.1f * engine::Random::value());
    source->PlayOneShot(shotSound);
}

void BotSounds::FollowSteps() {
    const glm::vec3 position = transform().position();
    const glm::vec3 moved = position - lastPosition_;
    lastPosition_ = position;
    engine::AudioSource* steps = stepsSource.get();
    const float dt = engine::Time::deltaTime();
    if (!steps || dt <= 0) return;
    const bool alive = !health_ || !health_->IsDead();
    const bool walking = glm::length(glm::vec2(moved.x, moved.z)) / dt > kWalkingSpeed;
    const bool hear = alive && walking && SoundOn();
    if (hear && !steps->isPlaying())
        steps->Play();
    else if (!hear && steps->isPlaying())
        steps->Stop();
}
