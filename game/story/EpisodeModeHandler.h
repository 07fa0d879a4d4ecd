#pragma once
// The wave spawner of an episode mission: fixes the mission's enemy total when it is enabled, puts
// the player on a random spawn point and releases the enemies two at a time. The last one to wake
// is the published instance.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EpisodeModeHandler : public engine::Component {
public:
    static EpisodeModeHandler* Instance;

    int selectedLevelCount = 0;      ///< mission index
    int enemiesInSelectedLevel = 0;  ///< enemy total, the mission controller's kill target
    int onHoldEnemies = 0;           ///< enemies not yet spawned
    int aliveEnemies = 0;            ///< released and not yet counted dead
    int killedEnemies = 0;           ///< written by the mission controller on each kill
    bool allEnemiesSpawned = false;
    engine::Ref<engine::GameObject> PSpawnHolder;  ///< player spawn points as children
    engine::Ref<engine::GameObject> SSpawnHolder;  ///< fallback enemy spawn points as children
    std::vector<engine::Ref<engine::GameObject>> EnemiesSpawnPoints;  ///< current enemy spawn points

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Release the next wave: up to two enemies off hold.
    void SpawnEnemy();
    /// The mission is won: the victory tag follows.
    void ShowVictoryTag();
    /// The mission complete screen after 4 s.
    void ShowMissionCompleteScreen();
    void ShowMissionCompleteWithOutDelay();
    /// Put the player on a random child of PSpawnHolder.
    void SpawnPlayerOnRandomPlace();
    /// Put the player on the first child of PSpawnHolder.
    void ResetPlayerPos_();
    /// Bring in the chosen companion (after a rewarded video).
    void SpawnF_CompanionOnRewardedVideo();

    VASK_MESSAGES(engine::Component, engine::Msg("SpawnEnemy", &EpisodeModeHandler::SpawnEnemy),
                  engine::Msg("ShowVictoryTag", &EpisodeModeHandler::ShowVictoryTag),
                  engine::Msg("ShowMissionCompleteScreen", &EpisodeModeHandler::ShowMissionCompleteScreen),
                  engine::Msg("ShowMissionCompleteWithOutDelay",
                              &EpisodeModeHandler::ShowMissionCompleteWithOutDelay),
                  engine::Msg("SpawnPlayerOnRandomPlace", &EpisodeModeHandler::SpawnPlayerOnRandomPlace),
                  engine::Msg("ResetPlayerPos_", &EpisodeModeHandler::ResetPlayerPos_),
                  engine::Msg("SpawnF_CompanionOnRewardedVideo",
                              &EpisodeModeHandler::SpawnF_CompanionOnRewardedVideo))

private:
    void FixEnemyTotal();
    void SpawnOneEnemy();
    engine::Transform* EnemySpawnPoint() const;
};
