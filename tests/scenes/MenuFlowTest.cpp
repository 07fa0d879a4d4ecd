// From the splash to a mission as a person gets there: the loading screen counts, the main menu
// opens on the first mission, a tap on it goes through the loading screen into the mission scene.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MissionSelectionScreen.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/services/VaskAdsManager.h"

namespace {

using vask::test::HeadlessGame;
using vask::test::Offline;
using vask::test::TestDataDir;

std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene().name();
}

// Paths are relative to MainMenuRoot, so a caller needs the main menu scene loaded. Hidden objects
// are found as well, which lets the tests ask whether a closed panel is really off.
engine::GameObject& MenuObject(std::string_view path) {
    engine::Transform* found = engine::GameObject::Find("MainMenuRoot")->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
}

/// A player who has answered the first run's consent question.
void ConsentAnswered() {
    // Without this value the consent question lies over the menu and takes the taps. It has to be
    // stored before the menu scene is loaded.
    engine::PlayerPrefs::SetInt("GDPR", VaskAdsManager::kConsentGiven);
}

}  // namespace

// The path must end at the object that carries the Button itself, not at a child such as its
// label.
void TapPath(HeadlessGame& game, std::string_view path) {
    game.Tap(*MenuObject(path).GetComponent<engine::Button>());
}

// Press and release get a frame each, so the key is seen going down and coming up. The release
// also leaves the keyboard ready for the next Escape in the same test.
void PressEscape(HeadlessGame& game) {
    engine::Input::Current().keyboard().OnKey(engine::Key::Escape, true);
    game.Step();
    engine::Input::Current().keyboard().OnKey(engine::Key::Escape, false);
    game.Step();
}

// Consent is deliberately left unanswered here, so the question is part of the route. The steps
// build on one another: each tap needs the panel that the one before it opened.
TEST(MenuFlow, SplashLoadsTheHomeScreenFromWhichPlayAndStoryLeadToAMissionThroughTheLoadingScreen) {
    const Offline offline;
    const TestDataDir dir;
    HeadlessGame game(dir, 1);
    engine::SceneManager::LoadScene("Splash");
    game.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), "Splash") << "the loading screen is still counting";
    // The count ends somewhere between one and two seconds: after the first the scene is still
    // Splash, after the second it has changed.
    game.StepSeconds(1);
    ASSERT_EQ(ActiveScene(), "MainMenu");
    ASSERT_NE(LoadingScreen::instance, nullptr);

    ASSERT_TRUE(MenuObject("HomePanel").activeSelf());
    // The first run asks for consent over everything; a tap on ACCEPT answers it.
    const engine::Transform* accept =
        engine::GameObject::Find("VaskServices")->transform().Find("ConsentPanel/Card/ACCEPT");
    ASSERT_NE(accept, nullptr);
    game.Tap(*accept->gameObject().GetComponent<engine::Button>());
    // Asking through the hierarchy covers either way of closing: the button counts as gone when a
    // parent such as the panel is switched off, even if its own flag stays on.
    EXPECT_FALSE(accept->gameObject().activeInHierarchy());
    // This first tap on PLAY is meant to be lost, since the loading overlay is still fading out.
    // The wait then gives a wrongly accepted tap time to show its effect, and the same tap
    // repeated afterwards opens the mode choice.
    TapPath(game, "HomePanel/PLAY");
    game.StepSeconds(2.5);
    EXPECT_FALSE(MenuObject("ModeChoice").activeSelf())
        << "a tap on the fading overlay reaches nothing below it";
    TapPath(game, "HomePanel/PLAY");
    ASSERT_TRUE(MenuObject("ModeChoice").activeSelf());
    EXPECT_FALSE(MenuObject("HomePanel").activeSelf());
    TapPath(game, "ModeChoice/Cards/Slot_0/STORY");
    ASSERT_TRUE(MenuObject("StoryScreen").activeSelf());

    engine::GameObject* first = engine::GameObject::Find("Mission_0");
    ASSERT_NE(first, nullptr);
    auto* screen = engine::GameObject::Find("StoryPanel")->GetComponent<MissionSelectionScreen>();
    // With nothing won yet, the mission offered as current is the first one, Mission_0.
    EXPECT_EQ(screen->CurrentMissionButton(), first->GetComponent<engine::Button>());

    // 7 is only a marker that differs from the tapped mission's 0. Still reading 7 after one
    // second shows that the choice is not written at the tap, and reading 0 after the second one
    // shows that it was written by the time the scene changed.
    MMDataPersistenceHolderScript::Instance->selectedMission = 7;
    game.Tap(*first->GetComponent<engine::Button>());
    EXPECT_TRUE(LoadingScreen::instance->Loading_BG->activeSelf());
    game.StepSeconds(1);
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 7) << "chosen once the loading is up";
    game.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), "Episode_1") << "the first visit of an episode opens with its intro";
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 0);
    // The loading screen outlives the scene change, so its instance can still be asked here. Its
    // cover is gone two seconds later.
    EXPECT_TRUE(LoadingScreen::instance->Loading_BG->activeSelf()) << "it covers the scene's first moments";
    game.StepSeconds(2);
    EXPECT_FALSE(LoadingScreen::instance->Loading_BG->activeSelf());
    game.StepSeconds(6);
    EXPECT_EQ(ActiveScene(), "Episode1Yard") << "the intro goes on to the episode";
}

