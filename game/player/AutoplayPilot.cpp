#include "game/player/AutoplayPilot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/ai/AIBaseScript.h"
#include "engine/ai/AiWorld.h"
#include "engine/ai/BotRaycast.h"
#include "engine/ai/BotSoldier.h"
#include "engine/ai/HealthScript.h"
#include "engine/ai/HitBox.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/level/LevelData.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/mission/HealthKitHandlerScript.h"
#include "game/mission/InGameWeaponPickupScript.h"
#include "game/mission/StoryMode_handler.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/weaponselector.h"

namespace {

using engine::VirtualAxis;
using engine::VirtualButton;

constexpr float kThinkInterval = 0.2f;   ///< seconds between looks round, as a bot
constexpr float kCloseAwareness = 3;     ///< metres within which an enemy is felt in any direction
constexpr float kHurtAlert = 1.5f;       ///< seconds after a hit in which it looks all round
constexpr float kCornerReached = 0.7f;   ///< metres
constexpr float kHuntReached = 3;        ///< metres from a spawn point that count as having checked it
constexpr float kBodyHalfWidth = 0.45f;  ///< metres: how far off the aim point a shot still strikes
constexpr float kSettleForHead = 1;      ///< seconds of tracking before it goes for the head
constexpr float kBelowChest = 0.3f;      ///< metres: the middle of the body, where the scatter stays on it
constexpr float kHeadHabit = 0.2f;       ///< share of ordinary enemies it goes for the head of
constexpr float kToughHealth = 400;      ///< an enemy this tough soaks many body hits...
constexpr float kToughHeadHabit = 0.5f;  ///< ...so it goes for the head of one in two of those
constexpr float kHeadshotRange = 20;     ///< metres
// Grenades: thrown at a group this far off (never at point blank, never beyond the arm), where two
// enemies stand within this of each other. A throw leaves the hand at about 13 m/s, 14 degrees above
// the view, and rolls on a metre or two after it lands.
constexpr float kGrenadeNearest = 8, kGrenadeFarthest = 20;
constexpr float kGroupRadius = 3.5f;
constexpr float kThrowSpeed = 13, kThrowLift = 14, kThrowHeight = 1.8f, kRollOn = 1.5f;
constexpr float kGravity = 9.81f;
constexpr float kThrowAimed = 2;          ///< degrees off the lob that still let the grenade go
constexpr float kThrowAimLongest = 1.5f;  ///< seconds to find the lob before giving the throw up
constexpr float kThrowRelease = 0.75f;    ///< seconds from the control to the grenade leaving the hand
constexpr float kKnifeReach = 2;          ///< metres: within it the knife comes out
constexpr float kKnifeAway = 1.5f;        ///< seconds without an enemy in reach before the gun comes back
constexpr float kScanSpeed = 50;          ///< degrees per second of the look round while holding a zone

engine::VirtualInputSource& Controls() {
    return engine::Input::Current().scripted();
}

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0;
    return v;
}

float WrapDegrees(float angle) {
    return std::remainder(angle, 360.0f);
}

float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

/// How far a grenade thrown with the view `pitch` degrees up carries, across the ground.
float ThrowRange(float pitch) {
    const float a = glm::radians(pitch + kThrowLift);
    const float vx = kThrowSpeed * std::cos(a), vy = kThrowSpeed * std::sin(a);
    const float flight = (vy + std::sqrt(vy * vy + 2 * kGravity * kThrowHeight)) / kGravity;
    return vx * flight + kRollOn;
}

/// The view pitch that lands a grenade `distance` metres away (the flatter of the two lobs).
float LobPitch(float distance) {
    float best = 0, error = 1e9f;
    for (float pitch = -30; pitch <= 30; pitch += 0.5f) {
        const float miss = std::abs(ThrowRange(pitch) - distance);
        if (miss < error) {
            error = miss;
            best = pitch;
        }
    }
    return best;
}

const engine::CombatStyle& Style() {
    static const engine::CombatStyle style = engine::AIBaseScript::StyleOf(0);
    return style;
}

}  // namespace

void AutoplayPilot::OnDisable() {
    objective_.Release();
    Controls().Clear();
}

