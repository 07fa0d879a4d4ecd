#pragma once
// The low-poly first-person models of the weapon kinds, with the hands that hold them. A model is
// built in its own space: +Z along the barrel, the receiver round the origin, the sight line at
// `sightHeight`, so a pose that lifts the model by that height puts the sights on the crosshair.
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "game/weapons/WeaponData.h"

namespace engine {
class GameObject;
}

namespace content {

/// What the gun code needs to know about a built model.
struct GunShape {
    std::vector<glm::vec3> muzzles;     ///< one entry per barrel
    float sightHeight = 0;              ///< the sight line above the model's origin
    float sightX = 0;                   ///< and beside it, for sights off the centre line
    std::optional<glm::vec3> magazine;  ///< rest place of the "Magazine" child, if it has one
    /// From the eye to the model's origin when aiming: a handgun at arm's length; a stocked gun with
    /// its butt at the shoulder, just behind the eye, so the view runs along the top of the gun.
    float aimDepth = 0.52f;
};

/// The launcher's round in flight, built under `root` along +Z.
void BuildRocketShape(engine::GameObject& root);
/// Build the model of `kind` under `modelRoot` (the child the gun clips move), hands included.
GunShape BuildGunShape(engine::GameObject& modelRoot, WeaponModel kind);

}  // namespace content
