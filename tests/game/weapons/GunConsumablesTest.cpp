// The gun's side controls against the HUD's consumables: a grenade is thrown only while the control
// has one to give (the selector's own stock does not count the store), and the health-kit control
// spends a kit, heals and sends the health-kit arm its stroke.
#include <gtest/gtest.h>

#include "WeaponWorld.h"
#include "engine/anim/Animation.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/GrenadeThrowHandlerScript.h"
#include "game/mission/HealthKitHandlerScript.h"
#include "game/mission/InsulinHandlerScript.h"
#include "game/persistence/PrefKeys.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::VirtualButton;

// Checks the gun's grenade and melee buttons together with the HUD controls that own the stored
// consumables. Arm writes the stored counts first, then builds the mission, the player's gun, the
// health-kit arm and both controls, and waits until the gun is out. Tap then presses a button, and
// the tests compare the stored counts with what the gun, the arm and the player's hitpoints did.
// The store has the last word: without a grenade or kit in it, the press does nothing.
class GunConsumables : public vask::test::WeaponWorld {
protected:
    void Arm(int grenades, int kits) {
        PlayerPrefs::SetInt(keys::haveGrenades, grenades);
        PlayerPrefs::SetInt(keys::haveHealthKit, kits);
        GameObject::Create("GameManager").AddComponent<GameManagerScript>();
        Player({[this](GameObject& weapon) { gun = &Gun(weapon); }});
        // The arm and both controls are created and wired inside this construction block, so any
        // further reference they need should be set before EndConstruction.
        test.engine().world().BeginConstruction();
        arm = &GameObject::Create("HealthKitArm", &camera->transform());
        arm->SetActive(false);
        auto stroke = std::make_shared<engine::AnimationClip>("Stroke");
        stroke->SetLength(0.8f);
        auto& handler = arm->AddComponent<InsulinHandlerScript>();
        handler.attackAnims = {stroke};
        handler.attackSound = vask::test::Tone("stroke");
        handler.myAudioSource = &arm->AddComponent<engine::AudioSource>();
        handler.rayfirer = camera;
        gun->meleeweapon = arm;
        grenadeControl = &GameObject::Create("Grenades").AddComponent<GrenadeThrowHandlerScript>();
        kitControl = &GameObject::Create("Kits").AddComponent<HealthKitHandlerScript>();
        kitControl->playerHandler = controller;
        test.engine().world().EndConstruction();
        ASSERT_TRUE(test.StepUntil([&] { return gun->gameObject().activeInHierarchy(); }, 600));
        test.StepSeconds(3.1);
    }
    void Tap(VirtualButton button) {
        input().Tap(button);
        test.Step(2);
    }

    genericShooter* gun = nullptr;
    GameObject* arm = nullptr;
    GrenadeThrowHandlerScript* grenadeControl = nullptr;
    HealthKitHandlerScript* kitControl = nullptr;
};

TEST_F(GunConsumables, NoGrenadeInStoreMeansNoThrow) {
    Arm(0, 0);
    // Makes sure the selector could supply a grenade, so that the refusal can only come from the
    // empty store.
    ASSERT_GT(selector->grenade, 0) << "the selector's own stock";
    Tap(VirtualButton::ThrowGrenade);
    EXPECT_FALSE(gun->retract);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveGrenades), 0);
}

TEST_F(GunConsumables, AThrowSpendsAStoredGrenade) {
    Arm(2, 0);
    Tap(VirtualButton::ThrowGrenade);
    EXPECT_TRUE(gun->retract);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveGrenades), 1);
    EXPECT_EQ(grenadeControl->grenadeCounter, 1);
    test.StepSeconds(1.5);
    Tap(VirtualButton::ThrowGrenade);
    // One grenade is still stored at this point, so it is the cooldown that refuses the second
    // throw, not a lack of supply.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveGrenades), 1) << "the control is cooling down";
}

// The stroke plays its sound and, a moment later, the ray firer's melee ray strikes what is in reach.
TEST_F(GunConsumables, TheKitControlHealsAndStrokesTheArm) {
    Arm(0, 1);
    engine::HealthScript& inReach = Bot(2);
    const float before = inReach.health;
    controller->hitpoints = 600;
    Tap(VirtualButton::Melee);
    EXPECT_TRUE(arm->activeSelf());
    EXPECT_TRUE(arm->GetComponent<engine::Animation>()->IsPlaying("Stroke"));
    EXPECT_EQ(audio->Count("stroke"), 1);
    // The sound and the animation start with the press, but the hit follows within the next 0.25
    // s, so the target is still unhurt here.
    EXPECT_EQ(inReach.health, before) << "the ray waits for the stroke";
    test.StepSeconds(0.25);
    EXPECT_LT(inReach.health, before);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveHealthKit), 0);
    EXPECT_TRUE(kitControl->healing());
    EXPECT_GT(controller->hitpoints, 600);
    // Brings the time since the press to about 1 s, past the 0.8 s stroke, after which the arm
    // puts itself away.
    test.StepSeconds(0.75);
    EXPECT_FALSE(arm->activeSelf());
    // Hurts the player again, so that there is something to heal and full health cannot be why the
    // second press does nothing.
    controller->hitpoints = 600;
    Tap(VirtualButton::Melee);
    EXPECT_FALSE(arm->activeSelf()) << "no kit left";
}

}  // namespace
