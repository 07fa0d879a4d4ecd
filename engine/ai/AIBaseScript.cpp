/*
 * Runs a bot as a state machine that idles, fights, uses cover and checks out places. Update
 * counts the timers down, looks round for foes at intervals, then runs the step of the current
 * state; LateUpdate turns the body afterwards. Each look ends in See or LoseSight, which keep the
 * target, its last seen position and the time in view that movement, turning and shooting work
 * from. The states share one action timer, so whoever changes state has to mind what it still
 * holds.
 */
#include "engine/ai/AIBaseScript.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/ai/AiWorld.h"
#include "engine/ai/BotRaycast.h"
#include "engine/ai/FormationFollower.h"
#include "engine/ai/GunScript.h"
#include "engine/ai/HealthScript.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"

namespace engine {

namespace {

constexpr float kThinkInterval = 0.2f;    ///< seconds between looks round
constexpr float kCloseAwareness = 3;      ///< metres within which a foe is felt in any direction
constexpr float kMemorySeconds = 4;       ///< how long a foe out of sight is still hunted
constexpr float kCoverSearchRadius = 14;  ///< metres a bot runs for cover
constexpr float kCoverCooldown = 6;       ///< seconds after leaving cover before taking it again
constexpr float kFireConeDegrees = 12;    ///< shoot only when facing the foe this closely
constexpr float kAgentTurnSpeed = 360;    ///< the legs' own turn rate when not facing a foe
constexpr float kSearchScatter = 6;       ///< metres around a foe's position a search heads for

// Drops the height, so that ranges and headings are measured on the ground plane. A vertical
// vector becomes zero, so the direction to a foe has its length checked before it is normalised.
glm::vec3 Flat(glm::vec3 v) {
    v.y = 0;
    return v;
}

}  // namespace

// Unknown types fall back to the default row, so no value of aiType is invalid. Callers look the
// row up at each use, so a changed aiType takes effect at once, except for a reaction delay
// already running.
CombatStyle AIBaseScript::StyleOf(int type) {
    switch (type) {
        case 1:
            return {6, 0.2f, 0.3f, 3.2f, 1.1f};
        case 2:
            return {16, 0.9f, 0.5f, 2.0f, 0.9f};
        case 3:
            return {25, 0.6f, 0.6f, 1.5f, 0.6f};
        default:
            return {14, 0.5f, 0.45f, 2.5f, 1.0f};
    }
}

// Each component may be missing, so later code checks for null. The standing aim height has to be
// taken before the first crouch, because SetCrouched works out both heights from it.
void AIBaseScript::Awake() {
    self_ = GetComponent<TargetScript>();
    health_ = GetComponent<HealthScript>();
    gun_ = GetComponent<GunScript>();
    agent_ = GetComponent<NavAgent>();
    follower_ = GetComponent<FormationFollower>();
    if (const TargetScript* self = self_.get()) standingAimHeight_ = self->aimHeight;
}

// The floor of 1 keeps HealthShare from dividing by zero. The starting position becomes the centre
// of the wander area.
void AIBaseScript::Start() {
    home_ = transform().position();
    if (const HealthScript* h = health_.get()) startHealth_ = std::max(h->health, 1.0f);
    // Spread the bots' looks over the think interval so they do not all cast rays on one frame.
    thinkTimer_ = Random::Range(0.0f, kThinkInterval);
}

void AIBaseScript::OnEnable() {
    AiWorld::Current().Register(*this);
}

void AIBaseScript::OnDisable() {
    AiWorld::Current().Unregister(*this);
    if (NavAgent* agent = agent_.get()) agent->ResetPath();
}

TargetScript* AIBaseScript::target() const {
    return target_.get();
}

int AIBaseScript::team() const {
    const TargetScript* self = self_.get();
    return self ? self->teamID : kTeamB;
}

// A share of the health at Start: 30 left of 120 gives 0.25. A bot without a health component
// counts as unhurt.
float AIBaseScript::HealthShare() const {
    const HealthScript* h = health_.get();
    return h ? h->health / startHealth_ : 1;
}

glm::vec3 AIBaseScript::EyePosition() const {
    return transform().position() + glm::vec3(0, eyeHeight - (crouched_ ? crouchDrop : 0), 0);
}

// Tests run from cheap to costly: range, view cone, then the ray. The cone is flat and half of
// viewAngle wide on each side: at 120 degrees the limit is cos 60 = 0.5, so a foe 70 degrees off
// (0.34) is missed. Close foes and anyDirection skip the cone but still need a clear line.
bool AIBaseScript::CanSee(const TargetScript& other, bool anyDirection) const {
    const glm::vec3 eye = EyePosition();
    const glm::vec3 toOther = other.AimPoint() - eye;
    const float distance = glm::length(toOther);
    if (distance > viewDistance || distance < 1e-3f) return false;
    const glm::vec3 flat = Flat(toOther);
    if (!anyDirection && distance > kCloseAwareness && glm::length(flat) > 1e-3f) {
        const float cosine = glm::dot(glm::normalize(Flat(transform().forward())), glm::normalize(flat));
        if (cosine < std::cos(glm::radians(viewAngle * 0.5f))) return false;
    }
    // The ray runs half a metre past the aim point. Hitting nothing means nothing blocks the view;
    // a hit counts only if the collider belongs to this very target, searched upwards because it
    // may sit on a child.
    RaycastHit hit;
    if (!RaycastPastSelf(transform().root(), eye, toOther, distance + 0.5f, sightMask, hit)) return true;
    return hit.gameObject->GetComponentInParent<TargetScript>() == &other;
}

TargetScript* AIBaseScript::NearestVisibleHostile(bool anyDirection) const {
    return AiWorld::Current().NearestVisibleHostile(team(), EyePosition(), self_.get(), [&](TargetScript& t) {
        return CanSee(t, anyDirection);
    });
}

float AIBaseScript::CurrentAimError() const {
    const TargetScript* foe = target_.get();
    if (foe == nullptr) return aim.Degrees(0, 0, 0) * StyleOf(aiType).aimScale * skill.aimScale;
    const NavAgent* agent = agent_.get();
    const float ownSpeed = agent ? glm::length(agent->velocity()) : 0;
    // The two speeds are added as magnitudes, so a bot at 3 and a foe at 4 count as 7 even when
    // they move in step.
    const float speed = ownSpeed + glm::length(foe->velocity());
    const float distance = glm::distance(EyePosition(), foe->AimPoint());
    return aim.Degrees(distance, speed, timeInView_) * StyleOf(aiType).aimScale * skill.aimScale;
}

void AIBaseScript::Update() {
    const float dt = Time::deltaTime();
    thinkTimer_ -= dt;
    actionTimer_ -= dt;
    coverCooldown_ -= dt;
    // Looking comes before the state step, so that a foe found or lost now already decides which
    // state runs this frame.
    if (thinkTimer_ <= 0) {
        thinkTimer_ = kThinkInterval;
        Perceive();
    }
    if (targetVisible_) timeInView_ += dt;
    switch (state_) {
        case State::Idle:
            UpdateIdle();
            break;
        case State::Engage:
            UpdateEngage(dt);
            break;
        case State::TakeCover:
            UpdateCover(dt);
            break;
        case State::Investigate:
            if (Arrived(1) || actionTimer_ <= 0) state_ = State::Idle;
            break;
    }
}

void AIBaseScript::LateUpdate() {
    const bool facingFoe = target_ && state_ != State::Investigate && state_ != State::Idle;
    // While facing a foe the agent must not turn the body, or it would work against FaceTowards;
    // this is what lets the bot strafe. It faces the last seen point, so a hidden foe is not
    // tracked.
    if (NavAgent* agent = agent_.get()) agent->angularSpeed = facingFoe ? 0 : kAgentTurnSpeed;
    if (facingFoe) FaceTowards(lastSeen_, Time::deltaTime());
}

void AIBaseScript::Perceive() {
    if (TargetScript* foe = NearestVisibleHostile(false)) {
        See(*foe);
        return;
    }
    LoseSight();
}

// A different foe restarts the aim time and the reaction delay; seeing the same one again, while
// still remembered, costs no new delay. A bot in cover keeps its state, so a sighting does not
// pull it out.
void AIBaseScript::See(TargetScript& foe) {
    if (target_.get() != &foe) {
        target_ = &foe;
        timeInView_ = 0;
        reactionLeft_ = StyleOf(aiType).reactionTime * skill.reactionScale;
    }
    targetVisible_ = true;
    unseenFor_ = 0;
    lastSeen_ = foe.AimPoint();
    if (state_ == State::Idle || state_ == State::Investigate) EnterEngage();
}

// A live foe is kept for about twenty looks of 0.2 seconds; a dead one is dropped at once. Only a
// fighting bot goes to investigate from here, as LeaveCover makes that choice for one in cover.
void AIBaseScript::LoseSight() {
    if (targetVisible_) timeInView_ = 0;
    targetVisible_ = false;
    unseenFor_ += kThinkInterval;
    const TargetScript* foe = target_.get();
    if (foe != nullptr && foe->IsAlive() && unseenFor_ < kMemorySeconds) return;
    target_.reset();
    if (state_ == State::Engage) Investigate(lastSeen_);
}

void AIBaseScript::EnterEngage() {
    state_ = State::Engage;
    // An expired timer makes UpdateEngage reposition on its first step.
    actionTimer_ = 0;
}

void AIBaseScript::UpdateEngage(float dt) {
    if (!target_) {
        state_ = State::Idle;
        return;
    }
    if (targetVisible_) TryShoot(dt);
    const GunScript* gun = gun_.get();
    const bool wantsCover = HealthShare() < StyleOf(aiType).coverBelowHealth || (gun && gun->reloading());
    // Returning here keeps Reposition from overwriting the route to the cover spot.
    if (wantsCover && coverCooldown_ <= 0 && TryTakeCover()) return;
    if (actionTimer_ <= 0) {
        actionTimer_ = Random::Range(1.2f, 2.5f);
        Reposition();
    }
}

/// A step sideways (strafing), plus a step towards or away from the foe to hold the preferred range.
void AIBaseScript::Reposition() {
    const glm::vec3 position = transform().position();
    glm::vec3 toFoe = Flat(lastSeen_ - position);
    const float distance = glm::length(toFoe);
    toFoe = distance > 1e-3f ? toFoe / distance : Flat(transform().forward());
    const glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), toFoe) * (Random::value() < 0.5f ? -1.0f : 1.0f);
    const float preferred = StyleOf(aiType).preferredRange;
    // With a preferred range of 14, a foe at 17 m draws a 3 m advance, one at 30 m the capped 5 m,
    // and one at 6 m a 2 m step back. Between 7 and 14 the bot only strafes.
    float advance = 0;
    if (distance > preferred) advance = std::min(distance - preferred, 5.0f);
    if (distance < preferred * 0.5f) advance = -2;
    MoveTo(position + side * Random::Range(1.5f, 3.5f) + toFoe * advance, StyleOf(aiType).strafeSpeed);
}

