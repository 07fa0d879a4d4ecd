// The main menu's loadout driven by taps, as a player uses it: the first gun of every category owned
// with no key, a category chosen (or the panel first opened in a menu) starting on and equipping its
// first gun, buying with exactly the price or one coin short, guns bought in the weapon store owned
// here and guns bought here owned in the store, a purchase on disk whole after a kill -9, and the
// next mission starting with the gun equipped here.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>

#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/mission/InGameInventoryHandlerScript.h"
#include "game/persistence/PlayerPrefsManager.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/services/VaskAdsManager.h"
#include "game/store/LoadoutGuns.h"
#include "game/store/WeaponCatalogue.h"
#include "game/store/WeaponSelectionController.h"
#include "game/weapons/weaponselector.h"

namespace {

using engine::PlayerPrefs;
using vask::test::HeadlessGame;
using vask::test::TestDataDir;

// The ids here are the values stored under PrimaryWeaponID and used to index the selector's
// Weapons, while taps address a gun by category and place: category 1, gun 1 is id 5.
constexpr int kSpectre = 5, kSpectrePrice = 8000;  // category 1, gun 1
constexpr int kAmRifle = 17;                       // category 2, gun 8

/// The main menu on a played store holding `coins`, with the loadout opened from the home screen.
class Loadout {
public:
    // Members are built before this body runs, so the engine exists when the prefs are written and
    // the network is already off when the menu opens.
    Loadout(const TestDataDir& dir, int coins, const std::function<void()>& before = {}) : game_(dir, 1) {
        PlayerPrefsManager::WriteFirstRunValues();
        PlayerPrefs::SetInt("GDPR", VaskAdsManager::kConsentGiven);  // the first run's question is answered
        PlayerPrefs::SetInt(keys::haveCoins, coins);
        // Runs after the first-run values, so what it stores is not overwritten by them, and
        // before the menu loads, so the panel starts on it.
        if (before) before();
        OpenMenu();
    }

    HeadlessGame& game() { return game_; }
    WeaponSelectionController& panel() { return *panel_; }

