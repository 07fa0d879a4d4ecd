// The result screens: what they count up and pay, the episode progress they store, the consumable
// bonus, the victory tag and the death sequence that open them, and the buttons that lead on.
#include <gtest/gtest.h>

#include "MissionScene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/LoadingScreen.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/MissionCompleteHandlerScript.h"
#include "game/mission/MissionFailedHandlerScript.h"
#include "game/mission/PlayerDyingHandlerScript.h"
#include "game/mission/SoloMissionCompleteAnimatorEventHandler.h"
#include "game/mission/VictorySoloTagHandlerScript.h"
#include "game/persistence/PrefKeys.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::Hidden;
using vask::test::MissionScene;
using vask::test::MissionSettings;
using vask::test::Staged;

namespace {

// Puts the two result screens into a running test mission and checks them through what a player or
// a save would see: label texts, stored preferences, active objects and the scene that ends up
// loaded. ResultScene writes the kill totals into the mission controller, Open shows a screen in
// frozen time, and the forwarder then starts the count-ups as animation events would. Settings
// such as multipliers and bonus lists go in before Open, because the screen works out its amount
// when it opens. Later tests come at the screens from outside, through the victory tag, the
// player's death and the UI manager's buttons.
engine::Text& NewLabel(const std::string& name, const std::string& text = "0") {
    auto& label = GameObject::Create(name).AddComponent<engine::Text>();
    label.text = text;
    return label;
}

/// A mission whose controller counted `kills` and `headshots`, with both result screens hidden.
class ResultScene : public MissionScene {
public:
    // The base class builds and wakes the controller first, so the totals written here replace
    // whatever it started with. The two buttons start in opposite states, NEXT hidden and NEXT
    // LEVEL shown, so a test can tell when a screen shows the first or hides the second.
    explicit ResultScene(const MissionSettings& s = {}, int kills = 0, int headshots = 0) : MissionScene(s) {
        gm->totalKilledEnemies = kills;
        gm->totalHeadshot = headshots;
        complete = &Screen<MissionCompleteHandlerScript>("Complete");
        complete->btnNext = &Hidden("BtnNext");
        complete->btnNextLevel = &GameObject::Create("BtnNextLevel");
        failed = &Screen<MissionFailedHandlerScript>("Failed");
        forwarder = &GameObject::Create("Events").AddComponent<SoloMissionCompleteAnimatorEventHandler>();
    }
    // The panel is hidden before the screen component goes on, which leaves time to hand over the
    // labels and further fields before Open activates it. The labels are objects of their own, not
    // children of the panel.
    template <class T>
    T& Screen(const std::string& name) {
        GameObject& panel = Hidden(name);
        auto& screen = panel.AddComponent<T>();
        screen.totalKillTM = &NewLabel(name + "Kills");
        screen.headshotTM = &NewLabel(name + "Headshots");
        screen.achievedCoinsTM = &NewLabel(name + "Coins");
        return screen;
    }
    // With the time scale at 0, a count-up driven by game time would never move, so the tests that
    // open a screen here also prove that it runs on real time. The single step gives the screen
    // its first frame before anything is checked.
    void Open(MissionResultScreen& screen) {
        engine::Time::SetTimeScale(0);  // the victory tag froze the game
        screen.gameObject().SetActive(true);
        Step();
    }

    MissionCompleteHandlerScript* complete = nullptr;
    MissionFailedHandlerScript* failed = nullptr;
    // Passes the counter calls to whichever result screen is showing, so the same call pays on the
    // complete screen in one test and on the failed screen in another.
    SoloMissionCompleteAnimatorEventHandler* forwarder = nullptr;
};

// std::stoi throws on text that does not start with a number, which is why NewLabel fills a label
// with "0" unless told otherwise. The bonus caption starts empty and is compared as text instead.
int Shown(const engine::Ref<engine::Text>& label) {
    return std::stoi(label->text);
}

}  // namespace

TEST(MissionResultScreens, CoinsAreStoredAtOnceAndTheLabelRisesInTenRealTimeSteps) {
    ResultScene scene({}, 7, 2);
    PlayerPrefs::SetInt(keys::haveCoins, 100);
    scene.Open(*scene.complete);
    // The amount is known once the screen is open, before any counter starts. 7 kills at 400 and 2
    // headshots at 600 make 2800 + 1200 = 4000, the same rates that give 1800 for 3 kills and 1
    // headshot on the failed screen.
    EXPECT_EQ(scene.complete->RewardedAmount, 4000);

    scene.forwarder->AddRewardCounter();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 4100) << "paid the moment the count-up starts";
    EXPECT_EQ(Shown(scene.complete->achievedCoinsTM), 0);
    // Holds each new value of the label once, however many frames it stays up. Two steps within
    // one frame would leave a gap in the list and fail the comparison.
    std::vector<int> shown{0};
    for (int frame = 0; frame < 45; ++frame) {  // 0.75 s
        scene.Step();
        if (Shown(scene.complete->achievedCoinsTM) != shown.back())
            shown.push_back(Shown(scene.complete->achievedCoinsTM));
    }
    const std::vector<int> steps{0, 400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000};
    EXPECT_EQ(shown, steps);
    EXPECT_TRUE(scene.complete->paidOut());
    // Still 100 + 4000: the end of the count-up must not pay a second time.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 4100);
}

