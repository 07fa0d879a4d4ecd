// The mission controller: the mission counter, the end of a mission by its type, headshots, kill
// streaks and the reward item.
#include <gtest/gtest.h>

#include <map>

#include "MissionScene.h"
#include "RecordingDraw2D.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/mission/DoubleKillTMHandler.h"
#include "game/mission/FloatingCombatText.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/playercontroller.h"
#include "game/weapons/weaponselector.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::Hidden;
using vask::test::MissionScene;
using vask::test::Staged;

namespace {

// Makes a fresh object carrying a text and hands back the text. The object starts active, so a
// test that needs its banner off has to hide it itself, as the streak tests do.
engine::Text& Label(const char* name) {
    return GameObject::Create(name).AddComponent<engine::Text>();
}

}  // namespace

TEST(GameManagerScript, AStoryMissionShowsItsNumbersAndItsContent) {
    // The scene counts episodes and missions from zero and the counter shows each plus one, so
    // episode 1, mission 4 reads "2-5".
    for (const auto& [episode, mission, shown] : {std::tuple{0, 0, "1-1"}, std::tuple{1, 4, "2-5"}}) {
        engine::Text* counter = nullptr;
        GameObject* hud = nullptr;
        MissionScene scene(
            {.episode = episode, .mission = mission, .setUp = [&](GameManagerScript& gm) {
                 counter = &Label("MissionCounter");
                 hud = &Hidden("Hud");
                 gm.missionCounter = counter;
                 gm.episodeModeUIData = {hud};
                 gm.missionPlacementHolder = {&Hidden("Episode0Root"), &Hidden("Episode1Root")};
             }});
        EXPECT_EQ(counter->text, shown);
        EXPECT_TRUE(hud->activeSelf());
        EXPECT_TRUE(scene.gm->missionPlacementHolder[static_cast<std::size_t>(episode)]->activeSelf());
        // With two roots, `1 - episode` is the index of the other one. A third episode in the
        // table would need a different check here, since `1 - 2` is no valid index.
        EXPECT_FALSE(scene.gm->missionPlacementHolder[static_cast<std::size_t>(1 - episode)]->activeSelf());
    }
}

TEST(GameManagerScript, ATeamDeathmatchActivatesTheMatchAndItsArena) {
    GameObject* manager = nullptr;
    std::vector<engine::Ref<GameObject>> arenas;
    // In a match the episode number picks the arena instead of story content: with episode 2, the
    // third entry of the arena list comes on and the first stays off.
    MissionScene scene({.mode = 1, .episode = 2, .setUp = [&](GameManagerScript& gm) {
                            manager = &Hidden("TDMManager");
                            gm.TDMManager = manager;
                            for (int i = 0; i < 3; ++i)
                                arenas.emplace_back(&Hidden("Arena" + std::to_string(i)));
                            gm.TDMEnvDataHolde = arenas;
                        }});
    EXPECT_TRUE(manager->activeSelf());
    EXPECT_TRUE(arenas[2]->activeSelf());
    EXPECT_FALSE(arenas[0]->activeSelf());
    EXPECT_FALSE(scene.episodeRoot->activeSelf()) << "no story content in a match";
    // The story test below gives a first spawn 3.1 s to happen. Four seconds go past that, so a
    // count still at zero means that no wave has started in the match.
    scene.StepSeconds(4);
    EXPECT_EQ(scene.gm->spawnedEnemies, 0);
}

