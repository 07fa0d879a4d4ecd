#include "game/mission/EnemySpawningPointDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void EnemySpawningPointDetector::Start() {
    GetEnemiesSpawningPoints();
}

std::vector<engine::Ref<engine::GameObject>> EnemySpawningPointDetector::GetEnemiesSpawningPoints() {
    surroundingEnemies.clear();
    // Spawn points carry trigger colliders, so the search takes triggers too.
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(transform().position(), radius, 1u << kSpawnPointLayer,
                                        engine::QueryTriggerInteraction::Collide))
        surroundingEnemies.emplace_back(&collider->gameObject());
    return surroundingEnemies;
}
