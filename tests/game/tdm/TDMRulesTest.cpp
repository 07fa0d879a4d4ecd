// The rules of a team match piece by piece: the clock's label and its end, the kill-points pop-up,
// the countdown panel's slow last seconds, the result table's best player and countdown, the
// enemies' growing toughness, the matchmaking draw and the next-arena rotation.
#include <gtest/gtest.h>

#include "StoreEngine.h"
#include "engine/ai/HealthScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/tdm/DTMManagerScript.h"
#include "game/tdm/MultiplayerResultDesplayer.h"
#include "game/tdm/SquadMemberSetter.h"
#include "engine/ai/FormationFollower.h"
#include "engine/ai/SquadCaptain.h"
#include <glm/geometric.hpp>
#include "game/tdm/MultiplayerHandlerScript.h"
#include "game/tdm/TDMBattleGroundSelectionScript.h"
#include "game/tdm/TDMKillCalcScipt.h"
#include "game/tdm/TDMPlayerSpawnHandler.h"
#include "game/tdm/TDMTimeHandlerScript.h"
#include "game/tdm/TDMVictoryDefeatScript.h"
#include "game/tdm/TDM_EnemyController.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::StoreEngine;

namespace {

// Builds small scenes by hand and checks the rules of a team match on them. A scene is wired
// inside LoadScene, scores and rosters are then written to the match, and showing a hidden object
// or stepping the engine sets the rule going. The clock, the score labels and the result screen
// read the team totals or rosters kept by DTMManagerScript. Matches played and coins go through
// PlayerPrefs, and the holder carries arena, mode and names between menu and match.
engine::Text& NewLabel(const char* name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? &parent->transform() : nullptr).AddComponent<engine::Text>();
}

// Returned inactive, so a test can add a component and fill in its references before
// SetActive(true) starts it. The countdown, result, score and squad tests depend on that order; a
// component shown first would start with its fields unset.
GameObject& Hidden(const char* name, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    object.SetActive(false);
    return object;
}

DTMManagerScript& NewMatch() {
    return GameObject::Create("TDMManager").AddComponent<DTMManagerScript>();
}

TEST(TDMClock, ShowsMinutesAndSecondsAndEndsWithTheTagOfTheScore) {
    struct Case {
        int teamA, teamB;
        bool victory;
        const char* caption;
    };
    // A draw has no screen of its own: 10 to 10 shows the winner's screen with its caption changed
    // to "Draw". In the lost match, 3 to 5, the caption keeps the text it was given and only the
    // defeat tag appears.
    for (const Case c :
         {Case{10, 10, true, "Draw"}, Case{3, 5, false, "VICTORY"}, Case{7, 2, true, "VICTORY"}}) {
        StoreEngine t;
        TDMTimeHandlerScript* clock = nullptr;
        DTMManagerScript* match = nullptr;
        t.LoadScene("Clock", [&](engine::Scene&) {
            match = &NewMatch();
            clock = &GameObject::Create("Clock").AddComponent<TDMTimeHandlerScript>();
            clock->timerText = &NewLabel("Timer");
            clock->TDMCompletaionScreen = &Hidden("Win");
            clock->TDMDefeatTag = &Hidden("Loss");
            clock->victoryTag = &NewLabel("Caption");
            clock->victoryTag->text = "VICTORY";
            clock->time = 2;
        });
        match->TeamAKills = c.teamA;
        match->TeamBKills = c.teamB;
        t.Step();
        EXPECT_EQ(clock->timerText->text, "00:02");  // 1.98 s left rounds up to 2
        // About 0.43 s remains after this (1.98 - 1.55), which rounds down to zero, so the label
        // reads 00:00 before the match has ended.
        t.StepSeconds(1.55);
        EXPECT_EQ(clock->timerText->text, "00:00");  // rounded to the nearest second
        // Takes the total past the 2 s on the clock, to about 2.07 s, and only then are timesUp
        // and the end screens checked.
        t.StepSeconds(0.5);
        EXPECT_TRUE(clock->timesUp);
        EXPECT_EQ(clock->TDMCompletaionScreen->activeSelf(), c.victory);
        EXPECT_EQ(clock->TDMDefeatTag->activeSelf(), !c.victory);
        EXPECT_EQ(clock->victoryTag->text, c.caption);
    }
}

TEST(TDMClock, NineMinutesFiftyEightSecondsReadAsTheyShould) {
    StoreEngine t;
    TDMTimeHandlerScript* clock = nullptr;
    t.LoadScene("Clock", [&](engine::Scene&) {
        clock = &GameObject::Create("Clock").AddComponent<TDMTimeHandlerScript>();
        clock->timerText = &NewLabel("Timer");
        // 598.3 s is 9 x 60 = 540 plus 58.3. After one step the remainder is still nearest to 58,
        // and the single-digit minute is padded to 09.
        clock->time = 598.3f;
    });
    t.Step();
    EXPECT_EQ(clock->timerText->text, "09:58");
}

