// From the splash to a mission as a person gets there: the loading screen counts, the main menu
// opens on the first mission, a tap on it goes through the loading screen into the mission scene.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/input/Input.h"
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
    EXPECT_EQ(ActiveScene(), "Episode1Yard");
    EXPECT_EQ(MMDataPersistenceHolderScript::Instance->selectedMission, 0);
    EXPECT_TRUE(LoadingScreen::instance->Loading_BG->activeSelf()) << "it covers the mission's first moments";
    game.StepSeconds(2);
    EXPECT_FALSE(LoadingScreen::instance->Loading_BG->activeSelf());
}
