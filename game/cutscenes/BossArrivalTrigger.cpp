#include "game/cutscenes/BossArrivalTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/mission/AIWrapperScript.h"
#include "game/mission/HealthScript.h"

namespace {

/// A living boss in the scene, or null.
const engine::GameObject* LivingBoss() {
    for (const auto& object : engine::World::Current().objects()) {
        const auto* wrapper = object->GetComponent<AIWrapperScript>();
        if (!wrapper || !wrapper->isBoss || !object->activeInHierarchy()) continue;
        const auto* health = object->GetComponent<HealthScript>();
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
    if (const engine::GameObject* boss = LivingBoss()) Announce(*boss);
}

void BossArrivalTrigger::Announce(const engine::GameObject& boss) {
    announced_ = true;
    const engine::Transform& at = boss.transform();
    if (camera) {
        // Low and close in front of him, looking up at his face.
        camera->transform().SetPosition(at.position() + at.forward() * 4.5f + glm::vec3(0, 1.1f, 0));
        camera->transform().LookAt(at.position() + glm::vec3(0, 1.9f, 0));
    }
    if (sequence) sequence->SetActive(true);
}
