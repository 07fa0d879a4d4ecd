// Every story episode as the command line starts it (`--mode 0 --episode E --mission M`): the scene
// builds from its level, the player stands on the navmesh, every enemy spawn point is found and has a
// walk to every player spawn, the level offers the objective markers, and the first wave walks up
// to the player.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "HeadlessGame.h"
#include "content/ShippedLevels.h"
#include "content/scenes/EpisodeScenes.h"
#include "engine/ai/AiWorld.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/Navigation.h"
#include "game/mission/EnemySpawningPointDetector.h"
#include "game/mission/GameManagerScript.h"

namespace {

using vask::test::HeadlessGame;
using vask::test::TestDataDir;

class EpisodeScene : public testing::TestWithParam<int> {};

const content::EpisodeSetting& Episode(int index) {
    return content::EpisodeSettings()[static_cast<std::size_t>(index)];
}

std::string Where(const glm::vec3& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}

TEST_P(EpisodeScene, BuildsWithThePlayerOnTheNavmeshAndEveryEnemySpawnWalkableToEveryPlayerSpawn) {
    const TestDataDir dir;
    HeadlessGame game(dir, 3);
    const std::string scene = content::PrepareMission(0, GetParam(), 0);
    ASSERT_EQ(scene, Episode(GetParam()).scene);
    engine::SceneManager::LoadScene(scene);
    game.engine().RunFrame();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), scene);

    const engine::LevelData level = content::LoadShippedLevel(Episode(GetParam()).level);
    const engine::NavMesh* mesh = engine::Navigation::Current().navMesh();
    ASSERT_NE(mesh, nullptr);
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    const auto onMesh = mesh->SamplePosition(player->transform().position(), 0.5f);
    EXPECT_TRUE(onMesh) << "the player stands on the navmesh at " << Where(player->transform().position());

    auto* detector =
        engine::GameObject::Find("EnemySpawningPointDetector")->GetComponent<EnemySpawningPointDetector>();
    EXPECT_EQ(detector->GetEnemiesSpawningPoints().size(), level.enemySpawns.size());
    for (const engine::SpawnPoint& from : level.enemySpawns)
        for (const engine::SpawnPoint& to : level.playerSpawns)
            EXPECT_EQ(mesh->CalculatePath(from.position, to.position).status, engine::NavPathStatus::Complete)
                << "from " << Where(from.position) << " to " << Where(to.position);
    for (const char* name : {"bombPickup", "bombSite", "defuseBomb", "hostage", "extraction", "flagZone",
                             "mine1", "droneMine1", "companion_spawn"})
        EXPECT_NE(level.FindMarker(name), nullptr) << name;
    for (const engine::Marker& marker : level.markers)
        EXPECT_TRUE(mesh->SamplePosition(marker.position, 0.6f)) << marker.name << " lies on walkable ground";
}

// Bots of the first wave, released at their spawn points, find the player and close in on them.
TEST_P(EpisodeScene, TheFirstWaveClosesInOnThePlayer) {
    const TestDataDir dir;
    HeadlessGame game(dir, 5);
    engine::SceneManager::LoadScene(content::PrepareMission(0, GetParam(), 0));
    game.engine().RunFrame();
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    GameManagerScript::Instance->isInvincible = true;  // the player stands and waits
    const glm::vec3 at = player->transform().position();
    auto nearest = [&] {
        float best = 1e9f;
        for (const engine::TargetScript* t : engine::AiWorld::Current().targets())
            if (t->teamID == engine::kTeamB && t->IsAlive())
                best = std::min(best, glm::distance(t->transform().position(), at));
        return best;
    };
    game.StepSeconds(3.5);
    const float start = nearest();
    ASSERT_LT(start, 1e8f) << "the first wave came in";
    game.StepSeconds(40);
    EXPECT_LT(nearest(), std::min(start - 8, 30.0f)) << "from " << start << " m away";
}

INSTANTIATE_TEST_SUITE_P(Episodes, EpisodeScene, testing::Values(1, 2, 3, 4),
                         [](const testing::TestParamInfo<int>& info) { return Episode(info.param).scene; });

}  // namespace