// The last counted kill ends the mission by its type: the victory tag (with the green counter for
// the plant and plain missions), the flag to capture, or nothing (the bomb objective ends it).
TEST(GameManagerScript, TheLastKillFinishesByMissionType) {
    // One mission type and what its fifth kill must bring: `victory` is whether "Level Complete"
    // gets logged, `green` whether the enemy counter changes colour. The two are separate because
    // rescue and clear-area missions are won with the counter left as it was.
    struct Case {
        StoryModeType type;
        bool victory, green;
    };
    for (const Case c :
         {Case{StoryModeType::BombDiffuse, false, false}, Case{StoryModeType::BombPlant, true, true},
          Case{StoryModeType::RescueMission, true, false}, Case{StoryModeType::CaptureFlag, false, false},
          Case{StoryModeType::ClearArea, true, false}, Case{StoryModeType::OtherMode, true, true},
          Case{StoryModeType::NonStory, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::Text* counter = nullptr;
        // The 5 in the mission entry is the number of kills the mission asks for, which is why the
        // counter ends at "5/5".
        MissionScene scene(
            {.missions = {{"Level_1", 5, false}}, .type = c.type, .setUp = [&](GameManagerScript& gm) {
                 counter = &Label("EnemiesCounter");
                 gm.enemiesCounter = counter;
             }});
        // Not every type need have an enemy out as soon as the scene is built. The test first
        // allows time for a spawn and then, if the count is still zero, spawns one by hand, so the
        // kills below do not start from an empty mission.
        if (scene.gm->spawnedEnemies == 0) scene.StepSeconds(3.1);
        if (scene.gm->spawnedEnemies == 0) scene.waves->SpawnEnemy();
        // Four of the five kills come first. The log and the white counter are checked at that
        // point, so whatever changes afterwards is the work of the fifth kill alone.
        for (int kill = 0; kill < 4; ++kill) scene.KillOne();
        EXPECT_FALSE(scene.log().Contains("Level Complete"));
        EXPECT_EQ(counter->color, glm::vec4(1));
        scene.KillOne();
        EXPECT_EQ(scene.gm->totalKilledEnemies, 5);
        EXPECT_EQ(counter->text, "5/5");
        EXPECT_EQ(scene.log().Contains("Level Complete"), c.victory);
        // Comparing the colour first and then the two booleans checks both directions: a type
        // marked false fails if its counter does turn green.
        EXPECT_EQ(counter->color == glm::vec4(0, 1, 0, 1), c.green);
    }
}

TEST(GameManagerScript, AHeadshotCountsOnceWhileItsBannerShows) {
    {
        GameObject* banner = nullptr;
        MissionScene scene(
            {.setUp = [&](GameManagerScript& gm) { gm.headshot = banner = &Hidden("Headshot"); }});
        // The banner itself is the guard. The first call turns it on and counts 1; the second
        // finds it on and leaves the count alone. Code that hides or shows this banner elsewhere
        // therefore affects the headshot total.
        scene.gm->TriggerHeadshot();
        scene.gm->TriggerHeadshot();
        EXPECT_EQ(scene.gm->totalHeadshot, 1);
        EXPECT_TRUE(banner->activeSelf());
        // Hiding the banner by hand stands in for its time running out, after which the next
        // headshot counts again and the total goes from 1 to 2.
        banner->SetActive(false);
        scene.gm->TriggerHeadshot();
        EXPECT_EQ(scene.gm->totalHeadshot, 2);
    }
    // The block above has closed, so the story scene is gone before this one is built. No banner
    // is assigned here, so the zero total cannot come from one already showing.
    MissionScene match({.mode = 1});
    match.gm->TriggerHeadshot();
    EXPECT_EQ(match.gm->totalHeadshot, 0) << "no headshots in team deathmatch";
}

// A streak is the run of kills before the banner goes: the first shows no streak text, the second
// "Two Enemies Down", the third "Tripple Kill", a fourth resets the count silently.
TEST(GameManagerScript, KillStreakTexts) {
    engine::Text* banner = nullptr;
    MissionScene scene({.setUp = [&](GameManagerScript& gm) {
        banner = &Label("DoubleKill");
        // The banner has to start hidden, because the first kill is expected to leave it as it
        // was, and an active label would make the first row of the table fail.
        banner->gameObject().SetActive(false);
        gm.doubleKillTM = banner;
    }});
    // Each pair is the banner's text and whether it shows after that kill. The fourth kill changes
    // neither, so "Tripple Kill" stands. The fifth is a first kill again and writes "Nice Shot",
    // but on a banner that is still up, since nothing hides it between kills here; hence true in
    // the last row and false in the first.
    const std::vector<std::pair<std::string, bool>> expected{{"Nice Shot", false},
                                                             {"Two Enemies Down", true},
                                                             {"Tripple Kill", true},
                                                             {"Tripple Kill", true},
                                                             {"Nice Shot", true}};
    std::vector<std::pair<std::string, bool>> seen;
    std::vector<int> counts;
    for (std::size_t kill = 0; kill < expected.size(); ++kill) {
        scene.gm->SetDoubleKillCount();
        seen.emplace_back(banner->text, banner->gameObject().activeSelf());
        counts.push_back(scene.gm->killCount_);
    }
    EXPECT_EQ(seen, expected);
    // The count is back at 0 after the fourth kill, not at 1: that kill ends the old streak
    // without opening a new one, and the fifth opens it.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST(GameManagerScript, AFirstKillShowsOneOfTheSingleKillBannersAtMost) {
    int normal = 0, critical = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        GameObject *normalBanner = nullptr, *criticalBanner = nullptr;
        MissionScene scene({.setUp = [&](GameManagerScript& gm) {
            gm.normalKillTM = normalBanner = &Hidden("Normal");
            gm.criticalKill = criticalBanner = &Hidden("Critical");
        }});
        // Seeding comes after the scene is built, so random draws made during its setup cannot
        // shift the result. Each seed then gives the same banner on every run.
        engine::Random::InitState(seed);
        scene.gm->SetDoubleKillCount();
        EXPECT_FALSE(normalBanner->activeSelf() && criticalBanner->activeSelf());
        normal += normalBanner->activeSelf();
        critical += criticalBanner->activeSelf();
    }
    // One in three, and two in nine for the other.
    EXPECT_NEAR(normal, 20, 9);
    // Over 60 seeds a third is 20 and two ninths is about 13. The tolerances accept 11 to 29 and 5
    // to 21, wide enough for chance but not for a banner that never comes up or comes up every
    // time.
    EXPECT_NEAR(critical, 13, 8);
}

namespace {

// One row of the reward table: the item the mission gives, whether its weapon is owned beforehand,
// what the panel then shows, and what the claim leaves in the preferences.
struct RewardCase {
    // Position in `rewardLevelIDs`, and also the index of the item's own picture.
    int item;
    bool owned;   ///< the reward weapon is owned already
    int picture;  ///< picture shown
    const char* caption;
    const char* key;  ///< what the claim raises
    // The stored value after the claim, not the amount added: 5 grenades and 2 more make 7, 2
    // first-aid kits and 1 more make 3, and a weapon's flag becomes 1.
    int value;
    int primary;  ///< "PrimaryWeaponID" after the claim (-1 untouched)
};

// Gives the preference key that marks an item's weapon as owned, which is also the key its claim
// sets. Items 0, 2, 4 and 7 give no weapon, and the null tells the caller that there is no flag to
// prepare.
const char* WeaponTagOf(int item) {
    switch (item) {
        case 1:
            return "CARBINO";
        case 3:
            return "ITHACA";
        case 5:
            return "PDR";
        case 6:
            return "AM-RIFLE";
        default:
            return nullptr;
    }
}

}  // namespace

TEST(GameManagerScript, TheRewardItemOfAMission) {
    // A weapon that is owned already falls back to item 0 completely: picture, caption and
    // grenades. Items 4 and 7 keep a picture of their own yet still pay out two grenades, so the
    // picture alone does not tell what the claim gives.
    const RewardCase cases[] = {
        {0, false, 0, "Get 2 Grenades.", "haveGrenades", 7, -1},
        {1, false, 1, "Get CARBINO Rifle", "CARBINO", 1, 9},
        {1, true, 0, "Get 2 Grenades.", "haveGrenades", 7, -1},
        {2, false, 2, "Get 1 First-Aid Kit.", "haveHealthKit", 3, -1},
        {3, false, 3, "Get ITHACA Shortgun.", "ITHACA", 1, 2},
        {3, true, 0, "Get 2 Grenades.", "haveGrenades", 7, -1},
        {4, false, 4, "Get 2 Grenades.", "haveGrenades", 7, -1},
        {5, false, 5, "Get PDR Rifle.", "PDR", 1, 7},
        {6, false, 6, "Get AM-Rifle.", "AM-RIFLE", 1, 17},
        {6, true, 0, "Get 2 Grenades.", "haveGrenades", 7, -1},
        {7, false, 7, "Get 2 Grenades.", "haveGrenades", 7, -1},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.item) + (c.owned ? " owned" : ""));
        std::vector<engine::Ref<GameObject>> pictures;
        GameObject* panel = nullptr;
        engine::Text* caption = nullptr;
        MissionScene scene({.mission = 12, .setUp = [&](GameManagerScript& gm) {
                                for (int i = 0; i < 8; ++i)
                                    pictures.emplace_back(&Hidden("Item" + std::to_string(i)));
                                gm.rewardedItemObj = pictures;
                                gm.rewardPanel = panel = &Hidden("RewardPanel");
                                gm.rewardItemText = caption = &Label("Caption");
                                gm.rewardLevelIDs = {3, 5, 7, 9, 11, 13, 15, 19};
                                // The place in this list is the item and the value is the mission
                                // that gives it. Mission 12 is not among the eight values above,
                                // so writing it over one entry makes exactly that item match: for
                                // item 3 the list becomes 3, 5, 7, 12, 11, 13, 15, 19.
                                gm.rewardLevelIDs[static_cast<std::size_t>(c.item)] = 12;
                            }});
        PlayerPrefs::SetInt(keys::haveGrenades, 5);
        PlayerPrefs::SetInt(keys::haveHealthKit, 2);
        PlayerPrefs::SetInt(keys::PrimaryWeaponID, 4);
        // The flag is written as 0 too, not only as 1, so a row does not depend on what the claim
        // of an earlier row left behind. It has to be set before the reward is asked for.
        if (const char* tag = WeaponTagOf(c.item)) PlayerPrefs::SetInt(tag, c.owned ? 1 : 0);

        ASSERT_TRUE(scene.gm->giveReward());
        // 0.9 s and then 0.2 s more put one check on each side of the one-second delay.
        scene.StepSeconds(0.9);
        EXPECT_FALSE(panel->activeSelf()) << "the panel waits a second";
        scene.StepSeconds(0.2);
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(caption->text, c.caption);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(pictures[static_cast<std::size_t>(i)]->activeSelf(), i == c.picture);

        // Time is frozen while the panel is up, so the claim is called directly and its results
        // are read without stepping the scene.
        scene.gm->GiveMissionCompleteReward();
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.value);
        // A weapon reward is also equipped: item 5 changes the primary weapon from 4 to 7. For the
        // other rewards, -1 stands for the 4 set above, which the claim must leave alone.
        EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), c.primary < 0 ? 4 : c.primary);
    }
}

