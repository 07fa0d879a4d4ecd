// The first story mission played by the autoplay pilot through the virtual controls: waves of two
// come in, every kill is counted, the last one wins, and a seed gives the same game every time.
#include <gtest/gtest.h>

#include <algorithm>

#include "StoryMissionRun.h"
#include "engine/ai/AiWorld.h"
#include "engine/input/Input.h"
#include "engine/core/Time.h"
#include "game/player/AutoplayPilot.h"
#include "engine/ai/GunScript.h"
#include "engine/ai/AIBaseScript.h"
#include "engine/ai/TargetScript.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace {

using vask::test::StoryMissionRun;
using vask::test::TestDataDir;

constexpr double kMissionLimit = 240;  // sim seconds

int LivingEnemies() {
    return static_cast<int>(std::count_if(
        engine::AiWorld::Current().targets().begin(), engine::AiWorld::Current().targets().end(),
        [](const engine::TargetScript* t) { return t->teamID == engine::kTeamB && t->IsAlive(); }));
}

TEST(AutoplayMission, WinsMissionZeroWaveByWaveCountingEveryKill) {
    for (std::uint64_t seed : {1u, 7u}) {
        SCOPED_TRACE(seed);
        const TestDataDir dir;
        StoryMissionRun run(dir, seed, 0, true);
        int mostAlive = 0;
        const auto result =
            run.PlayOut(kMissionLimit, [&] { mostAlive = std::max(mostAlive, LivingEnemies()); });
        ASSERT_EQ(result, MissionOutcome::Result::Won);
        const GameManagerScript& mission = *GameManagerScript::Instance;
        EXPECT_TRUE(mission.totalInLevelEnemy == 3 || mission.totalInLevelEnemy == 4);
        EXPECT_EQ(mission.totalKilledEnemies, mission.totalInLevelEnemy);
        EXPECT_EQ(mission.spawnedEnemies, mission.totalInLevelEnemy);
        EXPECT_EQ(mostAlive, 2) << "enemies come in waves of two";
        EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerKills"), mission.totalInLevelEnemy);
        EXPECT_EQ(LivingEnemies(), 0);
    }
}

// A mission where nothing can happen (here: a pilot that stops acting among enemies that do
// nothing) does not hold the autoplay for good: after two minutes of play it restarts the mission
// from the pause panel and says why.
TEST(AutoplayMission, AMissionWithoutProgressIsRestartedFromThePausePanel) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 3, 0, true);
    engine::LogCapture log;
    run.StepSeconds(2);
    const auto freeze = [] {
        for (engine::TargetScript* t : engine::AiWorld::Current().targets()) {
            if (t->teamID != engine::kTeamB) continue;
            if (auto* brain = t->GetComponent<engine::AIBaseScript>()) brain->SetEnabled(false);
            if (auto* gun = t->GetComponent<engine::GunScript>()) gun->SetEnabled(false);
        }
    };
    engine::GameObject::Find("Autoplay")->GetComponent<AutoplayPilot>()->SetEnabled(false);
    engine::Input::Current().scripted().Clear();  // its hands off the controls
    const auto frozenFor = [&](int seconds) {
        for (int s = 0; s < seconds; ++s) {
            freeze();  // newcomers of the wave too
            run.StepSeconds(1);
        }
    };
    frozenFor(115);
    EXPECT_FALSE(log.Contains("Autoplay: no kill or score")) << "not before two minutes";
    const float ageBefore = engine::Time::timeSinceLevelLoad();
    frozenFor(10);
    EXPECT_TRUE(log.Contains("Autoplay: no kill or score for 120 s of play in Episode1Yard 0"));
    EXPECT_LT(engine::Time::timeSinceLevelLoad(), ageBefore) << "the mission started again";
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Episode1Yard");
    EXPECT_EQ(engine::GameObject::Find("PausePanel"), nullptr) << "the new start plays, not paused";
}

TEST(AutoplayMission, PressesNextOnTheCompleteScreenAndPlaysTheNextMission) {
    const TestDataDir dir;
    StoryMissionRun run(dir, 5, 0, true);
    ASSERT_EQ(run.PlayOut(kMissionLimit), MissionOutcome::Result::Won);
    run.StepSeconds(12);  // the victory tag, the count-ups, a look at the screen, the press
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Episode_0"), 1);
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 1);
    EXPECT_EQ(StoryMissionRun::Outcome(), MissionOutcome::Result::Running) << "mission 1 plays";
    EXPECT_EQ(content::OutcomeSummary().rfind("missions=2 result=running", 0), 0) << content::OutcomeSummary();
}

TEST(AutoplayMission, TheSameSeedPlaysTheSameMissionOnAFreshAndOnAUsedStore) {
    const TestDataDir dir;  // the first run fills the store; the second finds it filled
    auto play = [&dir](std::uint64_t seed) {
        StoryMissionRun run(dir, seed, 0, true);
        run.PlayOut(kMissionLimit);
        return std::to_string(run.frames()) + " " + content::OutcomeSummary();
    };
    const std::string first = play(3);
    EXPECT_EQ(play(3), first);
    EXPECT_EQ(first.find("result=running"), std::string::npos) << "the mission was played out: " << first;
}

}  // namespace
