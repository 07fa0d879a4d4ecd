#pragma once
// The weapons the player holds besides the guns: the knife with its strikes and the bomb
// detonator, and the throwing arm every weapon shares, put into the rig's weapon list.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

struct WeaponRig;

/// Blood and the dull thud of the blade striking a body.
engine::Prefab KnifeHitPrefab();
/// Build the throwing arm, the knife (ID 23) and the detonator (ID 31) under `weaponRoot`, put
/// them into `weapons` and give every gun of the list the arm.
void AddHandWeapons(engine::Transform& weaponRoot, const WeaponRig& rig,
                    std::vector<engine::Ref<engine::GameObject>>& weapons);

}  // namespace content
