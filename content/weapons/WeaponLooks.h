#pragma once
// Every weapon of the catalogue as its own low-poly model: each gun its silhouette, paint and
// details, so the player tells one from another at a glance, in the hands and on a display stand.
#include "content/weapons/GunShapes.h"

namespace engine {
class GameObject;
}

namespace content {

/// Whether a model comes with the hands that hold it (the first-person view) or alone (a stand).
enum class Hands { Shown, Hidden };

/// Build the model of weapon `weaponId` (catalogue guns 0 to 22, the knife 23, the detonator 31)
/// under `modelRoot`; a reloadable gun's magazine is its "Magazine" child, the minigun's barrel
/// cluster "Barrels", the launcher's warhead "LoadedRound". Any other ID builds nothing.
GunShape BuildWeaponModel(engine::GameObject& modelRoot, int weaponId, Hands hands = Hands::Shown);

}  // namespace content
