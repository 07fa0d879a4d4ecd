// The player on a flat floor, driven through the scripted virtual input at 60 frames a second.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestEngine.h"
#include "engine/ai/AiWorld.h"
#include "engine/ai/TargetScript.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/player/PlayerAimHeight.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"

using engine::VirtualAxis;
using engine::VirtualButton;

namespace {

// Builds a small scene from scratch for a test: the service kits, a floor, a player capsule and a
// camera as its child. A test then scripts the virtual input, steps whole frames and reads the
// result from the player's public fields, its velocity or its height. Input stays as it was set
// until it is changed or cleared, so the order of setting, stepping and reading decides what a
// test sees.
class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The kits go in before the first object is created, so a component that looks one up as
        // it is added or woken finds it.
        test.engine().AddKit<engine::Prefs>(engine::Prefs::OpenInMemory());
        test.engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());
        test.engine().AddKit<engine::Input>(std::make_unique<engine::Input>());
        test.engine().AddKit<engine::Audio>(std::make_unique<engine::NullAudio>());
        test.engine().AddKit<engine::AiWorld>(std::make_unique<engine::AiWorld>());
        // Centred half a metre down and 1 m thick, the floor has its top at y = 0 and reaches 100
        // m from the origin on either side.
        Box({0, -0.5f, 0}, {200, 1, 200});
        engine::GameObject& object = engine::GameObject::Create("Player");
        // The start is 5 cm above the floor; the ten frames at the end of the set-up let the
        // capsule settle, so a test begins with a standing player.
        object.transform().SetPosition({0, 0.05f, 0});
        auto& capsule = object.AddComponent<engine::CharacterController>();
        capsule.SetRadius(0.4f);
        capsule.SetCenter({0, 1, 0});
        camera = &engine::GameObject::Create("Camera", &object.transform());
        // This is the standing eye height that the crouch and aim tests measure against.
        camera->transform().SetLocalPosition({0, 1.75f, 0});
        player = &object.AddComponent<playercontroller>();
        // The camera is handed over before the first frame runs, since movement takes its
        // direction from it.
        player->mycamera = camera;
        test.Step(10);
    }

    // The position is the centre and the size the full edge lengths: a box at y = 2.0 that is 0.2
    // high spans 1.9 to 2.1.
    static void Box(const glm::vec3& position, const glm::vec3& size) {
        auto& object = engine::GameObject::Create("Box");
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
    }

    /// Footstep and hurt sources with a walking loop and two hurt sounds, "a" then "b".
    std::pair<engine::AudioSource*, engine::AudioSource*> GiveSounds() {
        // Footsteps and hurt sounds get separate sources, because the tests ask of each by itself
        // whether it is playing. The returned pointers are borrowed from the player's object and
        // last as long as it does.
        auto& steps = player->gameObject().AddComponent<engine::AudioSource>();
        auto& hurt = player->gameObject().AddComponent<engine::AudioSource>();
        // At 44100 samples a second this is one second of mono sound, longer than the few frames
        // the tests wait before checking a source.
        const std::vector<float> tone(44100, 0.1f);
        player->walkloop = engine::AudioClip::FromFloats("walk", tone, 1, 44100);
        player->hurtsounds = {engine::AudioClip::FromFloats("a", tone, 1, 44100),
                              engine::AudioClip::FromFloats("b", tone, 1, 44100)};
        player->myAudioSource = &steps;
        player->myAudioSource2 = &hurt;
        return {&steps, &hurt};
    }

    engine::VirtualInputSource& input() { return engine::Input::Current().scripted(); }
    // The vertical part is left out, so the downward push on a standing player or a fall does not
    // count as speed.
    float PlanarSpeed() const {
        const glm::vec3 v = player->GetComponent<engine::CharacterController>()->velocity();
        return glm::length(glm::vec2(v.x, v.z));
    }
    // This is the height of the object's origin, so tests compare it with a value taken on the
    // ground and not with the capsule's top.
    float Height() const { return player->transform().position().y; }
    /// Press a button for one frame.
    void Press(VirtualButton button) {
        input().Tap(button);
        test.Step();
    }
    /// Drop the player from rest at `height` and step until it lands.
    void DropFrom(float height) {
        // A drop resets the vertical speed, so that a second one does not inherit the speed of the
        // first. The wait for airTime to rise must come before the wait for its return to zero: it
        // is still zero at the start, and the second wait alone would end at once. The limits are
        // 10 frames to leave the ground and 600 frames, or 10 s, to land.
        player->transform().SetPosition({0, height, 0});
        player->moveDirection.y = -1;  // pressing down, as when standing
        test.StepUntil([&] { return player->airTime > 0; }, 10);
        test.StepUntil([&] { return player->airTime == 0; }, 60 * 10);
    }

    vask::test::TestEngine test;
    // Both pointers are borrowed from the scene. A solo death destroys the player's object, and
    // after that this pointer must not be used.
    playercontroller* player = nullptr;
    engine::GameObject* camera = nullptr;
};

