/*
 * Polls the scene's objects for an active, living boss and, at the first find, places the camera
 * and switches the sequence on. Update searches until announced_ is set; after that only
 * LateUpdate has work, turning the camera to the boss while the sequence is active.
 */
#include "game/cutscenes/BossArrivalTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/mission/AIWrapperScript.h"
#include "game/mission/HealthScript.h"

namespace {

constexpr glm::vec3 kFace{0, 1.9f, 0};  // where the camera looks on him

/// A living boss in the scene, or null.
engine::GameObject* LivingBoss() {
    for (const auto& object : engine::World::Current().objects()) {
        const auto* wrapper = object->GetComponent<AIWrapperScript>();
        if (!wrapper || !wrapper->isBoss || !object->activeInHierarchy()) continue;
        const auto* health = object->GetComponent<HealthScript>();
        // A boss without a health component counts as living.
        if (!health || !health->IsDead()) return object.get();
    }
    return nullptr;
}

}  // namespace

void BossArrivalTrigger::Update() {
    if (announced_) return;
    sinceLook_ += engine::Time::deltaTime();
    if (sinceLook_ < lookEvery) return;
    sinceLook_ = 0;
    if (engine::GameObject* boss = LivingBoss()) Announce(*boss);
}

void BossArrivalTrigger::Announce(engine::GameObject& boss) {
    announced_ = true;
    boss_ = &boss;
    const engine::Transform& at = boss.transform();
    // Low and close in front of him, looking up at his face.
    if (camera) camera->transform().SetPosition(at.position() + at.forward() * 5.5f + glm::vec3(0, 1.1f, 0));
    if (sequence) sequence->SetActive(true);
    // Aims the camera at once instead of waiting for the next LateUpdate. It must follow
    // SetActive, since LateUpdate returns early while the sequence is off.
    LateUpdate();
}

void BossArrivalTrigger::LateUpdate() {
    if (!boss_ || !camera || !sequence || !sequence->activeSelf()) return;
    camera->transform().LookAt(boss_->transform().position() + kFace);
}
