#pragma once
// The story objectives of a mission scene, placed at the level's named markers: the mission-type
// handler, the charge to carry and the site to plant it, the bomb to defuse, the hostage and the
// way out, the flag zone, the mines, and the objective's HUD; and the levels of the level-based
// mode. A level without a marker a mission type needs logs one line naming the level and the
// marker, and the objective goes to a spawn point of the level instead.
namespace engine {
class GameObject;
struct BuiltLevel;
struct LevelData;
}  // namespace engine

namespace content {

/// Build the objectives once the player, the HUD and the mission controller are there.
void BuildStoryObjectives(const engine::LevelData& level, const engine::BuiltLevel& built,
                          engine::GameObject& player);

}  // namespace content
