#pragma once
// Finds the enemy spawn points (layer 26) within a radius of itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class EnemySpawningPointDetector : public engine::Component {
public:
    static constexpr int kSpawnPointLayer = 26;

    float radius = 50;
    std::vector<engine::Ref<engine::GameObject>> surroundingEnemies;

    void Start() override;
    /// The spawn points whose colliders overlap the sphere of `radius`.
    std::vector<engine::Ref<engine::GameObject>> GetEnemiesSpawningPoints();
};
