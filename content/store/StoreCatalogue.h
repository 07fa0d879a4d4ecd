#pragma once
// The shipped weapon table as the shops see it: the 23 catalogue weapons by ID, and how each looks
// and sounds in the store's weapon holder.
#include <memory>
#include <vector>

#include "content/weapons/GunShapes.h"
#include "game/weapons/WeaponData.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace content {

/// The catalogue weapons of assets/data/weapons.json, by ID; a table that lacks one, or whose store
/// values are bad, stops the game with one line naming the file, the weapon and the field.
const std::vector<WeaponData>& ShippedCatalogue();
/// Build the model of a catalogue weapon under `root`, as the store's weapon holder and the shop
/// tiles show it. Every shop builds its weapon models through here.
GunShape BuildStoreWeaponModel(engine::GameObject& root, const WeaponData& weapon);
/// The test shot of a catalogue weapon.
std::shared_ptr<const engine::AudioClip> StoreWeaponShot(const WeaponData& weapon);

}  // namespace content
