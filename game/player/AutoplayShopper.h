#pragma once
// The autoplay's visits to the weapon store, as a player who likes a fast-firing gun spends coins:
// once a result screen has paid out and the balance reaches the price of a better gun than the one
// held (it learns the prices on its first visit through the menu's STORE), it presses STORE; in
// the store it picks the best primary it can afford that beats its own (the sum of the store's four
// bars), buys it (showing an owned weapon equips it), and goes back. It keeps to the automatic guns
// (SMG, RIFLE, HEAVY), which its way of fighting suits.
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class WeaponSelectionScript;

class AutoplayShopper {
public:
    /// The button the store visit asks for on this frame's screens, or none.
    engine::Button* Choice();

private:
    engine::Button* StoreChoice(const WeaponSelectionScript& store, const engine::GameObject& canvas);
    engine::Button* ResultScreenStore() const;
    /// The primary it would rather hold; -1 when none beats the held one or none is affordable.
    int Target(const WeaponSelectionScript& store) const;
    /// Remember the cheapest better gun not yet bought, so it knows when to come back.
    void Remember(const WeaponSelectionScript& store);

    int nextPrice_ = -1;  ///< price of the cheapest upgrade; -1 before the first look at the store
};