// One row of the speed table: the buttons held, two player fields written directly, and the planar
// speed that should result. An expected speed of 8 also means that the player must report itself
// as running.
struct SpeedCase {
    const char* name;
    std::vector<VirtualButton> held;
    bool sprintToggle;
    bool crouched;
    float expected;
};

TEST_F(PlayerTest, GroundSpeedFollowsRunCrouchAndFireRules) {
    // Walking gives 4 and running 8, whichever of the three ways starts it. Firing brings a runner
    // back to 4, and crouching holds the speed at 1 even with the run button down.
    const std::vector<SpeedCase> cases = {
        {"walk", {}, false, false, 4},
        {"run button", {VirtualButton::Run1}, false, false, 8},
        {"auto-run", {VirtualButton::Run2}, false, false, 8},
        {"sprint toggle", {}, true, false, 8},
        {"run button while firing", {VirtualButton::Run1, VirtualButton::Fire1}, false, false, 4},
        {"auto-run while firing", {VirtualButton::Run2, VirtualButton::Fire1}, false, false, 4},
        {"sprint toggle while firing", {VirtualButton::Fire1}, true, false, 4},
        {"crouched", {VirtualButton::Run1}, false, true, 1},
    };
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One player serves the whole table, so the buttons of the previous row have to be
        // released first.
        input().Clear();
        input().SetAxis(VirtualAxis::Vertical, 1);
        for (VirtualButton b : c.held) input().SetButton(b, true);
        player->isRun = c.sprintToggle;
        // Writing the field skips the crouch button and its headroom check. The crouched row comes
        // last, so no later row starts from a lowered capsule.
        player->crouching = c.crouched;
        // A third of a second gives the speed time to settle at its new value.
        test.Step(20);
        EXPECT_NEAR(PlanarSpeed(), c.expected, 0.05f);
        EXPECT_EQ(player->running, c.expected == 8);
    }
}

TEST_F(PlayerTest, WalksWhereTheCameraLooks) {
    // The camera alone is turned, not the body. A yaw of 90 degrees carries forward onto the x
    // axis, so the full 4 shows up in x and nothing in z.
    camera->transform().SetLocalEulerAngles({0, 90, 0});
    input().SetAxis(VirtualAxis::Vertical, 1);
    test.Step(30);
    const glm::vec3 v = player->GetComponent<engine::CharacterController>()->velocity();
    EXPECT_NEAR(v.x, 4, 0.05f);
    EXPECT_NEAR(v.z, 0, 0.05f);
}

TEST_F(PlayerTest, CrouchTogglesInTheOpenAndLowersCameraAndCapsule) {
    Press(VirtualButton::Crouch);
    EXPECT_TRUE(player->crouching);
    // Two seconds let the camera come down from 1.75 to about 0.9; the tolerance leaves room for
    // the last bit of that movement.
    test.Step(120);
    EXPECT_FLOAT_EQ(player->GetComponent<engine::CharacterController>()->height(), 1);
    EXPECT_NEAR(camera->transform().localPosition().y, 0.9f, 0.02f);
    Press(VirtualButton::Crouch);
    EXPECT_FALSE(player->crouching);
}

TEST_F(PlayerTest, BotsAimAtTheChestStandingAndCrouched) {
    auto& target = player->gameObject().AddComponent<engine::TargetScript>();
    player->gameObject().AddComponent<PlayerAimHeight>().eye = camera;
    test.Step();
    EXPECT_NEAR(target.aimHeight, 1.3f, 0.01f);
    Press(VirtualButton::Crouch);
    test.Step(120);
    EXPECT_NEAR(target.aimHeight, 0.45f, 0.02f) << "below the top of the crouched capsule";
}

