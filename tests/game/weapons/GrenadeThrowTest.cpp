// Throwing grenades from the gun in the hands: the throw leaves forward and up, the weapon
// selector's own stock of ten, and a request while the arm is still moving.
#include <gtest/gtest.h>

#include <memory>

#include "WeaponWorld.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animators.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/mission/GameManagerScript.h"
#include "game/weapons/throwgrenade.h"

namespace {

using engine::VirtualButton;
using vask::test::WeaponWorld;

// Plays whole grenade throws, from the button press through the arm's animation events to the
// flying body. SetUp creates the player first, because the arm hangs from the player's camera, and
// then gives the arm to the gun as its grenadethrower. A press takes one grenade from the
// selector's stock, lowers the gun and shows the arm, whose clips call the release. The gun comes
// back up when the arm is put away, and until then a new request is refused.
class GrenadeThrowTest : public WeaponWorld {
protected:
    void SetUp() override {
        test.engine().AddKit<engine::Animators>(std::make_unique<engine::Animators>());
        mission = &engine::GameObject::Create("Mission").AddComponent<GameManagerScript>();
        Player({[this](engine::GameObject& weapon) { gun = &Gun(weapon); }});
        gun->grenadethrower = &Arm();
        test.StepSeconds(1.5);
    }

    /// The arm as the rig has it: the draw lasts the whole throw, the release comes 0.65 s in.
    engine::GameObject& Arm() {
        auto& arm = engine::GameObject::Create("Arm", &camera->transform());
        auto& clips = arm.AddComponent<engine::Animation>();
        clips.playAutomatically = false;
        auto draw = std::make_shared<engine::AnimationClip>("Get");
        // The release takes two events in a row: at 0.45 s the draw starts the throw clip, and 0.2
        // s into that clip the grenade leaves, 0.65 s after the start. Both clips end together at
        // 1.25 s (0.45 + 0.8). The tests' waits are chosen around these times.
        draw->Event(0.45f, "TriggerThrowAnimation").SetLength(1.25f);
        auto release = std::make_shared<engine::AnimationClip>("throwAnim");
        release->Event(0.2f, "ThrowGrenade").SetLength(0.8f);
        clips.AddClip(draw);
        clips.AddClip(release);
        auto& hand = engine::GameObject::Create("Hand", &arm.transform());
        hand.transform().SetLocalPosition({0, 0, 0.7f});
        auto& thrower = arm.AddComponent<throwgrenade>();
        thrower.anim = &clips;
        thrower.player = &camera->transform().parent()->gameObject();
        thrower.grenadeThrowPosition = &hand;
        thrower.projectile = engine::Prefab("Thrown", [](engine::GameObject& root) {
            root.AddComponent<engine::SphereCollider>().SetRadius(0.045f);
            root.AddComponent<engine::Rigidbody>().SetMass(0.4f);
        });
        // Starts put away; the gun shows it for a throw.
        arm.SetActive(false);
        return arm;
    }

    // Holds the button for one step and releases it for another, so that each call is a separate
    // press.
    void RequestThrow() {
        input().SetButton(VirtualButton::ThrowGrenade, true);
        test.Step();
        input().SetButton(VirtualButton::ThrowGrenade, false);
        test.Step();
    }

    // Counts the clones in the world, so the total is right only while thrown grenades stay there
    // to the end of the test.
    static int Thrown() {
        int count = 0;
        for (const auto& object : engine::World::Current().objects())
            if (object->name == "Thrown(Clone)") ++count;
        return count;
    }

    genericShooter* gun = nullptr;
    GameManagerScript* mission = nullptr;
};

TEST_F(GrenadeThrowTest, TheGrenadeLeavesTheHandForwardAndUpwards) {
    RequestThrow();
    EXPECT_EQ(selector->grenade, 9);
    EXPECT_TRUE(gun->retract) << "the gun is lowered for the throw";
    EXPECT_TRUE(mission->isInvincible) << "no damage while the arm is up";
    // Past the release at 0.65 s but short of the arm's end at 1.25 s; the 0.6 s wait further down
    // passes that end too.
    test.StepSeconds(0.75);
    EXPECT_FALSE(mission->isInvincible) << "vulnerable again once the grenade is gone";
    engine::GameObject* thrown = engine::GameObject::Find("Thrown(Clone)");
    ASSERT_NE(thrown, nullptr);
    const glm::vec3 velocity = thrown->GetComponent<engine::Rigidbody>()->velocity();
    EXPECT_GT(velocity.z, 5);
    EXPECT_GT(velocity.y, 0);
    test.StepSeconds(0.6);
    EXPECT_FALSE(gun->retract) << "the gun is up again";
    EXPECT_FALSE(gun->grenadethrower->activeSelf()) << "the arm is put away";
}

TEST_F(GrenadeThrowTest, TheSelectorsStockOfTenEndsTheThrows) {
    for (int request = 0; request < 11; ++request) {
        RequestThrow();
        // Longer than the arm's 1.25 s, so each request finds it at rest and only an empty stock
        // can refuse the 11th.
        test.StepSeconds(1.3);
    }
    EXPECT_EQ(Thrown(), 10) << "the 11th request throws nothing";
    EXPECT_EQ(selector->grenade, 0);
}

TEST_F(GrenadeThrowTest, ARequestWhileTheArmStillMovesThrowsNothing) {
    RequestThrow();
    test.StepSeconds(1.05);  // past the 1 s spacing, the arm still follows through
    ASSERT_TRUE(gun->grenadethrower->activeSelf());
    RequestThrow();
    test.StepSeconds(1.5);
    EXPECT_EQ(Thrown(), 1);
    EXPECT_EQ(selector->grenade, 9) << "the stock is untouched by the refused throw";
}

}  // namespace
