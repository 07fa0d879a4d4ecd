// The first story mission as the command line starts it, without autoplay: the choice reaches the
// scene, the player is placed, the first wave comes in, every enemy spawn point is found and walkable,
// and the player's death loses the mission.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "StoryMissionRun.h"
#include "content/ShippedLevels.h"
#include "engine/ai/AiWorld.h"
#include "engine/ai/TargetScript.h"
#include "engine/anim/Animator.h"
#include "engine/nav/Navigation.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/DamageScreenFlash.h"
#include "game/mission/EnemySpawner.h"
#include "game/mission/EnemySpawningPointDetector.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/HitMarker.h"
#include "game/mission/LevelPlacemenetManager.h"
#include "game/mission/LowHealthWarning.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/player/playercontroller.h"
#include "game/story/EpisodeModeHandler.h"
#include "game/weapons/SlomoTimeManagerScript.h"
#include "game/weapons/raycastfire.h"

namespace {

using engine::GameObject;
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
    StoryMissionRun run(dir, 4, 10, false);
    EXPECT_EQ(run.scene(), "Episode1Yard");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Episode1Yard");
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->selectedMission, 10);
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
    EXPECT_EQ(content::OutcomeSummary(),
              "missions=1 result=running kills=0 headshots=0 coins=0 grenades=0 kits=0 objective=ClearArea");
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
    EXPECT_EQ(content::OutcomeSummary(),
              "missions=1 result=lost kills=0 headshots=0 coins=0 grenades=0 kits=0 objective=ClearArea");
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

// Every enemy template keeps its id in the yard, so a fixed spawner of riflemen gets one; the waves'
// draw leaves the boss out.
TEST(StoryMission, TheYardKeepsEveryEnemyInItsPlaceAndLeavesTheBossOutOfTheWaves) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 1, 0, false);
    GameManagerScript& mission = *GameManagerScript::Instance;
    ASSERT_EQ(mission.Enemies.size(), 5u);
    GameObject& spawner = GameObject::Create("RifleSpawner");
    spawner.SetActive(false);
    spawner.transform().SetPosition({0, 0, 10});
    spawner.AddComponent<EnemySpawner>().isRifle = true;
    spawner.SetActive(true);
    run.Step();
    EXPECT_NE(GameObject::Find("RifleEnemy(Clone)"), nullptr);
    for (int i = 0; i < 200; ++i) EXPECT_NE(mission.GetRandomEnemy().name(), "BossEnemy");
}

// The HUD's hit feedback is wired to the player: the damage screen flashes on a hit, the low-health
// warning comes on under a quarter of the health, and the firer reports to the hit marker.
TEST(StoryMission, TheHudFlashesOnAHitAndWarnsOfLowHealth) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 1, 0, false);
    auto* player = GameObject::FindWithTag("Player")->GetComponent<playercontroller>();
    ASSERT_NE(player->damageScreen.get(), nullptr);
    const auto* flash = player->damageScreen->GetComponent<DamageScreenFlash>();
    const auto* warning = GameObject::Find("LowHealthVignette")->GetComponent<LowHealthWarning>();
    EXPECT_NE(player->GetComponentInChildren<raycastfire>(true)->hitMarker.get(), nullptr);
    ASSERT_NE(SlomoTimeManagerScript::Instance, nullptr) << "the mission has its time-scale manager";
    EXPECT_EQ(SlomoTimeManagerScript::Instance->UIM.get(), GP_UIManagerScript::instance);
    run.Step();
    player->Damage(800);
    run.Step();
    run.Step();
    EXPECT_GT(flash->alpha(), 0.3f);
    EXPECT_TRUE(warning->warning());
    run.StepSeconds(1);
    EXPECT_FLOAT_EQ(flash->alpha(), 0) << "the flash is gone";
    EXPECT_GT(player->healthBar[0]->color.r, 0.9f) << "the bar is red";
}

