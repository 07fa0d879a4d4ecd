// The components that dress the first-person weapon and drive the showcase cameras, run frame by
// frame at 60 frames a second with the scripted look input and fed pointers.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/weapons/CameraFollow.h"
#include "game/weapons/CameraRotate.h"
#include "game/weapons/CursorLockHide.h"
#include "game/weapons/ShootScript.h"
#include "game/weapons/WeaponAnimHandler.h"
#include "game/weapons/WeaponSway.h"

namespace {

using engine::GameObject;
using engine::VirtualAxis;

// Runs the weapon's dressing and the showcase cameras in a small engine that has just input and
// physics added. The tests set look axes or move pointers, step the engine frame by frame, and
// then compare transforms, camera values or spawned objects with worked-out numbers. Most of these
// components ease towards a goal, so the tests step for seconds before they read a settled value.
// A look axis keeps its value until Look sets it again.
class PresentationTest : public ::testing::Test {
protected:
    PresentationTest() {
        test.engine().AddKit<engine::Input>(std::make_unique<engine::Input>());
        test.engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());
    }
    engine::Input& input() { return engine::Input::Current(); }
    void Look(float x, float y) {
        input().scripted().SetAxis(VirtualAxis::MouseX, x);
        input().scripted().SetAxis(VirtualAxis::MouseY, y);
    }
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product just above 1, where acos gives no number, hence the cap.
    static float AngleBetween(glm::quat a, glm::quat b) {
        return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
    }

    vask::test::TestEngine test;
};

// One look input and where the holder should settle under it. Offset and tilt carry the sign of
// the look; the test turns them round where the holder moves against it.
struct SwayCase {
    float look;    ///< on both axes
    float offset;  ///< metres on x and y, against the look
    float tilt;    ///< degrees
    bool rollToo;  ///< the holder also tilts about z
};

class WeaponSwayTest : public PresentationTest, public testing::WithParamInterface<SwayCase> {};