TEST(MenuFlow, TheEpisodePanelAndTheMissionGridOpenFromTheStoryPanelAndLeadIntoAMission) {
    const Offline offline;
    const TestDataDir dir;
    HeadlessGame game(dir, 1);
    ConsentAnswered();
    engine::SceneManager::LoadScene("MainMenu");
    game.Step();
    // Stored before the story screen is opened. Three missions done in the first episode make
    // button 4 of the grid the next to play and leave 5 locked, which the checks below rely on.
    engine::PlayerPrefs::SetInt("Episode_0", 3);
    // This reference and the panels taken from it belong to the menu scene, so they are used only
    // up to the tap on Play that leaves it.
    engine::Transform& root = engine::GameObject::Find("MainMenuRoot")->transform();
    game.Step();
    MainMenuController::instance->GetScreen(Screens::iapShopAll);  // STORY on the home screen
    const auto object = [&root](std::string_view path) -> engine::GameObject& {
        engine::Transform* found = root.Find("StoryScreen/" + std::string(path));
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    };
    const auto tap = [&](std::string_view path) { game.Tap(*object(path).GetComponent<engine::Button>()); };
    engine::GameObject& story = object("StoryPanel");
    engine::GameObject& episodes = object("EpisodePanel");
    engine::GameObject& grid = object("MissionGridPanel");

    tap("StoryPanel/EpisodesButton");
    ASSERT_TRUE(episodes.activeSelf()) << "over the story panel";
    // Cards count from 0: Episode_4 is the fifth episode and Episode_1 the second, which is open
    // although only three missions of the first are done.
    EXPECT_TRUE(object("EpisodePanel/Cards/Episode_4/Lock").activeSelf()) << "the fifth opens later";
    EXPECT_FALSE(object("EpisodePanel/Cards/Episode_1/Lock").activeSelf());
    tap("EpisodePanel/Cards/Episode_1");
    EXPECT_TRUE(story.activeSelf());
    EXPECT_FALSE(episodes.activeSelf());
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedEpisode, 1) << "the story panel shows it";
    // Back to the first episode, because the stored progress of 3 belongs to it and the mission
    // started at the end is expected in its scene.
    tap("StoryPanel/EpisodesButton");
    tap("EpisodePanel/Cards/Episode_0");

    tap("StoryPanel/GridButton");
    ASSERT_TRUE(grid.activeSelf());
    // Grid buttons are named from 1 while missions are stored from 0, so button 2 ends as
    // selectedMission 1. The page holds more buttons than the episode has missions, and the
    // surplus, such as 21, is hidden.
    const auto button = [&](int number) -> engine::Button& {
        return *object("MissionGridPanel/Pages/Screen_1/" + std::to_string(number))
                    .GetComponent<engine::Button>();
    };
    EXPECT_TRUE(button(4).interactable()) << "the next mission to play";
    EXPECT_TRUE(object("MissionGridPanel/Pages/Screen_1/4/Highlight").activeSelf());
    EXPECT_FALSE(button(5).interactable());
    EXPECT_FALSE(object("MissionGridPanel/Pages/Screen_1/21").activeSelf()) << "an episode has 20 missions";
    // A number only selects the mission and Play starts it. Mission 2 lies below the stored
    // progress, so this also shows that a mission already done can be played again.
    tap("MissionGridPanel/Pages/Screen_1/2");
    tap("MissionGridPanel/Play");
    game.StepSeconds(2);
    EXPECT_EQ(ActiveScene(), "Episode1Yard");
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 1);
}