// The reward panel pauses the game like any panel, and its claim leads on through the victory tag,
// which takes the frozen mission to its complete screen.
TEST(GameManagerScript, TheRewardPanelPausesTheGameAndItsClaimShowsTheVictoryTag) {
    GP_UIManagerScript* ui = nullptr;
    GameObject* panel = nullptr;
    MissionScene scene({.mission = 3,
                        .setUp =
                            [&](GameManagerScript& gm) {
                                gm.rewardPanel = panel = &Hidden("RewardPanel");
                                // Mission 3 is the first entry, so this is item 0, the grenades.
                                // No weapon flag has to be prepared for it.
                                gm.rewardLevelIDs = {3, 5, 7, 9, 11, 13, 15, 19};
                            },
                        .beforeController =
                            [&] {
                                Staged("UI", [&](GameObject& root) {
                                    ui = &root.AddComponent<GP_UIManagerScript>();
                                    ui->soloVictoryTag = &Hidden("VictoryTag");
                                });
                            }});
    ASSERT_TRUE(scene.gm->giveReward());
    scene.StepSeconds(1.1);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(ui->isGamePause) << "the guns hold fire under the panel";
    EXPECT_FALSE(ui->soloVictoryTag->activeSelf());
    // Panel and victory tag are both checked straight after this call. The claim has to do its
    // work at once, because the game is still paused and scaled time does not advance.
    scene.gm->GiveMissionCompleteReward();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(ui->soloVictoryTag->activeSelf()) << "the claim goes on to the victory";
}

