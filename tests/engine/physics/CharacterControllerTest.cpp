/*
 * Drives a character controller through small box worlds to check how it stands, falls, slides,
 * climbs and crouches, and which layers it ignores. Each test starts with a floor and one player,
 * adds its obstacles, then alternates engine frames with moves, mostly through Walk. The expected
 * positions come from speed times time, cut short where a capsule of 0.5 m radius meets a face.
 */
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::CharacterController;

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kPlayerLayer = 8;
// Leaves out the player's layer, so a ray cast up from the feet cannot report the controller
// itself.
constexpr unsigned kWorldLayers = ~(1u << kPlayerLayer);

class CharacterControllerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        Floor();
        engine::GameObject& player = engine::GameObject::Create("player");
        player.SetLayer(kPlayerLayer);
        controller = &player.AddComponent<CharacterController>();
        // Raises the 2 m capsule by half its height, so the transform's position is at its feet
        // and compares directly with floor heights.
        controller->SetCenter({0, 1, 0});
    }

    glm::vec3 feet() const { return controller->transform().position(); }

    /// Walk at `velocity` (m/s, gravity pressing down) for `seconds` at 30 frames a second, checking
    /// `invariant` after every frame.
    template <class F>
    void Walk(const glm::vec3& velocity, float seconds, F&& invariant) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            engine.RunFrame(kFrame);
            // The downward part is a constant 10 m/s, not an acceleration: a third of a metre is
            // asked for each frame.
            controller->Move((velocity + glm::vec3(0, -10, 0)) * static_cast<float>(kFrame));
            invariant(i);
        }
    }
    void Walk(const glm::vec3& velocity, float seconds) {
        Walk(velocity, seconds, [](int) {});
    }

    /// A ramp rising along +Z at `degrees`, its foot at z = 2 on the floor.
    void Ramp(float degrees) {
        const float length = 10;
        const float a = glm::radians(degrees);
        // The box turns about its centre, which therefore sits half a length up the slope from the
        // foot: at 30 degrees, y = 2.5 and z = 6.33. The negative angle lifts the +Z end.
        engine::BoxCollider& ramp =
            Box("ramp", {0, std::sin(a) * length / 2, 2 + std::cos(a) * length / 2}, {4, 0.02f, length});
        ramp.transform().SetEulerAngles({-degrees, 0, 0});
    }

    CharacterController* controller = nullptr;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorAndReportsItsVelocity) {
    controller->transform().SetPosition({0, 2, 0});
    Walk({0, 0, 4}, 1);
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_NEAR(feet().y, 0, 0.05f);
    EXPECT_NEAR(controller->velocity().z, 4, 1e-3f);
    EXPECT_NEAR(controller->velocity().y, 0, 1e-3f);
}

// Each move is 40 / 30 = 1.33 m, more than the floor's 1 m thickness, so testing the end position
// alone could miss the floor.
TEST_F(CharacterControllerTest, NeverFallsThroughTheFloorAtFallingSpeed) {
    controller->transform().SetPosition({0, 20, 0});
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame(kFrame);
        controller->Move({0, -40 * kFrame, 0});
        ASSERT_GT(feet().y, -0.01f) << "frame " << i;
    }
    EXPECT_TRUE(controller->isGrounded());
    EXPECT_TRUE(controller->collisionFlags() & engine::kCollidedBelow);
}

TEST_F(CharacterControllerTest, NeverCrossesAThinWallAtRunSpeed) {
    Box("wall", {0, 1, 3}, {100, 2, 0.2f});
    for (float degrees : {0.0f, 30.0f, 60.0f}) {
        controller->transform().SetPosition({0, 0, 0});
        const float a = glm::radians(degrees);
        const glm::vec3 velocity = glm::vec3(std::sin(a), 0, std::cos(a)) * 8.0f;
        // The capsule may touch the wall's face, never reach past it.
        Walk(velocity, 3,
             [&](int frame) { ASSERT_LT(feet().z, 2.9f - 0.5f + 0.01f) << degrees << " " << frame; });
        // Unhindered, even the 60 degree walk would reach z = 12. The wall's near face is at 2.9,
        // so the centre should stop about 2.4.
        EXPECT_GT(feet().z, 2.3f) << degrees;
        EXPECT_TRUE(controller->collisionFlags() & engine::kCollidedSides) << degrees;
        if (degrees > 0) {
            EXPECT_GT(feet().x, 3) << degrees << ": slides along the wall";
        }
    }
}