TEST(MissionResultScreens, TheCoinLabelEndsLessThanAStepAboveAnAmountThatIsNoMultipleOfTen) {
    struct Case {
        int amount, shownAtEnd;
    };
    // The step is a tenth of the amount in whole coins. 1250 gives 125 and lands exactly after ten
    // steps. 1255 also gives 125, stands at 1250 after ten, still short, and so takes an eleventh
    // to 1375. 0 has nothing to count and must still finish.
    for (const Case c : {Case{1250, 1250}, Case{1255, 1375}, Case{0, 0}}) {
        SCOPED_TRACE(c.amount);
        ResultScene scene({}, 1, 0);
        // With one kill and no headshot the multiplier is the whole reward. It has to be set
        // before Open, which fixes the amount.
        scene.complete->killMultiplier = c.amount;
        scene.Open(*scene.complete);
        scene.complete->AddReward();
        scene.StepSeconds(1);
        EXPECT_EQ(Shown(scene.complete->achievedCoinsTM), c.shownAtEnd);
        // The stored coins are exact even where the label overshoots. They also show that a new
        // scene starts with no coins, or the second round would find 1250 + 1255.
        EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), c.amount);
        EXPECT_TRUE(scene.complete->paidOut());
    }
}

TEST(MissionResultScreens, KillsCountUpOneATickAndTheFailedScreenShowsItsTotalsAtOnceAndStillPays) {
    {
        ResultScene scene({}, 3, 1);
        scene.Open(*scene.complete);
        scene.forwarder->AddKillCounter();
        scene.forwarder->AddHeadshotCounter();
        scene.StepSeconds(0.03);
        EXPECT_EQ(Shown(scene.complete->totalKillTM), 0) << "the first tick waits 0.05 s";
        // 0.53 s in total, well beyond the three ticks of 0.05 s that three kills need, so this
        // also shows that the count stops at the total.
        scene.StepSeconds(0.5);
        EXPECT_EQ(Shown(scene.complete->totalKillTM), 3);
        EXPECT_EQ(Shown(scene.complete->headshotTM), 1);
    }
    // The braces above end the first mission before this one is built, so the two never exist side
    // by side.
    ResultScene lost({}, 3, 1);
    lost.Open(*lost.failed);
    EXPECT_EQ(Shown(lost.failed->totalKillTM), 3);
    EXPECT_EQ(Shown(lost.failed->headshotTM), 1);
    lost.forwarder->AddRewardCounter();  // the complete screen is not showing: the failed one pays
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 1800);
    EXPECT_EQ(Shown(lost.complete->achievedCoinsTM), 0);
}

TEST(MissionResultScreens, OnlyWinningTheFrontierMissionMovesTheFrontierOn) {
    struct Case {
        int mode;
        StoryModeType type;
        const char* key;
        int stored, mission, after;
        bool nextLevelShown;
    };
    // The stored number is the furthest mission reached. It moves by one only when the mission won
    // equals it: 5 stored and 3 won stays 5, 5 and 5 gives 6. Typed missions keep theirs under
    // "storymode", where winning 25 still stores 26 but hides NEXT LEVEL. Mode 1 leaves the stored
    // number alone.
    const Case cases[] = {
        {0, StoryModeType::NonStory, "Episode_1", 5, 3, 5, true},
        {0, StoryModeType::NonStory, "Episode_1", 5, 5, 6, true},
        {0, StoryModeType::NonStory, "Episode_1", 19, 19, 20, true},
        {0, StoryModeType::NonStory, "Episode_1", 20, 20, 20, true},  // an episode's list ends at 20
        {0, StoryModeType::BombPlant, "storymode", 25, 25, 26, false},
        {0, StoryModeType::BombPlant, "storymode", 24, 24, 25, true},
        {1, StoryModeType::NonStory, "Episode_1", 5, 5, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.mission));
        ResultScene scene({.mode = c.mode, .episode = 1, .mission = c.mission, .type = c.type});
        PlayerPrefs::SetInt(c.key, c.stored);
        scene.Open(*scene.complete);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.after);
        EXPECT_EQ(scene.complete->btnNextLevel->activeSelf(), c.nextLevelShown);
        EXPECT_FALSE(scene.complete->btnNext->activeSelf());
    }
}

