// What a dead enemy leaves and what the player takes from it: the item rolls (69 % the two common
// guns, the rest a health kit or the two rarer guns; one in six unseen), what each item gives when
// walked into; the hold-to-pick-up objective item; the look of a picked-up gun.
#include <gtest/gtest.h>

#include <map>

#include "Staged.h"
#include "StoreEngine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/GrenadeThrowHandlerScript.h"
#include "game/mission/HealthKitHandlerScript.h"
#include "game/mission/InGameWeaponPickupScript.h"
#include "game/mission/PickUpWeaponEquipScript.h"
#include "game/mission/PlayerPickUpItemScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/playercontroller.h"
#include "game/weapons/weaponselector.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::Staged;

namespace {

// Triggers are called by hand in these tests, so a pickup's response is checked without bodies
// having to meet. Each test starts with the mission manager and a player already in the world,
// because a pickup has to reach both the player and the selector.
class Pickups : public ::testing::Test {
protected:
    Pickups() : test(0.05) {
        test.engine().AddKit<engine::Input>(std::make_unique<engine::Input>());
        test.engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());
        mission = &GameObject::Create("GameManager").AddComponent<GameManagerScript>();
        GameObject& body = GameObject::Create("Player");
        // The tag, the controller, the weapon selector and the collider share one object, so a
        // pickup that is handed playerCollider can get from it to everything it has to change.
        body.tag = "Player";
        player = &body.AddComponent<playercontroller>();
        selector = &body.AddComponent<weaponselector>();
        playerCollider = &body.AddComponent<engine::SphereCollider>();
    }

    /// A pickup with six item models and its glow, switched on by the mission controller later.
    InGameWeaponPickupScript& Pickup() {
        InGameWeaponPickupScript* pickup = nullptr;
        // The builder leaves the object off, so the fields are filled before the SetActive(true)
        // below. Switching on is what rolls the item, and a roll made earlier would find no models
        // and no glow.
        GameObject& root = Staged("WeaponPickUp", [&](GameObject& object) {
            pickup = &object.AddComponent<InGameWeaponPickupScript>();
            for (int i = 0; i < 6; ++i)
                pickup->weaponModels.emplace_back(&GameObject::Create("Model", &object.transform()));
            pickup->pickupEffect = &GameObject::Create("Glow", &object.transform());
            // This list and the next are read by the same index: item 0 gives weapon 8, item 1
            // gives 13, item 4 gives 10 and item 5 gives 15. The -1 entries show that items 2 and
            // 3 are not guns.
            pickup->equipedWeaponID = {0, 1, 2, 3, 4, 5};
            pickup->weaponOrgGameID = {8, 13, -1, -1, 10, 15};
            object.SetActive(false);
        });
        root.SetActive(true);
        return *pickup;
    }

    // The engine is built in the initializer list, before the constructor body creates objects in
    // it. The pointers below own nothing; the components belong to their game objects.
    vask::test::StoreEngine test;
    GameManagerScript* mission = nullptr;
    playercontroller* player = nullptr;
    weaponselector* selector = nullptr;
    engine::SphereCollider* playerCollider = nullptr;
};

// One pickup is switched off and on 6000 times, and each switch-on is a new roll. At that count
// the standard error of a 0.69 share is about 0.006, so the 0.02 tolerance leaves more than three
// of them. Far fewer rolls would let the test fail by chance.
TEST_F(Pickups, ItemsRollSixtyNineToThirtyOneAndOneInSixIsUnseen) {
    InGameWeaponPickupScript& pickup = Pickup();
    std::map<int, int> items;
    int unseen = 0;
    constexpr int kRolls = 6000;
    for (int i = 0; i < kRolls; ++i) {
        pickup.gameObject().SetActive(false);
        pickup.gameObject().SetActive(true);
        // Unseen rolls are counted here too, so the item shares below are taken over all rolls and
        // not only over the visible ones.
        ++items[pickup.weaponID];
        int shown = 0;
        // The same six models serve every roll. If a roll did not switch off the model of the roll
        // before, two would be counted here.
        for (const auto& model : pickup.weaponModels) shown += model->activeSelf() ? 1 : 0;
        if (pickup.hidden()) {
            ++unseen;
            EXPECT_EQ(shown, 0);
            EXPECT_FALSE(pickup.pickupEffect->activeSelf());
        } else {
            EXPECT_EQ(shown, 1);
            EXPECT_TRUE(pickup.weaponModels[static_cast<std::size_t>(pickup.weaponID)]->activeSelf());
            EXPECT_TRUE(pickup.pickupEffect->activeSelf());
        }
    }
    EXPECT_NEAR((items[0] + items[1]) / double(kRolls), 0.69, 0.02);
    EXPECT_NEAR((items[3] + items[4] + items[5]) / double(kRolls), 0.31, 0.02);
    // The two share checks could both pass with a few stray items in the map. The exact sum
    // cannot: a single roll of item 2 would leave it one short.
    EXPECT_EQ(items[0] + items[1] + items[3] + items[4] + items[5], kRolls) << "nothing else is rolled";
    EXPECT_NEAR(unseen / double(kRolls), 1.0 / 6, 0.02);
}

