/*
 * Validates the weapon table, extracts the sellable entries and answers ownership from the price
 * and the stored tag. Check comes first, because Items silently leaves out a weapon without a
 * store entry.
 */
#include "game/store/WeaponCatalogue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

// Stops at the first problem in ID order. The bracketed number in the message is the entry's
// position in the table, which can differ from its ID.
std::string WeaponCatalogue::Check(const std::vector<WeaponData>& weapons, std::string_view sourceName) {
    for (int id = 0; id < kWeapons; ++id) {
        const auto at =
            std::find_if(weapons.begin(), weapons.end(), [id](const WeaponData& w) { return w.id == id; });
        if (at == weapons.end())
            return engine::Log::Join(sourceName, ": weapons: catalogue weapon ", id, " is missing");
        if (!at->store)
            return engine::Log::Join(sourceName, ": weapons[", at - weapons.begin(),
                                     "].price: missing (weapon ", id, " \"", at->tag, "\")");
    }
    return {};
}

std::vector<WeaponData> WeaponCatalogue::Items(const std::vector<WeaponData>& weapons) {
    std::vector<WeaponData> items;
    for (const WeaponData& weapon : weapons)
        if (weapon.id < kWeapons && weapon.store) items.push_back(weapon);
    // With a checked table and no repeated IDs, the entry at index i is weapon i.
    std::sort(items.begin(), items.end(),
              [](const WeaponData& a, const WeaponData& b) { return a.id < b.id; });
    return items;
}

bool WeaponCatalogue::IsOwned(std::string_view tag, int price) {
    return price == 0 || engine::PlayerPrefs::GetInt(tag, 0) != 0;
}

// A weapon without a store entry is treated as price 0 and so counts as owned, which matters when
// OwnedCount gets a list not filtered by Items.
bool WeaponCatalogue::IsOwned(const WeaponData& weapon) {
    return IsOwned(weapon.tag, weapon.store ? weapon.store->price : 0);
}

int WeaponCatalogue::OwnedCount(const std::vector<WeaponData>& catalogue) {
    return static_cast<int>(
        std::count_if(catalogue.begin(), catalogue.end(), [](const WeaponData& w) { return IsOwned(w); }));
}
