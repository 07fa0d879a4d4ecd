// The first-person rig on a floor, moved through the scripted input: the held weapon sways while
// the player walks and lags behind the look, and settles back when they stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "HeadlessGame.h"
#include "content/PlayerRig.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"

namespace {

using engine::GameObject;

void Floor() {
    GameObject& floor = GameObject::Create("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which the rig
    // is placed.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({60, 1, 60});
}

void LoadFloorWithPlayer(vask::test::HeadlessGame& game) {
    // The scene has to be registered before LoadScene can find it by name.
    game.engine().scenes().Register("Floor", [](engine::Scene&) {
        Floor();
        content::BuildPlayerRig({0, 0, 0}, 0).SetActive(true);
    });
    engine::SceneManager::LoadScene("Floor");
    // The rig gets a second to come to rest, since both tests take their first reading as the
    // resting pose.
    game.StepSeconds(1);
}

TEST(PlayerRig, TheWeaponSwaysWhileWalkingAndSettlesWhenStill) {
    const vask::test::TestDataDir dir;
    vask::test::HeadlessGame game(dir, 5);
    LoadFloorWithPlayer(game);
    const engine::Transform* root =
        GameObject::FindWithTag("Player")->transform().Find("MainCamera/WeaponRoot");
    ASSERT_NE(root, nullptr);
    // The root rests at its parent's origin, so the length of its local position is the sway
    // itself.
    EXPECT_LT(glm::length(root->localPosition()), 1e-4f) << "standing still, the weapon holds still";

    engine::Input::Current().scripted().SetAxis(engine::VirtualAxis::Vertical, 1);
    float sway = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game.Step();
        // The peak over the 90 frames is kept, because a swaying weapon may be near its rest point
        // in any single frame.
        sway = std::max(sway, glm::length(root->localPosition()));
    }
    EXPECT_GT(sway, 0.004f);

    // The scripted axis holds its value until it is set again, so the walk has to be ended here.
    engine::Input::Current().scripted().SetAxis(engine::VirtualAxis::Vertical, 0);
    game.StepSeconds(1.5);
    EXPECT_LT(glm::length(root->localPosition()), 1e-4f);
}

TEST(PlayerRig, TheWeaponLagsBehindATurnOfTheView) {
    const vask::test::TestDataDir dir;
    vask::test::HeadlessGame game(dir, 5);
    LoadFloorWithPlayer(game);
    const engine::Transform* holder =
        GameObject::FindWithTag("Player")->transform().Find("MainCamera/WeaponRoot/WeaponHolder");
    ASSERT_NE(holder, nullptr);
    // Unlike the root, the holder is measured against its own starting offset, which must be read
    // before the turn begins.
    const glm::vec3 rest = holder->localPosition();
    engine::Input::Current().scripted().SetAxis(engine::VirtualAxis::MouseX, 1);  // turning right
    game.StepSeconds(1);
    // The signed x is checked rather than a distance, so a lag to the wrong side fails too; -0.046
    // to -0.044 passes.
    EXPECT_NEAR(holder->localPosition().x - rest.x, -0.045f, 1e-3f) << "held back to the left";
    engine::Input::Current().scripted().SetAxis(engine::VirtualAxis::MouseX, 0);
    game.StepSeconds(1.5);
    EXPECT_LT(glm::distance(holder->localPosition(), rest), 1e-4f);
}

}  // namespace