TEST(TDMKillPoints, KillsInQuickSuccessionAddUpAndAPauseStartsOver) {
    StoreEngine t;
    GameObject* popup = nullptr;
    TDMKillCalcScipt* points = nullptr;
    t.LoadScene("Points", [&](engine::Scene&) {
        popup = &Hidden("Popup");
        points = &popup->AddComponent<TDMKillCalcScipt>();
        points->damagePointTM = &popup->AddComponent<engine::Text>();
    });
    // Acts as the match does on a kill: the first one shows the pop-up, which starts it at 50, and
    // a kill while it is still up adds 50 through InCreaseDamagepoint. Calling both for one kill
    // would count it twice.
    const auto kill = [&] {
        if (!popup->activeSelf())
            popup->SetActive(true);
        else
            points->InCreaseDamagepoint();
        return points->damagePointTM->text;
    };
    EXPECT_EQ(kill(), "50+");
    t.StepSeconds(1);
    EXPECT_EQ(kill(), "100+");
    t.StepSeconds(1);
    EXPECT_EQ(kill(), "150+");
    // Gaps of 1 s kept the pop-up alive; 2 s without a kill hides it. The next kill therefore
    // shows 50+ again and not 200+.
    t.StepSeconds(2);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(kill(), "50+");
}

TEST(TDMCountdown, ALongCountdownSlowsTheGameFromFiveAndAShortOneNever) {
    // Eight passes through the slow stretch on its way down; five starts at its edge and must run
    // at full speed throughout.
    for (const int start : {8, 5}) {
        StoreEngine t;
        GameObject* panel = nullptr;
        TDMPlayerSpawnHandler* countdown = nullptr;
        t.LoadScene("Countdown", [&](engine::Scene&) {
            panel = &Hidden("Panel");
            countdown = &panel->AddComponent<TDMPlayerSpawnHandler>();
            countdown->timerText = &panel->AddComponent<engine::Text>();
            countdown->defaultCountDownAmount = start;
        });
        panel->SetActive(true);
        EXPECT_EQ(countdown->timerText->text, std::to_string(start));
        float lowest = 1;
        // Runs one second longer than the count, 540 steps for a start of 8, so the panel has time
        // to close. The time scale is sampled after each step because it is back at 1 by the end,
        // and a check made only then would miss the slowdown.
        for (int i = 0; i < 60 * (start + 1); ++i) {
            t.Step();
            lowest = std::min(lowest, engine::Time::timeScale());
        }
        EXPECT_EQ(countdown->timerText->text, "0");
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_FLOAT_EQ(lowest, start > 5 ? 0.001f : 1.0f) << start;
    }
}

/// A result screen over a match with the given rosters, each member's kills in list order.
struct ResultFixture {
    StoreEngine t;
    DTMManagerScript* match = nullptr;
    TDMVictoryDefeatScript* screen = nullptr;
    GameObject* holder = nullptr;

    // The rosters are filled after the scene has loaded but while the screen is still hidden,
    // since the screen sorts, pays and picks the best player once holder is shown. Tests must
    // therefore construct the fixture first and activate holder afterwards.
    ResultFixture(const std::vector<int>& a, const std::vector<int>& b) {
        t.LoadScene("Result", [&](engine::Scene&) {
            match = &NewMatch();
            holder = &Hidden("Screen");
            screen = &holder->AddComponent<TDMVictoryDefeatScript>();
            screen->dtmManager = match;
            screen->timer = &NewLabel("Timer", holder);
            for (auto* rows : {&screen->TeamAListHolder, &screen->TeamBListHolder})
                for (int i = 0; i < 5; ++i) {
                    GameObject& row = Hidden("Row", holder);
                    // Five plain cells come first so that the badge becomes child 5, the index
                    // Badge() looks up. Adding or removing a cell here shifts it.
                    for (int child = 0; child < 5; ++child) GameObject::Create("Cell", &row.transform());
                    Hidden("Badge", &row);
                    rows->emplace_back(&row);
                }
        });
        // A member's ID is its place in the list passed in, so a test can still tell who is who
        // after the screen has sorted the rows.
        for (std::size_t i = 0; i < a.size(); ++i)
            match->teamAplayersData.emplace_back(static_cast<int>(i), "A");
        for (std::size_t i = 0; i < b.size(); ++i)
            match->teamBplayersData.emplace_back(static_cast<int>(i), "B");
        for (std::size_t i = 0; i < a.size(); ++i) match->teamAplayersData[i].playerKills = a[i];
        for (std::size_t i = 0; i < b.size(); ++i) match->teamBplayersData[i].playerKills = b[i];
        // The team totals decide win, loss or draw apart from the rosters, so they are summed from
        // the same numbers to keep the two in agreement.
        for (int k : a) match->TeamAKills += k;
        for (int k : b) match->TeamBKills += k;
    }
    bool Badge(bool teamA, int row) const {
        const auto& rows = teamA ? screen->TeamAListHolder : screen->TeamBListHolder;
        return rows[static_cast<std::size_t>(row)]->transform().GetChild(5)->gameObject().activeSelf();
    }
};