bool AIBaseScript::TryTakeCover() {
    auto spot = AiWorld::Current().ClaimCover(*this, transform().position(), lastSeen_, kCoverSearchRadius);
    if (!spot) {
        // A failed search also starts a wait, of 3 seconds, so that a hurt bot does not search on
        // every frame.
        coverCooldown_ = kCoverCooldown / 2;
        return false;
    }
    state_ = State::TakeCover;
    coverPhase_ = CoverPhase::Moving;
    coverSpot_ = spot->position;
    peeksLeft_ = Random::Range(2, 4);
    actionTimer_ = 8;  // give up on a spot it cannot reach
    MoveTo(coverSpot_, runSpeed);
    return true;
}

// Cycles from moving to hiding to peeking and back to hiding until the peeks run out. The bot may
// shoot on the way in and while peeking, but not crouched.
void AIBaseScript::UpdateCover(float dt) {
    if (targetVisible_ && !crouched_) TryShoot(dt);
    switch (coverPhase_) {
        case CoverPhase::Moving:
            if (glm::length(Flat(coverSpot_ - transform().position())) < 0.75f)
                Hide();
            else if (actionTimer_ <= 0)
                LeaveCover();
            break;
        case CoverPhase::Hiding:
            if (actionTimer_ > 0) break;
            coverPhase_ = CoverPhase::Peeking;
            SetCrouched(false);
            actionTimer_ = Random::Range(1.5f, 2.5f);
            // Forces a look on the next update, now from standing eye height, instead of waiting
            // out the interval.
            thinkTimer_ = 0;
            break;
        case CoverPhase::Peeking:
            if (actionTimer_ > 0) break;
            if (--peeksLeft_ <= 0)
                LeaveCover();
            else
                Hide();
            break;
    }
}

