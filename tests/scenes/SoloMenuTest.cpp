// Solo play from the main menu as a finger gets there: PLAY, the SOLO card, a place, one of its
// levels through the loading screen into the level-based mode; locked places and levels do
// nothing, Esc steps back one panel, and a won level opens the next (the last one the next place).
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenuController.h"
#include "game/mission/HealthScript.h"
#include "game/mission/LevelPlacemenetManager.h"
#include "game/mission/MissionCompleteHandlerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/services/VaskAdsManager.h"

namespace {

using engine::PlayerPrefs;

class SoloMenu : public ::testing::Test {
protected:
    vask::test::TestDataDir dir;
    vask::test::HeadlessGame game{dir, 5};
    vask::test::Offline offline;  // no advertisement comes over the menu between the levels

    // Nor does the first run's consent question.
    SoloMenu() { PlayerPrefs::SetInt("GDPR", VaskAdsManager::kConsentGiven); }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    static engine::GameObject* Menu(std::string_view path) {
        engine::Transform* found = engine::GameObject::Find("MainMenuRoot")->transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    static bool Shows(std::string_view path) {
        const engine::GameObject* object = Menu(path);
        return object && object->activeInHierarchy();
    }
    static engine::Button& ButtonAt(std::string_view path) {
        engine::GameObject* object = Menu(path);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<engine::Button>();
    }
    void Tap(std::string_view path) { game.Tap(ButtonAt(path)); }
    void Escape() {
        engine::Input::Current().keyboard().OnKey(engine::Key::Escape, true);
        game.Step();
        engine::Input::Current().keyboard().OnKey(engine::Key::Escape, false);
        game.Step();
    }
    static std::string Level(int number) {
        return "SoloPanel/SoloLevels/Pages/Screen_1/" + std::to_string(number);
    }
    /// The main menu opened as a return from a mission does, on the places of solo play.
    void OpenPlaces() {
        engine::SceneManager::LoadScene("MainMenu");
        game.StepSeconds(0.2);
        MainMenuController::instance->GetScreen(Screens::ModeSelection);
        game.Step();
    }
    /// Every enemy of the level falls as it comes, until the complete screen shows.
    void WinTheLevel() {
        for (int frame = 0; frame < 60 * 60; ++frame) {
            game.Step();
            for (const auto& object : engine::World::Current().objects())
                if (auto* health = object->GetComponent<HealthScript>();
                    health && !health->isCompanion && object->activeInHierarchy() && !health->IsDead())
                    health->Damage(500);
            if (CompleteScreen()) return;
        }
        FAIL() << "the level was not won";
    }
    static MissionCompleteHandlerScript* CompleteScreen() {
        for (const auto& object : engine::World::Current().objects())
            if (auto* screen = object->GetComponent<MissionCompleteHandlerScript>();
                screen && object->activeInHierarchy())
                return screen;
        return nullptr;
    }
};

TEST_F(SoloMenu, TheSoloCardOpensThePlacesWhoseOpenLevelStartsTheLevelBasedModeThroughTheLoadingScreen) {
    engine::SceneManager::LoadScene("Splash");
    game.StepSeconds(5);  // the loading screen has faded out
    ASSERT_EQ(ActiveScene(), "MainMenu");
    Tap("HomePanel/PLAY");
    game.StepSeconds(0.6);  // the cards slide in
    Tap("ModeChoice/Cards/Slot_2/SOLO");
    ASSERT_TRUE(Shows("SoloPanel"));
    EXPECT_FALSE(Shows("ModeChoice"));
    for (int env = 1; env < 5; ++env) {
        EXPECT_FALSE(ButtonAt("SoloPanel/Cards/SoloEnv_" + std::to_string(env)).interactable()) << env;
        EXPECT_TRUE(Shows("SoloPanel/Cards/SoloEnv_" + std::to_string(env) + "/Lock")) << env;
    }
    Tap("SoloPanel/Cards/SoloEnv_3");
    EXPECT_FALSE(Shows("SoloPanel/SoloLevels")) << "a locked place opens nothing";

    Tap("SoloPanel/Cards/SoloEnv_0");
    ASSERT_TRUE(Shows("SoloPanel/SoloLevels"));
    EXPECT_EQ(Menu("SoloPanel/SoloLevels/Place")->GetComponentInChildren<engine::Text>()->text, "THE YARD");
    EXPECT_TRUE(ButtonAt(Level(1)).interactable());
    EXPECT_TRUE(Shows(Level(1) + "/Highlight")) << "the next level to play";
    EXPECT_FALSE(ButtonAt(Level(2)).interactable());
    EXPECT_TRUE(Shows(Level(3) + "/Lock"));
    EXPECT_EQ(Menu(Level(4)), nullptr) << "no button beyond the levels the mode has";
    Tap(Level(2));
    EXPECT_FALSE(LoadingScreen::instance->Loading_BG->activeSelf()) << "a locked level starts nothing";

    Escape();
    EXPECT_FALSE(Shows("SoloPanel/SoloLevels"));
    EXPECT_TRUE(Shows("SoloPanel")) << "Esc closes the levels first";
    Escape();
    EXPECT_TRUE(Shows("ModeChoice"));
    game.StepSeconds(0.6);
    Tap("ModeChoice/Cards/Slot_2/SOLO");
    Tap("SoloPanel/Cards/SoloEnv_0");
    Tap(Level(1));
    EXPECT_TRUE(LoadingScreen::instance->Loading_BG->activeSelf());
    game.StepSeconds(3);
    EXPECT_EQ(ActiveScene(), "Episode1Yard") << "straight to the place, without the episode's intro";
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    EXPECT_EQ(holder->selectedMode, 2);
    EXPECT_EQ(holder->selectedEpisode, 0);
    ASSERT_NE(LevelPlacemenetManager::Instance, nullptr);
    EXPECT_EQ(LevelPlacemenetManager::Instance->SelectedLevelID, 0);
}

TEST_F(SoloMenu, AWonLevelOpensTheNextAndTheLastLevelOfAPlaceOpensTheNextPlace) {
    PlayerPrefs::SetInt("isEnv_1", 1);
    PlayerPrefs::SetInt("LevelCountEnv1", 2);
    OpenPlaces();
    EXPECT_EQ(Menu("SoloPanel/Cards/SoloEnv_1/Cleared")->GetComponentInChildren<engine::Text>()->text,
              "2 / 3");
    EXPECT_FALSE(ButtonAt("SoloPanel/Cards/SoloEnv_2").interactable());
    Tap("SoloPanel/Cards/SoloEnv_1");
    EXPECT_TRUE(Shows(Level(1) + "/Cleared"));
    EXPECT_TRUE(Shows(Level(2) + "/Cleared"));
    EXPECT_FALSE(Shows(Level(3) + "/Cleared"));
    EXPECT_TRUE(Shows(Level(3) + "/Highlight"));
    Tap(Level(3));
    game.StepSeconds(0.2);
    ASSERT_EQ(ActiveScene(), "Episode2Docks");
    ASSERT_EQ(LevelPlacemenetManager::Instance->SelectedLevelID, 2);
    WinTheLevel();
    EXPECT_FALSE(CompleteScreen()->btnNextLevel->activeSelf()) << "the place's last level has no next";
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCountEnv1"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("isEnv_2"), 1) << "the docks are won: the town opens";
    EXPECT_EQ(PlayerPrefs::GetInt("LevelCountEnv0"), 0) << "the other places keep theirs";

    OpenPlaces();
    EXPECT_TRUE(ButtonAt("SoloPanel/Cards/SoloEnv_2").interactable());
    EXPECT_FALSE(Shows("SoloPanel/Cards/SoloEnv_2/Lock"));
    EXPECT_EQ(Menu("SoloPanel/Cards/SoloEnv_1/Cleared")->GetComponentInChildren<engine::Text>()->text,
              "3 / 3");
    Tap("SoloPanel/Cards/SoloEnv_1");
    for (int number = 1; number <= 3; ++number) EXPECT_TRUE(ButtonAt(Level(number)).interactable()) << number;
}

// A replay of a level already won leaves the place's progress where it is; a fresh place's first
// win opens its second level. Either way NEXT offers the level after it.
TEST_F(SoloMenu, ReplayingAWonLevelKeepsTheProgressAndAFirstWinOpensTheSecondLevel) {
    for (const auto& [progress, level, after] : {std::tuple{2, 0, 2}, std::tuple{0, 0, 1}}) {
        SCOPED_TRACE(progress);
        PlayerPrefs::SetInt("LevelCountEnv0", progress);
        OpenPlaces();
        Tap("SoloPanel/Cards/SoloEnv_0");
        ASSERT_TRUE(Shows("SoloPanel/SoloLevels")) << ActiveScene();
        Tap(Level(level + 1));
        game.StepSeconds(0.2);
        ASSERT_EQ(LevelPlacemenetManager::Instance->SelectedLevelID, level);
        WinTheLevel();
        EXPECT_TRUE(CompleteScreen()->btnNextLevel->activeSelf()) << "NEXT plays the level after it";
        EXPECT_EQ(PlayerPrefs::GetInt("LevelCountEnv0"), after);
        EXPECT_EQ(PlayerPrefs::GetInt("isEnv_1"), 0);
    }
}

// Sixteen levels cleared in the place of "Env_2" open the later places, of which the peak is built.
TEST_F(SoloMenu, SixteenLevelsOfTheSecondSoloProgressOpenThePeaksCard) {
    PlayerPrefs::SetInt("Env_2", 16);
    OpenPlaces();
    EXPECT_TRUE(ButtonAt("SoloPanel/Cards/SoloEnv_4").interactable());
    EXPECT_FALSE(Shows("SoloPanel/Cards/SoloEnv_4/Lock"));
    EXPECT_FALSE(ButtonAt("SoloPanel/Cards/SoloEnv_3").interactable()) << "the base keeps its lock";
}

}  // namespace
