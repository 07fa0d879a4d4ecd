#pragma once
// The loadout's weapon categories are the weapon selector's groups of weapon IDs, so the gun equipped
// in a category is the weapon the next mission starts with: category 0 holds weapons 0 to 3, 1 holds
// 4 to 8 and 2 holds 9 to 22, and gun g of a category is its first weapon ID plus g. The fourth
// category value starts a mission with weapon 0 and holds no guns of its own. Here too are the six
// bars each gun shows, drawn from the weapon's own numbers.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/weapons/WeaponData.h"

/// The category values as the stored "STR_CurrentWeaponType" holds them.
enum class Weapontype { Gun = 0, Bow = 1, Archer = 2, Axe = 3 };

class LoadoutGuns {
public:
    /// The categories that hold guns; `Weapontype::Axe` holds none.
    static constexpr int kCategories = static_cast<int>(Weapontype::Axe);
    static constexpr std::array<int, kCategories> kFirstWeapon{0, 4, 9};
    static constexpr std::array<int, kCategories> kGuns{4, 5, 14};

    struct Slot {
        int category = 0, gun = 0;
    };

    /// The weapon ID of gun `gun` of `category` (both in range).
    static int WeaponID(int category, int gun) {
        return kFirstWeapon[static_cast<std::size_t>(category)] + gun;
    }
    /// Where a catalogue weapon sits in the loadout; none for any other ID.
    static std::optional<Slot> SlotOf(int weaponID);

    /// "STR_GUN" + category + gun: the gun bought here.
    static std::string GunKey(int category, int gun);
    /// "STR_CRNTGUN" + category: the category's equipped gun.
    static std::string EquippedKey(int category);

    /// The six bars of a gun, 0 to 1, measured against the whole catalogue.
    struct Bars {
        float power = 0, maxzoom = 0, stability = 0, reload = 0, LifeDetection = 0, ClipSize = 0;
    };
    static Bars BarsOf(const WeaponData& weapon, const std::vector<WeaponData>& catalogue);
};
