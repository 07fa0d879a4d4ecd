#include "content/scenes/RagdollShowcase.h"

#include <vector>

#include "content/EnemyTemplates.h"
#include "content/ShippedLevels.h"
#include "content/weapons/WeaponModels.h"
#include "engine/ai/AIBaseScript.h"
#include "engine/ai/BotArena.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/mission/HealthScript.h"

namespace content {

namespace {

using engine::GameObject;
using glm::vec3;

/// How much the push of a blast leans upwards: taken from this far below the burst.
constexpr float kBlastLift = 1;

engine::Camera& AddCamera() {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({-3.5f, 2, -21.5f});
    camera.transform().LookAt({0, 0.8f, -14});
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = 60;
    return view;
}

/// A soldier of `kind` at `at` facing the blast, standing its ground.
GameObject& Place(const engine::Prefab& kind, vec3 at) {
    GameObject& soldier = *engine::Instantiate(kind, at, engine::Transform::Euler({0, 180, 0}));
    auto& brain = *soldier.GetComponent<engine::AIBaseScript>();
    brain.idleBehaviour = engine::IdleBehaviour::Patrol;
    brain.patrolPoints = {at};
    return soldier;
}

/// The blow kills the soldier as a ragdoll; then every part of the body is thrown away from the burst.
void Blast(GameObject& soldier) {
    soldier.SendMessage("Damage", kBlastDamage);
    for (const auto& part : soldier.GetComponent<HealthScript>()->rigidbodies)
        if (part)
            part->AddExplosionForce(kBlastSpeed, kBlastPoint, kBlastRadius, kBlastLift,
                                    engine::ForceMode::VelocityChange);
}

engine::Routine Show(std::vector<engine::Ref<GameObject>> soldiers) {
    co_await engine::WaitForSeconds(kBlastAt);
    engine::Instantiate(ExplosionPrefab(), kBlastPoint, glm::quat(1, 0, 0, 0));
    for (const auto& soldier : soldiers)
        if (soldier) Blast(*soldier);
}

}  // namespace

void BuildRagdollShowcase(engine::Scene&) {
    if (!engine::BotArena::PrepareLevel(LoadShippedLevel("episode1_yard.json")))
        engine::Log::Error("The showcase yard could not be built");
    engine::Camera& camera = AddCamera();
    std::vector<engine::Prefab> kinds = EnemyTemplates();
    kinds.push_back(CompanionTemplates().front());
    std::vector<engine::Ref<GameObject>> soldiers;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        soldiers.emplace_back(&Place(kinds[i], {-4.0f + 1.6f * static_cast<float>(i), 0, -16}));
    camera.StartCoroutine(Show(std::move(soldiers)));
}

}  // namespace content
