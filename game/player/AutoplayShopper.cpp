/*
 * Works out one button per call and leaves the pressing to the caller. Choice looks at the gift
 * panel first, then the store, then a result screen. In the store, Target picks a gun and
 * StoreChoice leads to it one press at a time. When nothing is left to buy, Remember stores a
 * price in nextPrice_, and ResultScreenStore compares the coins with it to decide on the next
 * visit.
 */
#include "game/player/AutoplayShopper.h"

#include <limits>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/menu/LoadingScreen.h"
#include "game/mission/MissionResultScreen.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/ScreenLook.h"
#include "game/store/WeaponSelectionScript.h"

namespace {

constexpr int kPrimary = 0;

/// The store screen that shows, if any.
const WeaponSelectionScript* ShownStore() {
    for (const WeaponSelectionScript* store : WeaponSelectionScript::All())
        if (store->gameObject().activeInHierarchy()) return store;
    return nullptr;
}

/// A primary of the kinds the autoplay fights well with.
bool Suits(const WeaponSelectionScript& store, int id) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= store.weaponsCategory.size() || store.weaponsCategory[i] != kPrimary ||
        i >= store.GunsInfo.size())
        return false;
    const std::string& kind = store.GunsInfo[i];
    return kind == "SMG" || kind == "RIFLE" || kind == "HEAVY";
}

// Sum of the four bars, so 60 + 50 + 40 + 30 rates 180. An id beyond weaponPower rates 0, and a
// negative one does too, since the cast makes it huge. The other three lists must be at least as
// long as weaponPower.
float Rating(const WeaponSelectionScript& store, int id) {
    const auto i = static_cast<std::size_t>(id);
    if (i >= store.weaponPower.size()) return 0;
    return store.weaponPower[i] + store.weaponDamage[i] + store.weaponRange[i] + store.weaponGrip[i];
}

int Held() {
    return engine::PlayerPrefs::GetInt(keys::PrimaryWeaponID, 0);
}

}  // namespace

// Starting from the held gun's rating with a strict comparison keeps the held gun from being
// chosen again and lets the lowest id win a tie. With 180 held and 500 coins, a 200 gun at 400 is
// chosen over a 240 gun at 900, unless the 240 one is already owned.
int AutoplayShopper::Target(const WeaponSelectionScript& store) const {
    const int coins = engine::PlayerPrefs::GetInt(keys::haveCoins, 0);
    int best = -1;
    float bestRating = Rating(store, Held());
    for (int id = 0; id < static_cast<int>(store.weaponsTag.size()); ++id) {
        const bool within =
            store.IsOwned(id) || store.weaponsAmountInGame[static_cast<std::size_t>(id)] <= coins;
        if (Suits(store, id) && within && Rating(store, id) > bestRating) {
            best = id;
            bestRating = Rating(store, id);
        }
    }
    return best;
}

void AutoplayShopper::Remember(const WeaponSelectionScript& store) {
    // Stays at the maximum when no better gun is left to buy, a price that ordinary balances do
    // not reach. Since this runs only after Target found nothing, a price found here is above the
    // present balance, so the result screen does not send the player straight back.
    nextPrice_ = std::numeric_limits<int>::max();
    for (int id = 0; id < static_cast<int>(store.weaponsTag.size()); ++id)
        if (Suits(store, id) && !store.IsOwned(id) && Rating(store, id) > Rating(store, Held()))
            nextPrice_ = std::min(nextPrice_, store.weaponsAmountInGame[static_cast<std::size_t>(id)]);
}

engine::Button* AutoplayShopper::StoreChoice(const WeaponSelectionScript& store,
                                             const engine::GameObject& canvas) {
    const int target = Target(store);
    if (target < 0) {
        Remember(store);
        return PressableButton(canvas, "BACK");
    }
    // Each call reads the store's state afresh, so the presses follow as tab, weapon, BUY over
    // several frames. Once the target is the held gun, Target no longer returns it and the visit
    // ends with BACK.
    if (store.tempSelectedType != kPrimary) return PressableButton(canvas, "PRIMARY");
    if (store.selectedWeaponID != target) return PressableButton(canvas, "Weapon_" + std::to_string(target));
    return PressableButton(canvas, "BUY");  // an owned one is equipped as soon as it is shown
}

engine::Button* AutoplayShopper::ResultScreenStore() const {
    // Prices are learnt in the store itself (the menu's STORE); only a known, affordable upgrade
    // makes it leave the result screen for the store.
    const bool worthALook = nextPrice_ >= 0 && engine::PlayerPrefs::GetInt(keys::haveCoins, 0) >= nextPrice_;
    if (!worthALook) return nullptr;
    for (MissionResultScreen* screen : MissionResultScreen::All())
        if (screen->gameObject().activeInHierarchy() && screen->paidOut())
            return PressableButton(screen->gameObject(), "STORE");
    return nullptr;
}

engine::Button* AutoplayShopper::Choice() {
    // A showing gift panel settles the answer even when its CONTINUE cannot be pressed yet: null
    // is returned and the screens behind it wait.
    if (const engine::GameObject* gift = Showing("GiftPanel")) return PressableButton(*gift, "CONTINUE");
    if (const WeaponSelectionScript* store = ShownStore())
        if (const engine::GameObject* canvas = Showing("StoreCanvas")) return StoreChoice(*store, *canvas);
    return ResultScreenStore();
}
