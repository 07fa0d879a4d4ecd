// A whole team match played by the autoplay through the player's controls, then the next one.
#include <gtest/gtest.h>

#include <algorithm>

#include "TeamMatchRun.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/tdm/DTMManagerScript.h"

namespace {

using vask::test::TeamMatch;
using vask::test::TestDataDir;

TEST(TeamMatch, AutoplayPlaysAWholeMatchBothSidesScoreAndTheNextMatchStartsInTheNextArena) {
    const TestDataDir dir;
    TeamMatch match(dir, 2, 2, true);
    const int coins = engine::PlayerPrefs::GetInt(keys::haveCoins);
    ASSERT_TRUE(match.StepUntil([] { return TeamMatch::ResultScreen() != nullptr; }, 620));
    const DTMManagerScript* dtm = DTMManagerScript::Instance;
    ASSERT_NE(dtm, nullptr);
    EXPECT_GT(dtm->TeamAKills, 0);
    EXPECT_GT(dtm->TeamBKills, 0);
    EXPECT_GE(std::max(dtm->TeamAKills, dtm->TeamBKills), DTMManagerScript::kKillTarget);
    const int paid = TeamMatch::ResultScreen()->paidCoins();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::haveCoins), coins + paid);
    // The autoplay looks at the screen and presses NEXT: the menu starts arena 0 after arena 2.
    ASSERT_TRUE(match.StepUntil(
        [] { return engine::SceneManager::GetActiveScene().name() == "TDMContainerTerminal"; }, 40));
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedEpisode, 0);
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMode, 1);
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->TeamBlueNames.size(), 5u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::isTDMPlayed), 1);
}

}  // namespace