/// Find the scene's player the first time it is there (and again after each scene load).
bool AutoplayPilot::TakeOver() {
    if (!player_) {
        engine::GameObject* player = engine::GameObject::FindWithTag("Player");
        if (!player) return false;
        player_ = player;
        controller_ = player->GetComponent<playercontroller>();
        yaw_ = player->GetComponent<playerrotate>();
        pitch_ = player->GetComponentInChildren<camerarotate>();
        selector_ = player->GetComponent<weaponselector>();
        const glm::vec3 start = player->transform().position();
        spawnPoints_.clear();
        for (engine::Collider* point : engine::Physics::OverlapSphere(
                 start, 500, 1u << engine::kEnemySpawnLayer, engine::QueryTriggerInteraction::Collide))
            spawnPoints_.push_back(point->transform().position());
        std::sort(spawnPoints_.begin(), spawnPoints_.end(), [&](const glm::vec3& a, const glm::vec3& b) {
            return glm::distance(a, start) < glm::distance(b, start);
        });
        route_.clear();
        if (controller_) lastHealth_ = controller_->hitpoints;
    }
    return player_->activeInHierarchy() && controller_ && yaw_ && pitch_;
}

void AutoplayPilot::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (!TakeOver() || dt <= 0) return;
    if (controller_->hitpoints < lastHealth_ - 0.5f) hurtFor_ = kHurtAlert;
    lastHealth_ = controller_->hitpoints;
    hurtFor_ -= dt;
    thinkTimer_ -= dt;
    if (thinkTimer_ <= 0) {
        thinkTimer_ = kThinkInterval;
        Perceive();
    }
    if (visible_) {
        timeInView_ += dt;
        reactionLeft_ -= dt;
    }
    const bool aiming = visible_ && target_ && glm::distance(Eye(), lastSeen_) > aimBeyond;
    Controls().SetButton(VirtualButton::Aim, aiming);
    Walk(dt);
    PlanThrow(dt);
    UseKnife(dt);
    Shoot(dt);
}

glm::vec3 AutoplayPilot::Eye() const {
    return controller_->mycamera ? controller_->mycamera->transform().position()
                                 : player_->transform().position() + glm::vec3(0, 1.75f, 0);
}

glm::vec3 AutoplayPilot::ViewForward() const {
    return controller_->mycamera ? controller_->mycamera->transform().forward()
                                 : player_->transform().forward();
}

bool AutoplayPilot::Hurt() const {
    return hurtFor_ > 0;
}

void AutoplayPilot::Perceive() {
    if (engine::TargetScript* foe = NearestVisibleEnemy(Hurt())) {
        if (target_.get() != foe) {
            target_ = foe;
            timeInView_ = 0;
            reactionLeft_ = Style().reactionTime;
            goesForHead_ = engine::Random::value() < (Tough(*foe) ? kToughHeadHabit : kHeadHabit);
        }
        visible_ = true;
        unseenFor_ = 0;
        lastSeen_ = foe->transform().position();
        PickAimPoint(*foe);
        return;
    }
    if (visible_) timeInView_ = 0;
    visible_ = false;
    unseenFor_ += kThinkInterval;
    const engine::TargetScript* foe = target_.get();
    if (!foe || !foe->IsAlive() || unseenFor_ > memorySeconds) target_.reset();
}

engine::TargetScript* AutoplayPilot::NearestVisibleEnemy(bool anyDirection) const {
    const auto* self = player_->GetComponent<engine::TargetScript>();
    const int team = self ? self->teamID : engine::kTeamA;
    return engine::AiWorld::Current().NearestVisibleHostile(
        team, Eye(), self, [&](engine::TargetScript& t) { return CanSee(t, anyDirection); });
}

/// The bots' own test: in range, in the view cone (or close, or just hit), nothing in between.
bool AutoplayPilot::CanSee(const engine::TargetScript& other, bool anyDirection) const {
    const glm::vec3 eye = Eye();
    const glm::vec3 toOther = other.AimPoint() - eye;
    const float distance = glm::length(toOther);
    if (distance > viewDistance || distance < 1e-3f) return false;
    if (!anyDirection && distance > kCloseAwareness &&
        AngleBetween(Flat(ViewForward()), Flat(toOther)) > viewAngle * 0.5f)
        return false;
    engine::RaycastHit hit;
    if (!engine::RaycastPastSelf(player_->transform(), eye, toOther, distance + 0.5f,
                                 engine::BotSoldier::SightMask(), hit))
        return true;
    return hit.gameObject->GetComponentInParent<engine::TargetScript>() == &other;
}

bool AutoplayPilot::Tough(const engine::TargetScript& foe) {
    const auto* health = foe.GetComponent<engine::HealthScript>();
    return health && health->health > kToughHealth;
}

