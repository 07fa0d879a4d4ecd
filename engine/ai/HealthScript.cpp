/*
 * Takes damage in a fixed order: the brain is told, shields and health drop, OnDamaged runs, and
 * the first hit that leaves health at zero or below shuts the bot down before OnDeath.
 */
#include "engine/ai/HealthScript.h"

#include <algorithm>

#include "engine/ai/AIBaseScript.h"
#include "engine/ai/GunScript.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void HealthScript::Awake() {
    if (!myTargetScript) myTargetScript = GetComponent<TargetScript>();
    if (!myAIBaseScript) myAIBaseScript = GetComponent<AIBaseScript>();
    if (!gunScript) gunScript = GetComponent<GunScript>();
}

void HealthScript::Damage(float amount) {
    if (died_ || amount <= 0) return;
    if (AIBaseScript* brain = myAIBaseScript.get()) brain->NoticeHit();
    Absorb(amount);
    OnDamaged(amount);
    if (!IsDead()) return;
    // Set before KillBot and OnDeath, so damage they cause on this record is ignored and death
    // happens once.
    died_ = true;
    KillBot();
    OnDeath(hitBy);
}

// With 30 shields, a hit of 50 empties them and takes 20 from health.
void HealthScript::Absorb(float amount) {
    const float soaked = std::min(shields, amount);
    shields -= soaked;
    health -= amount - soaked;
}

void HealthScript::KillBot() {
    if (!isAnimDie) GoRagdoll();
    if (AIBaseScript* brain = myAIBaseScript.get()) brain->SetEnabled(false);
    if (GunScript* gun = gunScript.get()) gun->SetEnabled(false);
    SetEnabled(false);
}

void HealthScript::GoRagdoll() {
    for (const Ref<Rigidbody>& body : rigidbodies)
        if (body) body->SetIsKinematic(false);
    for (const Ref<Collider>& collider : collidersToEnable)
        if (collider) collider->SetEnabled(true);
}

}  // namespace engine