TEST(TDMResult, ABestPlayerTieGoesToTeamAAndNobodyWithoutAKillGetsTheBadge) {
    {
        // The best-player tie is 12 to 12, but the totals are 14 to 16, so team A gets the badge
        // and is still paid as the loser. The 12 sits at index 1 to show that the rows are sorted.
        ResultFixture tie({2, 12, 0, 0, 0}, {12, 3, 0, 0, 1});
        tie.holder->SetActive(true);
        EXPECT_TRUE(tie.Badge(true, 0));  // sorted: the 12-kill member leads team A
        EXPECT_FALSE(tie.Badge(false, 0));
        EXPECT_EQ(tie.screen->TeamAPlayers[0].playerID, 1);
        EXPECT_EQ(tie.screen->paidCoins(), TDMVictoryDefeatScript::kLossCoins);
    }
    // The first fixture ends with its block, so the two engines never overlap. The coins and the
    // match count expected below are those of this match alone: 1 played, not 2.
    ResultFixture none({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
    none.holder->SetActive(true);
    for (int row = 0; row < 5; ++row) EXPECT_FALSE(none.Badge(true, row) || none.Badge(false, row));
    EXPECT_EQ(none.screen->paidCoins(), TDMVictoryDefeatScript::kDrawCoins);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), TDMVictoryDefeatScript::kDrawCoins);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::isTDMPlayed), 1);
}

TEST(TDMResult, TheCountdownShowsTenSecondsThenCountsEveryThreeInRealTime) {
    ResultFixture result({5, 0, 0, 0, 0}, {1, 0, 0, 0, 0});
    result.holder->SetActive(true);
    EXPECT_EQ(result.screen->timer->text, "10 Sec.");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The time scale is 0 here, so only a count in real time can move. 3.05 s lands just past the
    // first tick, and 3 s more, 6.05 s in all, just past the second.
    result.t.StepSeconds(3.05);
    EXPECT_EQ(result.screen->timer->text, "9 Sec");
    result.t.StepSeconds(3);
    EXPECT_EQ(result.screen->timer->text, "8 Sec");
    EXPECT_EQ(result.screen->paidCoins(), TDMVictoryDefeatScript::kWinCoins);
}

TEST(TDMRespawns, EveryRespawnedEnemyComesBackTougherByTheMatchesPlayed) {
    StoreEngine t;
    // Stored before the match is created, so three matches already count as played when the
    // enemies' health is worked out.
    PlayerPrefs::SetInt(keys::isTDMPlayed, 3);
    DTMManagerScript* match = nullptr;
    t.LoadScene("Respawns", [&](engine::Scene&) {
        match = &NewMatch();
        // One spawn point and one prefab leave nothing to chance in where or what is spawned.
        match->teamBPos = {&GameObject::Create("SpawnB")};
        match->TDMEnemies = {engine::Prefab("Enemy", [](GameObject& root) {
            root.AddComponent<engine::HealthScript>().health = 100;
            root.AddComponent<TDM_EnemyController>();
        })};
    });
    match->teamBplayersData.emplace_back(0, "B");
    // All four deaths are recorded at once, while the enemies themselves are still due. The two
    // checks that follow bracket the delay: none at 9.9 s, all four at 10.1 s.
    for (int i = 0; i < 4; ++i) match->SpawnTeamBCompanion(0);
    EXPECT_EQ(match->teamBplayersData[0].playerDeaths, 4);
    t.StepSeconds(9.9);
    int spawned = 0;
    std::vector<float> health;
    for (const auto& object : engine::World::Current().objects())
        if (auto* h = object->GetComponent<engine::HealthScript>()) health.push_back(h->health);
    EXPECT_TRUE(health.empty());
    t.StepSeconds(0.2);
    for (const auto& object : engine::World::Current().objects())
        if (auto* h = object->GetComponent<engine::HealthScript>()) {
            health.push_back(h->health);
            ++spawned;
        }
    // Sorted because the order of objects in the world is no part of the rule. From the prefab's
    // 100, the four come back with 110, 130, 150 and 170, each 20 above the one before, although
    // they were requested together.
    std::sort(health.begin(), health.end());
    EXPECT_EQ(health, (std::vector<float>{110, 130, 150, 170}));
    EXPECT_EQ(spawned, 4);
}

