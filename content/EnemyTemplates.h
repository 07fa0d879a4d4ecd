#pragma once
// The story missions' soldiers: low-poly bots of boxes, spheres and cylinders, one colour and
// silhouette per kind, a gun in hand, head and body hit boxes on the enemy layer and a floating
// health bar. Their limbs follow what their brain does (a SoldierRig); killed, they topple over
// in one piece the way there is room to, or, thrown by a blast, fall as ragdolls held together at
// the neck and the hip. The boss is bigger and brings its drone.
#include <functional>
#include <glm/vec4.hpp>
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

/// Uniform colours of a team match's sides, apart for every kind of colour sight: blue for the
/// player's side, orange for the enemies.
inline constexpr float kTeamBlue[3] = {0.13f, 0.36f, 0.88f};
inline constexpr float kTeamOrange[3] = {0.98f, 0.5f, 0.08f};
/// The teammates' names over their heads: a light blue that stands out of any sky or wall.
inline constexpr glm::vec4 kNameTagColor{0.55f, 0.85f, 1.0f, 1};
/// A soldier of a team match: enemy kind `enemyID`'s silhouette, fighting style and gun in its
/// side's uniform, member `memberID` of `team`; `finish` adds what the side's template needs.
engine::Prefab TeamSoldierTemplate(int enemyID, int team, int memberID,
                                   std::function<void(engine::GameObject&)> finish);

}  // namespace content
