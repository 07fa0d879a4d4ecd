// The weapon selector: start weapon from the store and the trial offer, switch timing and the
// requests it refuses, and the return weapon after the detonator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WeaponWorld.h"
#include "engine/input/Input.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"
#include "game/weapons/CustomPlayerHandlerScipt.h"

namespace {

using vask::test::WeaponWorld;

/// Records the messages a weapon receives.
class MessageLog : public engine::Component {
public:
    // Kept in order of arrival, so a test can compare the whole list or look at the last message.
    std::vector<std::string> received;
    void doNormal() { received.push_back("doNormal"); }
    void doRetract() { received.push_back("doRetract"); }
    VASK_MESSAGES(engine::Component, engine::Msg("doNormal", &MessageLog::doNormal),
                  engine::Msg("doRetract", &MessageLog::doRetract))
};

// Build is a separate call and not part of SetUp, so a test can store preferences or place a trial
// offer first; the selector and its handler read them as they start. The tests then ask for
// weapons, step past the switch delay and look at which objects are active and what they were
// told.
class WeaponSelectorTest : public WeaponWorld {
protected:
    /// Four plain weapon objects, IDs 0 to 3, each logging its messages; ID 31 the detonator.
    void Build() {
        // The place in this list is the weapon's ID, so 32 entries are needed to reach the
        // detonator at 31.
        std::vector<std::function<void(engine::GameObject&)>> builders(
            32, [](engine::GameObject& weapon) { weapon.AddComponent<MessageLog>(); });
        Player(builders);
        handler = &selector->gameObject().AddComponent<CustomPlayerHandlerScipt>();
        test.Step();
    }
    bool Active(int id) const { return selector->Weapons[id]->activeSelf(); }
    std::vector<std::string>& Log(int id) const {
        return selector->Weapons[id]->GetComponent<MessageLog>()->received;
    }
    // Each active weapon adds one. Zero means empty hands, and more than one would mean that a
    // switch left the old weapon out.
    int ActiveCount() const {
        int count = 0;
        for (const auto& weapon : selector->Weapons) count += weapon->activeSelf();
        return count;
    }

    CustomPlayerHandlerScipt* handler = nullptr;
};

TEST_F(WeaponSelectorTest, TheStartWeaponComesFromTheStoredCategoryAndGun) {
    struct Case {
        int category, gun, id;
    };
    for (const Case& c : {Case{0, 2, 2}, Case{1, 1, 5}, Case{2, 3, 12}, Case{3, 1, 0}, Case{7, 2, 0}}) {
        engine::PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, c.category);
        // The gun is stored under a key made from the category, so each category keeps its own
        // choice. The rows for categories 3 and 7 end at weapon 0 although a gun is stored for
        // them.
        engine::PlayerPrefs::SetInt(keys::Key(playerprefz::STR_CurrentGun, c.category), c.gun);
        EXPECT_EQ(weaponselector::CurrentGun(), c.id) << "category " << c.category;
    }
}

TEST_F(WeaponSelectorTest, ASwitchEmptiesTheHandsForHalfASecond) {
    Build();
    // The start weapon also arrives after a delay, so the test waits for it, 60 frames at most.
    ASSERT_TRUE(test.StepUntil([&] { return Active(0); }, 60));
    EXPECT_EQ(Log(0), std::vector<std::string>{"doNormal"});
    EXPECT_EQ(selector->grenade, 10);

    selector->SwitchWeaponWithIndex(2);
    EXPECT_EQ(ActiveCount(), 0) << "the old weapon goes at once";
    // The two steps close in on the half second: empty at 0.45 s, armed at 0.55 s.
    test.StepSeconds(0.45);
    EXPECT_EQ(ActiveCount(), 0);
    test.StepSeconds(0.1);
    EXPECT_TRUE(Active(2));
    EXPECT_EQ(ActiveCount(), 1);
    EXPECT_EQ(Log(2), std::vector<std::string>{"doNormal"});
    EXPECT_EQ(selector->currentweapon, 0) << "a switch leaves the start weapon alone";
    EXPECT_EQ(selector->equipWeapon, 2);
}

