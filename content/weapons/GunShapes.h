#pragma once
// The two families the catalogue's guns are drawn from: long guns (a receiver with a barrel,
// fore-end, stock, grip, magazine and sights, laid out conventionally or as a bullpup) and
// handguns. A model is built in its own space: +Z along the barrel, the receiver round the origin,
// the sight line at `sightHeight`, so a pose that lifts the model by that height puts the sights on
// the crosshair.
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "content/weapons/GunKit.h"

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
    /// How far ahead of a conventional gun's the grip sits (a bullpup's, in front of its magazine):
    /// at the hip the gun is held back by as much, so the hand stays where the view expects it.
    float holdShift = 0;
};

enum class Stock { None, Solid, Skeleton, Wire, Tube, Thumbhole, Bullpup };
enum class Fore { Plain, Rail, Pump, Shroud, Wood };
enum class Sight { Iron, Bead, CarryHandle, RedDot, Holo, Scope };
enum class Muzzle { None, FlashHider, Brake, Compensator };

/// One long gun; the defaults make a plain rifle.
struct LongGunLook {
    float receiverLength = 0.3f, height = 0.07f, width = 0.05f;
    float handguardLength = 0.2f, barrelEnd = 0.6f, barrelRadius = 0.011f;
    int barrels = 1;  ///< two: side by side, `barrelSpacing` apart
    float barrelSpacing = 0.036f;
    float stockLength = 0.24f;
    Stock stock = Stock::Solid;
    Fore fore = Fore::Plain;
    Sight sight = Sight::Iron;
    Muzzle muzzle = Muzzle::None;
    Feed feed = Feed::Box;
    glm::vec3 magazine{0};    ///< the box the magazine fills; zero for none
    float magazineTilt = 0;   ///< degrees; negative sweeps its foot forward
    float magazineShift = 0;  ///< along Z from its usual place ahead of the grip (behind it on a bullpup)
    float sightRise = 0.04f;  ///< iron sights over the receiver's top
    float scopeRadius = 0.021f, scopeLength = 0.3f;
    bool verticalGrip = false, bipod = false, gasTube = false, boltHandle = false;
    engine::Material body = paint::kGunmetal, furniture = paint::kBlued, barrel = paint::kBlued,
                     optic = paint::kPolymer, grip = paint::kPolymer, magazinePaint = paint::kPolymer;
};

/// One handgun, centred on `x`; with `cylinder` a revolver.
struct HandgunLook {
    float x = 0, side = 1;  ///< side -1: held in the left hand
    float slideLength = 0.18f, slideHeight = 0.035f, width = 0.032f;
    float gripLength = 0.1f, gripRake = 15;
    bool cylinder = false, exposedBarrel = false, squared = false;
    float barrelLength = 0.13f;  ///< a revolver's barrel ahead of its cylinder
    engine::Material slide = paint::kGunmetal, frame = paint::kBlued, grip = paint::kBlued;
};

/// Build `look` with `kit`, hands included where the kit has them.
GunShape BuildLongGun(GunKit& kit, const LongGunLook& look);
/// Build `look`; returns its muzzle. The sight line is at `HandgunSight(look)`.
glm::vec3 BuildHandgun(GunKit& kit, const HandgunLook& look);
float HandgunSight(const HandgunLook& look);
/// The launcher's round in flight, built under `root` along +Z.
void BuildRocketShape(engine::GameObject& root);

}  // namespace content