    void OpenMenu() {
        engine::SceneManager::LoadScene("MainMenu");
        game_.StepSeconds(0.5);
        Tap("LOADOUT");
        game_.Step();  // the panel starts
        // A plain pointer that owns nothing. It is taken only after the tap and the extra frame,
        // and front() needs at least one panel to exist by then.
        panel_ = WeaponSelectionController::All().front();
    }
    // Activity is judged through the parents, so a button that is itself on but sits under a
    // hidden panel does not count as shown.
    bool Shows(std::string_view name) const {
        for (const auto& each : engine::World::Current().objects())
            if (each->name == name && each->activeInHierarchy()) return true;
        return false;
    }
    // Objects of the same name that are hidden or carry no Button are passed over; among several
    // matches the last one wins. A missing button ends only this helper with a fatal failure, and
    // the calling test runs on.
    void Tap(std::string_view name) {
        engine::GameObject* object = nullptr;
        for (const auto& each : engine::World::Current().objects())
            if (each->name == name && each->activeInHierarchy() && each->GetComponent<engine::Button>())
                object = each.get();
        ASSERT_NE(object, nullptr) << name;
        game_.Tap(*object->GetComponent<engine::Button>());
    }
    // Finds the label by its parent's name. With no such label the result is empty, which fails a
    // comparison with "0" instead of passing by accident.
    std::string CoinLabel() const {
        for (const engine::Text* text : panel_->gameObject().GetComponentsInChildren<engine::Text>())
            if (text->transform().parent()->gameObject().name == "Coins") return text->text;
        return "";
    }
    // The category tap has a side effect: it equips that category's first gun. So after TapGun(1,
    // 3) gun 3 is on show while the equipped one is gun 0.
    void TapGun(int category, int gun) {
        Tap("Category_" + std::to_string(category));
        Tap("Gun_" + std::to_string(category) + "_" + std::to_string(gun));
    }

private:
    HeadlessGame game_;
    vask::test::Offline offline_;
    WeaponSelectionController* panel_ = nullptr;
};

/// How many times a sink received "weapon-0-selected".
int WeaponSelectEvents(const TestDataDir& dir) {
    std::ifstream in(dir.path() / "events.jsonl");
    int count = 0;
    // The quotes are part of the search, so a longer name that merely contains this one is not
    // counted. A line adds at most one, and a missing file gives 0.
    for (std::string line; std::getline(in, line);)
        count += line.find("\"weapon-0-selected\"") != std::string::npos;
    return count;
}

// Gun 0 is a valid answer, so a category with nothing stored reads as -1.
int Equipped(int category) {
    return PlayerPrefs::GetInt(LoadoutGuns::EquippedKey(category), -1);
}

TEST(Loadout, TheFirstGunOfEveryCategoryIsOwnedAndChoosingOrFirstOpeningACategoryEquipsIt) {
    const TestDataDir dir;
    // Gun 3 of category 1 was bought and equipped here on an earlier visit.
    Loadout loadout(dir, 0, [] {
        PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, 1);
        PlayerPrefs::SetInt(LoadoutGuns::GunKey(1, 3), 1);
        PlayerPrefs::SetInt(LoadoutGuns::EquippedKey(1), 3);
    });
    WeaponSelectionController& panel = loadout.panel();
    EXPECT_EQ(panel.currentWeaponType, 1) << "it opens on the stored category";
    EXPECT_EQ(panel.currentitem, 0);
    EXPECT_EQ(Equipped(1), 0) << "opening in a new menu starts the category on its first gun";
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), LoadoutGuns::WeaponID(1, 0));
    for (int c = 0; c < LoadoutGuns::kCategories; ++c) {
        SCOPED_TRACE(c);
        // No key is stored and yet the gun is owned, so ownership of a first gun comes from its
        // place in the category, not from the prefs.
        EXPECT_FALSE(PlayerPrefs::Store()->HasKey(LoadoutGuns::GunKey(c, 0)));
        EXPECT_TRUE(panel.IsOwned(c, 0));
        loadout.Tap("Category_" + std::to_string(c));
        EXPECT_EQ(PlayerPrefs::GetInt(playerprefz::STR_CurrentWeaponType), c);
        EXPECT_EQ(Equipped(c), 0);
        EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), LoadoutGuns::WeaponID(c, 0));
        EXPECT_TRUE(loadout.Shows("PLAY")) << "an owned gun can be played";
        EXPECT_FALSE(loadout.Shows("BUY"));
        EXPECT_TRUE(loadout.Shows("EQUIPPED"));
        const std::string& tag = panel.WeaponSpecs[static_cast<std::size_t>(c)].Weapon[0].Tag;
        if (c > 0)
            EXPECT_EQ(PlayerPrefs::GetInt(tag, 0), 0)
                << tag << ": the free first gun is not the weapon store's";
    }

    // The loop ended on the last category, so this goes back to category 1, which puts gun 0 in
    // use before gun 3 is shown.
    loadout.TapGun(1, 3);
    EXPECT_EQ(Equipped(1), 0) << "showing a gun does not equip it";
    loadout.Tap("EQUIP");
    EXPECT_EQ(Equipped(1), 3);
    // Closing and reopening loads no scene, which is why the `panel` reference taken at the start
    // can still be used.
    loadout.Tap("BACK");
    loadout.Tap("LOADOUT");
    EXPECT_EQ(panel.currentitem, 3) << "back in the same menu, the panel shows what was equipped";
    // Counted after all the category taps and the reopening, so a total of 2 also shows that
    // neither of those sent the event again.
    EXPECT_EQ(WeaponSelectEvents(dir), 2) << "one event to each sink, when the panel first started";
    EXPECT_EQ(Equipped(1), 3);
    loadout.Tap("Category_1");
    EXPECT_EQ(Equipped(1), 0) << "choosing the category again starts it over";
}