/// The middle of the body, as a good player aims; for some enemies, and for every tough one, the
/// head, once tracked a while at a range where that pays.
glm::vec3 AutoplayPilot::Mark(const engine::TargetScript& foe) const {
    if (!goesForHead_ || timeInView_ < kSettleForHead ||
        glm::distance(Eye(), foe.AimPoint()) > kHeadshotRange)
        return foe.AimPoint() - glm::vec3(0, kBelowChest, 0);
    for (const engine::HitBox* box : foe.gameObject().GetComponentsInChildren<engine::HitBox>())
        if (box->isHead) return box->transform().position();
    return foe.AimPoint();
}

/// Where the next shots go: the mark, off by the error a bot would have.
void AutoplayPilot::PickAimPoint(const engine::TargetScript& foe) {
    const glm::vec3 eye = Eye();
    const glm::vec3 toFoe = Mark(foe) - eye;
    const auto* capsule = player_->GetComponent<engine::CharacterController>();
    const float speed = (capsule ? glm::length(capsule->velocity()) : 0) + glm::length(foe.velocity());
    const float error = aim.Degrees(glm::length(toFoe), speed, timeInView_) * Style().aimScale;
    aimPoint_ = eye + engine::AimError::Scatter(toFoe, error) * glm::length(toFoe);
}

/// Turn the view towards `point` through the look axes, no faster than `turnSpeed`.
void AutoplayPilot::Look(const glm::vec3& point, float dt) {
    const glm::vec3 d = point - Eye();
    const float flat = glm::length(Flat(d));
    if (flat < 1e-3f) return;
    const float maxStep = turnSpeed * dt;
    const float yawNow = engine::Transform::ToEuler(yaw_->originalRotation).y + yaw_->rotationX;
    const float yawStep =
        std::clamp(WrapDegrees(glm::degrees(std::atan2(d.x, d.z)) - yawNow), -maxStep, maxStep);
    const float pitchStep =
        std::clamp(glm::degrees(std::atan2(d.y, flat)) - pitch_->rotationY, -maxStep, maxStep);
    // The turn lands on the next frame, at the sensitivity of the aim button as it is set now.
    const bool aiming = Controls().button(VirtualButton::Aim);
    Controls().SetAxis(VirtualAxis::MouseX, yawStep / (aiming ? yaw_->aimSens : yaw_->normalSens));
    Controls().SetAxis(VirtualAxis::MouseY, pitchStep / (aiming ? pitch_->aimSens : pitch_->normalSens));
}

/// Bursts while the view is on the aim point; a pause between bursts lets the aim settle.
void AutoplayPilot::Shoot(float dt) {
    burstTimer_ -= dt;
    if (burstTimer_ <= -burstPause) burstTimer_ = burstLength;
    bool onTarget = false;
    if (visible_ && target_ && reactionLeft_ <= 0) {
        const glm::vec3 toAim = aimPoint_ - Eye();
        const float cone = std::max(1.5f, glm::degrees(std::atan(kBodyHalfWidth / glm::length(toAim))));
        onTarget = AngleBetween(ViewForward(), toAim) < cone;
    }
    Controls().SetButton(VirtualButton::Fire1, onTarget && burstTimer_ > 0 && !throwAim_);
}

void AutoplayPilot::PlanThrow(float dt) {
    throwWait_ -= dt;
    if (throwAim_) {
        AimThrow(dt);
        return;
    }
    const weaponselector* selector = selector_.get();
    if (throwWait_ > 0 || !target_ || !selector || selector->grenade <= 0) return;
    const float distance = glm::length(Flat(lastSeen_ - player_->transform().position()));
    if (distance < kGrenadeNearest || distance > kGrenadeFarthest || EnemiesAround(lastSeen_) < 2) return;
    throwAim_ = true;
    thrown_ = false;
    throwAimFor_ = 0;
    throwPoint_ = lastSeen_;
}

void AutoplayPilot::AimThrow(float dt) {
    throwAimFor_ += dt;
    const glm::vec3 toPoint = Flat(throwPoint_ - Eye());
    const float pitch = glm::radians(LobPitch(glm::length(toPoint)));
    const glm::vec3 lob = glm::normalize(toPoint) * std::cos(pitch) + glm::vec3(0, std::sin(pitch), 0);
    Look(Eye() + lob * 10.0f, dt);
    if (thrown_) {  // the view holds the lob until the hand lets go
        if (throwAimFor_ > kThrowRelease) throwAim_ = false;
        return;
    }
    if (throwAimFor_ > kThrowAimLongest) {
        throwAim_ = false;
        return;
    }
    if (AngleBetween(ViewForward(), lob) > kThrowAimed) return;
    Controls().Tap(VirtualButton::ThrowGrenade);
    thrown_ = true;
    throwAimFor_ = 0;
    throwWait_ = throwSpacing;
}

