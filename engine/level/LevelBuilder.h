#pragma once
// Turns a level layout into scene objects: lit, coloured geometry with colliders and surface tags,
// spawn holders, markers, cover points, lights, fog and sky, and the navigation mesh.
#include <string>

#include "engine/level/LevelData.h"

namespace engine {

class GameObject;
class Transform;

/// The objects a built level offers to the scene builder. Holder children are in authored order.
struct BuiltLevel {
    GameObject* root = nullptr;
    Transform* playerSpawns = nullptr;  ///< "PSpawnHolder"
    Transform* enemySpawns = nullptr;   ///< points on the enemy spawn layer, with a trigger each
    Transform* teamASpawns = nullptr;
    Transform* teamBSpawns = nullptr;
    Transform* markers = nullptr;       ///< children named after the markers
    Transform* cover = nullptr;
    bool navigable = false;  ///< a navigation mesh was made and set
};

/// Build the level into the active scene, with its navigation mesh when the engine has a navigation
/// kit: read from `navCacheDir` when the same geometry was baked before (empty: always bake).
/// False in `navigable` when the level has no walkable surface.
BuiltLevel BuildLevel(const LevelData& level, const std::string& navCacheDir = {});

}  // namespace engine
