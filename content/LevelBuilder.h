#pragma once
// Turns a level layout into scene objects: lit, coloured geometry with colliders and surface tags,
// spawn holders, markers, cover points, lights, fog and sky, and the navigation mesh.
#include <string>

#include "engine/level/LevelData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

/// The objects a built level offers to the scene builder. Holder children are in authored order.
struct BuiltLevel {
    engine::GameObject* root = nullptr;
    engine::Transform* playerSpawns = nullptr;  ///< "PSpawnHolder"
    engine::Transform* enemySpawns = nullptr;   ///< points on the enemy spawn layer, with a trigger each
    engine::Transform* teamASpawns = nullptr;
    engine::Transform* teamBSpawns = nullptr;
    engine::Transform* markers = nullptr;       ///< children named after the markers
    engine::Transform* cover = nullptr;
};

/// Load a shipped level from assets/levels; a malformed file stops the game with one line naming
/// the file and the field (the game cannot run without its levels).
engine::LevelData LoadShippedLevel(const std::string& fileName);
/// Where assets live: $VASK_ASSETS, else ./assets, else the assets folder next to the source tree.
std::string AssetsDirectory();

/// Build the level into the active scene. The navigation mesh comes from `navCacheDir` when the
/// same geometry was baked before.
BuiltLevel BuildLevel(const engine::LevelData& level, const std::string& navCacheDir);

}  // namespace content
