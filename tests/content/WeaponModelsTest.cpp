// The rig's weapon list built from the shipped table: one model per listed ID with the right kind of
// gun, all put away, and the start weapon ready to fire once the selector shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "WeaponWorld.h"
#include "content/weapons/WeaponModels.h"
#include "engine/anim/Animators.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"
#include "game/weapons/MinigunMotorSound.h"
#include "game/weapons/RPG.h"
#include "game/weapons/Thumper.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/minigun.h"

namespace {

using engine::VirtualButton;

// Builds the weapon list under a camera, then drives single guns with button input and stepped
// time and checks what the player would see and hear. SetUp fills the list, whose index is the
// weapon ID and whose unused slots stay null. The first test reads that list as built; the others
// go through Hold, which hands it to the selector and waits for the chosen gun. From there a test
// sets buttons, steps the engine and reads the gun, the recorded sounds or the model.
class WeaponModelsTest : public vask::test::WeaponWorld {
protected:
    void SetUp() override {
        test.engine().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>());
        test.engine().AddKit<engine::Animators>(std::make_unique<engine::Animators>());  // the gun clips play
        Player();
        auto& weaponCamera =
            engine::GameObject::Create("WeaponCamera", &camera->transform()).AddComponent<engine::Camera>();
        const content::WeaponRig rig{&selector->gameObject(), camera, &weaponCamera, 8};
        auto& root = engine::GameObject::Create("WeaponRoot", &camera->transform());
        list = content::BuildWeaponList(root.transform(), rig, content::LoadShippedWeapons());
    }
    /// Put weapon `id` in hand and wait until it is ready.
    genericShooter& Hold(int id) {
        // Appends, so call Hold once per test: a second call would add the whole list again while
        // the ammo list keeps one count per weapon. An ID serves as the index only if the
        // selector's list starts out empty.
        for (const auto& weapon : list) selector->Weapons.push_back(weapon);
        selector->WeaponsAmmo.assign(list.size(), 0);
        selector->SwitchWeaponWithIndex(id);
        // A function that returns a value cannot use the fatal ASSERT form, so after a timeout the
        // test carries on with a gun that is not up.
        EXPECT_TRUE(test.StepUntil([&] { return list[id]->activeInHierarchy(); }, 60));
        auto* gun = list[id]->GetComponent<genericShooter>();
        test.StepSeconds(gun->ReloadTime + 0.2);
        return *gun;
    }
    // An empty slot answers false before anything is dereferenced. The cast also accepts classes
    // derived from Gun.
    template <class Gun>
    bool Carries(int id) const {
        return list[id] && dynamic_cast<Gun*>(list[id]->GetComponent<genericShooter>()) != nullptr;
    }

    std::vector<engine::Ref<engine::GameObject>> list;
};

TEST_F(WeaponModelsTest, EveryListedWeaponHasItsModelAndKindOfGun) {
    ASSERT_EQ(list.size(), 32u);
    for (int id = 0; id < 32; ++id) {
        // IDs 24 to 30 are gaps, so 25 of the 32 slots hold a model.
        const bool listed = id <= 23 || id == 31;
        // Fatal, because the checks below dereference the slot.
        ASSERT_EQ(static_cast<bool>(list[id]), listed) << id;
        if (!listed) continue;
        EXPECT_FALSE(list[id]->activeSelf()) << id;
        EXPECT_EQ(list[id]->layer(), 8);
        // IDs 23 and 31 have a model but carry no genericShooter.
        EXPECT_EQ(list[id]->GetComponent<genericShooter>() != nullptr, id < 23) << id;
    }
    EXPECT_TRUE(Carries<akimboShooter>(14));
    EXPECT_TRUE(Carries<Thumper>(16));
    EXPECT_TRUE(Carries<minigun>(21));
    EXPECT_TRUE(Carries<RPG>(22));
    EXPECT_TRUE(list[12]->GetComponent<genericShooter>()->Scope) << "the sniper has a scope";
    EXPECT_FALSE(list[8]->GetComponent<genericShooter>()->Scope);
}

TEST_F(WeaponModelsTest, TheStartWeaponComesUpAndFires) {
    genericShooter& gun = Hold(0);
    const int loaded = gun.currentammo;
    input().SetButton(VirtualButton::Fire1, true);
    test.StepSeconds(0.5);
    EXPECT_LT(gun.currentammo, loaded);
}

