// Team deathmatch as the command line starts it (`--mode 1 --episode A`): both teams come in with
// their drawn names, a kill target or the clock ends the match, the result screen pays once, a fallen
// player costs a point and comes back protected, and the next match goes on in the next arena.
#include <gtest/gtest.h>

#include "TeamMatchRun.h"
#include "engine/ai/AiWorld.h"
#include "engine/ai/TargetScript.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/PlayerCompanionHandlerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/playercontroller.h"
#include "game/tdm/DTMManagerScript.h"
#include "game/tdm/TDMTimeHandlerScript.h"
#include "game/tdm/TDMVictoryDefeatScript.h"

namespace {

using vask::test::TeamMatch;
using vask::test::TestDataDir;

// The player is one of the AI world's targets too, so a full blue team counts 5 and not 4.
int Living(int team) {
    int alive = 0;
    for (const engine::TargetScript* t : engine::AiWorld::Current().targets())
        if (t->teamID == team && t->IsAlive()) ++alive;
    return alive;
}

TEST(TeamMatch, BothTeamsComeInWithTheirDrawnNamesAndThePlayerSecondInTheBlueTeam) {
    const TestDataDir dir;
    TeamMatch match(dir, 3, 0, false);
    EXPECT_EQ(match.scene(), "TDMContainerTerminal");
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->TeamBlueNames.size(), 5u);
    ASSERT_EQ(holder->TeamRedNames.size(), 5u);
    // Index 1 is the player's place in the blue team; the second argument is the name expected
    // when the store holds none.
    EXPECT_EQ(holder->TeamBlueNames[1], engine::PlayerPrefs::GetString(keys::PlayerName, "Soldier977"));
    match.StepSeconds(6);
    EXPECT_EQ(Living(engine::kTeamA), 5);  // the player and four teammates
    EXPECT_EQ(Living(engine::kTeamB), 5);
    int named = 0;
    for (const auto& object : engine::World::Current().objects())
        if (const auto* mate = object->GetComponent<PlayerCompanionHandlerScript>()) {
            ASSERT_TRUE(mate->companionName);
            // A teammate's ID is its index into the same list of names, so the label must match
            // that entry, and index 1 stays free for the player.
            EXPECT_EQ(mate->companionName->text,
                      holder->TeamBlueNames[static_cast<std::size_t>(mate->companionID)]);
            EXPECT_NE(mate->companionID, 1);
            ++named;
        }
    // Without this count the loop would pass even if no teammate had come in.
    EXPECT_EQ(named, 4);
}

TEST(TeamMatch, AFallenPlayerGivesTheEnemiesAPointAndComesBackProtectedFiveSecondsLater) {
    const TestDataDir dir;
    TeamMatch match(dir, 4, 1, false);
    match.StepSeconds(1);
    DTMManagerScript* dtm = DTMManagerScript::Instance;
    ASSERT_NE(dtm, nullptr);
    // The pointer can be used across the death because a fallen player is switched off and on
    // again here, not destroyed.
    engine::GameObject* player = GameManagerScript::Instance->player.get();
    ASSERT_NE(player, nullptr);
    auto* controller = player->GetComponent<playercontroller>();
    EXPECT_FLOAT_EQ(controller->maxhitpoints, dtm->playerHealth);
    const int before = dtm->TeamBKills;
    // The health is set directly, so no hit is involved: the next frame has to notice the value
    // below zero and handle the death.
    controller->hitpoints = -1;
    match.Step();
    EXPECT_FALSE(player->activeSelf());
    EXPECT_EQ(dtm->TeamBKills, before + 1);
    EXPECT_EQ(dtm->teamAplayersData[1].playerDeaths, 1);
    // The two waits bracket the five seconds: after 4.9 the player is still down, and 0.2 more,
    // about 5.1 in all, brings the return.
    match.StepSeconds(4.9);
    EXPECT_FALSE(player->activeSelf());
    match.StepSeconds(0.2);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FLOAT_EQ(controller->hitpoints, dtm->playerHealth);
    EXPECT_TRUE(GameManagerScript::Instance->isInvincible);
    match.StepSeconds(5.5);  // the bar has drained
    EXPECT_FALSE(GameManagerScript::Instance->isInvincible);
}

TEST(TeamMatch, TheFiftiethKillEndsTheMatchTwoSecondsLaterAndTheResultPaysOnceEvenWhenTheClockRunsOutToo) {
    const TestDataDir dir;
    TeamMatch match(dir, 5, 2, false);
    match.StepSeconds(1);
    DTMManagerScript* dtm = DTMManagerScript::Instance;
    ASSERT_NE(dtm, nullptr);
    // Team A stops one short of the target at 49 and only team B reaches 50, so the match ends as
    // a defeat by the narrowest score.
    for (int i = 0; i < 49; ++i) dtm->DoIncrementInTeamAKills();
    for (int i = 0; i < 50; ++i) dtm->DoIncrementInTeamBKills();
    // Read after the fiftieth kill but before the result screen appears, so the later difference
    // is the pay alone.
    const int coins = engine::PlayerPrefs::GetInt(keys::haveCoins);
    // 1.9 seconds is just short of the delay and 0.2 more just past it, so a screen that came at
    // once or much later would fail.
    match.StepSeconds(1.9);
    EXPECT_EQ(TeamMatch::ResultScreen(), nullptr);
    match.StepSeconds(0.2);
    const TDMVictoryDefeatScript* screen = TeamMatch::ResultScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(dtm->defeatTAG->activeSelf());
    EXPECT_FALSE(dtm->victoryTAG->activeSelf());
    EXPECT_EQ(screen->paidCoins(), TDMVictoryDefeatScript::kLossCoins);
    // The clock running out now shows the same tag and pays nothing more.
    for (const auto& object : engine::World::Current().objects())
        if (auto* clock = object->GetComponent<TDMTimeHandlerScript>()) {
            // The clock is run out by hand, by setting its time to zero and calling its update,
            // rather than by stepping through the rest of the match.
            clock->time = 0;
            clock->UpdateTimer();
            EXPECT_TRUE(clock->timesUp);
        }
    match.Step();
    EXPECT_FALSE(dtm->victoryTAG->activeSelf());
    // Both endings have now happened, and the balance has grown by exactly one loss payment; a
    // second would show here as twice kLossCoins.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::haveCoins), coins + TDMVictoryDefeatScript::kLossCoins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(keys::isTDMPlayed), 1);
    // The game's time is still stopped after the second ending.
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
