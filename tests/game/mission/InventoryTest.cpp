// The in-mission weapon choice: what it shows when opened, clicks refused for 1.5 s, each slot's
// weapon (the trial weapon standing in for the primary), the panel closing and one highlight.
#include <gtest/gtest.h>

#include <functional>

#include "Staged.h"
#include "StoreEngine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/InGameInventoryHandlerScript.h"
#include "game/mission/InventoryShortcuts.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/weapons/weaponselector.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::Staged;
using Inventory = InGameInventoryHandlerScript;

namespace {

// Each test starts with the weapon panel built but closed, primary weapon 9 and secondary 13 in
// the preferences, and a selector to receive the choice. A test opens the panel, takes a slot and
// reads the result from `equipWeapon`.
class InventoryTest : public ::testing::Test {
protected:
    InventoryTest() {
        test.engine().AddKit<engine::Input>(std::make_unique<engine::Input>());
        holder = &GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>();
        selector = &GameObject::Create("Player").AddComponent<weaponselector>();
        // Written before the panel is built, so that its first opening already finds both weapons.
        PlayerPrefs::SetInt(keys::PrimaryWeaponID, 9);
        PlayerPrefs::SetInt(keys::SecondaryWeaponID, 13);
        Staged("Inventory", [&](GameObject& object) {
            inventory = &object.AddComponent<Inventory>();
            inventory->wSelector = selector;
            for (int i = 0; i < 3; ++i)
                inventory->weaponHighlighter.emplace_back(&GameObject::Create("Mark"));
            // Icons are indexed by weapon id, 0 to 22. The knife is 23 and so has no icon, which
            // is why the lists of shown icons hold only the two guns.
            for (int i = 0; i < 23; ++i) inventory->weaponIcons.emplace_back(&GameObject::Create("Icon"));
            object.SetActive(false);
        });
    }
    // Opens the panel and waits 0.1 s longer than the time in which clicks are refused, so the
    // next click counts.
    void Open() {
        inventory->gameObject().SetActive(true);
        test.StepSeconds(Inventory::kClickDelay + 0.1);
    }
    // Lists the ids in rising order, not by slot: trial weapon 17 comes after 13 although it is
    // the primary.
    std::vector<int> ShownIcons() const {
        std::vector<int> shown;
        for (std::size_t i = 0; i < inventory->weaponIcons.size(); ++i)
            if (inventory->weaponIcons[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    // Returns the lit slot only if exactly one is lit. None and several both give -1, so comparing
    // with a slot also proves that the other two marks are off.
    int Highlighted() const {
        int lit = -1, count = 0;
        for (std::size_t i = 0; i < 3; ++i)
            if (inventory->weaponHighlighter[i]->activeSelf()) lit = static_cast<int>(i), ++count;
        return count == 1 ? lit : -1;
    }

    // As a member, the engine is built before the constructor body creates objects in it. The
    // pointers below do not own what they point to.
    vask::test::StoreEngine test;
    MMDataPersistenceHolderScript* holder = nullptr;
    weaponselector* selector = nullptr;
    Inventory* inventory = nullptr;
};

TEST_F(InventoryTest, OpeningShowsTheTwoEquippedWeaponsAndIgnoresClicksForAMoment) {
    inventory->gameObject().SetActive(true);
    EXPECT_EQ(inventory->selectedWeaponID, 9);
    EXPECT_EQ(ShownIcons(), (std::vector<int>{9, 13}));
    // 1.4 s and then 0.2 s more fall on either side of the 1.5 s limit.
    test.StepSeconds(1.4);
    inventory->OnKnif();
    EXPECT_TRUE(inventory->gameObject().activeSelf()) << "a click in the first 1.5 s is ignored";
    EXPECT_EQ(selector->equipWeapon, 1000);
    test.StepSeconds(0.2);
    inventory->OnKnif();
    EXPECT_FALSE(inventory->gameObject().activeSelf());
    EXPECT_EQ(selector->equipWeapon, weaponselector::kKnifeID);
}

TEST_F(InventoryTest, EachSlotSwitchesToItsWeaponAndIsHighlightedAlone) {
    struct Case {
        std::function<void(Inventory&)> click;
        int weapon, slot;
    };
    // The primary comes last because opening already selects weapon 9. After the knife, getting 9
    // in `equipWeapon` takes a real switch.
    const Case cases[] = {{[](Inventory& i) { i.OnSecondaryWeaponClick(); }, 13, Inventory::kSecondarySlot},
                          {[](Inventory& i) { i.OnKnif(); }, 23, Inventory::kKnifeSlot},
                          {[](Inventory& i) { i.OnPrimaryWeaponClick(); }, 9, Inventory::kPrimarySlot}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Open();
        c.click(*inventory);
        EXPECT_EQ(selector->equipWeapon, c.weapon);
        EXPECT_EQ(inventory->selectedWeaponID, c.weapon);
        EXPECT_EQ(Highlighted(), c.slot);
        EXPECT_FALSE(inventory->gameObject().activeSelf());
    }
}

TEST_F(InventoryTest, ATrialWeaponIsThePrimary) {
    // Set while the panel is closed, since the weapons are read on opening. Icon 17 then replaces
    // 9, though the preference still says 9.
    holder->isTrailWeapon = true;
    holder->trailWeaponID = 17;
    Open();
    EXPECT_EQ(ShownIcons(), (std::vector<int>{13, 17}));
    inventory->OnPrimaryWeaponClick();
    EXPECT_EQ(selector->equipWeapon, 17);
}

TEST_F(InventoryTest, AShortcutSwitchesAndClosesThePanel) {
    inventory->gameObject().SetActive(true);
    // Called with no wait after opening: the click delay does not hold back a slot taken this way.
    inventory->TakeSlot(Inventory::kSecondarySlot);
    EXPECT_EQ(selector->equipWeapon, 13);
    EXPECT_EQ(Highlighted(), Inventory::kSecondarySlot);
    EXPECT_FALSE(inventory->gameObject().activeSelf());
}

// Keys 1 / 2 / 3, the wheel and the right shoulder button, never faster than the selector can switch.
TEST_F(InventoryTest, ShortcutsTakeSlotsAndWaitForTheLastSwitch) {
    // The shortcuts sit on an object of their own because the panel stays closed throughout this
    // test, and they must still work then.
    GameObject::Create("Shortcuts").AddComponent<InventoryShortcuts>().inventory = inventory;
    engine::Input& input = engine::Input::Current();
    // Holds the key down for exactly one frame. The release is seen in whichever frame comes next.
    auto press = [&](engine::Key key) {
        input.keyboard().OnKey(key, true);
        test.Step();
        input.keyboard().OnKey(key, false);
    };
    test.Step();
    press(engine::Key::Num3);
    EXPECT_EQ(selector->equipWeapon, weaponselector::kKnifeID);
    press(engine::Key::Num2);
    EXPECT_EQ(selector->equipWeapon, weaponselector::kKnifeID) << "the knife is still being drawn";
    test.StepSeconds(InventoryShortcuts::kSwitchSpacing);
    press(engine::Key::Num2);
    EXPECT_EQ(selector->equipWeapon, 13);
    test.StepSeconds(InventoryShortcuts::kSwitchSpacing);
    // The slots run primary, secondary, knife and then round again, so one notch from weapon 13
    // gives the knife and the shoulder button after it gives 9.
    input.AddWheel({0, -1});  // towards the user: the next slot
    test.Step();
    EXPECT_EQ(selector->equipWeapon, weaponselector::kKnifeID);
    test.StepSeconds(InventoryShortcuts::kSwitchSpacing);
    input.gamepad().OnButton(engine::GamepadButton::RightShoulder, true);
    test.Step(3);  // held down: one step only
    EXPECT_EQ(selector->equipWeapon, 9) << "past the knife comes the primary";
    EXPECT_EQ(inventory->selectedSlot(), Inventory::kPrimarySlot);
}

}  // namespace