TEST_F(WeaponModelsTest, TheMinigunMotorSpinsUpRunsAndSpinsDownInTheHead) {
    Hold(21);
    // Lists the motor clips heard since the start of the test, so each later check repeats the
    // earlier clips. The suffix makes a clip played at a place in the world fail the comparison.
    const auto motor = [this] {
        std::vector<std::string> parts;
        for (const auto& h : audio->heard)
            if (h.clip.starts_with("minigun_spin"))
                parts.push_back(h.clip + (h.positional ? " positional" : ""));
        return parts;
    };
    EXPECT_TRUE(motor().empty()) << "the barrels stand still at the hip";
    input().SetButton(VirtualButton::Fire1, true);
    test.StepSeconds(0.5);
    EXPECT_EQ(motor(), std::vector<std::string>{"minigun_spin_up"});
    // Now 2 s after the press: the loop has followed the spin-up, and is listed once however long
    // it runs.
    test.StepSeconds(1.5);
    EXPECT_EQ(motor(), (std::vector<std::string>{"minigun_spin_up", "minigun_spin_loop"}));
    input().SetButton(VirtualButton::Fire1, false);
    test.StepSeconds(2.5);
    EXPECT_EQ(motor(),
              (std::vector<std::string>{"minigun_spin_up", "minigun_spin_loop", "minigun_spin_down"}));
    EXPECT_EQ(list[21]->GetComponent<MinigunMotorSound>()->phase(), MinigunMotorSound::Phase::Still);
}

TEST_F(WeaponModelsTest, AReloadTakesTheMagazineOutAndSeatsItAgain) {
    genericShooter* gun = &Hold(0);
    const engine::Transform* magazine = list[0]->transform().Find("Model/Hold/Magazine");
    ASSERT_NE(magazine, nullptr);
    const glm::vec3 seated = magazine->localPosition();
    gun->reload();
    float lowest = seated.y;
    // The frame count assumes 60 steps a second and is cut to a whole number; the extra 0.2 s
    // after the loop lets the magazine finish seating.
    for (int frame = 0; frame < static_cast<int>(gun->ReloadTime * 60); ++frame) {
        test.Step();
        lowest = std::min(lowest, magazine->localPosition().y);
    }
    EXPECT_LT(lowest, seated.y - 0.2f) << "the magazine comes out below the gun";
    test.StepSeconds(0.2);
    EXPECT_LT(glm::distance(magazine->localPosition(), seated), 1e-4f);
}

TEST_F(WeaponModelsTest, ThroughTheSniperScopeTheGunIsOutOfSightUntilTheScopeComesDown) {
    genericShooter& sniper = Hold(12);
    engine::GameObject& model = sniper.transform().Find("Model/Hold")->gameObject();
    const auto scoped = [&] { return sniper.Scope->activeSelf(); };
    ASSERT_FALSE(scoped());
    EXPECT_TRUE(model.activeSelf());
    const auto window = [&] {
        return sniper.Scope->transform().Find("Window")->gameObject().GetComponent<engine::Image>();
    };
    EXPECT_EQ(window()->sprite.size.x, 0) << "the scope's picture is painted when first looked through";
    input().SetButton(VirtualButton::Aim, true);
    test.Step(2);
    EXPECT_TRUE(scoped());
    EXPECT_GT(window()->sprite.size.x, 0);
    EXPECT_FALSE(model.activeSelf()) << "the model would cover the scope view";
    input().SetButton(VirtualButton::Aim, false);
    test.Step(2);
    EXPECT_FALSE(scoped());
    EXPECT_TRUE(model.activeSelf());

    // Aim stays pressed during the switch, so putting the gun away has to close the scope without
    // a button release.
    input().SetButton(VirtualButton::Aim, true);
    test.Step(2);
    selector->SwitchWeaponWithIndex(0);
    ASSERT_TRUE(test.StepUntil([&] { return !sniper.gameObject().activeInHierarchy(); }, 120));
    EXPECT_FALSE(scoped()) << "the scope view goes with the gun";
    // The gun itself is inactive by now, so this asks for the model's own flag: left off, the gun
    // would come back invisible.
    EXPECT_TRUE(model.activeSelf());
}

}  // namespace