int AutoplayPilot::EnemiesAround(const glm::vec3& point) const {
    const auto* self = player_->GetComponent<engine::TargetScript>();
    int count = 0;
    for (const engine::TargetScript* other : engine::AiWorld::Current().targets())
        if (other != self && other->IsAlive() && self && other->teamID != self->teamID &&
            glm::length(Flat(other->transform().position() - point)) < kGroupRadius)
            ++count;
    return count;
}

void AutoplayPilot::UseKnife(float dt) {
    weaponselector* selector = selector_.get();
    if (!selector || static_cast<int>(selector->Weapons.size()) <= weaponselector::kKnifeID) return;
    const engine::GameObject* blade = selector->Weapons[weaponselector::kKnifeID].get();
    const bool inReach =
        visible_ && target_ && glm::length(Flat(lastSeen_ - player_->transform().position())) < kKnifeReach;
    const bool knifeOut = blade && blade->activeSelf();
    knifeIdle_ = inReach || !knifeOut ? 0 : knifeIdle_ + dt;
    if (inReach && !knifeOut && !throwAim_) Controls().Tap(VirtualButton::KnifeStrike);
    // Back to the gun as the weapon key would bring it.
    if (knifeIdle_ > kKnifeAway) selector->SwitchWeaponWithIndex(selector->currentweapon);
}

void AutoplayPilot::Walk(float dt) {
    Controls().SetButton(VirtualButton::Run1, false);
    const auto goal = objective_.Current(player_->transform().position());
    objective_.WorkControls();
    // A zone to hold is fought from where it is; the bomb going down keeps the hands busy.
    const bool holding = (goal && goal->hold && goal->inside) || Planting();
    if (visible_ && target_) {
        Look(aimPoint_, dt);
        if (holding)
            StandStill();
        else if (glm::length(Flat(lastSeen_ - player_->transform().position())) > engageRange)
            Steer(lastSeen_, dt);
        else
            Strafe(dt);
        return;
    }
    TopUp();
    HealWhenQuiet();
    if (Hurt()) {
        // Hit by someone out of view: turn round to find them.
        Look(Eye() - ViewForward() * 10.0f, dt);
        Controls().SetAxis(VirtualAxis::Vertical, 0);
        Controls().SetAxis(VirtualAxis::Horizontal, 0);
        return;
    }
    if (holding) {
        StandStill();
        ScanRound(dt);
        return;
    }
    Controls().SetButton(VirtualButton::Run1, true);
    if (goal && !goal->inside) {
        Steer(goal->at, dt);
        return;
    }
    if (const engine::GameObject* pickup = target_ ? nullptr : PickupInSight()) {
        pickupFor_ += dt;
        Steer(pickup->transform().position(), dt);
        return;
    }
    Steer(target_ ? lastSeen_ : NextHuntGoal(), dt);
}

void AutoplayPilot::StandStill() {
    Controls().SetAxis(VirtualAxis::Vertical, 0);
    Controls().SetAxis(VirtualAxis::Horizontal, 0);
}

/// Holding a zone with nobody in view: a steady look round, so no one walks up unseen.
void AutoplayPilot::ScanRound(float dt) {
    const glm::vec3 forward = Flat(ViewForward());
    const float turn = glm::radians(kScanSpeed * dt);
    const glm::vec3 next(forward.x * std::cos(turn) + forward.z * std::sin(turn), 0,
                         -forward.x * std::sin(turn) + forward.z * std::cos(turn));
    Look(Eye() + next * 10.0f, dt);
}

bool AutoplayPilot::Planting() {
    const auto* story = storyModeAlt::StoryMode_handler::Instance;
    return story && story->Planing_Anim && story->Planing_Anim->activeInHierarchy();
}

/// Badly hurt with nobody in view: the health-kit control, as a player presses it.
void AutoplayPilot::HealWhenQuiet() {
    const HealthKitHandlerScript* kits = HealthKitHandlerScript::Instance;
    if (kits && kits->CanUse() && !kits->healing() &&
        controller_->hitpoints < healBelow * controller_->maxhitpoints)
        Controls().Tap(VirtualButton::Melee);
}

