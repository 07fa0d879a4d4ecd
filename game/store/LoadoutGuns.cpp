#include "game/store/LoadoutGuns.h"

#include <algorithm>
#include <cmath>

#include "game/persistence/PrefKeys.h"
#include "game/persistence/playerprefz.h"

std::optional<LoadoutGuns::Slot> LoadoutGuns::SlotOf(int weaponID) {
    for (int category = kCategories - 1; category >= 0; --category) {
        const int gun = weaponID - kFirstWeapon[static_cast<std::size_t>(category)];
        if (gun >= 0 && gun < kGuns[static_cast<std::size_t>(category)]) return Slot{category, gun};
    }
    return std::nullopt;
}

std::string LoadoutGuns::GunKey(int category, int gun) {
    return keys::Key(playerprefz::STR_GUN, category, gun);
}

std::string LoadoutGuns::EquippedKey(int category) {
    return keys::Key(playerprefz::STR_CurrentGun, category);
}

namespace {

/// The best value of `field` among the catalogue's guns, by `better`.
template <class Field, class Better>
float Best(const std::vector<WeaponData>& catalogue, Field field, Better better) {
    std::optional<float> best;
    for (const WeaponData& weapon : catalogue)
        if (weapon.gun && (!best || better(field(*weapon.gun), *best))) best = field(*weapon.gun);
    return best.value_or(1);
}

float Ratio(float value, float best) {
    return best > 0 ? std::clamp(value / best, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

LoadoutGuns::Bars LoadoutGuns::BarsOf(const WeaponData& weapon, const std::vector<WeaponData>& catalogue) {
    Bars bars;
    if (weapon.store) {
        // Power and stability are the store's power and grip bars; life detection, how far off a
        // target is still met, is its range bar.
        bars.power = weapon.store->power;
        bars.stability = weapon.store->grip;
        bars.LifeDetection = weapon.store->range;
    }
    if (!weapon.gun) return bars;
    const GunStats& gun = *weapon.gun;
    const auto less = [](float a, float b) { return a < b; };
    const auto more = [](float a, float b) { return a > b; };
    // The narrowest aiming view is the strongest zoom, the quickest reload the best one.
    const float narrowest = Best(
        catalogue, [](const GunStats& g) { return g.aimFOV; }, less);
    bars.maxzoom = gun.aimFOV > 0 ? Ratio(narrowest, gun.aimFOV) : 0;
    const float quickest = Best(
        catalogue, [](const GunStats& g) { return g.reloadTime; }, less);
    bars.reload = gun.reloadTime > 0 ? Ratio(quickest, gun.reloadTime) : 0;
    // Magazines run from one rocket to a minigun's belt: the bar grows with the log of the count.
    const float largest = Best(
        catalogue, [](const GunStats& g) { return static_cast<float>(g.magazine); }, more);
    bars.ClipSize = Ratio(std::log1p(static_cast<float>(gun.magazine)), std::log1p(largest));
    return bars;
}
