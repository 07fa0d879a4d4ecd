#pragma once
// The player's weapons as low-poly models with their gun components, and the weapon list of the
// first-person rig.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/weapons/WeaponData.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace content {

/// Fields of view of the camera that draws the held weapon, at the hip and aiming, degrees.
constexpr float kWeaponCameraFov = 50;
constexpr float kWeaponCameraAimFov = 44;

/// What the guns of a rig refer to.
struct WeaponRig {
    engine::GameObject* player = nullptr;     ///< carrier of the controller and the weapon selector
    engine::GameObject* rayFirer = nullptr;   ///< carrier of the ray firer, at the eye
    engine::Camera* weaponCamera = nullptr;   ///< draws the held weapon
    int weaponLayer = 0;                      ///< layer of the weapon models
    engine::GameObject* scopeView = nullptr;  ///< what the scoped guns show while aiming; none: no scope
};

/// A rocket's burst of fire and smoke where it strikes; it clears itself away.
engine::Prefab ExplosionPrefab();
/// The shipped table, assets/data/weapons.json; a malformed file stops the game with one line.
std::vector<WeaponData> LoadShippedWeapons();
/// Template of one weapon: its model, muzzle and gun component with the authored values. Copies
/// start inactive (the weapon selector shows the one in the hands).
engine::Prefab WeaponPrefab(const WeaponData& weapon, const WeaponRig& rig);
/// Copy every weapon under `weaponRoot`; entry n is weapon ID n, empty where no weapon has that ID.
/// The scoped guns share one scope view, made here.
std::vector<engine::Ref<engine::GameObject>> BuildWeaponList(engine::Transform& weaponRoot,
                                                             const WeaponRig& rig,
                                                             const std::vector<WeaponData>& weapons);

}  // namespace content
