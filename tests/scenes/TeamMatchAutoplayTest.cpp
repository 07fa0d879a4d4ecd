// A whole team match played by the autoplay through the player's controls, then the next one.
#include <gtest/gtest.h>

#include <algorithm>

#include "TeamMatchRun.h"
#include "content/MissionOutcome.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/tdm/DTMManagerScript.h"
#include "game/tdm/TDMTimeHandlerScript.h"

namespace {

using vask::test::TeamMatch;
using vask::test::TestDataDir;

TEST(TeamMatch, AutoplayPlaysAWholeMatchBothSidesScoreAndTheNextMatchStartsInTheNextArena) {
    const TestDataDir dir;
    TeamMatch match(dir, 2, 2, true);
    // The balance is read before the match has paid anything, so the check after the result screen
    // isolates what this one match added.
    const int coins = engine::PlayerPrefs::GetInt(keys::haveCoins);
    // The limit is 620 seconds of stepped frames; a match that never shows its result fails here
    // instead of hanging the test.
    ASSERT_TRUE(match.StepUntil([] { return TeamMatch::ResultScreen() != nullptr; }, 620));
    const DTMManagerScript* dtm = DTMManagerScript::Instance;
    ASSERT_NE(dtm, nullptr);
    EXPECT_GT(dtm->TeamAKills, 0);
    EXPECT_GT(dtm->TeamBKills, 0);
    // Either end: 50 kills, or the clock ran out first.
    const TDMTimeHandlerScript* clock = nullptr;
    for (const auto& object : engine::World::Current().objects())
        if (const auto* found = object->GetComponent<TDMTimeHandlerScript>()) clock = found;
    ASSERT_NE(clock, nullptr);
    // The winner is left open: 50 to 31 passes on the score alone, while 42 to 38 passes only with
    // the clock's timesUp set.
    EXPECT_TRUE(std::max(dtm->TeamAKills, dtm->TeamBKills) >= DTMManagerScript::kKillTarget || clock->timesUp)
        << dtm->TeamAKills << " to " << dtm->TeamBKills;
    // The pay is read from the screen because either side may have won.
    const int paid = TeamMatch::ResultScreen()->paidCoins();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::haveCoins), coins + paid);
    // The autoplay looks at the screen and presses NEXT: the menu starts arena 0 after arena 2.
    ASSERT_TRUE(match.StepUntil(
        [] { return engine::SceneManager::GetActiveScene().name() == "TDMContainerTerminal"; }, 40));
    // In mode 1 the episode number is the arena, so arena 2 has to wrap round to 0.
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedEpisode, 0);
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMode, 1);
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->TeamBlueNames.size(), 5u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::isTDMPlayed), 1);
}

}  // namespace

namespace {

// Searching backwards from position 0 can match only at the very start, which makes this a prefix
// test.
bool InArena() {
    const std::string& scene = engine::SceneManager::GetActiveScene().name();
    return scene.rfind("TDM", 0) == 0;
}

TEST(TeamMatch, AnAutoplayFromTheSplashChoosesTeamDeathmatchAfterAFewMissionsAndPlaysItToTheResult) {
    const TestDataDir dir;
    vask::test::HeadlessGame game(dir, 4);
    content::StartAutoplay();
    engine::SceneManager::LoadScene("Splash");
    // The condition is asked before each step and once more at the end, so one met by the last
    // frame still counts.
    const auto until = [&](double seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds / vask::test::HeadlessGame::kFrame) && !done(); ++i)
            game.Step();
        return done();
    };
    ASSERT_TRUE(until(600, InArena)) << engine::SceneManager::GetActiveScene().name();
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMode, 1);
    // Three kills at 400 coins each make 1200; it is a lower bound, since further kills and
    // headshots add to it.
    EXPECT_GE(engine::PlayerPrefs::GetInt(keys::haveCoins), 3 * 400);  // the missions before it paid
    EXPECT_EQ(MissionOutcome::SoloLevels(), 1) << "the round of missions ends on a solo level";
    ASSERT_TRUE(until(620, [] { return TeamMatch::ResultScreen() != nullptr; }));
    EXPECT_GT(TeamMatch::ResultScreen()->paidCoins(), 0);
}

}  // namespace
