#pragma once
// The main menu's way into the weapon store: a STORE button, and the store opened at once when a
// mission's result screen asked for it (the data holder's `isWeaponStore`).
namespace engine {
class RectTransform;
}

namespace content {

/// The store button at the top right of the menu's canvas, and the hand-over from the result
/// screens' STORE.
void AddStoreEntry(engine::RectTransform& canvas);

}  // namespace content