TEST_F(Pickups, AGunIsTakenInHandAndThePickupGoes) {
    InGameWeaponPickupScript& pickup = Pickup();
    for (const auto& [item, weapon] :
         {std::pair{0, 8}, std::pair{1, 13}, std::pair{4, 10}, std::pair{5, 15}}) {
        SCOPED_TRACE(item);
        // The last take switched the pickup off, so it has to come on again. That rolls a new
        // item, which is why weaponID is set after this line; set before it, the value would be
        // lost to the roll.
        pickup.gameObject().SetActive(true);
        pickup.weaponID = item;
        pickup.OnTriggerEnter(*playerCollider);
        EXPECT_EQ(selector->equipWeapon, weapon);
        EXPECT_FALSE(pickup.gameObject().activeSelf());
        test.Step(12);  // the switch has ended before the next
    }
}

TEST_F(Pickups, GrenadesGoToTheStoreAndOpenTheControl) {
    // Starting from a stored 0 makes the 2 read below exactly what one pickup adds.
    PlayerPrefs::SetInt(keys::haveGrenades, 0);
    auto& grenades = GameObject::Create("Grenades").AddComponent<GrenadeThrowHandlerScript>();
    grenades.grenadePickupEffect = &GameObject::Create("Flash");
    grenades.grenadePickupEffect->SetActive(false);
    InGameWeaponPickupScript& pickup = Pickup();
    // The roll yields only guns and health kits, so grenades have to be set by hand.
    pickup.weaponID = InGameWeaponPickupScript::kGrenadesItem;
    pickup.OnTriggerEnter(*playerCollider);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveGrenades), 2);
    EXPECT_EQ(grenades.grenadeCounter, 2);
    EXPECT_TRUE(grenades.CanThrow());
    EXPECT_TRUE(grenades.grenadePickupEffect->activeSelf());
}

// The kit is counted by the control before it is used, so a kit picked up with none carried heals;
// at full health it is kept for later.
TEST_F(Pickups, AHealthKitIsAddedAndUsedAtOnce) {
    // Both cases store 0 kits and pick up one. At 300 health the count goes 0, 1, 0: the kit is
    // used, healing runs and kitsUsed is 1. At 1000 the count stays at 1, nothing heals and
    // kitsUsed is 0.
    for (const auto& [health, storedAfter] : {std::pair{300.0f, 0}, std::pair{1000.0f, 1}}) {
        SCOPED_TRACE(health);
        PlayerPrefs::SetInt(keys::haveHealthKit, 0);
        HealthKitHandlerScript* kits = nullptr;
        Staged("Kits", [&](GameObject& object) {
            kits = &object.AddComponent<HealthKitHandlerScript>();
            kits->playerHandler = player;
        });
        player->hitpoints = health;
        InGameWeaponPickupScript& pickup = Pickup();
        pickup.weaponID = InGameWeaponPickupScript::kHealthKitItem;
        pickup.OnTriggerEnter(*playerCollider);
        EXPECT_EQ(PlayerPrefs::GetInt(keys::haveHealthKit), storedAfter);
        EXPECT_EQ(kits->healing(), storedAfter == 0);
        EXPECT_EQ(kits->kitsUsed(), 1 - storedAfter);
        // The kit control counts its uses, so the second case needs a new one. Both objects are
        // destroyed and a step is run, so that the old control is not there to take the next kit.
        engine::Destroy(&kits->gameObject());
        engine::Destroy(&pickup.gameObject());
        test.Step();
    }
}

TEST_F(Pickups, OnlyThePlayerTakesIt) {
    InGameWeaponPickupScript& pickup = Pickup();
    // This collider's object has no "Player" tag and no player components.
    auto& stranger = GameObject::Create("Bot").AddComponent<engine::SphereCollider>();
    pickup.OnTriggerEnter(stranger);
    EXPECT_TRUE(pickup.gameObject().activeSelf());
    // Nothing in this test has equipped a weapon, so the selector must still hold its starting
    // value.
    EXPECT_EQ(selector->equipWeapon, 1000);
}