const engine::GameObject* AutoplayPilot::PickupInSight() {
    engine::GameObject* seen = nullptr;
    for (InGameWeaponPickupScript* pickup : InGameWeaponPickupScript::All()) {
        engine::GameObject* object = &pickup->gameObject();
        if (!object->activeInHierarchy() || pickup->hidden()) continue;
        const glm::vec3 at = object->transform().position();
        if (glm::distance(at, leftPickupAt_) < 0.5f) continue;
        const glm::vec3 toPickup = at + glm::vec3(0, 0.5f, 0) - Eye();
        const float distance = glm::length(toPickup);
        engine::RaycastHit hit;
        if (distance > viewDistance ||
            engine::RaycastPastSelf(player_->transform(), Eye(), toPickup, distance - 0.5f,
                                    engine::BotSoldier::SightMask(), hit))
            continue;
        seen = object;
        break;
    }
    if (seen != pickup_.get()) {
        pickup_ = seen;
        pickupFor_ = 0;
    }
    if (seen && pickupFor_ > pickupGiveUp) {
        leftPickupAt_ = seen->transform().position();
        pickup_.reset();
        return nullptr;
    }
    return seen;
}

/// Walk the navmesh towards `goal`; without an enemy in view the eyes follow the way.
void AutoplayPilot::Steer(const glm::vec3& goal, float dt) {
    const glm::vec3 position = player_->transform().position();
    const engine::NavMesh* mesh = engine::Navigation::Current().navMesh();
    const bool moved = glm::length(Flat(position - lastPosition_)) > 0.5f * dt;
    stuckFor_ = moved ? 0 : stuckFor_ + dt;
    lastPosition_ = position;
    if (mesh && (route_.empty() || glm::distance(goal, routeGoal_) > 2 || stuckFor_ > 1)) {
        route_ = mesh->CalculatePath(position, goal).corners;
        routeIndex_ = 1;
        routeGoal_ = goal;
        if (stuckFor_ > 1) Controls().Tap(VirtualButton::Jump);
        stuckFor_ = 0;
    }
    while (routeIndex_ < route_.size() && glm::length(Flat(route_[routeIndex_] - position)) < kCornerReached)
        ++routeIndex_;
    glm::vec3 way = routeIndex_ < route_.size() ? Flat(route_[routeIndex_] - position) : glm::vec3(0);
    if (glm::length(way) < 1e-3f)
        way = glm::vec3(0);
    else
        way = glm::normalize(way);
    const glm::vec3 forward = glm::normalize(Flat(ViewForward()));
    const glm::vec3 right(forward.z, 0, -forward.x);
    Controls().SetAxis(VirtualAxis::Vertical, glm::dot(way, forward));
    Controls().SetAxis(VirtualAxis::Horizontal, glm::dot(way, right));
    if (!visible_ && glm::length(way) > 0) Look(Eye() + way * 10.0f, dt);
}

/// Side steps while fighting, turning back where the walkable ground ends.
void AutoplayPilot::Strafe(float dt) {
    strafeTimer_ -= dt;
    const glm::vec3 forward = glm::normalize(Flat(ViewForward()));
    const glm::vec3 right(forward.z, 0, -forward.x);
    const glm::vec3 position = player_->transform().position();
    const engine::NavMesh* mesh = engine::Navigation::Current().navMesh();
    const bool blocked = mesh && mesh->Raycast(position, position + right * (strafeSide_ * 1.5f)).has_value();
    if (strafeTimer_ <= 0 || blocked) {
        strafeSide_ = -strafeSide_;
        strafeTimer_ = engine::Random::Range(0.8f, 1.8f);
    }
    Controls().SetAxis(VirtualAxis::Vertical, 0);
    Controls().SetAxis(VirtualAxis::Horizontal, strafeSide_);
}

/// In a quiet moment, fill a magazine that is half empty or worse.
void AutoplayPilot::TopUp() {
    const genericShooter* gun = player_->GetComponentInChildren<genericShooter>();
    if (gun && !gun->isreloading && gun->ammo > 0 && gun->currentammo * 2 < gun->clipSize)
        Controls().Tap(VirtualButton::Reload);
}

/// With no enemy known, check the places enemies come in, nearest first, round and round.
glm::vec3 AutoplayPilot::NextHuntGoal() {
    if (spawnPoints_.empty()) return player_->transform().position();
    if (glm::length(Flat(spawnPoints_[huntIndex_] - player_->transform().position())) < kHuntReached)
        huntIndex_ = (huntIndex_ + 1) % spawnPoints_.size();
    return spawnPoints_[huntIndex_];
}