// A run cut off mid-mission has earned nothing yet: the summary counts its kills but only the coins
// a result screen paid into the store.
TEST(StoryMission, TheSummaryReportsOnlyTheCoinsPaidIntoTheStore) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 1, 0, false);
    const int before = engine::PlayerPrefs::GetInt("haveCoins");
    run.StepSeconds(3.3);
    for (engine::TargetScript* t : engine::AiWorld::Current().targets())
        if (t->teamID == engine::kTeamB && t->IsAlive()) {
            t->gameObject().SendMessage("Damage", 5000.0f);
            break;
        }
    run.Step();
    EXPECT_EQ(content::OutcomeSummary(),
              "missions=1 result=running kills=1 headshots=0 coins=0 grenades=0 kits=0 objective=ClearArea");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("haveCoins"), before);
}

TEST(StoryMission, OnlyEpisodesAndArenasWithAScenePrepareAMission) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 1, 0, false);
    EXPECT_EQ(content::PrepareMission(0, 0, 3), "Episode1Yard");
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 3);
    EXPECT_EQ(content::PrepareMission(0, 7, 0), "") << "no such episode";
    EXPECT_EQ(content::PrepareMission(0, 0, 19), "Episode1Yard") << "an episode's last mission";
    EXPECT_EQ(content::PrepareMission(0, 0, 20), "") << "past the episode's twenty missions";
    EXPECT_EQ(content::PrepareMission(2, 0, 3), "") << "past the level-based mode's levels";
    EXPECT_EQ(content::PrepareMission(1, 0, 0), "TDMContainerTerminal") << "mode 1 plays the arena";
    EXPECT_EQ(content::PrepareMission(1, 3, 0), "") << "no such arena";
}

// A mission started from the typed campaign brings its type into the scene (the scene keeps the live
// data holder rather than waking a copy that would reset the type); the level-based mode sets up
// the level the command line names.
TEST(StoryMission, TheTypedCampaignsTypeAndTheLevelBasedModeReachTheScene) {
    const TestDataDir dir;
    vask::test::HeadlessGame game(dir, 1);
    const std::string scene = content::PrepareMission(0, 0, 0);
    storyModeAlt::StoryMode_handler::ModeFromMainMenu = StoryModeType::CaptureFlag;
    engine::SceneManager::LoadScene(scene);
    game.StepSeconds(0.1);
    ASSERT_NE(storyModeAlt::StoryMode_handler::Instance, nullptr);
    EXPECT_EQ(storyModeAlt::StoryMode_handler::Instance->CurrentMode, StoryModeType::CaptureFlag);
    EXPECT_TRUE(storyModeAlt::StoryMode_handler::Instance->Flag->activeSelf());

    storyModeAlt::StoryMode_handler::ModeFromMainMenu = StoryModeType::NonStory;  // back through the menus
    engine::SceneManager::LoadScene(content::PrepareMission(2, 0, 1));
    game.StepSeconds(0.1);
    ASSERT_NE(LevelPlacemenetManager::Instance, nullptr);
    EXPECT_EQ(LevelPlacemenetManager::Instance->SelectedLevelID, 1);
    EXPECT_TRUE(engine::GameObject::Find("Level_2")->activeSelf());
    const engine::GameObject* first = engine::GameObject::Find("Level_1");
    EXPECT_TRUE(!first || !first->activeSelf());
}

}  // namespace

namespace {

// A store the game may read but not write (here: one a newer version of the game wrote) keeps
// this run's progress in memory, and the first mission says so on its pop-up.
TEST(StoryMission, AStoreThatCannotBeWrittenIsToldOnTheMissionsPopUp) {
    const vask::test::TestDataDir dir;
    {
        auto store = engine::Prefs::Open((dir.path() / "prefs.sqlite").string());
        store->SetInt("v1.0", 1);  // a store that has had its first run
        store->SetInt("haveCoins", 7000);
    }
    sqlite3* db = nullptr;
    sqlite3_open((dir.path() / "prefs.sqlite").string().c_str(), &db);
    sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    vask::test::StoryMissionRun run(dir, 1, 0, false);
    run.StepSeconds(0.5);
    const engine::Text* popup = GP_UIManagerScript::instance->popupText.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text.rfind("Progress cannot be saved: ", 0), 0u) << popup->text;
    EXPECT_TRUE(GP_UIManagerScript::instance->popupDialog->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("haveCoins"), 7000) << "the player's coins are still there";
}

}  // namespace
