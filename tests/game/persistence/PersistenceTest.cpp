/*
 * Checks what the game keeps between runs and between scenes: the first filling of the preference
 * store, the accessors that build its keys, and the holder object that outlives scene changes.
 * Many checks write through an accessor and read the raw key, or the reverse, so they pin the key
 * names and values that existing saves depend on. The holder's money counters run as coroutines:
 * the store is paid when the routine starts, and the label then moves step by step. Each test
 * builds its own StoreEngine before touching preferences or objects.
 */
#include <gtest/gtest.h>

#include <limits>

#include "StoreEngine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/StoryMode_handler.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PlayerPrefsManager.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/persistence/storyModeAlt/playerprefz.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::StoreEngine;

TEST(FirstRun, FillsTheStoreOnceWithTheMarkerLast) {
    StoreEngine t;
    // The fallback of 6 comes back because nothing is stored yet. The same call after the manager
    // is added returns 2.6, so the value then comes from the store.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(keys::ControllerSensitivity, 6.0f), 6.0f);
    auto& manager = GameObject::Create("m").AddComponent<PlayerPrefsManager>();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(keys::ControllerSensitivity, 6.0f), 2.6f);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::v1_0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isFemaleCompanion_4"), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsEpisode_4")) << "episode 4 stays locked";
    EXPECT_EQ(PlayerPrefs::GetInt("IsEpisode_3"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("tommyrifle"), 1);
    // The fallback of -1 tells a stored 0 from a missing key, which would also read as 0 without
    // it.
    EXPECT_EQ(PlayerPrefs::GetInt("rpg", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PlayerKillRank), 100);

    const std::string name = PlayerPrefs::GetString(keys::PlayerName);
    ASSERT_EQ(name.rfind("Soldier", 0), 0u);
    // "Soldier" has seven letters, so the number starts at index 7. The lower bound is included
    // and the upper one is not.
    const int number = std::stoi(name.substr(7));
    EXPECT_GE(number, 45454);
    EXPECT_LT(number, 84646);

    // A second pass after the player has played changes nothing.
    PlayerPrefs::SetInt(keys::haveCoins, 1200);
    PlayerPrefs::SetString(keys::PlayerName, "Viper");
    // Switching the component off and on makes it run its check again. The marker is in the store
    // by now, so the coins and the name must be left alone.
    manager.SetEnabled(false);
    manager.SetEnabled(true);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 1200);
    EXPECT_EQ(PlayerPrefs::GetString(keys::PlayerName), "Viper");
}

TEST(FirstRun, AStartWithoutTheMarkerRepeatsTheWholeRun) {
    StoreEngine t;
    // What a run cut short by an older build could leave: some values, no marker.
    PlayerPrefs::SetInt(keys::isSound, 0);
    PlayerPrefs::SetInt(keys::PlayerKillRank, 3);
    // Only the marker decides. Values that are already present do not protect themselves: sound
    // goes from 0 to 1 and the rank from 3 to 100.
    GameObject::Create("m").AddComponent<PlayerPrefsManager>();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::isSound), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PlayerKillRank), 100);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::isChecked), 1);
}

TEST(Accessors, KeysConcatenateWithoutSeparators) {
    StoreEngine t;
    playerprefz::SetCurrentWeaponCategory(1);
    // The key is the prefix, the category and the gun number run together: "STR_GUN", "1" and "12"
    // give "STR_GUN112". Category 11 with gun 2 gives the same text. Adding a separator would lose
    // the purchases in existing saves.
    playerprefz::setGunPurchased(12);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_GUN112"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("STR_CRNTGUN1"), 12);
    playerprefz::SetCurrentWeaponCategory(11);
    EXPECT_EQ(playerprefz::getGunPurchased(2), 1) << "category 11 gun 2 shares the key of category 1 gun 12";
    // Gun 0 counts as owned although nothing here has bought it.
    EXPECT_EQ(playerprefz::getGunPurchased(0), 1);
    EXPECT_EQ(playerprefz::getUnlockedMode(0), 1);
    PlayerPrefs::SetInt("MODE_Unlocked0", 0);
    EXPECT_EQ(playerprefz::getUnlockedMode(0), 1) << "mode 0 is unlocked whatever the store holds";
    for (const char* key : {"LevelCount", "Env_1", "InitializePlayerData"}) EXPECT_EQ(PlayerPrefs::GetInt(key), 0);
}

