// The level and mode choices of the main menu: the campaign list's locks and shine, the mode
// cards' progress, the mode panels' levels, the solo environments and the arena fees.
#include <gtest/gtest.h>

#include "StoreEngine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/progressbarMode.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/store/StoreLedger.h"
#include "game/story/EnvSelectionScript.h"
#include "game/story/LevelSelectionHandler.h"
#include "game/story/MM_LS.h"
#include "game/story/MM_ModeSelect.h"
#include "game/story/ModeSelection.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// A store engine that already has the persistence holder. Each test makes one before its menu
// scripts, which leave the chosen episode and mission in this holder without being handed it; the
// tests then read the choice from there.
class Menu : public vask::test::StoreEngine {
public:
    Menu() { holder = &GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>(); }

    /// A campaign of `missions` records in environment 0, each button with its lock and shine.
    storyModeAlt::MM_LS& Campaign(int missions) {
        GameObject& object = GameObject::Create("Campaign");
        // Stays inactive until the missions and their buttons are filled in, so the list starts
        // with complete data. A test has to store its progress before calling this.
        object.SetActive(false);
        auto& list = object.AddComponent<storyModeAlt::MM_LS>();
        for (int m = 0; m < missions; ++m) {
            // Even missions get environment 0 and odd ones environment 1; the coming-soon test
            // depends on this.
            list.Levels.push_back({m % 2, StoryModeType::ClearArea, "Mission"});
            storyModeAlt::MM_LS::LevelButton button;
            button.button = &GameObject::Create("Button").AddComponent<engine::Button>();
            button.selection = &GameObject::Create("Selection");
            button.shine = &GameObject::Create("Shine");
            button.lock = &GameObject::Create("Lock");
            button.comingSoon = &GameObject::Create("Soon");
            list.LevelContainer.push_back(button);
        }
        object.SetActive(true);
        return list;
    }
    // Gives every shining button and not just the first, so a test also notices two at once or
    // none.
    static std::vector<int> Shining(const storyModeAlt::MM_LS& list) {
        std::vector<int> shining;
        for (std::size_t m = 0; m < list.LevelContainer.size(); ++m)
            if (list.LevelContainer[m].shine->activeSelf()) shining.push_back(static_cast<int>(m));
        return shining;
    }

    MMDataPersistenceHolderScript* holder;
};

}  // namespace

TEST(CampaignList, OnlyTheFrontierAndTheMissionsBeforeItOpenAndTheFrontierShines) {
    // A fresh start, a frontier inside the list, and one beyond its six missions.
    for (const int frontier : {0, 3, 9}) {
        SCOPED_TRACE(frontier);
        Menu menu;
        PlayerPrefs::SetInt("storymode", frontier);
        storyModeAlt::MM_LS& list = menu.Campaign(6);
        menu.Step();
        for (int m = 0; m < 6; ++m) {
            // Frontier 3 opens missions 0 to 3 and locks 4 and 5; frontier 9 leaves nothing
            // locked.
            EXPECT_EQ(list.LevelContainer[static_cast<std::size_t>(m)].button->interactable(), m <= frontier)
                << m;
            EXPECT_EQ(list.LevelContainer[static_cast<std::size_t>(m)].lock->activeSelf(), m > frontier) << m;
        }
        EXPECT_EQ(Menu::Shining(list), std::vector<int>{std::min(frontier, 5)})
            << "beyond the list the last shines";
        EXPECT_EQ(PlayerPrefs::GetInt("MODE_Current"), -1);
        EXPECT_EQ(menu.holder->Levels.size(), 6u) << "the holder gets the campaign";
    }
}