TEST_F(PlayerTest, CrouchButtonDoesNothingUnderALowCeiling) {
    Box({0, 2.0f, 0}, {6, 0.2f, 6});  // underside at 1.9 m: lower than the 2.2 m of headroom
    Press(VirtualButton::Crouch);
    EXPECT_FALSE(player->crouching);
    // The button has just been refused here, so the crouched state is set by hand to show that
    // standing up is refused as well.
    player->crouching = true;
    Press(VirtualButton::Crouch);
    EXPECT_TRUE(player->crouching);
}

TEST_F(PlayerTest, JumpsOnlyOnceTheIntervalHasPassedSinceTheLastLanding) {
    const float ground = Height();
    // With the button held, the jump comes on the first frame that allows it, so the time measured
    // below is the interval itself and not the timing of a press.
    input().SetButton(VirtualButton::Jump, true);  // held throughout
    // One centimetre above the resting height counts as having left the ground; the limit of 180
    // frames is 3 s.
    ASSERT_TRUE(test.StepUntil([&] { return Height() > ground + 0.01f; }, 180));
    ASSERT_TRUE(test.StepUntil([&] { return player->prevGrounded; }, 120));
    const float landed = engine::Time::time();
    ASSERT_TRUE(test.StepUntil([&] { return Height() > ground + 0.01f; }, 180));
    // Landing and take-off are noticed at whole frames, hence a tolerance of two and a half
    // frames, about 0.04 s.
    EXPECT_NEAR(engine::Time::time() - landed, 1.5f, 2.5f / 60);
}

TEST_F(PlayerTest, HardLandingsHurtByAirTime) {
    // Without regeneration the lost points stay lost, and the total can be compared after the
    // landing.
    player->regen = 0;
    player->falldamage = 10;
    DropFrom(30);  // about 1.7 s in the air: below the threshold
    EXPECT_FLOAT_EQ(player->hitpoints, 1000);
    // Air time grows with the square root of the height: three times the drop lasts about 1.73
    // times as long, so 1.7 s becomes nearly 3 s. At 20 points a second the tolerance of 1.5
    // points covers 0.075 s, or four and a half frames.
    DropFrom(90);  // about 3 s in the air: 3 × 10 × 2
    EXPECT_NEAR(player->hitpoints, 940, 1.5f);
}

TEST_F(PlayerTest, RegeneratesToFullAndShowsTenthsOfHealth) {
    auto& label = engine::GameObject::Create("Health").AddComponent<engine::Text>();
    player->healthtext = &label;
    // From 500 points the player needs about 5 s to fill up, roughly 100 a second. The single
    // frame before the label is read adds under 2 points, which still shows as 50.
    player->Damage(500);
    test.Step();
    EXPECT_EQ(label.text, "50");
    test.StepSeconds(4.9);
    EXPECT_LT(player->hitpoints, 1000);
    test.StepSeconds(0.2);
    EXPECT_GE(player->hitpoints, 1000);
}

TEST_F(PlayerTest, HitsAreSilentWhileFootstepsPlay) {
    auto [steps, hurt] = GiveSounds();
    input().SetAxis(VirtualAxis::Vertical, 1);
    test.Step(10);
    ASSERT_TRUE(steps->isPlaying());
    // The hit is swallowed by the playing footsteps, and the list keeps its order because no sound
    // was picked.
    player->Damage(10);
    EXPECT_FALSE(hurt->isPlaying());
    EXPECT_EQ(player->hurtsounds[0]->name(), "a");
    // The walking loop has to stop before the second hit, and it takes a frame or two for the
    // released axis to reach the source.
    input().SetAxis(VirtualAxis::Vertical, 0);
    test.Step(2);
    ASSERT_FALSE(steps->isPlaying());
    player->Damage(10);
    EXPECT_TRUE(hurt->isPlaying());
    EXPECT_EQ(player->hurtsounds[0]->name(), "b") << "the sound played moves to the front";
}

TEST_F(PlayerTest, TakesNoDamageWhileTheMissionMakesItInvincible) {
    auto& mission = engine::GameObject::Create("Mission").AddComponent<GameManagerScript>();
    mission.isInvincible = true;
    // No frame runs between setting the flag and the hit, so the flag counts as it stands at the
    // moment of the hit. The mission object may also appear after the player.
    player->Damage(300);
    EXPECT_FLOAT_EQ(player->hitpoints, 1000);
    mission.isInvincible = false;
    player->Damage(300);
    EXPECT_FLOAT_EQ(player->hitpoints, 700);
}

