#include "game/store/StoreLedger.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"

int StoreLedger::spent_ = 0;

namespace {

/// The weapon selector's category whose gun number is the weapon ID itself.
constexpr int kCatalogueCategory = 0;

}  // namespace

bool StoreLedger::Buy(std::string_view tag, int price) {
    const int coins = engine::PlayerPrefs::GetInt(keys::haveCoins, 0);
    if (coins < price) return false;
    engine::PlayerPrefs::Transaction([&] {
        engine::PlayerPrefs::SetInt(keys::haveCoins, coins - price);
        engine::PlayerPrefs::SetInt(tag, 1);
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

void StoreLedger::EquipPrimary(int weaponID) {
    engine::PlayerPrefs::Transaction([weaponID] {
        engine::PlayerPrefs::SetInt(keys::PrimaryWeaponID, weaponID);
        engine::PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, kCatalogueCategory);
        engine::PlayerPrefs::SetInt(keys::Key(playerprefz::STR_CurrentGun, kCatalogueCategory), weaponID);
    });
}

void StoreLedger::EquipSecondary(int weaponID) {
    engine::PlayerPrefs::SetInt(keys::SecondaryWeaponID, weaponID);
}