TEST(TDMMatchmaking, AOneNamePoolFillsBothTeamsAroundThePlayerSecondInBlue) {
    StoreEngine t;
    MMDataPersistenceHolderScript* holder = nullptr;
    MultiplayerHandlerScript* panel = nullptr;
    t.LoadScene("Menu", [&](engine::Scene&) {
        holder = &GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>();
        panel = &Hidden("Matchmaking").AddComponent<MultiplayerHandlerScript>();
        // With a single name to draw from, the outcome of the draw is certain. It also shows that
        // names may repeat, as one bot has to fill nine of the ten places.
        panel->BOTS = {PlayerInfo(0, "Ghost")};
    });
    holder->selectedEpisode = 2;
    // Called directly while the panel is still inactive, because activating it in this scene
    // clears the names instead of drawing them.
    panel->DrawTeams(*holder);
    EXPECT_EQ(holder->TeamBlueNames,
              (std::vector<std::string>{"Ghost", "Soldier977", "Ghost", "Ghost", "Ghost"}));
    EXPECT_EQ(holder->TeamRedNames, std::vector<std::string>(5, "Ghost"));
    // Outside the main menu the panel only records the mode and the arena and clears the names.
    panel->gameObject().SetActive(true);
    EXPECT_EQ(holder->selectedMode, 1);
    EXPECT_TRUE(holder->TeamBlueNames.empty());
    EXPECT_EQ(panel->rEnv, 2);
}

TEST(TDMMatchmaking, BackFromAMatchInTheLastArenaTheMenuGoesStraightOnToTheFirst) {
    StoreEngine t;
    MMDataPersistenceHolderScript* holder = nullptr;
    GameObject* loader = nullptr;
    t.LoadScene("Holder", [&](engine::Scene&) {
        holder = &GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>();
    });
    // Arena 2 is the last, so the next one wraps round to 0. The holder must outlive the load of
    // the second scene, as its flag is what tells the menu to move on and the checks read it
    // through the same pointer.
    holder->selectedEpisode = 2;
    holder->isTDMNextMatch = true;
    t.LoadScene("Menu", [&](engine::Scene&) {
        loader = &Hidden("Loader");
        GameObject& arenas = Hidden("Arenas");
        // The loader is assigned while the arenas are hidden, since showing them is what sends the
        // menu on to it.
        arenas.AddComponent<TDMBattleGroundSelectionScript>().TDM_Loader = loader;
        arenas.SetActive(true);
    });
    EXPECT_EQ(holder->selectedEpisode, 0);
    EXPECT_FALSE(holder->isTDMNextMatch);
    EXPECT_TRUE(loader->activeSelf());
}

}  // namespace

namespace {

TEST(TDMScores, TheResultLabelsShowBothTeamsKillsWhenTheyComeUp) {
    StoreEngine t;
    DTMManagerScript* match = nullptr;
    MultiplayerResultDesplayer* shown = nullptr;
    t.LoadScene("Scores", [&](engine::Scene&) {
        match = &NewMatch();
        GameObject& pair = Hidden("Scores");
        shown = &pair.AddComponent<MultiplayerResultDesplayer>();
        shown->teamATM = &NewLabel("A", &pair);
        shown->teamBTM = &NewLabel("B", &pair);
    });
    // Set before the labels are shown, because they take the totals at the moment they come up.
    match->TeamAKills = 46;
    match->TeamBKills = 41;
    shown->gameObject().SetActive(true);
    EXPECT_EQ(shown->teamATM->text, "46");
    EXPECT_EQ(shown->teamBTM->text, "41");
}

TEST(TDMSquads, TheSetterHandsItsMembersToTheCaptainWhenItWakes) {
    StoreEngine t;
    auto& captain = GameObject::Create("Captain").AddComponent<engine::SquadCaptain>();
    auto& follower = GameObject::Create("Follower").AddComponent<engine::FormationFollower>();
    GameObject& setterObject = Hidden("Squad");
    auto& setter = setterObject.AddComponent<SquadMemberSetter>();
    setter.captain = &captain;
    // The empty slot checks that a missing member is passed over and does not stop the real
    // follower from getting its place.
    setter.squadMembers = {&follower, nullptr};
    EXPECT_FALSE(follower.FormationPosition()) << "no captain yet";
    setterObject.SetActive(true);
    ASSERT_TRUE(follower.FormationPosition()) << "it has its place in the captain's wedge";
    EXPECT_GT(glm::distance(*follower.FormationPosition(), captain.transform().position()), 1.0f);
}

}  // namespace
