// The first story mission played by the autoplay pilot through the virtual controls: waves of two
// come in, every kill is counted, the last one wins, and a seed gives the same game every time.
#include <gtest/gtest.h>

#include <algorithm>

#include "StoryMissionRun.h"
#include "engine/ai/AiWorld.h"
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
