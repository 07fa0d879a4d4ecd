/*
 * Loads the shipped weapon table for the shops and finds a weapon's store model and test shot by
 * its ID.
 */
#include "content/store/StoreCatalogue.h"

#include "content/ShippedLevels.h"
#include "content/SoundSet.h"
#include "content/weapons/WeaponLooks.h"
#include "content/weapons/WeaponModels.h"
#include "engine/core/GameObject.h"
#include "game/store/WeaponCatalogue.h"

namespace content {

const std::vector<WeaponData>& ShippedCatalogue() {
    // Loaded on the first call only; later calls return the same list. The check runs before the
    // items are taken, so bad data stops the game here.
    static const std::vector<WeaponData> catalogue = [] {
        const std::vector<WeaponData> weapons = LoadShippedWeapons();
        if (std::string error = WeaponCatalogue::Check(weapons, "weapons.json"); !error.empty())
            StopForBadData(error);
        return WeaponCatalogue::Items(weapons);
    }();
    return catalogue;
}

GunShape BuildStoreWeaponModel(engine::GameObject& root, const WeaponData& weapon) {
    return BuildWeaponModel(root, weapon.id, Hands::Hidden);
}

std::shared_ptr<const engine::AudioClip> StoreWeaponShot(const WeaponData& weapon) {
    return WeaponFireSound(weapon.id);
}

}  // namespace content