TEST(Accessors, UnlockNextLevel) {
    struct Case {
        int current, unlocked, wantUnlocked, wantCurrent;
    };
    // Finishing level 3 with 5 unlocked only moves the current level to 4. Finishing the newest
    // level, 5 of 5, raises both to 6, and 0 of 0 raises both to 1.
    for (const Case c : {Case{3, 5, 5, 4}, Case{5, 5, 6, 6}, Case{0, 0, 1, 1}}) {
        StoreEngine t;
        playerprefz::setCurrentMode(2);
        PlayerPrefs::SetInt("LVL_Unlocked2", c.unlocked);
        playerprefz::setCurrentLevel(c.current);
        playerprefz::setUnlockNextLevel();
        EXPECT_EQ(playerprefz::getUnlockedLevel(2), c.wantUnlocked) << c.current << "/" << c.unlocked;
        EXPECT_EQ(playerprefz::getCurrentLevel(), c.wantCurrent);
        // Levels count from 0, so the total is one more than the highest unlocked, capped by the
        // second argument: 1 unlocked gives 2, while 5 gives min(6, 4) = 4.
        EXPECT_EQ(playerprefz::getTotalUnlockedLevel(2, 4), std::min(c.wantUnlocked + 1, 4));
    }
}

TEST(Accessors, BalancesDefaultsAndCompanionSwitch) {
    StoreEngine t;
    EXPECT_EQ(playerprefz::CurrentLevelReward(), 100);
    // The cash and coin calls work on one balance: 0 + 500 - 700 = -200.
    playerprefz::AddinTotalCash(500);
    playerprefz::RemoveinTotalCoin(700);
    EXPECT_EQ(playerprefz::getTotalCash(), -200) << "no floor: callers check the balance";
    EXPECT_EQ(playerprefz::GetHealthkit(), 2);
    playerprefz::RemovedinHealthkit();
    EXPECT_EQ(playerprefz::GetHealthkit(), 1);
    // Adding 2 gives 7, so an untouched store counts as 5 grenades, just as it counts as 2 health
    // kits above.
    playerprefz::AddinGrenade(2);
    EXPECT_EQ(playerprefz::GetGrenade(), 7);
    // This pair is not a plain round trip: 2 goes in and 6 comes out.
    playerprefz::SetSensitivty(2);
    EXPECT_FLOAT_EQ(playerprefz::GetSensitivity(), 6);
    EXPECT_TRUE(playerprefz::GetGetAutoShoot());
    // Here 2 means off, so the stored number must not be tested as a plain true or false.
    playerprefz::SetAutoShoot(2);
    EXPECT_FALSE(playerprefz::GetGetAutoShoot());

    EXPECT_TRUE(storyModeAlt::playerprefz::GetCompanion());
    storyModeAlt::playerprefz::SetCompanion_ON(false);
    // The companion switch is kept as text, and with nothing stored it reads as on.
    EXPECT_EQ(PlayerPrefs::GetString("f_companion"), "off");
    EXPECT_FALSE(storyModeAlt::playerprefz::GetCompanion());
}

namespace {
void BuildHolderScene(int episode) {
    auto& holder = GameObject::Create("holder").AddComponent<MMDataPersistenceHolderScript>();
    holder.selectedEpisode = episode;
    holder.isTrailWeapon = true;
}
}  // namespace

TEST(DataHolder, TheFirstHolderSurvivesAndLaterCopiesGo) {
    StoreEngine t;
    t.engine().scenes().Register("A", [](engine::Scene&) { BuildHolderScene(3); });
    t.engine().scenes().Register("B", [](engine::Scene&) { BuildHolderScene(9); });
    engine::SceneManager::LoadScene("A");
    t.Step();
    auto* first = MMDataPersistenceHolderScript::Instance;
    ASSERT_NE(first, nullptr);
    // Set at run time and in neither scene builder, so finding 7 after the change of scene proves
    // that the same object survived, not a rebuilt one.
    first->trailWeaponID = 7;
    storyModeAlt::StoryMode_handler::ModeFromMainMenu = StoryModeType::BombPlant;

    engine::SceneManager::LoadScene("B");
    // After these steps scene B's own holder, with episode 9, has to be gone: the world holds one
    // object, and its episode is still 3. The static mode does not survive with it and is back to
    // NonStory.
    t.Step(2);
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance, first);
    EXPECT_EQ(first->selectedEpisode, 3);
    EXPECT_EQ(first->trailWeaponID, 7);
    EXPECT_EQ(storyModeAlt::StoryMode_handler::ModeFromMainMenu, StoryModeType::NonStory);
    EXPECT_EQ(engine::World::Current().objects().size(), 1u);

    first->ResetTrailVideoData();
    EXPECT_FALSE(first->isTrailWeapon);
    EXPECT_EQ(first->reEquipedAdsCount, 11);
    EXPECT_EQ(first->trailMissionCount, 2);

    // Entries are indexed from 0 but named from 1, so index 2 is "Level_3".
    first->DesignLevel(3);
    ASSERT_EQ(first->MissionData.size(), 3u);
    EXPECT_EQ(first->MissionData[2].LevelNo, "Level_3");
    EXPECT_TRUE(first->MissionData[0].isRandonEnemies);
    EXPECT_EQ(first->MissionData[0].enemiesInLevel, 0);
}