// The streak banner's handler ends the streak when the banner goes, however late the next kill.
TEST(GameManagerScript, HidingTheStreakBannerStartsTheStreakOver) {
    engine::Text* banner = nullptr;
    MissionScene scene({.setUp = [&](GameManagerScript& gm) {
        banner = &Label("DoubleKill");
        banner->gameObject().AddComponent<DoubleKillTMHandler>();
        banner->gameObject().SetActive(false);
        gm.doubleKillTM = banner;
    }});
    scene.gm->SetDoubleKillCount();
    scene.gm->SetDoubleKillCount();
    EXPECT_EQ(banner->text, "Two Enemies Down");
    // This is where the two streak tests part: without the handler the count would stay at 2 and
    // the next kill would be a third, however long the pause.
    banner->gameObject().SetActive(false);
    EXPECT_EQ(scene.gm->killCount_, 0);
    scene.StepSeconds(120);
    scene.gm->SetDoubleKillCount();
    EXPECT_EQ(banner->text, "Nice Shot") << "a first kill again, not \"Tripple Kill\"";
    // A first kill changes the text but does not bring the banner back, so the handler gets no
    // second hide from it.
    EXPECT_FALSE(banner->gameObject().activeSelf());
    scene.gm->SetDoubleKillCount();
    EXPECT_EQ(banner->text, "Two Enemies Down");
}

