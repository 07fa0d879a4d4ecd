// The first story mission as the command line starts it, without autoplay: the choice reaches the
// scene, the player is placed, the first wave comes in, every enemy spawn point is found and walkable,
// and the player's death loses the mission.
#include <gtest/gtest.h>

#include "StoryMissionRun.h"
#include "content/ShippedLevels.h"
#include "engine/ai/AiWorld.h"
#include "engine/ai/TargetScript.h"
#include "engine/nav/Navigation.h"
#include "game/mission/EnemySpawningPointDetector.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/story/EpisodeModeHandler.h"

namespace {

using vask::test::StoryMissionRun;
using vask::test::TestDataDir;

int LivingEnemies() {
    int alive = 0;
    for (const engine::TargetScript* t : engine::AiWorld::Current().targets())
        if (t->teamID == engine::kTeamB && t->IsAlive()) ++alive;
    return alive;
}

TEST(StoryMission, StartsTheChosenMissionWithThePlayerOnASpawnPointAndTheFirstWaveAfterThreeSeconds) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 4, 9, false);
    EXPECT_EQ(run.scene(), "Episode1Yard");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Episode1Yard");
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->selectedMission, 9);
    const GameManagerScript* mission = GameManagerScript::Instance;
    ASSERT_NE(mission, nullptr);
    EXPECT_TRUE(mission->totalInLevelEnemy == 6 || mission->totalInLevelEnemy == 7)
        << mission->totalInLevelEnemy;

    const engine::GameObject* spawned = engine::GameObject::Find("Spawned POINT");
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(spawned, nullptr);
    ASSERT_NE(player, nullptr);
    EXPECT_LT(glm::distance(player->transform().position(), spawned->transform().position()), 0.5f);

    run.StepSeconds(2.8);
    EXPECT_EQ(LivingEnemies(), 0);
    run.StepSeconds(0.4);
    EXPECT_EQ(LivingEnemies(), 2);
    EXPECT_EQ(EpisodeModeHandler::Instance->onHoldEnemies, mission->totalInLevelEnemy - 2);
    EXPECT_EQ(content::OutcomeSummary(), "missions=1 result=running kills=0 headshots=0 coins=0");
}

TEST(StoryMission, ThePlayersDeathLeavesTheBodyAndLosesTheMission) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 2, 0, false);
    engine::Ref<engine::GameObject> player = engine::GameObject::FindWithTag("Player");
    ASSERT_TRUE(player);
    const glm::vec3 fell = player->transform().position();
    GameManagerScript::Instance->DoPlayerDie();
    EXPECT_EQ(run.PlayOut(1), MissionOutcome::Result::Lost);
    EXPECT_FALSE(player);
    const engine::GameObject* body = engine::GameObject::Find("Deadplayer(Clone)");
    ASSERT_NE(body, nullptr);
    EXPECT_LT(glm::distance(body->transform().position(), fell), 0.5f);
    EXPECT_EQ(content::OutcomeSummary(), "missions=1 result=lost kills=0 headshots=0 coins=0");
}

TEST(StoryMission, EveryEnemySpawnPointIsFoundAndReachableFromEveryPlayerSpawn) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 1, 0, false);
    const engine::LevelData level = content::LoadShippedLevel("episode1_yard.json");
    auto* detector =
        engine::GameObject::Find("EnemySpawningPointDetector")->GetComponent<EnemySpawningPointDetector>();
    EXPECT_EQ(detector->GetEnemiesSpawningPoints().size(), level.enemySpawns.size());
    const engine::NavMesh* mesh = engine::Navigation::Current().navMesh();
    ASSERT_NE(mesh, nullptr);
    for (const engine::SpawnPoint& from : level.playerSpawns) {
        for (const engine::SpawnPoint& to : level.enemySpawns) {
            const engine::NavPath path = mesh->CalculatePath(from.position, to.position);
            EXPECT_EQ(path.status, engine::NavPathStatus::Complete)
                << "from " << from.position.x << "," << from.position.z << " to " << to.position.x << ","
                << to.position.z;
        }
    }
}

TEST(StoryMission, OnlyEpisodesAndArenasWithAScenePrepareAMission) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 1, 0, false);
    EXPECT_EQ(content::PrepareMission(0, 0, 3), "Episode1Yard");
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 3);
    EXPECT_EQ(content::PrepareMission(0, 7, 0), "") << "no such episode";
    EXPECT_EQ(content::PrepareMission(1, 0, 0), "TDMContainerTerminal") << "mode 1 plays the arena";
    EXPECT_EQ(content::PrepareMission(1, 3, 0), "") << "no such arena";
}

}  // namespace