TEST_F(PlayerTest, NothingSoundsWhileTheSoundManagerHasSoundOff) {
    auto [steps, hurt] = GiveSounds();
    engine::GameObject::Create("Sound").AddComponent<SoundManagerScript>().isSound = false;
    input().SetAxis(VirtualAxis::Vertical, 1);
    test.Step(10);
    EXPECT_FALSE(steps->isPlaying());
    // The footsteps are already silent here, so it is the sound switch and not the footstep rule
    // that keeps the hurt sound quiet.
    player->Damage(10);
    EXPECT_FALSE(hurt->isPlaying());
}

// The prefab builds nothing; the tests merely look for the name of its instance, which carries
// "(Clone)" at the end.
engine::Prefab Body(const char* name) {
    return engine::Prefab(name, [](engine::GameObject&) {});
}

TEST_F(PlayerTest, SoloDeathLeavesTheBodyAndRemovesThePlayer) {
    player->Deadplayer = Body("Dead");
    player->TDM_Deadplayer = Body("TeamDead");
    // The reference is taken before the death because it turns false once the object is destroyed,
    // which a plain pointer could not show.
    engine::Ref<engine::GameObject> object = &player->gameObject();
    // Writing the points directly bypasses Damage; the death is noticed in the next frame.
    player->hitpoints = 0;
    test.Step();
    EXPECT_FALSE(object);
    EXPECT_NE(engine::GameObject::Find("Dead(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TeamDead(Clone)"), nullptr);
}

TEST_F(PlayerTest, TeamMatchDeathKeepsThePlayerForTheRespawn) {
    // Mode 1 on the persistence holder selects the team rules. The player is then switched off
    // instead of destroyed, so its pointer stays usable below.
    engine::GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>().selectedMode = 1;
    player->TDM_Deadplayer = Body("TeamDead");
    player->hitpoints = -1;
    test.Step();
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_NE(engine::GameObject::Find("TeamDead(Clone)"), nullptr);
}

TEST_F(PlayerTest, LookTurnsBySensitivityAndClampsThePitch) {
    auto& yaw = player->gameObject().AddComponent<playerrotate>();
    auto& pitch = camera->AddComponent<camerarotate>();
    input().SetAxis(VirtualAxis::MouseX, 1);
    test.Step();
    // One unit of mouse movement turns 6 degrees normally and 2 while aiming, so the sum after the
    // second frame is 8.
    EXPECT_FLOAT_EQ(yaw.rotationX, 6);
    input().SetButton(VirtualButton::Aim, true);
    test.Step();
    EXPECT_FLOAT_EQ(yaw.rotationX, 8);
    input().SetAxis(VirtualAxis::MouseX, 0);
    // The large value drives the pitch into its limit of 70 within five frames, and it stays set
    // during the wait that follows.
    input().SetAxis(VirtualAxis::MouseY, 50);
    test.Step(5);
    EXPECT_FLOAT_EQ(pitch.rotationY, 70);
    // The target angles are checked at once, the transforms after two seconds. Looking up is a
    // negative turn about x, so -70 reads as 290.
    test.StepSeconds(2);
    EXPECT_NEAR(player->transform().eulerAngles().y, 8, 0.05f);
    EXPECT_NEAR(camera->transform().localEulerAngles().x, 360 - 70, 0.05f) << "looking up";
}

}  // namespace

// A cutscene or the planting of a charge puts the touch controls away: the keys and the pad then
// move nobody either, and the player walks again once the controls are back.
TEST_F(PlayerTest, StandsWhileTheTouchControlsArePutAway) {
    auto& ui = engine::GameObject::Create("GP_UIManager").AddComponent<GP_UIManagerScript>();
    test.Step();
    ui.ToSetPlayerUI(false);
    input().SetAxis(VirtualAxis::Vertical, 1);
    // Walking, auto-run and jump are held together to show that one switch stops them all.
    input().SetButton(VirtualButton::Run2, true);
    input().SetButton(VirtualButton::Jump, true);
    test.Step(30);
    EXPECT_NEAR(PlanarSpeed(), 0, 0.05f);
    EXPECT_LT(Height(), 0.1f) << "no jump either";
    ui.ToSetPlayerUI(true);
    // Releasing the jump keeps the player on the ground for the speed check. The axis and auto-run
    // are still held from before, so the player gets back to 8 without new input.
    input().SetButton(VirtualButton::Jump, false);
    test.Step(20);
    EXPECT_NEAR(PlanarSpeed(), 8, 0.05f);
}
