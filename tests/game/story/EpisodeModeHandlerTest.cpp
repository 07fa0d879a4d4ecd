// The wave spawner of episode missions: the enemy total, waves of two, spawn points and the player's
// start.
#include <gtest/gtest.h>

#include <set>

#include "../mission/MissionScene.h"
#include "engine/ai/AIBaseScript.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/EnemySpawningPointDetector.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using vask::test::MissionScene;
using vask::test::MissionSettings;

namespace {

/// Every total a random record of `mission` gave over 40 seeds.
std::set<int> TotalsOf(int mission) {
    std::set<int> totals;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // A new scene for each seed keeps a total written into one record from being taken as
        // authored by the next round.
        MissionScene scene({.mission = mission});
        engine::Random::InitState(seed);
        // The scene is already running when the seed is set, so the spawner is switched off and on
        // to draw its total again from that seed.
        scene.waves->SetEnabled(false);
        scene.waves->SetEnabled(true);
        totals.insert(scene.waves->enemiesInSelectedLevel);
        const int drawn = scene.holder->MissionData[static_cast<std::size_t>(mission)].enemiesInLevel;
        // The division drops the remainder: mission 9 gives 6 or 7. The record keeps the raw draw
        // even when the total in play is replaced, so mission 69 leaves 26 or 27 here.
        EXPECT_TRUE(drawn == mission / 3 + 3 || drawn == mission / 3 + 4)
            << "the draw before the cap is written back into the record";
    }
    return totals;
}

}  // namespace

TEST(EpisodeModeHandler, TheKillTargetIsTheDrawnTotal) {
    // The sets must match exactly, so over the 40 seeds each listed total has to turn up and no
    // other may.
    EXPECT_EQ(TotalsOf(0), (std::set<int>{3, 4}));
    EXPECT_EQ(TotalsOf(9), (std::set<int>{6, 7}));
    EXPECT_EQ(TotalsOf(69), (std::set<int>{25, 26, 27, 28, 29})) << "26 or more is replaced by 25 to 29";
    // Here 66 / 3 + 3 gives 25 or 26. The 25 stands and only the 26 is drawn anew, yet the
    // possible totals are the same as for mission 69, where both draws are over the cap.
    EXPECT_EQ(TotalsOf(66), (std::set<int>{25, 26, 27, 28, 29}));
    EXPECT_EQ(TotalsOf(63), (std::set<int>{24, 25}));

    MissionScene scene;
    EXPECT_EQ(scene.gm->totalInLevelEnemy, scene.waves->enemiesInSelectedLevel);
    EXPECT_EQ(scene.waves->onHoldEnemies, scene.waves->enemiesInSelectedLevel);
}

TEST(EpisodeModeHandler, AnAuthoredTotalIsKeptUpToTheCap) {
    // Each row is the authored total and the bounds it may end in. The 25 is the largest kept as
    // it is; 40 is replaced by a random total, so only its range can be checked.
    for (const auto& [authored, least, most] :
         {std::tuple{5, 5, 5}, std::tuple{25, 25, 25}, std::tuple{40, 25, 29}}) {
        MissionScene scene(
            {.mission = 2,
             .missions = {{"Level_1", 1, false}, {"Level_2", 1, false}, {"Level_3", authored, false}}});
        EXPECT_GE(scene.waves->enemiesInSelectedLevel, least);
        EXPECT_LE(scene.waves->enemiesInSelectedLevel, most);
        // The cap changes the total in play and not the record, which still says 40 in the last
        // row.
        EXPECT_EQ(scene.holder->MissionData[2].enemiesInLevel, authored);
    }
}

