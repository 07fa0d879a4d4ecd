/*
 * Turns a bot's fired rounds and movement into sound once a frame. LateUpdate first compares the
 * gun's round count with the count already heard, then derives a smoothed ground speed from the
 * distance moved since the last frame. That speed decides whether steps sound and at which gait,
 * and gait and ground together pick the loop. Start takes the first readings, and the references
 * it fetches may be null, so their users test them.
 */
#include "game/audio/BotSounds.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/ai/AIBaseScript.h"
#include "engine/ai/GunScript.h"
#include "engine/ai/HealthScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/audio/SoundManagerScript.h"

namespace {

constexpr unsigned kLevelGeometry = 1u << 0;
constexpr float kGroundRayStart = 0.5f, kGroundRayLength = 1.5f;  ///< above the feet, metres
constexpr float kSpeedSmoothing = 10;                             ///< per second
constexpr float kDefaultWalk = 1.8f, kDefaultRun = 3.5f;          ///< paces of a bot without a brain

}  // namespace

void BotSounds::Start() {
    gun_ = GetComponent<engine::GunScript>();
    health_ = GetComponent<engine::HealthScript>();
    brain_ = GetComponent<engine::AIBaseScript>();
    // Rounds fired before this point count as heard, so they do not sound as a new shot.
    if (gun_) roundsHeard_ = gun_->roundsFired();
    lastPosition_ = transform().position();
    if (engine::AudioSource* steps = stepsSource.get()) steps->SetLoop(true);
}

void BotSounds::LateUpdate() {
    PlayNewShots();
    FollowSteps();
}

void BotSounds::PlayNewShots() {
    const engine::GunScript* gun = gun_.get();
    if (!gun) return;
    const int fired = gun->roundsFired() - roundsHeard_;
    // Taken over before the early return, so rounds fired while sound is off are not played later.
    // Several rounds in one frame make one sound: going from 7 to 10 gives fired = 3 but a single
    // one-shot.
    roundsHeard_ = gun->roundsFired();
    engine::AudioSource* source = gunSource.get();
    if (fired <= 0 || !source || !shotSound || !SoundManagerScript::SoundOn()) return;
    source->SetPitch(0.9f + 0.1f * engine::Random::value());
    source->PlayOneShot(shotSound);
    SoundManagerScript::Instance->HearCombat(transform().position());
}

void BotSounds::FollowSteps() {
    const glm::vec3 position = transform().position();
    const glm::vec3 moved = position - lastPosition_;
    lastPosition_ = position;
    engine::AudioSource* steps = stepsSource.get();
    const float dt = engine::Time::deltaTime();
    if (!steps || dt <= 0) return;
    // Height is left out, so a straight fall makes no steps.
    const float speed = glm::length(glm::vec2(moved.x, moved.z)) / dt;
    // A frame of 0.02 s closes 0.2 of the gap to the new speed. From 0.1 s upwards the factor is
    // held at 1, as a larger one would overshoot.
    speed_ += (speed - speed_) * std::min(1.0f, kSpeedSmoothing * dt);
    const bool alive = !health_ || !health_->IsDead();
    if (!alive || speed_ <= kWalkingSpeed || !SoundManagerScript::SoundOn()) {
        if (steps->isPlaying()) steps->Stop();
        return;
    }
    const Clip loop = StepsFor(CurrentGait(), Ground());
    if (loop != steps->clip()) steps->SetClip(loop);
    if (!steps->isPlaying()) steps->Play();
}

Gait BotSounds::CurrentGait() const {
    const engine::AIBaseScript* brain = brain_.get();
    if (brain && brain->crouched()) return Gait::Crouch;
    const float walk = brain ? brain->walkSpeed : kDefaultWalk;
    const float run = brain ? brain->runSpeed : kDefaultRun;
    // The default paces of 1.8 and 3.5 put the change to running above 2.65.
    return speed_ > (walk + run) / 2 ? Gait::Run : Gait::Walk;
}

engine::SurfaceTag BotSounds::Ground() {
    const float now = engine::Time::time();
    if (now < nextGroundCheck_) return ground_;
    nextGroundCheck_ = now + kGroundCheck;
    engine::RaycastHit hit;
    // Starting 0.5 above the position and reaching 1.5 down, the ray finds ground up to 1 metre
    // below it; a miss leaves concrete.
    const glm::vec3 from = transform().position() + glm::vec3(0, kGroundRayStart, 0);
    ground_ = engine::SurfaceTag::Concrete;
    if (engine::Physics::Raycast(from, {0, -1, 0}, kGroundRayLength, kLevelGeometry, hit))
        ground_ = engine::SurfaceTagFromName(hit.gameObject->tag).value_or(engine::SurfaceTag::Concrete);
    return ground_;
}

BotSounds::Clip BotSounds::StepsFor(Gait gait, engine::SurfaceTag ground) const {
    const SoundManagerScript* manager = SoundManagerScript::Instance;
    const FootstepLoops* loops = manager ? manager->GetComponent<FootstepLoops>() : nullptr;
    Clip loop = loops ? loops->Loop(gait, ground) : nullptr;
    return loop ? loop : stepsLoop;
}
