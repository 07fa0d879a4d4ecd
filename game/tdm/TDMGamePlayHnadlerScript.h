#pragma once
// Sets a team-deathmatch arena up when the mission controller switches it on: the player to a team A
// spawn point, then, from 3 s on, the teammates and the enemies one by one, 0.35 s apart.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}
class MMDataPersistenceHolderScript;

class TDMGamePlayHnadlerScript : public engine::Component {
public:
    static TDMGamePlayHnadlerScript* Instance;

    std::vector<engine::Ref<engine::GameObject>> teamAPlayerPos;  ///< also the respawn points of team A
    std::vector<engine::Prefab> playerCompanion;                  ///< teammate templates in spawn order
    int companionTeamA = 0;                                       ///< members of team A, player included
    std::vector<engine::Ref<engine::GameObject>> teamBPlayerPos;
    std::vector<engine::Prefab> teamBCompanion;  ///< enemy templates in spawn order
    int teamBBots = 0;
    std::vector<engine::Ref<engine::GameObject>> objDisableOnStart, objEnableOnStart;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnTeams();
    engine::Routine SpawnSide(const std::vector<engine::Prefab>& templates, int count,
                              const std::vector<engine::Ref<engine::GameObject>>& points, bool named);
    engine::Transform* RandomPoint(const std::vector<engine::Ref<engine::GameObject>>& points) const;

    engine::Ref<MMDataPersistenceHolderScript> msh;
};
