// The weapon store scene driven by taps, as a player uses it: buying with exactly the price or one
// coin short, the balance on disk before its count-down ends and after a kill -9, the equip rules
// of the two categories, and the next mission starting with what was equipped.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "HeadlessGame.h"
#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mission/InGameInventoryHandlerScript.h"
#include "game/persistence/PlayerPrefsManager.h"
#include "game/persistence/PrefKeys.h"
#include "game/store/WeaponSelectionScript.h"
#include "game/weapons/weaponselector.h"

namespace {

using engine::PlayerPrefs;
using vask::test::HeadlessGame;
using vask::test::TestDataDir;

// The IDs do several jobs: they name the buttons, as in Weapon_4, index the store's lists and are
// the values stored for the equipped weapon.
constexpr int kIthaca = 2, kMp9 = 4, kSpectre = 5, kCharterArm = 13;
constexpr int kMp9Price = 6000, kSpectrePrice = 8000, kCharterArmPrice = 52000;

/// The store scene on a played store holding `coins`, opened as the main menu's STORE opens it.
class Store {
public:
    Store(const TestDataDir& dir, int coins) : game_(dir, 1) {
        // The first-run values go in before the coins, so the balance a test asks for has the last
        // word.
        PlayerPrefsManager::WriteFirstRunValues();
        PlayerPrefs::SetInt(keys::haveCoins, coins);
        engine::SceneManager::LoadScene("WeaponSelection");
        game_.StepSeconds(0.7);  // past the category lockout of the first panel
        // The screen belongs to the store scene, so screen() and CoinLabel() must not be used once
        // a test has loaded another scene; game() still works then.
        screen_ = engine::GameObject::Find("WeaponStore")->GetComponent<WeaponSelectionScript>();
    }

    HeadlessGame& game() { return game_; }
    WeaponSelectionScript& screen() { return *screen_; }

    // The name alone is not enough: the object must also be active and carry a button, and the
    // last such match is tapped. A failed assertion leaves only this function, so the calling test
    // runs on.
    void Tap(std::string_view name) {
        engine::GameObject* object = nullptr;
        for (const auto& each : engine::World::Current().objects())
            if (each->name == name && each->activeInHierarchy() && each->GetComponent<engine::Button>())
                object = each.get();
        ASSERT_NE(object, nullptr) << name;
        game_.Tap(*object->GetComponent<engine::Button>());
    }
    void TapWeapon(int id) { Tap("Weapon_" + std::to_string(id)); }
    std::string CoinLabel() const { return screen_->coinsCounter->text; }

private:
    HeadlessGame game_;
    WeaponSelectionScript* screen_ = nullptr;
};

TEST(WeaponStore, ExactlyThePriceBuysAndLeavesNothingWhileOneCoinLessChangesNothing) {
    const TestDataDir dir;
    // 5999 coins against a price of 6000.
    Store store(dir, kMp9Price - 1);
    store.TapWeapon(kMp9);
    EXPECT_TRUE(store.screen().btnBuyInGame->activeSelf());
    store.Tap("BUY");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), kMp9Price - 1);
    EXPECT_EQ(PlayerPrefs::GetInt("MP-9"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), 0);
    EXPECT_TRUE(store.screen().dialogueNotEnoughCash->activeSelf());

    PlayerPrefs::SetInt(keys::haveCoins, kMp9Price);  // a coin more, from a reward elsewhere
    // The MP-9 is still the weapon shown, so BUY applies to it without another tap on its button.
    store.Tap("BUY");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 0) << "stored before the label has counted";
    EXPECT_EQ(PlayerPrefs::GetInt("MP-9"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), kMp9) << "bought, so shown owned, so equipped";
    EXPECT_NE(store.CoinLabel(), "0") << "the label is still counting down";
    EXPECT_FALSE(store.screen().btnBuyInGame->activeSelf());
    EXPECT_TRUE(store.screen().isWeaponUnLocked[kMp9]->activeSelf());

    store.game().StepSeconds(0.2);
    engine::SceneManager::LoadScene("MM");  // leaving mid-count
    store.game().StepSeconds(0.5);
    // The balance must stay at zero after the cut-off count; if the label's count were what stored
    // the coins, an amount from halfway could be left here.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MP-9"), 1);
}

