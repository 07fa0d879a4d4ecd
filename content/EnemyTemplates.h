#pragma once
// The story missions' soldiers: low-poly bots of boxes, spheres and cylinders, one colour and
// silhouette per kind, a gun in hand, head and body hit boxes on the enemy layer and a floating
// health bar. Their limbs follow what their brain does (a SoldierRig); killed, they topple over
// in one piece the way there is room to, or, thrown by a blast, fall as ragdolls held together at
// the neck and the hip. The boss is bigger and brings its drone.
#include <vector>

#include "engine/core/Prefab.h"

namespace content {

/// The enemy templates by enemy id: 0 pistol, 1 shotgun, 2 assault, 3 boss, 4 rifle. A scene
/// builder puts them into the mission controller's `Enemies`.
std::vector<engine::Prefab> EnemyTemplates();
inline constexpr int kBossEnemyID = 3;
/// The companion templates by "isSelectedFemaleCompanion", for the mission controller's
/// `FemaleCompanion`: soldiers of the player's side on the companion layer.
std::vector<engine::Prefab> CompanionTemplates();

}  // namespace content
