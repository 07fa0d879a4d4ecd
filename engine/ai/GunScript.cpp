/*
 * Turns a trigger pull into at most one round. Fire checks the timers, hands a scattered direction
 * to Shoot for the ray cast and the hit messages, then lets CountRound charge the magazine and the
 * burst. Update runs down the two timers Fire waits on and fills the magazine when the reload
 * timer ends. A round is spent even when its ray strikes nothing.
 */
#include "engine/ai/GunScript.h"

#include <algorithm>
#include <cmath>

#include "engine/ai/AiWorld.h"
#include "engine/ai/AimError.h"
#include "engine/ai/BotRaycast.h"
#include "engine/ai/HealthScript.h"
#include "engine/ai/HitBox.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void GunScript::Awake() {
    if (!shooter) shooter = GetComponent<TargetScript>();
    rounds_ = definition.magazine;
    burstLeft_ = BurstLength();
}

void GunScript::Update() {
    const float dt = Time::deltaTime();
    // Runs far below zero while the gun is idle; CountRound assigns rather than adds, so idle time
    // banks no extra rounds.
    cooldown_ -= dt;
    if (reloadLeft_ > 0 && (reloadLeft_ -= dt) <= 0) rounds_ = definition.magazine;
}

bool GunScript::Fire(const glm::vec3& origin, const glm::vec3& aimPoint, float errorDegrees) {
    if (!isActiveAndEnabled() || !Ready()) return false;
    if (rounds_ <= 0) {
        Reload();
        return false;
    }
    Shoot(origin, AimError::Scatter(aimPoint - origin, errorDegrees));
    CountRound();
    if (const TargetScript* who = shooter.get())
        AiWorld::Current().EmitNoise(origin, definition.noiseRadius, who->teamID);
    return true;
}

void GunScript::Reload() {
    if (reloading() || rounds_ == definition.magazine) return;
    reloadLeft_ = definition.reloadTime;
    burstLeft_ = BurstLength();
}

void GunScript::CountRound() {
    --rounds_;
    ++roundsFired_;
    // At 10 rounds a second the gap is 0.1 s; the round that ends a burst waits that plus
    // burstPause.
    cooldown_ = 1 / definition.fireRate;
    if (--burstLeft_ <= 0) {
        burstLeft_ = BurstLength();
        cooldown_ += definition.burstPause;
    }
}

int GunScript::BurstLength() const {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(definition.burstLength) * burstScale)));
}

// False when either side has no TargetScript, so such a hit does damage.
bool GunScript::IsFriend(const HitBox& box) const {
    const HealthScript* record = box.owner.get();
    const TargetScript* victim = record ? record->myTargetScript.get() : nullptr;
    const TargetScript* who = shooter.get();
    return victim != nullptr && who != nullptr && !AreHostile(victim->teamID, who->teamID);
}

void GunScript::Shoot(const glm::vec3& origin, const glm::vec3& direction) {
    RaycastHit hit;
    if (!RaycastPastSelf(transform().root(), origin, direction, definition.range, hitMask, hit)) return;
    float damage = definition.damage;
    if (HitBox* box = hit.gameObject->GetComponent<HitBox>()) {
        if (IsFriend(*box)) return;  // a teammate in the line of fire takes nothing
        // Has to come before "Damage", because a fatal hit passes hitBy on to OnDeath.
        box->RecordHit(shooter ? shooter->memberID : -1);
        if (box->isHead) damage *= headshotMultiplier;
    }
    // Whoever is struck may want to know where the round came from (the player's damage arc).
    hit.gameObject->SendMessageUpwards("ShotBy", &gameObject());
    hit.gameObject->SendMessageUpwards("Damage", damage);
    // Read the body again: the round may just have killed its owner and turned it into a ragdoll.
    if (Rigidbody* body = hit.collider->attachedRigidbody(); body && !body->isKinematic())
        body->AddForceAtPosition(direction * definition.impactForce, hit.point, ForceMode::Impulse);
}

}  // namespace engine