TEST_F(CharacterControllerTest, CollidersOutsideItsMaskNeitherBlockNorShoveIt) {
    constexpr int kDebrisLayer = 9;
    Box("debris", {0, 1, 0.2f}, {0.3f, 0.3f, 0.3f}).gameObject().SetLayer(kDebrisLayer);  // inside it
    Box("crate", {0, 1, 3}, {4, 2, 0.2f}).gameObject().SetLayer(kDebrisLayer);
    controller->collisionMask = ~(1u << kDebrisLayer);
    controller->transform().SetPosition({0, 0, 0});
    Walk({0, 0, 0}, 0.5f);
    EXPECT_NEAR(feet().z, 0, 1e-3f) << "not pushed out of what it ignores";
    Walk({0, 0, 4}, 1.5f);
    EXPECT_GT(feet().z, 5) << "walked through the crate";
    controller->collisionMask = engine::kAllLayers;
    Walk({0, 0, -4}, 1.5f);
    EXPECT_GT(feet().z, 3.1f + 0.5f - 0.01f) << "stopped by the crate again";
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, true}, Case{0.5f, false}}) {
        // The step's front is at z = 2 and the walk covers 6 m: a climber ends well past 2.5, a
        // blocked one near 1.5.
        engine::BoxCollider& step = Box("step", {0, c.height / 2, 6}, {4, c.height, 8});
        controller->transform().SetPosition({0, 0, 0});
        Walk({0, 0, 3}, 2);
        EXPECT_EQ(feet().z > 2.5f, c.climbs) << c.height;
        EXPECT_NEAR(feet().y, c.climbs ? c.height : 0, 0.05f) << c.height;
        engine::Destroy(&step.gameObject());
        Run(1, kFrame);
    }
}

TEST_F(CharacterControllerTest, WalksUpGentleRampsButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case c : {Case{30, true}, Case{60, false}}) {
        Ramp(c.degrees);
        controller->transform().SetPosition({0, 0, 0});
        // Of the 8 m walked, 2 lead to the ramp's foot; 6 more at 30 degrees would rise about 3.5
        // m.
        Walk({0, 0, 4}, 2);
        if (c.climbs) {
            EXPECT_GT(feet().y, 2) << c.degrees;
        } else {
            EXPECT_LT(feet().y, 0.3f) << c.degrees;
        }
        engine::Destroy(engine::GameObject::Find("ramp"));
        Run(1, kFrame);
    }
}

TEST_F(CharacterControllerTest, CrouchingLetsItPassUnderALowBeam) {
    Box("beam", {0, 2, 3}, {4, 1, 0.5f});  // underside at 1.5 m
    Walk({0, 0, 4}, 1);
    EXPECT_LT(feet().z, 2.3f);

    controller->SetHeight(1);
    controller->SetCenter({0, 0.5f, 0});
    // Six frames of 0.13 m lead from about z = 2.25 to 3.05, under the beam, which spans 2.75 to
    // 3.25.
    Walk({0, 0, 4}, 0.2f);
    EXPECT_NEAR(feet().z, 3, 0.2f);
    EXPECT_TRUE(engine::Physics::Raycast(feet(), {0, 1, 0}, 2.2f, kWorldLayers)) << "no room to stand";
    Walk({0, 0, 4}, 0.5f);
    EXPECT_GT(feet().z, 4);
    EXPECT_FALSE(engine::Physics::Raycast(feet(), {0, 1, 0}, 2.2f, kWorldLayers));
    controller->SetHeight(2);
    controller->SetCenter({0, 1, 0});
    Walk({0, 0, 0}, 0.2f);
    EXPECT_NEAR(feet().y, 0, 0.05f);
}

}  // namespace