TEST(Loadout, ExactlyThePriceBuysInOneGoWhileOneCoinLessChangesNothing) {
    const TestDataDir dir;
    Loadout loadout(dir, kSpectrePrice - 1);
    loadout.TapGun(1, 1);
    EXPECT_TRUE(loadout.Shows("BUY"));
    EXPECT_FALSE(loadout.Shows("PLAY")) << "a locked gun cannot be played";
    engine::LogCapture log;
    loadout.Tap("BUY");
    EXPECT_TRUE(log.Contains("not Enough Coin"));
    // A refused purchase must leave all four records as they were: the 7999 coins, the loadout's
    // key, the weapon store's tag and the equipped gun.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), kSpectrePrice - 1);
    EXPECT_FALSE(PlayerPrefs::Store()->HasKey(LoadoutGuns::GunKey(1, 1)));
    EXPECT_EQ(PlayerPrefs::GetInt("SPECTRE-M4"), 0);
    EXPECT_EQ(Equipped(1), 0);

    // The coins change while the panel stays open, so the second tap passes only if the balance is
    // read at the moment of buying. 8000 against 8000 must be enough and leave 0.
    PlayerPrefs::SetInt(keys::haveCoins, kSpectrePrice);
    loadout.Tap("BUY");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(LoadoutGuns::GunKey(1, 1)), 1);
    EXPECT_EQ(Equipped(1), 1) << "bought, and equipped";
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), kSpectre);
    EXPECT_TRUE(WeaponCatalogue::IsOwned("SPECTRE-M4", kSpectrePrice)) << "the weapon store sees it owned";
    EXPECT_EQ(loadout.panel().txtGunName->text, "Spectre M4");
    EXPECT_TRUE(loadout.Shows("PLAY"));
    EXPECT_EQ(loadout.CoinLabel(), "0") << "the menu's coin labels are refreshed";

    // The cash purchase charges its own price from the same coins, and says so when they are short.
    constexpr int kMp5kPrice = 10500;
    // PurchaseGunCash takes no argument and acts on the gun on show, so gun 2 has to be tapped
    // first. That tap also equips gun 0 again, so the final check for gun 2 proves that the
    // purchase equipped it.
    loadout.TapGun(1, 2);
    PlayerPrefs::SetInt(keys::haveCoins, kMp5kPrice - 1);
    loadout.panel().PurchaseGunCash();
    // The same capture has been open since the first refusal, but that one logged "Coin", so it
    // cannot satisfy this check.
    EXPECT_TRUE(log.Contains("not Enough Cash"));
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), kMp5kPrice - 1);
    EXPECT_FALSE(loadout.panel().IsOwned(1, 2));
    PlayerPrefs::SetInt(keys::haveCoins, kMp5kPrice);
    loadout.panel().PurchaseGunCash();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 0);
    EXPECT_TRUE(loadout.panel().IsOwned(1, 2));
    EXPECT_EQ(Equipped(1), 2);
}

TEST(Loadout, AGunBoughtInTheWeaponStoreIsOwnedHereAndIsTheNextMissionsWeapon) {
    const TestDataDir dir;
    // Only the weapon store's tag is written, not the loadout's own key, so the panel has to
    // consult the tag to know the gun is owned.
    Loadout loadout(dir, 500, [] { PlayerPrefs::SetInt("AM-RIFLE", 1); });
    loadout.TapGun(2, 8);
    EXPECT_FALSE(loadout.Shows("BUY")) << "never sold twice";
    loadout.Tap("PLAY");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 500);
    EXPECT_TRUE(loadout.Shows("ModeChoice")) << "PLAY goes on to the mode cards";
    // EQUIP was not tapped: the category tap equipped gun 0 and showing gun 8 changed nothing, so
    // it is PLAY that puts the gun on show into use.
    EXPECT_EQ(weaponselector::CurrentGun(), kAmRifle);

    // The mission is chosen before its scene loads, the same order the other scene tests keep.
    content::PrepareMission(0, 0, 0);
    engine::SceneManager::LoadScene("Episode1Yard");
    loadout.game().StepSeconds(1.5);
    const weaponselector* selector = nullptr;
    for (const auto& object : engine::World::Current().objects())
        if (auto* found = object->GetComponent<weaponselector>()) selector = found;
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->currentweapon, kAmRifle);
    EXPECT_TRUE(selector->Weapons[kAmRifle]->activeSelf()) << "in the player's hands";
    EXPECT_EQ(InGameInventoryHandlerScript::WeaponInSlot(0), kAmRifle) << "and behind the primary button";
}

/// Buy the Spectre here and die at once, the way kill -9 stops the game.
[[noreturn]] void BuyAndKill(const TestDataDir& dir) {
    Loadout loadout(dir, kSpectrePrice);
    loadout.TapGun(1, 1);
    loadout.Tap("BUY");
    // SIGKILL cannot be caught, so no destructor or shutdown code runs: only what BUY itself has
    // already written can survive, and the data directory is left in place for the parent to read.
    kill(getpid(), SIGKILL);
    std::abort();
}

TEST(LoadoutDeathTest, APurchaseIsOnDiskWholeWhenTheProcessIsKilledRightAfterIt) {
    // In this style the child starts the test program afresh and runs this test from its top. Its
    // TestDataDir has the same name as the parent's, so it empties and recreates that directory.
    // Opening a game here before EXPECT_EXIT would have its files deleted underneath it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const TestDataDir dir;
    EXPECT_EXIT(BuyAndKill(dir), ::testing::KilledBySignal(SIGKILL), "");
    HeadlessGame game(dir, 1);
    // The default of -1 keeps a lost coin record from passing as a balance of 0. Together with the
    // checks below it rules out a half-written purchase, such as coins spent with no gun to show
    // for them.
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(LoadoutGuns::GunKey(1, 1)), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SPECTRE-M4"), 1);
    EXPECT_EQ(Equipped(1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::PrimaryWeaponID), kSpectre);
}

}  // namespace