TEST(MenuFlow, EveryHomeEntryOpensItsPanelAndEscapeGoesBackOneStepDownToTheExitPrompt) {
    const Offline offline;
    const TestDataDir dir;
    HeadlessGame game(dir, 1);
    ConsentAnswered();
    engine::SceneManager::LoadScene("MainMenu");
    game.Step();
    game.Step();
    // Each pair is the name of a home entry and the path of the panel it opens. ArenaChoice sits
    // inside TeamDeathmatch, so the loop asks activeInHierarchy: a child keeps its own flag when
    // only its parent is closed.
    const std::pair<const char*, const char*> entries[] = {
        {"STORY", "StoryScreen"}, {"TEAM DEATHMATCH", "TeamDeathmatch/ArenaChoice"},
        {"SQUAD", "SquadPanel"},  {"PROFILE", "ProfilePanel"},
        {"RANKS", "RanksPanel"},  {"SETTINGS", "SettingsPanel"}};
    for (const auto& [entry, panel] : entries) {
        SCOPED_TRACE(entry);
        TapPath(game, std::string("HomePanel/Entries/") + entry);
        EXPECT_TRUE(MenuObject(panel).activeInHierarchy());
        EXPECT_FALSE(MenuObject("HomePanel").activeSelf());
        // One Escape has to lead straight back to the home panel, because the next round taps its
        // entry there.
        PressEscape(game);
        EXPECT_FALSE(MenuObject(panel).activeInHierarchy());
        EXPECT_TRUE(MenuObject("HomePanel").activeSelf());
    }
    // Nothing is left open above home now, so this Escape brings up the prompt instead of closing
    // a panel. STAY must then return home without a quit request.
    PressEscape(game);
    EXPECT_TRUE(MenuObject("ExitPrompt").activeSelf()) << "home asks before it quits";
    TapPath(game, "ExitPrompt/Card/STAY");
    EXPECT_TRUE(MenuObject("HomePanel").activeSelf());
    EXPECT_FALSE(game.engine().quitRequested());

    TapPath(game, "HomePanel/PLAY");
    TapPath(game, "ModeChoice/Cards/Slot_1/CAMPAIGN");
    ASSERT_TRUE(MenuObject("CampaignPanel").activeSelf());
    const engine::Transform& rows = MenuObject("CampaignPanel/Missions/List/Content").transform();
    // The list has a row for each of the 50 campaign missions. With nothing won, row 0 is marked
    // as the one to play and row 1 is still locked.
    ASSERT_EQ(rows.childCount(), 50);
    EXPECT_TRUE(MenuObject("CampaignPanel/Missions/List/ScrollTrack").activeSelf())
        << "it shows that it scrolls";
    EXPECT_TRUE(MenuObject("CampaignPanel/Missions/List/Content/Campaign_0/Shine").activeSelf());
    EXPECT_TRUE(MenuObject("CampaignPanel/Missions/List/Content/Campaign_1/Lock").activeSelf());
}
