#include "content/scenes/BossShowcase.h"

#include <vector>

#include "content/EnemyTemplates.h"
#include "content/ShippedLevels.h"
#include "engine/ai/AIBaseScript.h"
#include "engine/ai/BotArena.h"
#include "engine/ai/HitBox.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/mission/AIWrapperScript.h"
#include "game/mission/HealthScript.h"

namespace content {

namespace {

using engine::GameObject;
using glm::vec3;

constexpr vec3 kEye{-3.5f, 1.7f, -19};  // past the barrier by the player's spawn, up the yard

/// A soldier of `kind` at `at` facing the camera, patrolling to `to` (its own spot: it stands).
GameObject& Place(const engine::Prefab& kind, vec3 at, vec3 to) {
    GameObject& bot = *engine::Instantiate(kind, at, engine::Transform::Euler({0, 180, 0}));
    auto& brain = *bot.GetComponent<engine::AIBaseScript>();
    brain.idleBehaviour = engine::IdleBehaviour::Patrol;
    brain.patrolPoints = {to};
    return bot;
}

engine::Camera& AddCamera() {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition(kEye);
    camera.transform().LookAt({0, 1.2f, -12});
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = 60;
    return view;
}

/// A foe standing at the camera, which the soldiers notice once it is switched on.
GameObject& AddFoe() {
    GameObject& foe = GameObject::Create("Foe");
    foe.transform().SetPosition(kEye - vec3(0, 1.3f, 0));
    foe.AddComponent<engine::TargetScript>().teamID = engine::kTeamA;
    foe.SetLayer(engine::kCompanionHitLayer);  // sight stops at it, as at a player
    auto& body = foe.AddComponent<engine::BoxCollider>();
    body.SetCenter({0, 0.9f, 0});
    body.SetSize({0.5f, 1.8f, 0.3f});
    foe.SetActive(false);
    return foe;
}

/// What happens on the show: a hit on the boss, a kill with its coins, then the fight.
engine::Routine Show(engine::Ref<GameObject> boss, engine::Ref<GameObject> victim,
                     engine::Ref<GameObject> foe) {
    co_await engine::WaitForSeconds(2);  // the health bars know their full health by now
    if (boss) boss->SendMessage("Damage", boss->GetComponent<HealthScript>()->health * 0.4f);
    if (victim) {
        victim->SendMessage("Damage", 1000.0f);
        if (auto* wrapper = victim->GetComponent<AIWrapperScript>()) wrapper->CoinExplosionEffect();
    }
    co_await engine::WaitForSeconds(1);
    if (foe) foe->SetActive(true);
}

}  // namespace

void BuildBossShowcase(engine::Scene&) {
    if (!engine::BotArena::PrepareLevel(LoadShippedLevel("episode1_yard.json")))
        engine::Log::Error("The showcase yard could not be built");
    engine::Camera& camera = AddCamera();
    GameObject& foe = AddFoe();
    std::vector<engine::Prefab> kinds = EnemyTemplates();
    GameObject& boss = Place(kinds[kBossEnemyID], {0, 0, -11.5f}, {0, 0, -11.5f});
    kinds.erase(kinds.begin() + kBossEnemyID);
    const vec3 line[] = {{-3.6f, 0, -14}, {-1.8f, 0, -14.5f}, {1.8f, 0, -14.5f}, {3.6f, 0, -14}};
    std::vector<GameObject*> soldiers;
    for (std::size_t i = 0; i < kinds.size(); ++i) soldiers.push_back(&Place(kinds[i], line[i], line[i]));
    Place(kinds[2], {-4, 0, -8.5f}, {4, 0, -8.5f});  // walks across behind the line
    camera.StartCoroutine(Show(&boss, soldiers[1], &foe));
}

}  // namespace content