void AIBaseScript::Hide() {
    coverPhase_ = CoverPhase::Hiding;
    SetCrouched(true);
    if (GunScript* gun = gun_.get()) gun->Reload();
    actionTimer_ = Random::Range(1.2f, 2.2f);
}

// Gives back the spot claimed in TryTakeCover. With the target forgotten meanwhile, the bot checks
// the last seen point instead of fighting.
void AIBaseScript::LeaveCover() {
    SetCrouched(false);
    AiWorld::Current().ReleaseCover(*this);
    coverCooldown_ = kCoverCooldown;
    if (target_)
        EnterEngage();
    else
        Investigate(lastSeen_);
}

void AIBaseScript::Investigate(const glm::vec3& point) {
    state_ = State::Investigate;
    investigatePoint_ = point;
    actionTimer_ = 12;
    MoveTo(point, runSpeed);
}

// Fighting bots and those in cover ignore noise. One already investigating changes course only for
// a sound over 3 m from its goal, so steady fire from one place does not keep restarting the route
// and its time limit.
void AIBaseScript::Hear(const glm::vec3& position, int shooterTeam) {
    if (!AreHostile(team(), shooterTeam)) return;
    if (state_ == State::Idle)
        Investigate(position);
    else if (state_ == State::Investigate && glm::distance(position, investigatePoint_) > 3)
        Investigate(position);
}

// Being hit lifts the view cone, so a shooter behind can be noticed, though range and a clear line
// still apply.
void AIBaseScript::NoticeHit() {
    if (targetVisible_) return;
    if (TargetScript* foe = NearestVisibleHostile(true)) See(*foe);
}

