#include "game/weapons/explosionForce.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/ai/HealthScript.h"
#include "engine/ai/HitBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Decals.h"
#include "game/audio/SoundManagerScript.h"
#include "game/weapons/CameraShake.h"

namespace {

constexpr int kEnemyLayer = engine::kEnemyHitLayer;
constexpr float kUpwardsModifier = 3;  // the push is taken from this far below the centre: bodies fly up
// Soldiers' and companions' hit boxes never shelter anyone: the sight rays do not look at them.
constexpr unsigned kShelterLayers = ~(1u << engine::kEnemyHitLayer | 1u << engine::kCompanionHitLayer);
constexpr float kScorchReach = 2;  // metres below the centre a surface still gets scorched

/// Walls, floors and fixed props: what shelters from a blast. Bodies and characters do not.
bool Shelters(const engine::RaycastHit& hit) {
    return hit.rigidbody == nullptr && dynamic_cast<engine::CharacterController*>(hit.collider) == nullptr;
}

}  // namespace

void explosionForce::Start() {
    transform().SetRotation(myrotation);
    engine::Destroy(&gameObject(), waitTime);
    PlayBlast();
    Blast();
    LeaveScorch();
    CameraShake::FromBlast(transform().position(), shakeNear, shakeFar);
}

void explosionForce::PlayBlast() {
    Clips* clips = explodeSounds.get();
    if (clips == nullptr || clips->empty()) return;
    const int count = static_cast<int>(clips->size());
    const int pick = count > 1 ? engine::Random::Range(1, count) : 0;
    SoundManagerScript* sound = SoundManagerScript::Instance;
    if (sound && sound->isSound && myAudioSource && (*clips)[pick]) {
        myAudioSource->SetClip((*clips)[pick]);
        myAudioSource->SetPitch(0.9f + engine::Random::Range(0.0f, 0.1f));
        myAudioSource->Play();
        sound->HearCombat(transform().position());  // the music ducks under a blast as under fire
    }
    std::swap((*clips)[0], (*clips)[pick]);
}

/// A scorch mark on the fixed surface under the blast, fading as every mark does.
void explosionForce::LeaveScorch() const {
    const glm::vec3 centre = transform().position();
    const engine::RaycastHit* nearest = nullptr;
    const auto hits = engine::Physics::RaycastAll(centre + glm::vec3(0, 0.2f, 0), {0, -1, 0}, kScorchReach,
                                                  kShelterLayers);
    for (const engine::RaycastHit& hit : hits)
        if (Shelters(hit) && (!nearest || hit.distance < nearest->distance)) nearest = &hit;
    if (nearest) engine::Decals::Add(engine::DecalKind::Scorch, nearest->point, nearest->normal, scorchSize);
}

float explosionForce::DamageAt(float distance) const {
    if (distance <= lethalRadius) return damage;
    if (distance >= radius || radius <= lethalRadius) return 0;
    return woundDamage * (radius - distance) / (radius - lethalRadius);
}

void explosionForce::Blast() {
    const glm::vec3 centre = transform().position();
    std::vector<engine::HealthScript*> struck;
    for (engine::Collider* victim : engine::Physics::OverlapSphere(centre, radius)) {
        if (!InSight(*victim)) continue;
        engine::GameObject& object = victim->gameObject();
        auto* part = object.GetComponent<engine::HitBox>();
        if (object.layer() == kEnemyLayer) {
            const float wound = DamageAt(glm::distance(centre, object.transform().position()));
            if (part && shooterID >= 0) part->RecordHit(shooterID);
            if (wound > 0) object.SendMessageUpwards("Damage", wound);
        }
        engine::HealthScript* owner = part ? part->owner.get() : nullptr;
        if (owner != nullptr) {
            if (std::find(struck.begin(), struck.end(), owner) == struck.end()) struck.push_back(owner);
        } else if (engine::Rigidbody* body = victim->attachedRigidbody()) {
            body->AddExplosionForce(power, centre, radius, kUpwardsModifier, engine::ForceMode::Impulse);
        }
    }
    ThrowKilled(struck);
}

bool explosionForce::InSight(const engine::Collider& victim) const {
    const glm::vec3 centre = transform().position();
    const glm::vec3 toVictim = victim.transform().position() - centre;
    const float distance = glm::length(toVictim);
    if (distance < 1e-3f) return true;
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(centre, toVictim, distance, kShelterLayers))
        if (hit.collider != &victim && Shelters(hit)) return false;
    return true;
}

/// The bodies of soldiers the blast has killed (or that already lay dead) fly off whole: every part
/// gets the same speed away, so the ragdoll keeps together instead of its head flying off alone.
void explosionForce::ThrowKilled(const std::vector<engine::HealthScript*>& struck) {
    const glm::vec3 centre = transform().position();
    for (engine::HealthScript* soldier : struck) {
        if (!soldier->IsDead()) continue;
        for (const auto& part : soldier->rigidbodies)
            if (part && !part->isKinematic())
                part->AddExplosionForce(throwSpeed, centre, radius, kUpwardsModifier,
                                        engine::ForceMode::VelocityChange);
    }
}
