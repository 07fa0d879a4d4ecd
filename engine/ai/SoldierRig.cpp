#include "engine/ai/SoldierRig.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/ai/AIBaseScript.h"
#include "engine/ai/GunScript.h"
#include "engine/ai/HealthScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/ModelBuilder.h"

namespace engine {

namespace {

constexpr float kStandStill = 0.3f;       ///< m/s under which the legs stand
constexpr float kStridePerLeg = 1.7f;     ///< metres of one walk cycle per metre of leg
constexpr float kMaxSwing = 38;           ///< degrees a thigh swings at a full run
constexpr float kKneeBend = 1.4f;         ///< shin bend per degree of thigh swing, as the leg comes forward
constexpr float kCrouchSeconds = 0.2f;    ///< to kneel down or stand up
constexpr float kRaiseSeconds = 0.15f;    ///< to raise or lower the gun
constexpr float kKickSeconds = 0.12f;     ///< for the arms to come back after a round
constexpr float kFlinchSeconds = 0.3f;    ///< for the chest to come back after a hit
constexpr float kCarryDegrees = 20;       ///< gun pointing down while walking about
constexpr float kRunCarryDegrees = 15;    ///< more at a run
constexpr float kRunLeanDegrees = 10;     ///< chest forward at a run
constexpr float kKickDegrees = 9;         ///< muzzle up on a round
constexpr float kKickBack = 0.05f;        ///< metres the arms come back on a round
constexpr float kFlinchDegrees = 16;      ///< chest back on a hit
constexpr float kFlinchDropDegrees = 12;  ///< gun knocked down on a hit
constexpr float kShowcaseWalk = 1.6f, kShowcaseRun = 4.5f;  ///< m/s of a figure without a brain

float Approach(float value, float goal, float step) {
    return value < goal ? std::min(value + step, goal) : std::max(value - step, goal);
}

void Pitch(const Ref<GameObject>& part, float degrees) {
    if (GameObject* p = part.get()) p->transform().SetLocalRotation(Transform::Euler({degrees, 0, 0}));
}

}  // namespace

void SoldierRig::AddLegs(GameObject& part, SoldierRig& rig, const glm::vec3& hipAt, float length,
                         const Material& trousers, const Material& boots) {
    GameObject& hips = GameObject::Create("Hips", &part.transform());
    hips.transform().SetLocalPosition(hipAt);
    rig.hips = &hips;
    rig.legLength = length;
    for (int i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1.0f : 1.0f;
        GameObject& thigh = GameObject::Create(i == 0 ? "ThighL" : "ThighR", &hips.transform());
        thigh.transform().SetLocalPosition(glm::vec3(side * 0.12f, 0, 0) * length);
        ModelBuilder(thigh).Part(PrimitiveType::Box, glm::vec3(0, -0.25f, 0) * length,
                                 glm::vec3(0.2f, 0.5f, 0.26f) * length, trousers);
        GameObject& shin = GameObject::Create(i == 0 ? "ShinL" : "ShinR", &thigh.transform());
        shin.transform().SetLocalPosition(glm::vec3(0, -0.5f, 0) * length);
        ModelBuilder(shin)
            .Part(PrimitiveType::Box, glm::vec3(0, -0.22f, 0) * length,
                  glm::vec3(0.18f, 0.44f, 0.23f) * length, trousers)
            .Part(PrimitiveType::Box, glm::vec3(0, -0.44f, 0.04f) * length,
                  glm::vec3(0.21f, 0.12f, 0.33f) * length, boots);
        rig.legs[static_cast<std::size_t>(i)] = {&thigh, &shin};
    }
}

GameObject& SoldierRig::AddArms(GameObject& chest, SoldierRig& rig, const glm::vec3& shoulderAt, float size,
                                const Material& sleeves) {
    GameObject& arms = GameObject::Create("Arms", &chest.transform());
    arms.transform().SetLocalPosition(shoulderAt);
    rig.arms = &arms;
    for (const float side : {-1.0f, 1.0f})
        ModelBuilder(arms).Part(PrimitiveType::Box, glm::vec3(side * 0.32f, -0.15f, 0.18f) * size,
                                glm::vec3(0.13f, 0.46f, 0.13f) * size, sleeves, {-50, 0, 0});
    GameObject& gun = GameObject::Create("Gun", &arms.transform());
    gun.transform().SetLocalPosition(glm::vec3(0.16f, -0.15f, 0.4f) * size);
    return gun;
}

void SoldierRig::Awake() {
    brain_ = GetComponent<AIBaseScript>();
    agent_ = GetComponent<NavAgent>();
    gun_ = GetComponent<GunScript>();
    health_ = GetComponent<HealthScript>();
    showcase_ = !brain_;
}

void SoldierRig::Start() {
    if (const GameObject* h = hips.get()) hipsAt_ = h->transform().localPosition();
    if (const GameObject* a = arms.get()) armsAt_ = a->transform().localPosition();
    if (const HealthScript* health = health_.get()) lastHealth_ = health->health;
    if (const GunScript* gun = gun_.get()) lastRounds_ = gun->roundsFired();
    lastPosition_ = transform().position();
}

void SoldierRig::LateUpdate() {
    const AIBaseScript* brain = brain_.get();
    if (!showcase_ && (brain == nullptr || !brain->isActiveAndEnabled())) return;
    const float dt = Time::deltaTime();
    if (showcase_)
        ReadMotion(dt);
    else
        ReadBrain(dt);
    PoseLegs(dt);
    PoseUpperBody();
}

/// What the brain, the legs' agent, the gun and the health record did since the last frame.
void SoldierRig::ReadBrain(float dt) {
    const AIBaseScript& brain = *brain_;
    glm::vec3 velocity = agent_ ? agent_->velocity() : glm::vec3(0);
    velocity.y = 0;
    speed_ = glm::length(velocity);
    const bool fighting = brain.target() != nullptr && (brain.state() == AIBaseScript::State::Engage ||
                                                        brain.state() == AIBaseScript::State::TakeCover);
    crouch_ = Approach(crouch_, brain.crouched() ? 1.0f : 0.0f, dt / kCrouchSeconds);
    aim_ = Approach(aim_, fighting ? 1.0f : 0.0f, dt / kRaiseSeconds);
    kick_ = std::max(kick_ - dt / kKickSeconds, 0.0f);
    flinch_ = std::max(flinch_ - dt / kFlinchSeconds, 0.0f);
    if (const GunScript* gun = gun_.get(); gun && gun->roundsFired() != lastRounds_) {
        lastRounds_ = gun->roundsFired();
        kick_ = 1;
    }
    if (const HealthScript* health = health_.get(); health && health->health != lastHealth_) {
        if (health->health < lastHealth_) flinch_ = 1;
        lastHealth_ = health->health;
    }
    if (brain.crouched())
        gait_ = Gait::Crouch;
    else if (speed_ < kStandStill)
        gait_ = Gait::Stand;
    else
        gait_ = speed_ > (brain.walkSpeed + brain.runSpeed) / 2 ? Gait::Run : Gait::Walk;
}

void SoldierRig::ReadMotion(float dt) {
    const glm::vec3 position = transform().position();
    glm::vec3 moved = position - lastPosition_;
    lastPosition_ = position;
    moved.y = 0;
    speed_ = dt > 0 ? glm::length(moved) / dt : 0;
    gait_ = speed_ < kStandStill                          ? Gait::Stand
            : speed_ > (kShowcaseWalk + kShowcaseRun) / 2 ? Gait::Run
                                                          : Gait::Walk;
}

float SoldierRig::WalkSpeed() const {
    return brain_ ? brain_->walkSpeed : kShowcaseWalk;
}

float SoldierRig::RunSpeed() const {
    return brain_ ? brain_->runSpeed : kShowcaseRun;
}

float SoldierRig::CrouchDrop() const {
    return brain_ ? brain_->crouchDrop : 0;
}

/// Thigh and shin pitch of the kneel, left leg then right: the left foot stays planted with its
/// knee up, the right knee goes down to the ground with the shin flat behind it, so the hips sit
/// as low as the brain lowers the body.
std::array<glm::vec2, 2> SoldierRig::KneelAngles() const {
    const float half = legLength / 2;
    const float hipHeight = std::clamp(legLength - CrouchDrop(), 0.0f, legLength);
    const float kneelDown = glm::degrees(std::acos(std::clamp(hipHeight / half, -1.0f, 1.0f)));
    const float plantedUp = glm::degrees(std::asin(std::clamp((half - hipHeight) / half, -1.0f, 1.0f)));
    return {glm::vec2(-(90 + plantedUp), 90 + plantedUp), glm::vec2(-kneelDown, 90 + kneelDown)};
}

/// Strides while moving, folds into the kneel while crouched.
void SoldierRig::PoseLegs(float dt) {
    const std::array<glm::vec2, 2> kneel = KneelAngles();
    stride_ = std::fmod(stride_ + dt * speed_ * glm::two_pi<float>() / (kStridePerLeg * legLength),
                        glm::two_pi<float>());
    const float run = std::min(speed_ / RunSpeed(), 1.0f);
    const float swing = kMaxSwing * run * (1 - crouch_);
    PoseLeg(legs[0], stride_, swing, kneel[0] * crouch_);
    PoseLeg(legs[1], stride_ + glm::pi<float>(), swing, kneel[1] * crouch_);
    if (GameObject* h = hips.get())
        h->transform().SetLocalPosition(hipsAt_ - glm::vec3(0, CrouchDrop() * crouch_, 0));
}

void SoldierRig::PoseLeg(const Leg& leg, float phase, float swing, const glm::vec2& kneel) const {
    Pitch(leg.thigh, kneel.x - swing * std::sin(phase));
    Pitch(leg.shin, kneel.y + swing * kKneeBend * std::max(std::cos(phase), 0.0f));
}

/// The chest leans into a run and jolts on a hit; the arms carry the gun low, raise it to fight
/// and kick back on every round.
void SoldierRig::PoseUpperBody() const {
    const float running =
        std::clamp((speed_ - WalkSpeed()) / std::max(RunSpeed() - WalkSpeed(), 0.1f), 0.0f, 1.0f);
    Pitch(chest, kRunLeanDegrees * running * (1 - aim_) - kFlinchDegrees * flinch_);
    const float carry = (kCarryDegrees + kRunCarryDegrees * running) * (1 - aim_);
    Pitch(arms, carry - kKickDegrees * kick_ + kFlinchDropDegrees * flinch_);
    if (GameObject* a = arms.get())
        a->transform().SetLocalPosition(armsAt_ - glm::vec3(0, 0, kKickBack * kick_));
}

}  // namespace engine