TEST(CampaignList, AMissionWhoseEnvironmentHasNoSceneIsComingSoonAndDoesNotStart) {
    Menu menu;
    PlayerPrefs::SetInt("storymode", 3);
    menu.holder->episodeSceneName = {"Yard", "Docks"};
    storyModeAlt::MM_LS& list = menu.Campaign(4);
    // The list has already refreshed itself without this rule, so it is refreshed again below to
    // apply it.
    list.environmentPlayable = [](int env) { return env == 0; };
    list.Refresh();
    EXPECT_TRUE(list.LevelContainer[0].button->interactable());
    EXPECT_FALSE(list.LevelContainer[1].button->interactable());
    EXPECT_TRUE(list.LevelContainer[1].comingSoon->activeSelf());
    EXPECT_FALSE(list.LevelContainer[1].lock->activeSelf()) << "open, only not built yet";
    // Mission 1 is within the frontier of 3 but in environment 1, so the click must do nothing.
    // Mission 2 is in environment 0 and starts, which writes both choices into the holder.
    list.OnMissionClick(1);
    EXPECT_FALSE(storyModeAlt::MM_LS::storymode);
    list.OnMissionClick(2);
    EXPECT_TRUE(storyModeAlt::MM_LS::storymode);
    EXPECT_EQ(menu.holder->selectedMission, 2);
    EXPECT_EQ(menu.holder->selectedEpisode, 0);
    // The flag is static and outlives this menu, so it is put back for the tests that run after
    // it.
    storyModeAlt::MM_LS::storymode = false;
}

TEST(ModeCards, TheStoryCardAddsUpTheEpisodesAndTheCampaignCardItsFrontier) {
    Menu menu;
    GameObject& object = GameObject::Create("Cards");
    // The cards and the stored progress must be in place before the object is activated, since
    // activation is what fills in the labels and bars.
    object.SetActive(false);
    auto& cards = object.AddComponent<storyModeAlt::MM_ModeSelect>();
    std::vector<engine::Text*> labels;
    for (int i = 0; i < 2; ++i) {
        // Bar and label share an index: 0 is the story card and 1 the campaign card.
        auto& bar = GameObject::Create("Bar").AddComponent<progressbarMode>();
        bar.fillbar = &bar.gameObject().AddComponent<engine::Image>();
        labels.push_back(&GameObject::Create("Percent").AddComponent<engine::Text>());
        bar.txt_percent = labels.back();
        cards.Modes.emplace_back(&bar);
    }
    PlayerPrefs::SetInt("storymode", 24);
    object.SetActive(true);
    EXPECT_EQ(labels[0]->text, "2%") << "all four episodes at 0: S = 8";
    EXPECT_NEAR(cards.Modes[0]->fillbar->fillAmount, 0.02f, 1e-6f);
    EXPECT_EQ(labels[1]->text, "50%");
    EXPECT_NEAR(cards.Modes[1]->fillbar->fillAmount, 0.5f, 1e-6f);
}

TEST(ModePanels, LevelsOpenUpToTheUnlockedOneWhichShinesUnlessItIsNearTheEnd) {
    // Each pair is the unlocked level and the one expected to shine. As l runs from 0 to 9, -1
    // matches none, and 12 is past the last level, so all ten open.
    for (const auto& [unlocked, shine] : {std::pair{3, 3}, std::pair{9, -1}, std::pair{12, -1}}) {
        SCOPED_TRACE(unlocked);
        Menu menu;
        auto& modes = GameObject::Create("Modes").AddComponent<ModeSelection>();
        ModeSelection::ModePanel mode{&GameObject::Create("Mode0"), {}};
        for (int l = 0; l < 10; ++l)
            mode.levels.push_back({&GameObject::Create("Level").AddComponent<engine::Button>(),
                                   &GameObject::Create("Shine"), &GameObject::Create("Lock")});
        // All shines are put out first, so one that is lit afterwards was lit by OnModeClick.
        for (const auto& level : mode.levels) level.shine->SetActive(false);
        // This stores a copy, but its pointers lead to the same buttons and shines, so the checks
        // below can go on using the local mode.
        modes.ModeLevels.push_back(mode);
        PlayerPrefs::SetInt("LVL_Unlocked0", unlocked);
        modes.OnModeClick(0);
        for (int l = 0; l < 10; ++l) {
            const auto& level = mode.levels[static_cast<std::size_t>(l)];
            EXPECT_EQ(level.button->interactable(), l <= unlocked) << l;
            EXPECT_EQ(level.shine->activeSelf(), l == shine) << l;
        }
        EXPECT_EQ(menu.holder->selectedEpisode, 0);
    }
}

TEST(SoloEnvironments, SixteenLevelsOfEnvironment2OpenEnvironments4To7AndFifteenDoNot) {
    // The two rows are the threshold of 16 and one level short of it; the second value is what
    // each environment's key must then hold.
    for (const auto& [levels, open] : {std::pair{16, 1}, std::pair{15, 0}}) {
        SCOPED_TRACE(levels);
        Menu menu;
        auto& solo = GameObject::Create("Solo").AddComponent<LevelSelectionHandler>();
        PlayerPrefs::SetInt("Env_2", levels);
        solo.RefreshEnvLocks();
        for (int env = 4; env <= 7; ++env)
            EXPECT_EQ(PlayerPrefs::GetInt("isEnv_" + std::to_string(env)), open);
    }
}

