#pragma once
// The workbench the weapon models are put together on: primitives placed in a model's own space
// (+Z along the barrel, +Y up, +X to the right), the hands that hold a gun, and the stock parts
// (sights, optics, stocks, magazines, muzzle devices) the catalogue's guns are made of.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/render/ModelBuilder.h"

namespace engine {
class GameObject;
}

namespace content {

/// The paints of the weapon models, light enough to keep their shape in the shade of a wall at
/// phone brightness.
namespace paint {
engine::Material Of(float r, float g, float b);
extern const engine::Material kGunmetal, kBlued, kPolymer, kSteel, kStainless, kWood, kDarkWood, kOlive,
    kDrab, kGreen, kSand, kTan, kRed, kBrass, kLens, kSkin, kSleeve, kDot;
}  // namespace paint

/// How a magazine looks; every kind hangs on the "Magazine" child the reload moves.
enum class Feed { Box, Curved, Drum, Casket, Belt };

class GunKit {
public:
    /// Parts go under `root`; with `hands` false the hands and forearms are left out (a gun on a
    /// display stand).
    GunKit(engine::GameObject& root, bool hands);

    engine::GameObject& root() const { return root_; }

    void Box(glm::vec3 centre, glm::vec3 size, const engine::Material& paint, glm::vec3 euler = glm::vec3(0));
    /// A tube along +Z from `start`, `length` long.
    void Tube(glm::vec3 start, float length, float radius, const engine::Material& paint);
    /// A tube across the gun (along X), centred on `centre`: a drum, a cylinder seen from the side.
    void CrossTube(glm::vec3 centre, float width, float radius, const engine::Material& paint);
    void Ball(glm::vec3 centre, glm::vec3 size, const engine::Material& paint);
    /// A box from `from` to `to`, `thickness` across: a forearm, a strut.
    void Beam(glm::vec3 from, glm::vec3 to, glm::vec2 thickness, const engine::Material& paint);

    /// The trigger hand round a grip at `grip` (`side` -1: a left hand) and its forearm.
    void GripHand(glm::vec3 grip, float side = 1);
    /// The supporting hand flat under `under` (a handguard's underside) and its forearm.
    void SupportHand(glm::vec3 under);
    /// The supporting hand closed round an upright grip or handle at `at`.
    void FistHand(glm::vec3 at);
    /// A pistol grip raked back by `rake` degrees, its top at `top`.
    void PistolGrip(glm::vec3 top, glm::vec3 size, const engine::Material& paint, float rake = 15);

    /// A rear notch and a front post whose tops make the sight line at `height`: aiming, the post
    /// sits in the gap between the two ears of the notch. Both stand on blocks reaching into the gun.
    void IronSights(float x, float height, float rearZ, float frontZ);
    /// A red-dot sight centred on the sight line at `height`: an open frame with the dot at its
    /// front, so the aiming eye looks through it. Its mount reaches down to `base`.
    void RedDot(float height, float z, float base, const engine::Material& body);
    /// A holographic sight: a wide window in a hood on a block, reticle in the middle.
    void Holo(float height, float z, float base, const engine::Material& body);
    /// A telescopic sight with its axis at `height` from `rearZ` on, on two rings down to `base`.
    void Scope(float height, float rearZ, float length, float radius, float base,
               const engine::Material& body);
    /// A flat-topped rail with cross ribs, its top at `top`, from `fromZ` to `toZ`.
    void Rail(float top, float fromZ, float toZ, float width = 0.022f);

    /// A magazine of `kind` and `size` (the box it fills), its top at `top`, tilted forward by
    /// `tilt` degrees at its foot. Returns its rest place for the reload clip.
    glm::vec3 Magazine(Feed kind, glm::vec3 top, glm::vec3 size, const engine::Material& paint,
                       float tilt = 0);

private:
    void Arm(glm::vec3 at, glm::vec3 size, glm::vec3 elbowOffset);

    engine::GameObject& root_;
    engine::ModelBuilder model_;
    bool hands_;
};

}  // namespace content
