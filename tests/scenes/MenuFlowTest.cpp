// From the splash to a mission as a person gets there: the loading screen counts, the main menu
// opens on the first mission, a tap on it goes through the loading screen into the mission scene.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/LoadingScreen.h"
#include "game/menu/MissionSelectionScreen.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"

namespace {

using vask::test::HeadlessGame;
using vask::test::TestDataDir;

std::string ActiveScene() {
    return engine::SceneManager::GetActiveScene().name();
}

void Tap(HeadlessGame& game, const engine::Button& button) {
    const glm::vec2 at = button.GetComponent<engine::RectTransform>()->screenRect().center();
    engine::PointerTracker& pointers = engine::Engine::Current().GetKit<engine::Input>()->pointerTracker();
    pointers.Down(1, at);
    game.Step();
    pointers.Up(1, at);
    game.Step();
}

}  // namespace

TEST(MenuFlow, SplashLoadsTheMenuWhoseFirstMissionTapLoadsTheMissionThroughTheLoadingScreen) {
    const TestDataDir dir;
    HeadlessGame game(dir, 1);
    engine::SceneManager::LoadScene("Splash");
    game.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), "Splash") << "the loading screen is still counting";
    game.StepSeconds(1);
    ASSERT_EQ(ActiveScene(), "MainMenu");
    ASSERT_NE(LoadingScreen::instance, nullptr);

    engine::GameObject* first = engine::GameObject::Find("Mission_0");
    ASSERT_NE(first, nullptr);
    auto* screen = engine::GameObject::Find("StoryPanel")->GetComponent<MissionSelectionScreen>();
    EXPECT_EQ(screen->CurrentMissionButton(), first->GetComponent<engine::Button>());
    Tap(game, *first->GetComponent<engine::Button>());
    game.StepSeconds(2.5);
    EXPECT_EQ(ActiveScene(), "MainMenu") << "a tap on the fading overlay reaches nothing below it";

    MMDataPersistenceHolderScript::Instance->selectedMission = 7;
    Tap(game, *first->GetComponent<engine::Button>());
    EXPECT_TRUE(LoadingScreen::instance->Loading_BG->activeSelf());
    game.StepSeconds(1);
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 7) << "chosen once the loading is up";
    game.StepSeconds(1);
    EXPECT_EQ(ActiveScene(), "Episode_1") << "the first visit of an episode opens with its intro";
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 0);
    EXPECT_TRUE(LoadingScreen::instance->Loading_BG->activeSelf()) << "it covers the scene's first moments";
    game.StepSeconds(2);
    EXPECT_FALSE(LoadingScreen::instance->Loading_BG->activeSelf());
    game.StepSeconds(6);
    EXPECT_EQ(ActiveScene(), "Episode1Yard") << "the intro goes on to the episode";
}

TEST(MenuFlow, TheEpisodePanelAndTheMissionGridOpenFromTheStoryPanelAndLeadIntoAMission) {
    const TestDataDir dir;
    HeadlessGame game(dir, 1);
    engine::SceneManager::LoadScene("MainMenu");
    game.Step();
    engine::PlayerPrefs::SetInt("Episode_0", 3);
    engine::Transform& root = engine::GameObject::Find("MainMenuRoot")->transform();
    const auto object = [&root](std::string_view path) -> engine::GameObject& {
        engine::Transform* found = root.Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->gameObject();
    };
    const auto tap = [&](std::string_view path) { Tap(game, *object(path).GetComponent<engine::Button>()); };
    engine::GameObject& story = object("StoryPanel");
    engine::GameObject& episodes = object("EpisodePanel");
    engine::GameObject& grid = object("MissionGridPanel");

    tap("StoryPanel/EpisodesButton");
    ASSERT_TRUE(episodes.activeSelf());
    EXPECT_FALSE(story.activeSelf());
    EXPECT_TRUE(object("EpisodePanel/Cards/Episode_4/Lock").activeSelf()) << "the fifth opens later";
    EXPECT_FALSE(object("EpisodePanel/Cards/Episode_1/Lock").activeSelf());
    tap("EpisodePanel/Cards/Episode_1");
    EXPECT_TRUE(story.activeSelf());
    EXPECT_FALSE(episodes.activeSelf());
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedEpisode, 1) << "the story panel shows it";
    tap("StoryPanel/EpisodesButton");
    tap("EpisodePanel/Cards/Episode_0");

    tap("StoryPanel/GridButton");
    ASSERT_TRUE(grid.activeSelf());
    const auto button = [&](int number) -> engine::Button& {
        return *object("MissionGridPanel/Pages/Screen_1/" + std::to_string(number)).GetComponent<engine::Button>();
    };
    EXPECT_TRUE(button(4).interactable()) << "the next mission to play";
    EXPECT_TRUE(object("MissionGridPanel/Pages/Screen_1/4/Highlight").activeSelf());
    EXPECT_FALSE(button(5).interactable());
    EXPECT_FALSE(object("MissionGridPanel/Pages/Screen_1/21").activeSelf()) << "an episode has 20 missions";
    tap("MissionGridPanel/Pages/Screen_1/2");
    tap("MissionGridPanel/Play");
    game.StepSeconds(2);
    EXPECT_EQ(ActiveScene(), "Episode1Yard");
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 1);
}