TEST_F(WeaponSelectorTest, TheWeaponLastAskedForIsRefusedEvenAfterThePrimaryCameBack) {
    Build();
    test.StepSeconds(0.6);
    selector->SwitchWeaponWithIndex(3);
    test.StepSeconds(0.6);
    // A refused request must not even start a switch routine, which the number of running routines
    // shows before any weapon could change.
    const std::size_t routines = test.engine().scheduler().routineCount();
    selector->SwitchWeaponWithIndex(3);
    EXPECT_EQ(test.engine().scheduler().routineCount(), routines) << "no routine for the weapon in the hands";

    // This brings back weapon 0 without changing the record of the weapon last asked for, so the
    // next request for 3 is refused as well.
    selector->EquipPrimaryWeapon();
    test.StepSeconds(0.6);
    EXPECT_TRUE(Active(0));
    selector->SwitchWeaponWithIndex(3);
    test.StepSeconds(0.6);
    EXPECT_TRUE(Active(0)) << "3 is still the weapon last asked for";
    EXPECT_FALSE(Active(3));
}

TEST_F(WeaponSelectorTest, TheDetonatorIsLentAndTheWeaponBeforeComesBack) {
    // Stored before Build, because the handler takes its first weapon from it.
    engine::PlayerPrefs::SetInt(keys::PrimaryWeaponID, 1);
    Build();
    EXPECT_EQ(handler->weaponToEquipID, 1);
    handler->EquipWeapon(2);
    test.StepSeconds(0.6);
    handler->EquipWeapon(weaponselector::kDetonatorID);
    test.StepSeconds(0.6);
    EXPECT_TRUE(Active(weaponselector::kDetonatorID));
    // The weapon put away for the detonator is told to retract, and that is the last message it
    // has received.
    EXPECT_EQ(Log(2).back(), "doRetract");
    handler->EquipWeaponLastWeapon();
    test.StepSeconds(0.6);
    EXPECT_TRUE(Active(2));
}

TEST_F(WeaponSelectorTest, ATrialWeaponIsTheStartPrimaryAndReturnWeapon) {
    // The holder must exist before Build for the offer to count. Its weapon 3 then wins over the
    // stored primary 1, both at the start and when the primary is called back.
    auto& holder = engine::GameObject::Create("Holder").AddComponent<MMDataPersistenceHolderScript>();
    holder.isTrailWeapon = true;
    holder.trailWeaponID = 3;
    engine::PlayerPrefs::SetInt(keys::PrimaryWeaponID, 1);
    Build();
    EXPECT_EQ(selector->currentweapon, 3);
    EXPECT_EQ(handler->weaponToEquipID, 3);
    test.StepSeconds(0.6);
    EXPECT_TRUE(Active(3));
    selector->SwitchWeaponWithIndex(2);
    test.StepSeconds(0.6);
    selector->EquipPrimaryWeapon();
    test.StepSeconds(0.6);
    EXPECT_TRUE(Active(3));
}

}  // namespace

TEST_F(WeaponSelectorTest, TheDebugKeyCyclesWeaponsOnlyWhileReloadIsNotOnIt) {
    Build();
    ASSERT_TRUE(test.StepUntil([&] { return Active(0); }, 60));
    auto& input = engine::Input::Current();
    // Press and release each get a frame, so one call is one complete tap and the next tap is a
    // new press.
    auto tapR = [&] {
        input.keyboard().OnKey(engine::Key::R, true);
        test.Step();
        input.keyboard().OnKey(engine::Key::R, false);
        test.Step();
    };
    tapR();  // R is Reload by default: reloading must not switch the weapon
    EXPECT_EQ(selector->currentweapon, 0);

    const auto path = std::filesystem::temp_directory_path() / "vask_weapon_debug_key.json";
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before the bindings are loaded.
    std::ofstream(path) << R"({"buttons": {"Reload": ["T"]}})";
    input.LoadBindings(path.string());
    std::filesystem::remove(path);
    // Reload now sits on T, which leaves R free for the debug key, and one tap moves from weapon 0
    // to 1.
    tapR();
    EXPECT_EQ(selector->currentweapon, 1);
}
