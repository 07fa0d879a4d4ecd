// The detonator in the player's hands: its magazine shows on the HUD, the trigger sets nothing
// off and only clicks once the detonator is empty, and the grenade control still throws.
#include <gtest/gtest.h>

#include <memory>

#include "WeaponWorld.h"
#include "engine/anim/Animators.h"
#include "game/weapons/remoter.h"

namespace {

using engine::VirtualButton;
using vask::test::Tone;
using vask::test::WeaponWorld;

class DetonatorTest : public WeaponWorld {
protected:
    DetonatorTest() {
        test.engine().AddKit<engine::Animators>(std::make_unique<engine::Animators>());
        engine::PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, 0);
    }

    /// The detonator as the start weapon (ID 0) with `ammo` charges; the throwing arm beside it.
    void Arm(int ammo) {
        Player({[this, ammo](engine::GameObject& weapon) {
            detonator = &weapon.AddComponent<remoter>();
            detonator->ammo = ammo;
            detonator->player = &camera->transform().parent()->gameObject();
            detonator->myAudioSource = &weapon.AddComponent<engine::AudioSource>();
            detonator->emptySound = Tone("empty");
            detonator->handbomb = &engine::GameObject::Create("Bomb", &weapon.transform());
            detonator->handbomb->SetActive(false);
        }});
        ASSERT_TRUE(test.StepUntil([&] { return detonator->gameObject().activeInHierarchy(); }, 60));
        test.Step();
    }

    remoter* detonator = nullptr;
};

TEST_F(DetonatorTest, ReadyItShowsTheBombAndItsMagazineAndRecordsItsChargesOnce) {
    Arm(200);
    EXPECT_TRUE(detonator->handbomb->activeSelf());
    EXPECT_EQ(selector->currentammo, 20);
    EXPECT_EQ(selector->WeaponsAmmo[0], 200);
    detonator->doNormal();
    EXPECT_EQ(selector->WeaponsAmmo[0], 200) << "recorded the first time only";
}

TEST_F(DetonatorTest, TheTriggerOnlyClicksWhenTheDetonatorIsEmpty) {
    for (const int ammo : {200, 0}) {
        SCOPED_TRACE(ammo);
        Arm(ammo);
        const int before = audio->Count("empty");
        input().SetButton(VirtualButton::Fire1, true);
        test.StepSeconds(0.7);
        input().SetButton(VirtualButton::Fire1, false);
        if (ammo > 0)
            EXPECT_EQ(audio->Count("empty"), before);
        else
            EXPECT_GE(audio->Count("empty") - before, 2) << "again as soon as the click has ended";
        engine::Destroy(&camera->transform().parent()->gameObject());
        test.Step();
    }
}

}  // namespace