// After the last mission of the last episode the campaign is over: NEXT goes back to the menus.
TEST(MissionResultScreens, AfterTheLastEpisodeNextLeadsToTheMenus) {
    // Episode 1 is the second of the two scene names set below and mission 19 is the last of its
    // twenty, so there is neither a next mission nor a next episode.
    ResultScene scene({.mode = 0, .episode = 1, .mission = 19, .type = StoryModeType::NonStory});
    scene.engine().scenes().Register("MainMenu", [](engine::Scene&) {});
    scene.LoadScene("Docks", [](engine::Scene&) {});
    scene.holder->episodeSceneName = {"Yard", "Docks"};
    // Created after LoadScene, because a scene change removes the objects of the scene before it.
    auto& ui = GameObject::Create("UI").AddComponent<GP_UIManagerScript>();
    scene.Step();
    ui.OnBtnNextLevelCkick();
    scene.Step(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
    EXPECT_TRUE(scene.log().Contains("Campaign complete"));
}

TEST(MissionResultScreens, MissionIndex49ShowsTheExtraNextControl) {
    ResultScene last({.episode = 1, .mission = 49});
    last.Open(*last.complete);
    EXPECT_TRUE(last.complete->btnNext->activeSelf());
}

TEST(MissionResultScreens, ListedMissionsGiveTwoGrenadesOrTwoHealthKits) {
    struct Case {
        int mission;
        const char* key;
        const char* caption;
    };
    for (const Case c : {Case{2, "haveGrenades", "2 Grenades."}, Case{5, "haveHealthKit", "2 Health Kits."},
                         Case{3, nullptr, ""}}) {
        SCOPED_TRACE(c.mission);
        ResultScene scene({.mission = c.mission});
        MissionCompleteHandlerScript& screen = *scene.complete;
        // The two lists run in parallel: mission 2 is paired with type 0, grenades, and mission 5
        // with type 1, health kits. Mission 3 is not listed and earns no bonus.
        screen.rewardedLevelCount = {2, 5};
        screen.rewardType = {0, 1};
        screen.RewardedScreen = &Hidden("Bonus");
        screen.rewardeditemText = &NewLabel("Caption", "");
        screen.iconImage = &GameObject::Create("Icon").AddComponent<engine::Image>();
        // The sprites differ only in size, which is how the check below recognises the second one
        // as the picture shown without a bonus.
        screen.icons = {engine::Sprite{.texture = {}, .size = {1, 1}},
                        engine::Sprite{.texture = {}, .size = {2, 2}}};
        scene.Open(screen);
        screen.GiveReward();
        EXPECT_EQ(screen.rewardeditemText->text, c.caption);
        EXPECT_EQ(screen.RewardedScreen->activeSelf(), c.key != nullptr);
        if (c.key) {
            EXPECT_EQ(PlayerPrefs::GetInt(c.key), 2);
        } else {
            EXPECT_EQ(screen.iconImage->sprite.size.x, 2) << "the no-bonus picture";
        }
    }
}

TEST(MissionResultScreens, TheVictoryTagFreezesTheGameAndLeadsToTheScreenOfTheMode) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        ResultScene scene({.mode = mode});
        auto& hud = GameObject::Create("Hud").AddComponent<engine::CanvasGroup>();
        GameObject& tdm = Hidden("TdmScreen");
        GameObject& result = Hidden("ResultPanel");
        // The tag object is kept inactive while its fields are filled in, since the freeze and the
        // hidden HUD come from activating it.
        GameObject& tagObject = Staged("Tag", [&](GameObject& o) {
            o.SetActive(false);
            auto& tag = o.AddComponent<VictorySoloTagHandlerScript>();
            tag.missionCompleteScreen = &scene.complete->gameObject();
            tag.tdmScreen = &tdm;
            tag.resultPanel = &result;
            tag.canvases = {&hud};
        });
        tagObject.SetActive(true);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(hud.alpha, 0);
        EXPECT_FALSE(hud.interactable);
        // Outside mode 0 the result panel opens together with the tag, before TriggerMCScreen is
        // sent.
        EXPECT_EQ(result.activeSelf(), mode != 0);
        tagObject.SendMessage("TriggerMCScreen");
        EXPECT_EQ(scene.complete->gameObject().activeSelf(), mode == 0);
        EXPECT_EQ(tdm.activeSelf(), mode != 0);
    }
}