// With waves of two the alive count runs one behind: the start call takes one off, so every
// second counted kill releases the next wave, the first one after the first kill.
TEST(EpisodeModeHandler, EnemiesComeInWavesOfTwo) {
    MissionScene scene({.missions = {{"Level_1", 5, false}}});
    // The two steps, 2.9 s and then 0.2 s, stand on either side of the 3 s wait.
    scene.StepSeconds(2.9);
    EXPECT_EQ(scene.gm->spawnedEnemies, 0) << "the first wave waits 3 s";
    scene.StepSeconds(0.2);
    std::vector<int> spawned{scene.gm->spawnedEnemies};
    std::vector<std::size_t> standing{scene.LivingBots().size()};
    for (int kill = 0; kill < 5; ++kill) {
        scene.KillOne();
        spawned.push_back(scene.gm->spawnedEnemies);
        standing.push_back(scene.LivingBots().size());
    }
    // The first entry is the state before any kill. The alive count starts at 2 - 1 = 1, so kill 1
    // brings it to 0 and releases two more. Kill 2 leaves 1, and kill 3 reaches 0 again but only
    // one enemy of the five is left to send.
    EXPECT_EQ(spawned, (std::vector<int>{2, 4, 4, 5, 5, 5}));
    // After kill 1 one of the first pair still stands beside the two new ones, hence 3.
    EXPECT_EQ(standing, (std::vector<std::size_t>{2, 3, 2, 2, 1, 0}));
    EXPECT_TRUE(scene.waves->allEnemiesSpawned);
    EXPECT_EQ(scene.waves->killedEnemies, 5);
    EXPECT_EQ(scene.gm->totalKilledEnemies, 5);
}

TEST(EpisodeModeHandler, ABombPlantMissionReleasesItsOwnFirstWave) {
    MissionScene scene({.missions = {{"Level_1", 4, false}}, .type = StoryModeType::BombPlant});
    // Past the 3 s after which other missions send their first wave, and still nobody has come.
    scene.StepSeconds(4);
    EXPECT_EQ(scene.gm->spawnedEnemies, 0);
    scene.waves->SpawnEnemy();
    // A wave released by hand has nothing taken off its count, so the first kill leaves 1 and only
    // the second reaches 0.
    EXPECT_EQ(scene.waves->aliveEnemies, 2);
    scene.KillOne();
    EXPECT_EQ(scene.gm->spawnedEnemies, 2);
    scene.KillOne();
    EXPECT_EQ(scene.gm->spawnedEnemies, 4) << "the next wave follows the second kill";
}

TEST(EpisodeModeHandler, ThePlayerStartsOnARandomSpawnPoint) {
    std::set<std::string> used;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        MissionScene scene;
        // Gives all points the same plain name first, so the one found below as "Spawned POINT"
        // was marked by this call and not while the scene was being built.
        for (engine::Transform* point : scene.waves->PSpawnHolder->transform().children())
            point->gameObject().name = "Point";
        engine::Random::InitState(seed);
        scene.waves->SpawnPlayerOnRandomPlace();
        GameObject* point = GameObject::Find("Spawned POINT");
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(scene.player->transform().position(), point->transform().position());
        EXPECT_TRUE(scene.player->activeSelf());
        // The points are told apart by their x alone, so the three of them must differ in it.
        used.insert(std::to_string(point->transform().position().x));
    }
    EXPECT_EQ(used.size(), 3u);
}

TEST(EpisodeModeHandler, EnemiesAppearOnDetectedPointsOrTheFallbackHolder) {
    MissionScene scene({.missions = {{"Level_1", 8, false}}});
    auto point = [](const char* name, glm::vec3 at, int layer) {
        GameObject& p = GameObject::Create(name);
        p.transform().SetPosition(at);
        p.SetLayer(layer);
        p.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    };
    point("near", {0, 0, 40}, EnemySpawningPointDetector::kSpawnPointLayer);
    point("far", {0, 0, 80}, EnemySpawningPointDetector::kSpawnPointLayer);
    // This is the nearest of the three, so a detector that ignored the layer would list it.
    point("wrong layer", {0, 0, 20}, 0);
    auto& detector = GameObject::Create("Detector").AddComponent<EnemySpawningPointDetector>();
    scene.Step();

    scene.waves->SpawnEnemy();
    // Both bots of the wave share the one listed point at 40; the point at 80 and the one on layer
    // 0 are left out.
    for (HealthScript* bot : scene.LivingBots()) EXPECT_EQ(bot->transform().position(), glm::vec3(0, 0, 40));
    ASSERT_EQ(detector.surroundingEnemies.size(), 1u);

    // Now no point is in reach. No step runs before the next wave, so the new radius has to be
    // taken into account during SpawnEnemy itself.
    detector.radius = 5;
    scene.waves->SpawnEnemy();
    int onFallback = 0;
    // Each comparison adds 0 or 1. The first two bots are still alive at z 40, so only the new
    // pair can count at 30.
    for (HealthScript* bot : scene.LivingBots()) onFallback += bot->transform().position().z == 30;
    EXPECT_EQ(onFallback, 2) << "no point in reach: the fallback holder's points";
}