TEST_P(WeaponSwayTest, TheHolderLagsBehindTheLookWithinItsLimitsAndSettlesBack) {
    const SwayCase c = GetParam();
    GameObject& holder = GameObject::Create("WeaponHolder");
    const glm::vec3 rest{0.1f, -0.2f, 0.3f};
    holder.transform().SetLocalPosition(rest);
    auto& sway = holder.AddComponent<WeaponSway>();
    sway.rotationZ = c.rollToo;
    test.Step();
    Look(c.look, c.look);
    // Long enough for the easing to reach its end, so the checks see the final offset and not a
    // point on the way.
    test.StepSeconds(3);
    const glm::vec3 pushed = holder.transform().localPosition() - rest;
    EXPECT_NEAR(pushed.x, -c.offset, 1e-4f);
    EXPECT_NEAR(pushed.y, -c.offset, 1e-4f);
    EXPECT_NEAR(pushed.z, 0, 1e-6f);
    // The tilt is positive about x and negative about y and z for a positive look. Without roll
    // the z part must stay at zero.
    const glm::vec3 tilt{c.tilt, -c.tilt, c.rollToo ? -c.tilt : 0};
    EXPECT_LT(AngleBetween(holder.transform().localRotation(), engine::Transform::Euler(tilt)), 0.01f);

    Look(0, 0);
    test.StepSeconds(3);
    EXPECT_LT(glm::distance(holder.transform().localPosition(), rest), 1e-4f);
    EXPECT_LT(AngleBetween(holder.transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
}

// A look of 1 gives 0.045 metres and 4 degrees. A look of 3 would give 0.135 metres and 12 degrees
// in proportion, but stops at 0.08 and 5.
INSTANTIATE_TEST_SUITE_P(LookInputs, WeaponSwayTest,
                         testing::Values(SwayCase{1, 0.045f, 4, true},     // within both limits
                                         SwayCase{3, 0.08f, 5, true},      // clamped to the limits
                                         SwayCase{-3, -0.08f, -5, true},   // the other way
                                         SwayCase{1, 0.045f, 4, false}));  // no roll

TEST_F(PresentationTest, AHiddenWeaponPartWaitsAtItsParkingPlace) {
    GameObject& parking = GameObject::Create("DisabledPos");
    parking.transform().SetPosition({0, -5, 0});
    GameObject& part = GameObject::Create("Magazine");
    part.transform().SetPosition({1, 1, 1});
    part.AddComponent<WeaponAnimHandler>().DisabledPos = &parking;
    test.Step();
    // Sent by name, so this also checks that the component answers to the message and not just to
    // a direct call.
    part.SendMessage("DisabledWeapon");
    EXPECT_FALSE(part.activeSelf());
    EXPECT_EQ(part.transform().position(), glm::vec3(0, -5, 0));
    part.GetComponent<WeaponAnimHandler>()->EnabledWeapon();
    EXPECT_TRUE(part.activeSelf());
}

// The camera stands 5 metres from the display on the ground plane and 1 metre up. The fields are
// set before the first step, in which the component wakes and takes its place as the home
// position.
class CameraRotateTest : public PresentationTest {
protected:
    CameraRotateTest() {
        GameObject& display = GameObject::Create("Display");
        display.transform().SetPosition({0, 0, 5});
        GameObject& camera = GameObject::Create("ShowcaseCamera");
        camera.transform().SetPosition({0, 1, 0});
        view = &camera.AddComponent<engine::Camera>();
        view->fieldOfView = 60;
        orbit = &camera.AddComponent<CameraRotate>();
        orbit->vehicleRoot = &display;
        orbit->canRotate = true;
        orbit->minZoom = 30;
        test.Step();
    }
    /// Fingers 0..count-1 down, each dragged `pixels` to the right every frame, for `frames` frames.
    void Drag(int count, float pixels, int frames) {
        engine::PointerTracker& pointers = input().pointerTracker();
        for (int f = 0; f < count; ++f) pointers.Down(f, {100.0f + 200 * f, 300});
        // The press gets a frame of its own, so the first move counts as a drag and not as part of
        // the touch.
        test.Step();
        for (int frame = 0; frame < frames; ++frame) {
            for (int f = 0; f < count; ++f) pointers.Move(f, {100.0f + 200 * f + pixels * (frame + 1), 300});
            test.Step();
        }
        // No step follows, so a test that reads the spin right after a drag sees it as it was with
        // the fingers still down.
        for (int f = 0; f < count; ++f) pointers.Up(f, {0, 0});
    }

    engine::Camera* view = nullptr;
    CameraRotate* orbit = nullptr;
};

TEST_F(CameraRotateTest, ItSpinsOnItsOwnAndAFingerTurnsItFaster) {
    EXPECT_EQ(CameraRotate::instance, orbit);
    test.StepSeconds(5);
    EXPECT_NEAR(orbit->x, 0.1f, 0.01f) << "the idle spin, 5 x 0.02 degrees a frame";
    EXPECT_NEAR(view->fieldOfView, 30, 0.1f) << "zoomed to the finger-turning view";
    // 180 frames are 3 seconds, time for the spin to ease up to its goal. The 10 pixels a frame
    // are cut to 2, and 2 x 5 = 10 degrees a frame.
    Drag(1, 10, 180);
    EXPECT_NEAR(orbit->x, 10, 0.1f) << "2 pixels at most, times 5";
    // The camera keeps its distance from the display as it turns.
    const glm::vec3 camera = orbit->transform().position();
    EXPECT_NEAR(glm::distance(glm::vec2(camera.x, camera.z), glm::vec2(0, 5)), 5, 1e-3f);
    EXPECT_NEAR(camera.y, 1, 1e-4f);
}

TEST_F(CameraRotateTest, TwoFingersFallBackToTheIdleSpin) {
    // The cap works to the left as well: -2 x 5 = -10, which the spin has nearly reached after 3
    // seconds.
    Drag(1, -10, 180);
    ASSERT_LT(orbit->x, -9);
    // Both fingers still drag left, yet the spin returns to the small positive idle value, so a
    // second finger ends the turning.
    Drag(2, -10, 300);
    EXPECT_NEAR(orbit->x, 0.1f, 0.01f);
}

TEST_F(CameraRotateTest, WithoutTheIdleSpinItComesToRestAndGoesBackHome) {
    orbit->IsRotate = false;
    orbit->ToSetCanRotate(false);
    Drag(1, 10, 60);
    EXPECT_LT(std::abs(orbit->x), 0.01f) << "no finger turning when not allowed";
    EXPECT_NEAR(view->fieldOfView, 45, 0.5f) << "the view without finger turning";
    // A spin set by hand has to die away, since neither a finger nor the idle spin feeds it.
    orbit->x = 2;
    test.StepSeconds(10);
    EXPECT_LT(std::abs(orbit->x), 0.01f);
    orbit->SetDefaultPos();
    EXPECT_EQ(orbit->transform().position(), glm::vec3(0, 1, 0)) << "where it woke";
}

TEST_F(PresentationTest, AFollowCameraGlidesToItsTargetThenWatchesItOrSwitchesOff) {
    for (const bool watch : {true, false}) {
        GameObject& target = GameObject::Create("Target");
        target.transform().SetPosition({10, 0.5f, 0});
        GameObject& camera = GameObject::Create("FollowCamera");
        camera.transform().SetPosition({0, 20, 0});
        auto& follow = camera.AddComponent<CameraFollow>();
        follow.target = &target;
        // The camera heads for the target's place plus this offset: (10, 0.5, 0) + (0, 2, -4) =
        // (10, 2.5, -4).
        follow.offset = {0, 2, -4};
        follow.smoothSpeed = 0.1f;
        // Despite its name, true keeps the camera object on and watching the target, and false
        // switches it off on arrival.
        follow.offObject = watch;
        test.Step();
        EXPECT_TRUE(camera.activeSelf()) << "still high above";
        test.StepSeconds(3);
        EXPECT_EQ(camera.activeSelf(), watch);
        const glm::vec3 at = camera.transform().position();
        // The cast drops the fraction, so 2.5 and heights near it give 2.
        EXPECT_EQ(static_cast<int>(at.y), 2) << "down at the target's height";
        // A camera that has switched off no longer turns, so its direction is checked just in the
        // watching case. A dot product of 0.999 allows about 2.5 degrees of error.
        if (watch)
            EXPECT_GT(
                glm::dot(camera.transform().forward(), glm::normalize(target.transform().position() - at)),
                0.999f);
    }
}

TEST_F(PresentationTest, EachNewTouchSendsOneTracerAlongTheShootersRightAxis) {
    GameObject& shooter = GameObject::Create("TracerDemo");
    shooter.transform().SetEulerAngles({0, -90, 0});  // its right axis points forward (+Z)
    GameObject& spawn = GameObject::Create("SpawnPoint");
    spawn.transform().SetPosition({0, 2, 0});
    auto& demo = shooter.AddComponent<ShootScript>();
    demo.tracerSpawnPoint = &spawn;
    demo.tracerSpeed = 50;
    demo.tracer = engine::Prefab("Tracer", [](GameObject& round) {
        round.AddComponent<engine::SphereCollider>().SetRadius(0.02f);
        round.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    });
    test.Step();
    engine::PointerTracker& pointers = input().pointerTracker();
    pointers.Down(7, {10, 10});
    test.Step(5);  // held: only the frame it went down counts
    pointers.Up(7, {10, 10});
    test.Step(2);
    // Searches afresh at each call, so the same helper sees the tracer of the second touch.
    const auto rounds = [] {
        std::vector<GameObject*> found;
        for (GameObject* object : GameObject::FindGameObjectsWithTag("Untagged"))
            if (object->name == "Tracer(Clone)") found.push_back(object);
        return found;
    };
    ASSERT_EQ(rounds().size(), 1u);
    const glm::vec3 velocity = rounds()[0]->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_LT(glm::distance(velocity, glm::vec3(0, 0, 50)), 0.01f);
    // The tracer flies for about a tenth of a second at 50 metres a second, some 5 metres, so 1 is
    // an easy bound.
    EXPECT_GT(rounds()[0]->transform().position().z, 1) << "on its way from the spawn point";
    pointers.Down(8, {10, 10});
    test.Step();
    EXPECT_EQ(rounds().size(), 2u);
}

TEST_F(PresentationTest, TheCursorStaysCapturedWhileTheLockRuns) {
    GameObject::Create("CursorLock").AddComponent<CursorLockHide>();
    test.Step();
    EXPECT_TRUE(input().cursorLocked());
    // Freed from outside, the cursor must be captured again within one frame, so locking once at
    // the start would not pass.
    input().SetCursorLocked(false);
    test.Step();
    EXPECT_TRUE(input().cursorLocked());
}

}  // namespace