// The yard keeps every template in its place and leaves the boss out of the waves' draw.
TEST(GameManagerScript, EnemyIdsLeftOutOfTheDrawAreNeverDrawnButKeepTheirPlace) {
    MissionScene scene({.setUp = [](GameManagerScript& gm) {
        gm.Enemies = {vask::test::TestBot("Pistol"), vask::test::TestBot("Shotgun"),
                      vask::test::TestBot("Assault"), vask::test::TestBot("Boss", true),
                      vask::test::TestBot("Rifle")};
        // The entries are positions in `Enemies`, not names. Inserting a template ahead of the
        // boss moves it and means changing this number as well.
        gm.notInRandomDraw = {3};
    }});
    std::map<std::string, int> drawn;
    // Four kinds remain, so 400 draws should give about 100 of each, and 65 to 135 is accepted.
    // The boss is then looked up with `count`, because indexing the map would insert an entry for
    // it.
    for (int i = 0; i < 400; ++i) ++drawn[scene.gm->GetRandomEnemy().name()];
    EXPECT_EQ(drawn.count("Boss"), 0u);
    for (const char* kind : {"Pistol", "Shotgun", "Assault", "Rifle"})
        EXPECT_NEAR(drawn[kind], 100, 35) << kind;
    // If the boss were taken out of the list instead of skipped, the rifle bot would slide from 4
    // to 3 and both of these lookups would go wrong.
    EXPECT_EQ(scene.gm->GetEnemyWithID(4).name(), "Rifle");
    EXPECT_EQ(scene.gm->GetEnemyWithID(3).name(), "Boss") << "a fixed spawner still gets its boss";
}

// Damage numbers of 13 to 20 rise on the popup layer over the hit object and fade away; a head hit
// shows in the larger headshot style.
TEST(GameManagerScript, AHitShowsAFloatingDamageNumberThatRisesAndFades) {
    // The UI system keeps a pointer to this recorder. Declared before the scene, it is destroyed
    // after it, so the pointer stays valid for as long as the scene lives.
    vask_test::RecordingDraw2D draw;
    GameObject* layer = nullptr;
    MissionScene scene({.setUp = [&](GameManagerScript& gm) {
        // The UI system has to be in the engine before the canvas is made on the next line, and
        // both must exist before the manager is given its popup layer.
        engine::Engine::Current().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&draw));
        layer = &engine::UISystem::CreateCanvas("HUD").gameObject();
        gm.parentPopupTransform = layer;
    }});
    GameObject& hit = GameObject::Create("Head");
    // Id 0 is a plain hit and id 1 a head hit; 2 stands for ids that show nothing. The layer's
    // children follow this order, so the second number is the head hit.
    for (int id : {0, 1, 2}) scene.gm->TriggerFloatingDamage(hit, id);
    std::vector<engine::Text*> numbers;
    for (engine::Transform* child : layer->transform().children())
        numbers.push_back(child->gameObject().GetComponent<engine::Text>());
    ASSERT_EQ(numbers.size(), 2u) << "no number for an id other than 0 or 1";
    for (const engine::Text* number : numbers) {
        const int value = std::stoi(number->text);
        EXPECT_GE(value, 13);
        EXPECT_LE(value, 20);
    }
    EXPECT_GT(numbers[1]->fontSize, numbers[0]->fontSize) << "the headshot style stands out";
    // The extra frame covers numbers whose time runs out right at the end of the second.
    scene.StepSeconds(1);
    scene.Step();
    EXPECT_EQ(layer->transform().childCount(), 0u) << "gone within a second";
}