// A formation place takes precedence, and its route is renewed at most every half second.
void AIBaseScript::UpdateIdle() {
    if (const FormationFollower* follower = follower_.get()) {
        if (auto place = follower->FormationPosition()) {
            if (actionTimer_ <= 0) {
                actionTimer_ = 0.5f;
                const bool far = glm::distance(*place, transform().position()) > 4;
                MoveTo(*place, far ? runSpeed : walkSpeed);
            }
            return;
        }
    }
    // The timer is a limit on the walk, not a pause: on arrival the next destination is picked at
    // once.
    if (!Arrived(0.5f) && actionTimer_ > 0) return;
    actionTimer_ = Random::Range(6.0f, 12.0f);
    const float speed = idleBehaviour == IdleBehaviour::Search ? runSpeed : walkSpeed;
    MoveTo(NextIdleDestination(), speed);
}

glm::vec3 AIBaseScript::NextIdleDestination() {
    glm::vec3 point;
    if (idleBehaviour == IdleBehaviour::Patrol && !patrolPoints.empty())
        return patrolPoints[patrolIndex_++ % patrolPoints.size()];
    if (idleBehaviour == IdleBehaviour::Search && SearchPoint(point)) return point;
    const float turn = Random::Range(0.0f, glm::two_pi<float>());
    // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
    // whose circle holds a quarter of the area.
    const float reach = wanderRadius * std::sqrt(Random::value());
    return home_ + glm::vec3(std::sin(turn), 0, std::cos(turn)) * reach;
}

/// Somewhere near a live hostile, as if following the sounds of the fight.
bool AIBaseScript::SearchPoint(glm::vec3& point) const {
    std::vector<const TargetScript*> foes;
    for (const TargetScript* t : AiWorld::Current().targets())
        if (AreHostile(team(), t->teamID) && t->IsAlive()) foes.push_back(t);
    if (foes.empty()) return false;
    const TargetScript* foe = foes[static_cast<std::size_t>(Random::Range(0, static_cast<int>(foes.size())))];
    const glm::vec2 scatter = Random::insideUnitCircle() * kSearchScatter;
    point = foe->transform().position() + glm::vec3(scatter.x, 0, scatter.y);
    return true;
}

void AIBaseScript::TryShoot(float dt) {
    // The delay runs down only while this is called, so time spent crouched or without sight of
    // the foe does not count.
    reactionLeft_ -= dt;
    GunScript* gun = gun_.get();
    const TargetScript* foe = target_.get();
    if (gun == nullptr || foe == nullptr || reactionLeft_ > 0) return;
    const glm::vec3 toFoe = Flat(foe->AimPoint() - transform().position());
    if (glm::length(toFoe) > 1e-3f &&
        glm::dot(glm::normalize(toFoe), glm::normalize(Flat(transform().forward()))) <
            std::cos(glm::radians(kFireConeDegrees)))
        return;
    gun->Fire(EyePosition(), foe->AimPoint(), CurrentAimError());
}

void AIBaseScript::MoveTo(const glm::vec3& point, float speed) {
    NavAgent* agent = agent_.get();
    if (agent == nullptr) return;
    agent->speed = speed;
    agent->SetDestination(point);
}

bool AIBaseScript::Arrived(float tolerance) const {
    const NavAgent* agent = agent_.get();
    return agent == nullptr || (!agent->pathPending() && agent->remainingDistance() <= tolerance);
}

// Both heights are set from fixed bases rather than adjusted, so repeated calls do not add up and
// LeaveCover may stand up a bot that never crouched.
void AIBaseScript::SetCrouched(bool on) {
    crouched_ = on;
    const float drop = on ? crouchDrop : 0;
    if (TargetScript* self = self_.get()) self->aimHeight = standingAimHeight_ - drop;
    if (GameObject* body = upperBody.get()) {
        glm::vec3 p = body->transform().localPosition();
        p.y = -drop;
        body->transform().SetLocalPosition(p);
    }
}

void AIBaseScript::FaceTowards(const glm::vec3& point, float dt) {
    const glm::vec3 to = Flat(point - transform().position());
    if (glm::length(to) < 1e-3f) return;
    const float current = glm::degrees(std::atan2(transform().forward().x, transform().forward().z));
    const float wanted = glm::degrees(std::atan2(to.x, to.z));
    // Takes the shorter way round: from 170 to -170 degrees the difference of -340 becomes 20. The
    // step is then capped by turnSpeed.
    const float delta = std::remainder(wanted - current, 360.0f);
    const float step = std::clamp(delta, -turnSpeed * dt, turnSpeed * dt);
    transform().SetRotation(glm::angleAxis(glm::radians(current + step), glm::vec3(0, 1, 0)));
}

}  // namespace engine
