/*
 * Fills the store with consumables, builds the episode yard and then plays a timed sequence on it.
 * The store is written first, so that anything reading the counts while the yard is built sees
 * them. The sequence is a coroutine on the mission's GameManagerScript; without that component the
 * yard is still built but nothing is played.
 */
#include "content/scenes/ConsumablesShowcase.h"

#include "content/scenes/StoryScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/InGameInventoryHandlerScript.h"
#include "game/mission/InGameWeaponPickupScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/playercontroller.h"

namespace content {
namespace {

using engine::GameObject;

// Returns the first match in the world's object order, or null. Active state is not tested, which
// matters because the inventory panel is searched for while it is closed.
template <class T>
T* FindComponent() {
    for (const auto& object : engine::World::Current().objects())
        if (T* component = object->GetComponent<T>()) return component;
    return nullptr;
}

/// Put the pickup `distance` ahead of the player, rolled again until it shows a model.
void DropPickupAhead(GameManagerScript& mission, float distance) {
    GameObject* player = mission.player.get();
    auto* pickup = FindComponent<InGameWeaponPickupScript>();
    if (!player || !pickup) return;
    GameObject& marker = GameObject::Create("PickupMarker");
    // Dropping the height and normalising keeps the full distance on the level: a forward of (0,
    // -0.6, 0.8) becomes (0, 0, 1). The player must not face straight up or down, as that leaves
    // nothing to normalise.
    glm::vec3 forward = player->transform().forward();
    forward.y = 0;
    marker.transform().SetPosition(player->transform().position() + glm::normalize(forward) * distance);
    mission.EnablingWeaponPickUp(marker.transform());
    // Switching the object off and on makes the pickup roll again, and the loop ends once it is no
    // longer hidden.
    while (pickup->hidden()) {
        pickup->gameObject().SetActive(false);
        pickup->gameObject().SetActive(true);
    }
}

// `mission` is a Ref and is tested again after the waits, since the mission may be gone by then.
// The waits add up: 0.6 + 2 + 2.4 puts the pickup at 5 s.
engine::Routine Show(engine::Ref<GameManagerScript> mission) {
    co_await engine::WaitForSeconds(0.6f);
    auto* inventory = FindComponent<InGameInventoryHandlerScript>();
    if (inventory) inventory->gameObject().SetActive(true);
    co_await engine::WaitForSeconds(2);
    if (inventory) inventory->gameObject().SetActive(false);
    if (GameObject* player = mission ? mission->player.get() : nullptr)
        if (auto* controller = player->GetComponent<playercontroller>()) controller->hitpoints = 420;
    // Comes after the hit points are set, because a kit is refused at full health.
    engine::Input::Current().scripted().Tap(engine::VirtualButton::Melee);
    co_await engine::WaitForSeconds(2.4f);
    if (mission) DropPickupAhead(*mission, 4.5f);
}

}  // namespace

void BuildConsumablesShowcase(engine::Scene& scene) {
    engine::PlayerPrefs::SetInt(keys::haveGrenades, 3);
    engine::PlayerPrefs::SetInt(keys::haveHealthKit, 2);
    BuildEpisodeYard(scene);
    if (GameManagerScript* mission = FindComponent<GameManagerScript>())
        mission->StartCoroutine(Show(mission));
}

}  // namespace content