TEST(GameManagerScript, AMissionWithoutARewardShowsNoPanel) {
    GameObject* panel = nullptr;
    MissionScene scene({.mission = 4, .setUp = [&](GameManagerScript& gm) {
                            gm.rewardPanel = panel = &Hidden("RewardPanel");
                            gm.rewardLevelIDs = {3, 5, 7, 9, 11, 13, 15, 19};
                        }});
    // Mission 4 is not in the list, so the call returns false and schedules nothing. Two seconds
    // is well past the one-second delay of the reward panel, so a panel opened by mistake would be
    // up by the check, with the game frozen.
    EXPECT_FALSE(scene.gm->giveReward());
    scene.StepSeconds(2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(GameManagerScript, TheWeaponPickupDropsWhereAnEnemyFellUnlessOneLiesAbout) {
    GameObject *holder = nullptr, *pickup = nullptr;
    MissionScene scene({.setUp = [&](GameManagerScript& gm) {
        gm.weaponPickHolder = holder = &GameObject::Create("PickHolder");
        gm.weaponPickUp = pickup = &Hidden("Pickup");
        // The manager moves the holder, not the pickup. As a child the pickup goes along, which is
        // why the positions below are read from the holder.
        pickup->transform().SetParent(&holder->transform());
    }});
    GameObject& first = GameObject::Create("Fallen");
    first.transform().SetPosition({4, 0, 9});
    scene.gm->EnablingWeaponPickUp(first.transform());
    EXPECT_TRUE(pickup->activeSelf());
    EXPECT_EQ(holder->transform().position(), glm::vec3(4, 0, 9));
    GameObject& second = GameObject::Create("Fallen too");
    second.transform().SetPosition({-3, 0, 1});
    // The pickup is still active from the first call, so this one moves nothing: a weapon the
    // player may be walking towards does not jump to the next body.
    scene.gm->EnablingWeaponPickUp(second.transform());
    EXPECT_EQ(holder->transform().position(), glm::vec3(4, 0, 9));
}

TEST(GameManagerScript, EnablingEnemiesWakesTheContainersFirstEnemyHalfASecondLater) {
    MissionScene scene;
    GameObject& container = GameObject::Create("Enemies");
    // The tag is the only link between this container and the manager; no reference is handed over
    // anywhere in the test.
    container.tag = "EnemyContainer";
    GameObject& first = Hidden("First");
    first.transform().SetParent(&container.transform());
    GameObject& second = Hidden("Second");
    second.transform().SetParent(&container.transform());
    // The method is reached by its name as a string, so renaming it breaks this call without a
    // compile error. The checks at 0.4 s and 0.6 s enclose the half second of delay.
    scene.gm->gameObject().SendMessage("EnablingEnemies");
    scene.StepSeconds(0.4);
    EXPECT_FALSE(first.activeSelf());
    scene.StepSeconds(0.2);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
}

TEST(GameManagerScript, ThePlayerIsMovedToASpawnPointWithItsStartWeaponInHand) {
    std::vector<engine::Ref<GameObject>> weapons;
    GameObject* controllerPart = nullptr;
    MissionScene scene({.setUp = [&](GameManagerScript& gm) {
        controllerPart = &Hidden("FPSController");
        gm.FPSPlayerData = {controllerPart};
    }});
    scene.engine().AddKit<engine::Input>(std::make_unique<engine::Input>());
    GameObject& player = *scene.player;
    player.AddComponent<engine::CharacterController>();
    auto& health = player.AddComponent<playercontroller>();
    weaponselector* selector = nullptr;
    Staged(
        "Weapons",
        [&](GameObject& root) {
            // A gun's place in the list is its weapon id, so `currentweapon` can index the list
            // directly below. The guns have to exist before the selector is given them.
            for (int id = 0; id < 6; ++id)
                weapons.emplace_back(&GameObject::Create("Gun" + std::to_string(id), &root.transform()));
            selector = &root.AddComponent<weaponselector>();
            selector->Weapons = weapons;
        },
        &player.transform());
    scene.StepSeconds(0.6);
    GameObject& startWeapon = *weapons[static_cast<std::size_t>(selector->currentweapon)];
    ASSERT_TRUE(startWeapon.activeSelf());
    // The start weapon came up by itself in the first 0.6 s. Putting it away by hand is what gives
    // the later check its meaning, since otherwise it would pass without the reset doing anything.
    startWeapon.SetActive(false);

    GameObject& point = GameObject::Create("Point");
    point.transform().SetPositionAndRotation({7, 0, -3}, engine::Transform::Euler({0, 90, 0}));
    // Position, turn and the controller part are in place as soon as the call returns, but the
    // weapon needs time to be drawn again, so it is checked only after another 0.6 s.
    scene.gm->ResetPlayerFPSPosition(point.transform());
    EXPECT_EQ(player.transform().position(), glm::vec3(7, 0, -3));
    EXPECT_NEAR(player.transform().eulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(controllerPart->activeSelf());
    EXPECT_TRUE(player.activeSelf());
    scene.StepSeconds(0.6);
    EXPECT_TRUE(startWeapon.activeSelf()) << "the start weapon is back in hand";
    const glm::vec3 at = player.transform().position();
    EXPECT_FLOAT_EQ(at.x, 7) << "the capsule does not pull it back (it only falls: there is no floor)";
    EXPECT_FLOAT_EQ(at.z, -3);

    // Death is applied by setting the player's hit points to exactly -1, whatever they were
    // before, and not by dealing damage.
    scene.gm->DoPlayerDie();
    EXPECT_FLOAT_EQ(health.hitpoints, -1);
}
