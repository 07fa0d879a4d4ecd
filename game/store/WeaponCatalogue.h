#pragma once
// The weapons the store sells: IDs 0 to 22 of the weapon table, each with its price, its four bars
// and its panel. A weapon is owned when its tag reads non-zero in the store, or when it is free.
#include <string>
#include <string_view>
#include <vector>

#include "game/weapons/WeaponData.h"

class WeaponCatalogue {
public:
    static constexpr int kWeapons = 23;  ///< IDs 0 to 22
    static constexpr int kPrimary = 0, kSecondary = 1;

    /// Nothing when every catalogue ID is in `weapons` with its store entry; otherwise the one line
    /// naming the file (`sourceName`), the weapon and the field.
    static std::string Check(const std::vector<WeaponData>& weapons, std::string_view sourceName);
    /// The catalogue weapons of a checked table, by ID.
    static std::vector<WeaponData> Items(const std::vector<WeaponData>& weapons);

    /// A free weapon is the player's from the start; any other once its tag is stored as 1.
    static bool IsOwned(std::string_view tag, int price);
    static bool IsOwned(const WeaponData& weapon);
    /// Catalogue weapons the player owns.
    static int OwnedCount(const std::vector<WeaponData>& catalogue);
    /// What the autoplay and the sorting of offers compare: the sum of the four bars.
    static float Rating(const StoreEntry& entry) {
        return entry.power + entry.damage + entry.range + entry.grip;
    }
};