namespace {
/// Runs the holder's counters on its own lifetime, as a result screen would.
struct CounterRig {
    // Members are initialised in the order they are declared, so the engine must stay first: the
    // holder and the label are created in its world.
    StoreEngine t{};
    MMDataPersistenceHolderScript& holder = GameObject::Create("holder").AddComponent<MMDataPersistenceHolderScript>();
    engine::Text& label = GameObject::Create("label").AddComponent<engine::Text>();
    // The reference reads as null once the label is destroyed, whereas label itself would dangle.
    // RunUntilIdle therefore uses only this one.
    engine::Ref<engine::Text> labelRef{&label};
    std::vector<std::string> shown;
    /// Step until the counters end, recording each number the label moves to.
    void RunUntilIdle() {
        std::string last = labelRef ? labelRef->text : "";
        // The cap of 200 steps keeps a counter that never ends from hanging the test.
        for (int i = 0; i < 200 && t.engine().scheduler().routineCount() > 0; ++i) {
            t.Step();
            engine::Text* text = labelRef.get();
            if (text && text->text != last) shown.push_back(last = text->text);
        }
    }
};
}  // namespace

TEST(DataHolder, CountUpPaysAtOnceAndStepsTheLabelInTenths) {
    CounterRig rig;
    PlayerPrefs::SetInt(keys::haveCoins, 50);
    rig.label.text = "1000";
    engine::Time::SetTimeScale(0);  // result screens count while the game is frozen
    // The label counts from its own text, not from the store: 1000 rises by 400 / 10 = 40 a step
    // and reaches 1400 in ten steps, while the store goes from 50 to 450 at once. Paying first
    // means that leaving the screen midway costs the player nothing.
    rig.holder.StartCoroutine(rig.holder.AddTotalCoins(400, &rig.label));
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 450) << "paid before the first step";
    EXPECT_EQ(rig.label.text, "1000");
    rig.RunUntilIdle();
    ASSERT_EQ(rig.shown.size(), 10u);
    EXPECT_EQ(rig.shown.front(), "1040");
    EXPECT_EQ(rig.shown.back(), "1400");
}

TEST(DataHolder, CountDownOnlyMovesTheLabel) {
    CounterRig rig;
    PlayerPrefs::SetInt(keys::haveCoins, 500);
    rig.label.text = "500";
    // A tenth of 150 is 15, so the label goes from 500 to 485 and on down to 350. The store keeps
    // its 500, so the price has to be taken off separately.
    rig.holder.ReductAmountM(150, &rig.label);
    rig.RunUntilIdle();
    ASSERT_EQ(rig.shown.size(), 10u);
    EXPECT_EQ(rig.shown.front(), "485");
    EXPECT_EQ(rig.shown.back(), "350");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 500);
}

TEST(DataHolder, CountersSurviveAMissingLabelAndTinyAmounts) {
    CounterRig rig;
    // Taken before the label is destroyed, so the routine gets a reference that can tell the label
    // is gone.
    engine::Ref<engine::Text> gone(&rig.label);
    engine::Destroy(&rig.label.gameObject());
    rig.holder.StartCoroutine(rig.holder.AddTotalCoins(5, gone));  // below one tenth's step
    rig.RunUntilIdle();
    // RunUntilIdle also stops at its step cap, so this check is what shows that the routine really
    // ended.
    EXPECT_EQ(rig.t.engine().scheduler().routineCount(), 0u);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 5);
}

TEST(DataHolder, ABalanceAtTheTopSaturatesInsteadOfWrappingRound) {
    CounterRig rig;
    constexpr int kTop = std::numeric_limits<int>::max();
    // Adding 3000 would pass the largest int, 2147483647, by 2353, and signed overflow is
    // undefined in C++. At 300 a step the label would pass it on the third step, so its sum has to
    // saturate as well as the stored one.
    PlayerPrefs::SetInt(keys::haveCoins, 2147483000);
    rig.label.text = "2147483000";
    rig.holder.StartCoroutine(rig.holder.AddTotalCoins(3000, &rig.label));
    rig.RunUntilIdle();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), kTop);
    EXPECT_EQ(rig.shown.back(), std::to_string(kTop));
    PlayerPrefs::SetInt(keys::PlayerKills, kTop);
    playerprefz::AddToInt(keys::PlayerKills, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PlayerKills), kTop);
    // The lower end holds in the same way, and a sum within range, -5 + 7, is left exact.
    EXPECT_EQ(playerprefz::SaturatingAdd(std::numeric_limits<int>::min(), -5), std::numeric_limits<int>::min());
    EXPECT_EQ(playerprefz::SaturatingAdd(-5, 7), 2);
}
