/*
 * Checks the stored balance before each spending, writes the new balance and adds the price to a
 * tally held in memory. Equipping is separate and does not check ownership, so callers settle that
 * first.
 */
#include "game/store/StoreLedger.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"
#include "game/store/LoadoutGuns.h"

int StoreLedger::spent_ = 0;

bool StoreLedger::Buy(std::string_view tag, int price) {
    return Buy(tag, price, {});
}

bool StoreLedger::Buy(std::string_view tag, int price, const std::function<void()>& alsoStore) {
    const int coins = engine::PlayerPrefs::GetInt(keys::haveCoins, 0);
    // A balance equal to the price is enough: 500 coins buy a 500-coin weapon and leave 0.
    if (coins < price) return false;
    engine::PlayerPrefs::Transaction([&] {
        engine::PlayerPrefs::SetInt(keys::haveCoins, coins - price);
        engine::PlayerPrefs::SetInt(tag, 1);
        // Runs inside the transaction so that the caller's own keys are stored together with the
        // coins and the tag.
        if (alsoStore) alsoStore();
    });
    spent_ += price;
    return true;
}

bool StoreLedger::Pay(int price) {
    const int coins = engine::PlayerPrefs::GetInt(keys::haveCoins, 0);
    if (coins < price) return false;
    engine::PlayerPrefs::SetInt(keys::haveCoins, coins - price);
    spent_ += price;
    return true;
}

// Weapon 11 lies in the group starting at 9, so it is stored as category 2, gun 2. An ID outside
// the groups falls back to category 0, gun 0.
void StoreLedger::EquipPrimary(int weaponID) {
    // The weapon's own category and gun of the loadout, so the loadout opens on it.
    const LoadoutGuns::Slot slot = LoadoutGuns::SlotOf(weaponID).value_or(LoadoutGuns::Slot{});
    engine::PlayerPrefs::Transaction([&] {
        engine::PlayerPrefs::SetInt(keys::PrimaryWeaponID, weaponID);
        engine::PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, slot.category);
        engine::PlayerPrefs::SetInt(LoadoutGuns::EquippedKey(slot.category), slot.gun);
    });
}

void StoreLedger::EquipSecondary(int weaponID) {
    engine::PlayerPrefs::SetInt(keys::SecondaryWeaponID, weaponID);
}
