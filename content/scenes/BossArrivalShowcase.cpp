#include "content/scenes/BossArrivalShowcase.h"

#include "content/EnemyTemplates.h"
#include "content/scenes/StoryScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace content {

void BuildBossArrivalShowcase(engine::Scene& scene) {
    BuildEpisodeYard(scene);
    // In the open ahead of the player's first spawn, facing it.
    const std::vector<engine::Prefab> kinds = EnemyTemplates();
    engine::Instantiate(kinds[kBossEnemyID], {-8, 0, -12}, engine::Transform::Euler({0, 180, 0}));
}

}  // namespace content