TEST(WeaponStore, TheCountDownEndsOnTheNewBalance) {
    const TestDataDir dir;
    // 8150 less 8000 leaves 150, so the label has to stop on the real balance and not simply run
    // to zero.
    Store store(dir, kSpectrePrice + 150);
    store.TapWeapon(kSpectre);
    store.Tap("BUY");
    store.game().StepSeconds(1);
    EXPECT_EQ(store.CoinLabel(), "150");
}

/// Buy the Ithaca and die at once, the way kill -9 stops the game.
[[noreturn]] void BuyAndKill(const TestDataDir& dir) {
    Store store(dir, 2500);
    store.TapWeapon(kIthaca);
    store.Tap("BUY");
    // SIGKILL cannot be caught, so no destructor or exit handler gets to save anything: what
    // survives was written by the purchase itself.
    kill(getpid(), SIGKILL);
    // kill is not declared as never returning, so this keeps the promise of the noreturn
    // attribute.
    std::abort();
}

TEST(WeaponStoreDeathTest, AProcessKilledRightAfterAPurchaseKeepsTheWeaponAndTheBalance) {
    // In this style the child runs the test binary again, from the top of this test to
    // EXPECT_EXIT. The checks after it rely on both processes using the same data directory.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TestDataDir dir;
    EXPECT_EXIT(BuyAndKill(dir), ::testing::KilledBySignal(SIGKILL), "");
    HeadlessGame game(dir, 1);
    // The default of -1 tells a missing balance from a stored zero; 0 here means the 2500 coins
    // were spent and that was saved.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ITHACA"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), kIthaca);
}

TEST(WeaponStore, EquipRulesOfTheTwoCategoriesAndTheNextMissionStartsWithWhatWasEquipped) {
    const TestDataDir dir;
    // 52000 and 8000 make 60000, exactly enough for both purchases below.
    Store store(dir, kCharterArmPrice + kSpectrePrice);
    WeaponSelectionScript& screen = store.screen();
    store.Tap("SECONDARY");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::SecondaryWeaponID), 1) << "the sidearm shown is equipped at once";
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), 0);
    store.Tap("PRIMARY");  // within the lockout
    // The tap on PRIMARY came too soon after SECONDARY, so it is ignored and type 1, the secondary
    // category, stays selected.
    EXPECT_EQ(screen.tempSelectedType, 1);
    EXPECT_EQ(screen.catagoryType, 1);
    EXPECT_TRUE(screen.weaponsCatagories[1]->activeSelf());

    store.TapWeapon(kCharterArm);
    store.Tap("BUY");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::SecondaryWeaponID), kCharterArm);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), 0) << "a secondary never lands in the primary slot";

    // This second lets the holder's animation finish, so a repeat tap that started it again would
    // be seen, and it also takes the test past the lockout before PRIMARY is tapped again.
    store.game().StepSeconds(1);
    auto* holder = screen.weaponHolderAnimator.get();
    EXPECT_FALSE(holder->isPlaying());
    store.TapWeapon(kCharterArm);
    EXPECT_FALSE(holder->isPlaying()) << "the weapon already shown does nothing";

    store.Tap("PRIMARY");
    store.TapWeapon(kSpectre);
    store.Tap("BUY");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), kSpectre);

    // The mission is chosen before its scene loads, and the equipped weapons are not passed along:
    // the scene has to find them itself.
    content::PrepareMission(0, 0, 0);
    engine::SceneManager::LoadScene("Episode1Yard");
    store.game().StepSeconds(1.5);
    const weaponselector* selector = nullptr;
    for (const auto& object : engine::World::Current().objects())
        if (auto* found = object->GetComponent<weaponselector>()) selector = found;
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->currentweapon, kSpectre);
    EXPECT_TRUE(selector->Weapons[kSpectre]->activeSelf()) << "in the player's hands";
    EXPECT_EQ(InGameInventoryHandlerScript::WeaponInSlot(1), kCharterArm) << "the secondary slot";
}

}  // namespace
