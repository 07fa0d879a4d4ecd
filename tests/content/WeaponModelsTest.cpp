// The rig's weapon list built from the shipped table: one model per listed ID with the right kind of
// gun, all put away, and the start weapon ready to fire once the selector shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "WeaponWorld.h"
#include "content/weapons/WeaponModels.h"
#include "engine/anim/Animators.h"
#include "engine/render/Camera.h"
#include "game/weapons/RPG.h"
#include "game/weapons/Thumper.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/minigun.h"

namespace {

using engine::VirtualButton;

class WeaponModelsTest : public vask::test::WeaponWorld {
protected:
    void SetUp() override {
        test.engine().AddKit<engine::Animators>(std::make_unique<engine::Animators>());  // the gun clips play
        Player();
        auto& weaponCamera =
            engine::GameObject::Create("WeaponCamera", &camera->transform()).AddComponent<engine::Camera>();
        const content::WeaponRig rig{&selector->gameObject(), camera, &weaponCamera, 8};
        auto& root = engine::GameObject::Create("WeaponRoot", &camera->transform());
        list = content::BuildWeaponList(root.transform(), rig, content::LoadShippedWeapons());
    }
    template <class Gun>
    bool Carries(int id) const {
        return list[id] && dynamic_cast<Gun*>(list[id]->GetComponent<genericShooter>()) != nullptr;
    }

    std::vector<engine::Ref<engine::GameObject>> list;
};

TEST_F(WeaponModelsTest, EveryListedWeaponHasItsModelAndKindOfGun) {
    ASSERT_EQ(list.size(), 32u);
    for (int id = 0; id < 32; ++id) {
        const bool listed = id <= 23 || id == 31;
        ASSERT_EQ(static_cast<bool>(list[id]), listed) << id;
        if (!listed) continue;
        EXPECT_FALSE(list[id]->activeSelf()) << id;
        EXPECT_EQ(list[id]->layer(), 8);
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
    for (const auto& weapon : list) selector->Weapons.push_back(weapon);
    selector->WeaponsAmmo.assign(list.size(), 0);
    selector->SwitchWeaponWithIndex(0);
    auto* gun = list[0]->GetComponent<genericShooter>();
    ASSERT_TRUE(test.StepUntil([&] { return list[0]->activeInHierarchy(); }, 60));
    test.StepSeconds(gun->ReloadTime + 0.2);
    const int loaded = gun->currentammo;
    input().SetButton(VirtualButton::Fire1, true);
    test.StepSeconds(0.5);
    EXPECT_LT(gun->currentammo, loaded);
}

TEST_F(WeaponModelsTest, AReloadTakesTheMagazineOutAndSeatsItAgain) {
    for (const auto& weapon : list) selector->Weapons.push_back(weapon);
    selector->WeaponsAmmo.assign(list.size(), 0);
    selector->SwitchWeaponWithIndex(0);
    auto* gun = list[0]->GetComponent<genericShooter>();
    ASSERT_TRUE(test.StepUntil([&] { return list[0]->activeInHierarchy(); }, 60));
    test.StepSeconds(gun->ReloadTime + 0.2);
    const engine::Transform* magazine = list[0]->transform().Find("Model/Magazine");
    ASSERT_NE(magazine, nullptr);
    const glm::vec3 seated = magazine->localPosition();
    gun->reload();
    float lowest = seated.y;
    for (int frame = 0; frame < static_cast<int>(gun->ReloadTime * 60); ++frame) {
        test.Step();
        lowest = std::min(lowest, magazine->localPosition().y);
    }
    EXPECT_LT(lowest, seated.y - 0.2f) << "the magazine comes out below the gun";
    test.StepSeconds(0.2);
    EXPECT_LT(glm::distance(magazine->localPosition(), seated), 1e-4f);
}

}  // namespace
