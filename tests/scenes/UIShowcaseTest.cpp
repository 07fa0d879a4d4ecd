// The UI showcase headless: it builds, draws its UI and 3D shot, and answers scripted pointers.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestEngine.h"
#include "content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

// The members are built in the order they are declared, and that order matters: the engine has to
// exist before a kit is added to it, and the renderer before the UI system that takes its address.
class UIShowcaseTest : public ::testing::Test {
protected:
    vask::test::TestEngine game;
    engine::Input& input = game.engine().AddKit<engine::Input>(std::make_unique<engine::Input>());
    engine::Tweens& tweens = game.engine().AddKit<engine::Tweens>(std::make_unique<engine::Tweens>());
    // The kit is registered as a plain Renderer, so the reference that comes back is cast to the
    // type made here; the tests need it to read the recorded overlay and frame statistics.
    engine::NullRenderer& renderer =
        static_cast<engine::NullRenderer&>(game.engine().AddKit<engine::Renderer>(
            std::make_unique<engine::NullRenderer>(glm::ivec2(1920, 1080))));
    engine::UISystem& ui =
        game.engine().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&renderer));

    void SetUp() override {
        // Scenes are loaded by name, so they have to be registered first.
        content::RegisterScenes(game.engine().scenes());
        engine::SceneManager::LoadScene("UIShowcase");
        game.StepSeconds(2);  // the cards have slid in and the coin counter has counted up
    }
    static glm::vec2 CentreOf(const char* name) {
        return engine::GameObject::Find(name)->GetComponent<engine::RectTransform>()->screenRect().center();
    }
    // Press and Release use the same pointer number, 1, so that the release ends the touch this
    // press began.
    void Press(glm::vec2 at) {
        input.pointerTracker().Down(1, at);
        game.Step(2);  // the UI sees the press, the game reads the touch input a frame later
    }
    void Release(glm::vec2 at) {
        input.pointerTracker().Up(1, at);
        game.Step(2);
    }
};

TEST_F(UIShowcaseTest, DrawsTheUIOverTheLitShot) {
    const auto batches = renderer.overlay().batches();
    EXPECT_GT(renderer.overlay().vertices().size(), 1000u);
    EXPECT_TRUE(std::ranges::any_of(batches, [](const auto& b) { return b.clipped; }))
        << "the leaderboard list draws clipped to its viewport";
    EXPECT_GT(std::ranges::count_if(batches, [](const auto& b) { return static_cast<bool>(b.texture); }), 20);
    const engine::FrameStats& stats = renderer.stats();
    EXPECT_GE(stats.meshInstances, 15);
    EXPECT_EQ(stats.lineSegments, 1);
    EXPECT_GT(stats.particles, 0);
}

TEST_F(UIShowcaseTest, ClaimButtonCountsCoinsUp) {
    const engine::Text& coins = *engine::GameObject::Find("Coins")->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(coins.text, "12,450");
    // The centre is taken once and used for both halves of the tap, so the release lands on the
    // button that was pressed.
    const glm::vec2 claim = CentreOf("Claim");
    Press(claim);
    EXPECT_EQ(coins.text, "12,450") << "a button fires on release, not on press";
    Release(claim);
    // The label counts up over time: from 12,450 it has a second to gain the 250 and settle on
    // 12,700.
    game.StepSeconds(1);
    EXPECT_EQ(coins.text, "12,700");
}

TEST_F(UIShowcaseTest, FireButtonHoldsFire1WhileTouched) {
    const glm::vec2 fire = CentreOf("Fire");
    // The touch is still down when the button is read, since nothing lifts it until Release.
    Press(fire);
    EXPECT_TRUE(engine::Input::GetButton("Fire1"));
    Release(fire);
    EXPECT_FALSE(engine::Input::GetButton("Fire1"));
}

}  // namespace
