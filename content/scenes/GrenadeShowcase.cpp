#include "content/scenes/GrenadeShowcase.h"

#include <vector>

#include "content/EnemyTemplates.h"
#include "content/PlayerRig.h"
#include "content/ShippedLevels.h"
#include "content/SoundSet.h"
#include "engine/ai/AIBaseScript.h"
#include "engine/ai/BotArena.h"
#include "engine/ai/GunScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/audio/SoundManagerScript.h"
#include "game/player/camerarotate.h"
#include "game/weapons/weaponselector.h"

namespace content {

namespace {

using engine::GameObject;
using glm::vec3;

/// A soldier of `kind` at `at` facing `yaw`, holding still: no brain, no gun, a target to show on.
GameObject& Stand(const engine::Prefab& kind, vec3 at, float yaw) {
    GameObject& soldier = *engine::Instantiate(kind, at, engine::Transform::Euler({0, yaw, 0}));
    if (auto* brain = soldier.GetComponent<engine::AIBaseScript>()) brain->SetEnabled(false);
    if (auto* gun = soldier.GetComponent<engine::GunScript>()) gun->SetEnabled(false);
    return soldier;
}

/// A loose wooden crate the blast can push.
void Crate(vec3 at) {
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().SetPosition(at);
    crate.transform().SetLocalScale(vec3(0.8f));
    crate.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box,
                                             engine::Material{{0.55f, 0.45f, 0.3f, 1}});
    crate.AddComponent<engine::BoxCollider>();
    crate.AddComponent<engine::Rigidbody>().SetMass(20);
}

/// The group round the landing, one soldier further off, one behind a container, loose crates.
void PlaceSoldiers() {
    const std::vector<engine::Prefab> kinds = EnemyTemplates();
    const vec3 group = kShowcaseGroupAt;
    const vec3 spots[] = {{-1.2f, 0, 0.4f}, {1, 0, 0.9f}, {0.9f, 0, -1.1f}, {-0.9f, 0, 1.6f}, {2, 0, -0.2f}};
    for (std::size_t i = 0; i < std::size(spots); ++i)
        Stand(kinds[i == 3 ? 0 : i], group + spots[i], 180 + 25.0f * static_cast<float>(i));
    Stand(kinds[4], group + vec3(-4, 0, 3.5f), 150);
    Stand(kinds[2], group + vec3(4.85f, 0, 4.1f), 210);  // behind the green container
    Crate(group + vec3(-1.5f, 0.4f, -1.8f));
    Crate(group + vec3(-1.6f, 0.4f, 2.4f));
}

engine::Routine Show(engine::Ref<GameObject> player) {
    engine::VirtualInputSource& hands = engine::Input::Current().scripted();
    co_await engine::WaitForSeconds(kShowcaseThrowAt);
    hands.Tap(engine::VirtualButton::ThrowGrenade);
    co_await engine::WaitForSeconds(kShowcaseKnifeAt - kShowcaseThrowAt - 0.5f);
    if (!player) co_return;
    // The one the knife is for steps up in front of the player, who looks down at his chest.
    Stand(EnemyTemplates()[0], kShowcasePlayerAt + vec3(0, 0, 1.5f), 180);
    if (auto* look = player->GetComponentInChildren<camerarotate>()) look->rotationY = -15;
    co_await engine::WaitForSeconds(0.5f);
    hands.Tap(engine::VirtualButton::KnifeStrike);
}

}  // namespace

void BuildGrenadeShowcase(engine::Scene&) {
    if (!engine::BotArena::PrepareLevel(LoadShippedLevel("episode1_yard.json")))
        engine::Log::Error("The showcase yard could not be built");
    PlaceSoldiers();
    if (!SoundManagerScript::Instance) AddSoundManager();  // heard as in a mission
    GameObject& player = BuildPlayerRig(kShowcasePlayerAt, 0);
    player.SetActive(true);
    player.GetComponent<weaponselector>()->StartCoroutine(Show(&player));
}

}  // namespace content