// The first episode sends aggressive bots from mission index 8 on, the others from index 2 on,
// each one with a chance of two in three.
TEST(EpisodeModeHandler, LaterMissionsSendAggressiveBots) {
    // The brain is switched off; the test only needs its aiType, not its behaviour.
    const engine::Prefab brainy("Brainy", [](GameObject& root) {
        root.AddComponent<HealthScript>();
        root.AddComponent<AIWrapperScript>();
        root.AddComponent<engine::AIBaseScript>().SetEnabled(false);
    });
    struct Case {
        int episode, mission;
        bool aggressive;
    };
    // The pairs sit on both sides of each threshold: 7 and 8 in the first episode, 1 and 2 in
    // another.
    for (const Case c : {Case{0, 7, false}, Case{0, 8, true}, Case{1, 1, false}, Case{1, 2, true}}) {
        SCOPED_TRACE(std::to_string(c.episode) + "-" + std::to_string(c.mission));
        // The list must reach index c.mission, hence one entry more. A total of 24 is under the
        // cap, so it is kept, and the 12 waves of two below use it up exactly.
        std::vector<LevelStats> missions(static_cast<std::size_t>(c.mission + 1), {"Level", 24, false});
        MissionScene scene({.episode = c.episode,
                            .mission = c.mission,
                            .missions = missions,
                            .setUp = [&](GameManagerScript& gm) { gm.Enemies = {brainy}; }});
        int aggressive = 0;
        for (int wave = 0; wave < 12; ++wave) scene.waves->SpawnEnemy();
        ASSERT_EQ(scene.gm->spawnedEnemies, 24);
        for (const auto& object : engine::World::Current().objects())
            if (auto* brain = object->GetComponent<engine::AIBaseScript>()) aggressive += brain->aiType == 1;
        if (c.aggressive) {
            // Two thirds of 24 is 16. The draw is random and the test sets no seed, so 10 to 22 is
            // accepted.
            EXPECT_NEAR(aggressive, 16, 6);
        } else {
            EXPECT_EQ(aggressive, 0);
        }
    }
}

TEST(EpisodeModeHandler, TheCompanionComesToTheFixedPointInEarlyMissions) {
    // Mission 18 is the last of episode 0 to use the fixed point. Mission 3 uses it in episode 4
    // but not in episode 2, so the limit depends on the episode.
    for (const auto& [episode, mission, fixed] : {std::tuple{0, 18, true}, std::tuple{4, 3, true},
                                                  std::tuple{0, 19, false}, std::tuple{2, 3, false}}) {
        SCOPED_TRACE(std::to_string(episode) + "-" + std::to_string(mission));
        GameObject* point = nullptr;
        MissionScene scene(
            {.episode = episode, .mission = mission, .setUp = [&](GameManagerScript& gm) {
                 point = &GameObject::Create("CompanionPoint");
                 point->transform().SetPosition({50, 0, 50});
                 gm.fCompanionSpawnPoint = point;
                 gm.FemaleCompanion = {vask::test::TestBot("First"), vask::test::TestBot("Second")};
             }});
        // Index 1 picks the second prefab, and the name of the clone found below proves which one
        // was made.
        engine::PlayerPrefs::SetInt(keys::isSelectedFemaleCompanion, 1);
        scene.waves->SpawnF_CompanionOnRewardedVideo();
        GameObject* companion = GameObject::Find("Second(Clone)");
        ASSERT_NE(companion, nullptr);
        EXPECT_EQ(companion->transform().position() == glm::vec3(50, 0, 50), fixed);
        // The fixed point has z 50 and the player's points z 5, so the companion has to be at
        // exactly one of the two kinds of place.
        EXPECT_EQ(companion->transform().position().z == 5, !fixed) << "else a player spawn point";
    }
}