TEST(MissionResultScreens, ThePlayersDeathOpensTheFailedScreenThreeSecondsLaterOutsideTeamMatches) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        ResultScene scene({.mode = mode});
        auto& controls = GameObject::Create("Controls").AddComponent<engine::CanvasGroup>();
        Staged("UI", [&](GameObject& o) {
            auto& ui = o.AddComponent<GP_UIManagerScript>();
            // The order matters, as the UI manager picks a screen by its position: pause,
            // complete, failed.
            ui.Screens = {&Hidden("Pause"), &scene.complete->gameObject(), &scene.failed->gameObject()};
            ui.controllerUI = {&controls.gameObject()};
        });
        scene.Step();
        GameObject::Create("Deadplayer").AddComponent<PlayerDyingHandlerScript>();
        EXPECT_EQ(controls.alpha, 0);
        // 2.9 s and then 3.1 s in total bracket the three-second delay. The controls, by contrast,
        // are gone as soon as the dying handler is added.
        scene.StepSeconds(2.9);
        EXPECT_FALSE(scene.failed->gameObject().activeSelf());
        scene.StepSeconds(0.2);
        EXPECT_EQ(scene.failed->gameObject().activeSelf(), mode == 0);
    }
}

TEST(MissionResultScreens, NextRetryHomeAndStoreLeadToTheirScenes) {
    struct Case {
        StoryModeType type;
        int mission;
        void (GP_UIManagerScript::*press)();
        const char* scene;
        int missionAfter, episodeAfter;
    };
    // Missions run from 0 to 19, so 18 still leads to 19 in the same episode, while 19 leads to
    // episode 1 at mission 4, the progress stored below. The bomb plant case follows the Levels
    // list instead: entry 1 belongs to environment 1, hence "Docks".
    const Case cases[] = {
        {StoryModeType::NonStory, 3, &GP_UIManagerScript::OnBtnNextLevelCkick, "Yard", 4, 0},
        {StoryModeType::NonStory, 18, &GP_UIManagerScript::OnBtnNextLevelCkick, "Yard", 19, 0},
        // After an episode's last mission comes the next episode, where its player left it.
        {StoryModeType::NonStory, 19, &GP_UIManagerScript::OnBtnNextLevelCkick, "Docks", 4, 1},
        {StoryModeType::BombPlant, 0, &GP_UIManagerScript::OnBtnNextLevelCkick, "Docks", 1, 1},
        {StoryModeType::NonStory, 3, &GP_UIManagerScript::btnOnRestartClick, "Yard", 3, 0},
        {StoryModeType::NonStory, 3, &GP_UIManagerScript::btnOnMMClick, "MainMenu", 3, 0},
        {StoryModeType::NonStory, 3, &GP_UIManagerScript::btnOnWeaponStoreClick, "MainMenu", 3, 0},
    };
    for (const Case& c : cases)
        for (const bool throughLoading : {false, true}) {
            SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.mission) +
                         (throughLoading ? " loading" : ""));
            ResultScene scene({.mode = 0, .mission = c.mission, .type = c.type});
            for (const char* name : {"Docks", "MainMenu"})
                scene.engine().scenes().Register(name, [](engine::Scene&) {});
            scene.LoadScene("Yard", [](engine::Scene&) { GameObject::Create("YardMarker"); });
            // This reference follows one object only. When retry loads "Yard" again, its builder
            // makes a new marker and this one turns null, which shows a reload that the scene name
            // alone could not.
            engine::Ref<GameObject> marker = GameObject::Find("YardMarker");
            scene.holder->episodeSceneName = {"Yard", "Docks"};
            scene.holder->Levels = {{0, StoryModeType::BombPlant, ""}, {1, StoryModeType::CaptureFlag, ""}};
            // Set beforehand so that the last check can see it cleared, which only the button to
            // the main menu does.
            scene.holder->isTDMNextMatch = true;
            PlayerPrefs::SetInt("Episode_1", 4);
            auto& ui = GameObject::Create("UI").AddComponent<GP_UIManagerScript>();
            if (throughLoading)
                GameObject::Create("Loading").AddComponent<LoadingScreen>().loadingstatusTim = 0.01f;
            scene.Step();
            (ui.*c.press)();
            scene.Step(2);
            if (throughLoading) {
                EXPECT_TRUE(marker) << "the scene stays while the loading screen counts";
                // Behind a loading screen the choice of the next mission waits as well, so the
                // holder still names the mission just played.
                EXPECT_EQ(scene.holder->selectedMission, c.mission);
                // Allows 0.02 s for each of 101 counts, 2.02 s in total. The wait of 0.01 s is
                // shorter than a frame of 1/60 s, so a count can take up a whole frame.
                scene.StepSeconds(101 * 0.02);
            }
            EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), c.scene);
            EXPECT_FALSE(marker) << "the scene was left, even when it is loaded again";
            EXPECT_EQ(scene.holder->selectedMission, c.missionAfter);
            EXPECT_EQ(scene.holder->selectedEpisode, c.episodeAfter);
            EXPECT_EQ(scene.holder->isWeaponStore, c.press == &GP_UIManagerScript::btnOnWeaponStoreClick);
            EXPECT_EQ(scene.holder->isTDMNextMatch, c.press != &GP_UIManagerScript::btnOnMMClick);
        }
}