// The base constructor runs first, so the engine and the player exist before the item and its UI
// are made. The popup and the bomb icon start off, so finding them on later proves that the pickup
// switched them.
class HoldToPickUp : public Pickups {
protected:
    HoldToPickUp() {
        ui = &GameObject::Create("UI").AddComponent<GP_UIManagerScript>();
        ui->popupDialog = &GameObject::Create("Popup");
        ui->popupDialog->SetActive(false);
        ui->popupText = &ui->popupDialog->AddComponent<engine::Text>();
        Staged("Bomb", [&](GameObject& object) {
            item = &object.AddComponent<PlayerPickUpItemScript>();
            item->filler = &GameObject::Create("Fill").AddComponent<engine::Image>();
            item->filler->fillAmount = 0;
            item->btnPressButton = &GameObject::Create("Hold");
            item->effect = &GameObject::Create("Glow");
            item->bombIcon = &GameObject::Create("BombIcon");
            item->bombIcon->SetActive(false);
            item->messageOnPickup = "Bomb picked up";
        });
    }
    GP_UIManagerScript* ui = nullptr;
    PlayerPickUpItemScript* item = nullptr;
};

TEST_F(HoldToPickUp, AShortHoldFillsAndLettingGoEmptiesIt) {
    // Entering swaps the glow for the hold button, and leaving swaps them back, as the end of the
    // test checks.
    item->OnTriggerEnter(*playerCollider);
    EXPECT_TRUE(item->btnPressButton->activeSelf());
    EXPECT_FALSE(item->effect->activeSelf());
    item->OnButtonDown();
    // Two seconds is chosen to fall inside the hold, with the filler strictly between 0 and 1. A
    // change to the fill speed may need a change here.
    test.StepSeconds(2);
    EXPECT_GT(item->filler->fillAmount, 0);
    EXPECT_LT(item->filler->fillAmount, 1);
    item->OnButtonUp();
    test.Step(2);
    EXPECT_EQ(item->filler->fillAmount, 0);
    EXPECT_FALSE(item->isComplete());
    item->OnTriggerExit(*playerCollider);
    EXPECT_FALSE(item->btnPressButton->activeSelf());
    EXPECT_TRUE(item->effect->activeSelf());
}

TEST_F(HoldToPickUp, AHoldLongEnoughTakesTheItem) {
    // The button only counts once the player is in range, so the trigger comes first. The wait is
    // capped at 400, so a hold that never completes fails the test instead of hanging it.
    item->OnTriggerEnter(*playerCollider);
    item->OnButtonDown();
    // Each frame of the hold adds a filling routine, so the fill speeds up as the hold goes on.
    ASSERT_TRUE(test.StepUntil([&] { return item->isComplete(); }, 400));
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_FALSE(item->btnPressButton->activeSelf());
    EXPECT_TRUE(item->bombIcon->activeSelf());
    EXPECT_TRUE(ui->popupDialog->activeSelf());
    EXPECT_EQ(ui->popupText->text, "Bomb picked up");
}

// The flag isEnemyEquiped is good for one switch-on: that puts equipMat on the meshes, hides the
// scope and clears the flag. Switching off restores orgMat and the scope, so the next switch-on
// shows the gun's own look.
TEST(PickUpWeaponEquipScript, APickedUpGunWearsTheEnemyFinishUntilPutAway) {
    vask::test::StoreEngine test;
    PickUpWeaponEquipScript* look = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    GameObject& gun = Staged("Gun", [&](GameObject& object) {
        look = &object.AddComponent<PickUpWeaponEquipScript>();
        mesh = &object.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Material{});
        look->meshes = {mesh};
        look->orgMat.color = {1, 1, 1, 1};
        look->equipMat.color = {0.3f, 0.35f, 0.2f, 1};
        look->scope = &GameObject::Create("Scope", &object.transform());
        object.SetActive(false);
    });
    // Set while the gun is off, because the flag is read when the gun is switched on.
    look->isEnemyEquiped = true;
    gun.SetActive(true);
    EXPECT_EQ(mesh->material.color, look->equipMat.color);
    EXPECT_FALSE(look->scope->activeSelf());
    EXPECT_FALSE(look->isEnemyEquiped);
    gun.SetActive(false);
    EXPECT_EQ(mesh->material.color, look->orgMat.color);
    EXPECT_TRUE(look->scope->activeSelf());
    gun.SetActive(true);
    EXPECT_EQ(mesh->material.color, look->orgMat.color) << "the look is applied once per pickup";
}

}  // namespace