TEST(SoloEnvironments, AProgressOfFiftyOpensTheFirstFortyTwoLevelsOnly) {
    Menu menu;
    auto& solo = GameObject::Create("Solo").AddComponent<LevelSelectionHandler>();
    for (int l = 0; l < 50; ++l) {
        // Eight buttons more than the 42 levels that can open, so the test can see that those from
        // index 42 on stay shut at a progress of 50.
        solo.btnLevels.emplace_back(&GameObject::Create("Level").AddComponent<engine::Button>());
        solo.btnLocks.emplace_back(&GameObject::Create("Lock"));
    }
    solo.OpenLevels(50);
    for (int l = 0; l < 50; ++l)
        EXPECT_EQ(solo.btnLevels[static_cast<std::size_t>(l)]->interactable(), l <= 41) << l;
}

TEST(SoloEnvironments, TheMarkedLevelIsTheOneBeforeTheProgressAFreshPlacesFirstAndAtMostTheFortySecond) {
    // The mark is the progress less one, held between 0 and 41: 0 would give -1 and becomes 0, 5
    // gives 4, and 43 would give 42 and becomes 41.
    for (const auto& [progress, marked] :
         {std::pair{0, 0}, std::pair{1, 0}, std::pair{5, 4}, std::pair{43, 41}}) {
        SCOPED_TRACE(progress);
        Menu menu;
        auto& solo = GameObject::Create("Solo").AddComponent<LevelSelectionHandler>();
        for (int l = 0; l < 42; ++l) solo.isSelectedLevels.emplace_back(&GameObject::Create("Marker"));
        solo.MarkCurrentLevel(progress);
        for (int l = 0; l < 42; ++l)
            EXPECT_EQ(solo.isSelectedLevels[static_cast<std::size_t>(l)]->activeSelf(), l == marked) << l;
        // The mark is also the choice: the same index is stored as the selected mission.
        EXPECT_EQ(menu.holder->selectedMission, marked);
    }
}

TEST(ArenaFees, OneCoinShortShowsThePopupAndKeepsTheChoiceAndTheExactPriceLeavesNothing) {
    Menu menu;
    auto& fees = GameObject::Create("Fees").AddComponent<EnvSelectionScript>();
    // The fee is looked up by environment, and the first one is free.
    fees.envAmount = {0, 400, 800};
    fees.notEnoughCoins = &GameObject::Create("Popup");
    fees.notEnoughCoins->SetActive(false);
    for (int e = 0; e < 3; ++e) fees.btnBorder.emplace_back(&GameObject::Create("Border"));
    PlayerPrefs::SetInt("haveCoins", 399);
    // Takes the free arena first, so there is a known choice that the refused click must leave
    // alone.
    ASSERT_TRUE(fees.OnEnvClick(0));
    // The fee is 400 and the purse holds 399. The refusal must also leave playAmount at the free
    // arena's 0, or the next deduction would charge for an arena never chosen.
    EXPECT_FALSE(fees.OnEnvClick(1));
    EXPECT_TRUE(fees.notEnoughCoins->activeSelf());
    EXPECT_EQ(menu.holder->selectedEpisode, 0);
    EXPECT_EQ(fees.playAmount, 0);
    EXPECT_TRUE(fees.btnBorder[0]->activeSelf());

    PlayerPrefs::SetInt("haveCoins", 800);
    // Starts the count before the fee is paid, so that SpentThisRun covers exactly this payment.
    StoreLedger::BeginRun();
    // A purse equal to the fee is enough. The coins are checked only after AmountTDMReduct, which
    // charges for the arena chosen here.
    ASSERT_TRUE(fees.OnEnvClick(2));
    fees.AmountTDMReduct();
    EXPECT_EQ(PlayerPrefs::GetInt("haveCoins"), 0);
    EXPECT_EQ(StoreLedger::SpentThisRun(), 800) << "the fee is coins spent in the run";
    EXPECT_EQ(menu.holder->selectedEpisode, 2);
    EXPECT_FALSE(fees.btnBorder[0]->activeSelf());
}
