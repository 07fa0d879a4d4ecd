#pragma once
// The level-based solo mode: a scene holds several levels; the one chosen (the data holder's
// mission) is switched on, with its enemy count. The first one to wake is the instance.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class LevelPlacemenetManager : public engine::Component {
public:
    static LevelPlacemenetManager* Instance;

    std::vector<engine::Ref<engine::GameObject>> levels;  ///< root of each level
    std::vector<int> EnemiesInLevel;                      ///< enemies of each level
    std::vector<bool> isKillBAse;                         ///< the level's objective step was done
    int SelectedLevelID = 0;
    int enemyInSelectedLevel = 0;

    void Awake() override;
    void OnDestroy() override;

    void SetKIllBAseInLevel(int levelID);
};
