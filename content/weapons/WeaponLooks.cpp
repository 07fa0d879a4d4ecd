#include "content/weapons/WeaponLooks.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"

namespace content {

namespace {

using engine::GameObject;
using glm::vec3;
namespace p = paint;

// --- submachine guns -------------------------------------------------------------------------

/// Tommy Rifle: walnut stock and upright fore-grip, a finned barrel with its compensator and the
/// round drum under the receiver.
GunShape Tommy(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.26f,
                        .height = 0.075f,
                        .handguardLength = 0.16f,
                        .barrelEnd = 0.5f,
                        .barrelRadius = 0.012f,
                        .stockLength = 0.3f,
                        .fore = Fore::Shroud,
                        .muzzle = Muzzle::Compensator,
                        .feed = Feed::Drum,
                        .magazine = {0.045f, 0.15f, 0.15f},
                        .sightRise = 0.03f,
                        .verticalGrip = true,
                        .body = p::kBlued,
                        .furniture = p::kWood,
                        .grip = p::kWood,
                        .magazinePaint = p::kBlued};
    GunShape shape = BuildLongGun(kit, g);
    kit.Box({0.03f, 0.02f, -0.02f}, {0.012f, 0.012f, 0.03f}, p::kSteel);  // the cocking knob on top
    return shape;
}

/// Vector: a tall angular tan receiver whose lower front drops away at a slant, a slim magazine, a
/// red dot and a telescoping stock.
GunShape Vector(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.28f,
                        .height = 0.085f,
                        .width = 0.048f,
                        .handguardLength = 0.07f,
                        .barrelEnd = 0.32f,
                        .stockLength = 0.22f,
                        .stock = Stock::Tube,
                        .fore = Fore::Rail,
                        .sight = Sight::RedDot,
                        .muzzle = Muzzle::FlashHider,
                        .magazine = {0.024f, 0.15f, 0.034f},
                        .magazineShift = 0.03f,
                        .body = p::kTan,
                        .furniture = p::kPolymer};
    GunShape shape = BuildLongGun(kit, g);
    kit.Box({0, -0.06f, 0.09f}, {0.044f, 0.06f, 0.13f}, p::kTan, {-38, 0, 0});  // the slanted recoil housing
    kit.Box({0, -0.052f, -0.02f}, {0.04f, 0.02f, 0.1f}, p::kPolymer);           // the trigger guard
    return shape;
}

/// MP-9: a stubby black gun whose long magazine goes through its grip, an upright fore-grip and a
/// folding wire stock.
GunShape Mp9(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.24f,
                        .height = 0.064f,
                        .width = 0.046f,
                        .handguardLength = 0.07f,
                        .barrelEnd = 0.27f,
                        .barrelRadius = 0.009f,
                        .stockLength = 0.2f,
                        .stock = Stock::Wire,
                        .fore = Fore::Rail,
                        .magazine = {0.024f, 0.2f, 0.034f},
                        .magazineShift = -0.05f,
                        .sightRise = 0.024f,
                        .verticalGrip = true,
                        .body = p::kPolymer,
                        .furniture = p::kPolymer,
                        .barrel = p::kSteel};
    return BuildLongGun(kit, g);
}

/// Spectre M4: a vented barrel jacket, the wide four-column casket magazine and a top-folded stock.
GunShape Spectre(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.24f,
                        .height = 0.065f,
                        .handguardLength = 0.12f,
                        .barrelEnd = 0.34f,
                        .barrelRadius = 0.013f,
                        .stockLength = 0.22f,
                        .stock = Stock::Wire,
                        .fore = Fore::Shroud,
                        .feed = Feed::Casket,
                        .magazine = {0.042f, 0.16f, 0.05f},
                        .sightRise = 0.03f,
                        .body = p::kBlued,
                        .furniture = p::kBlued,
                        .barrel = p::kGunmetal,
                        .magazinePaint = p::kGunmetal};
    GunShape shape = BuildLongGun(kit, g);
    kit.Box({0, -0.052f, 0.2f}, {0.02f, 0.03f, 0.016f}, p::kPolymer);  // the hand stop
    return shape;
}

/// MP5K: no stock, a stub of a barrel, an upright fore-grip, the curved magazine and the drum of
/// the rear sight.
GunShape Mp5k(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.22f,
                        .height = 0.065f,
                        .width = 0.045f,
                        .handguardLength = 0.07f,
                        .barrelEnd = 0.2f,
                        .barrelRadius = 0.01f,
                        .stock = Stock::None,
                        .feed = Feed::Curved,
                        .magazine = {0.024f, 0.15f, 0.04f},
                        .magazineTilt = -14,
                        .sightRise = 0.032f,
                        .verticalGrip = true,
                        .body = p::kBlued,
                        .furniture = p::kPolymer};
    GunShape shape = BuildLongGun(kit, g);
    kit.CrossTube({0, 0.05f, -0.06f}, 0.03f, 0.012f, p::kBlued);          // the rear sight's drum
    kit.Box({-0.03f, 0.02f, 0.06f}, {0.01f, 0.01f, 0.05f}, p::kPolymer);  // the cocking tube's handle
    return shape;
}

/// PDR: a compact drab bullpup, the magazine behind the grip, a red dot over the grip.
GunShape Pdr(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.44f,
                        .height = 0.085f,
                        .width = 0.056f,
                        .handguardLength = 0.05f,
                        .barrelEnd = 0.33f,
                        .stock = Stock::Bullpup,
                        .fore = Fore::Rail,
                        .sight = Sight::RedDot,
                        .muzzle = Muzzle::FlashHider,
                        .feed = Feed::Curved,
                        .magazine = {0.028f, 0.14f, 0.06f},
                        .magazineTilt = -8,
                        .body = p::kDrab,
                        .furniture = p::kPolymer};
    GunShape shape = BuildLongGun(kit, g);
    kit.Box({0, -0.055f, 0.13f}, {0.05f, 0.03f, 0.1f}, p::kDrab);  // the hand guard in front of the grip
    return shape;
}

// --- rifles ----------------------------------------------------------------------------------

/// CQ-16: the black rifle with its carry handle, triangular front sight, round handguard, birdcage
/// flash hider and curved magazine.
GunShape Cq16(GunKit& kit) {
    const LongGunLook g{.handguardLength = 0.26f,
                        .barrelEnd = 0.7f,
                        .barrelRadius = 0.01f,
                        .stockLength = 0.26f,
                        .sight = Sight::CarryHandle,
                        .muzzle = Muzzle::FlashHider,
                        .feed = Feed::Curved,
                        .magazine = {0.028f, 0.15f, 0.06f},
                        .magazineTilt = -6,
                        .body = p::kPolymer,
                        .furniture = p::kPolymer};
    GunShape shape = BuildLongGun(kit, g);
    kit.Tube({0, 0.01f, 0.15f}, 0.26f, 0.03f, p::kPolymer);  // the round handguard
    return shape;
}

/// Carbino: a short wooden carbine, a slim fore-stock with its barrel band and a short box magazine.
GunShape Carbino(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.22f,
                        .height = 0.06f,
                        .width = 0.042f,
                        .handguardLength = 0.28f,
                        .barrelEnd = 0.6f,
                        .barrelRadius = 0.009f,
                        .stockLength = 0.3f,
                        .fore = Fore::Wood,
                        .magazine = {0.022f, 0.08f, 0.05f},
                        .sightRise = 0.026f,
                        .furniture = p::kWood,
                        .grip = p::kWood,
                        .magazinePaint = p::kBlued};
    return BuildLongGun(kit, g);
}

/// QK Rifle: a wooden stock and handguard, the gas tube over the barrel, a slanted brake and the
/// deeply curved rust-brown magazine.
GunShape Qk(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.28f,
                        .handguardLength = 0.18f,
                        .barrelEnd = 0.62f,
                        .stockLength = 0.25f,
                        .fore = Fore::Wood,
                        .muzzle = Muzzle::Compensator,
                        .feed = Feed::Curved,
                        .magazine = {0.028f, 0.17f, 0.06f},
                        .magazineTilt = -24,
                        .sightRise = 0.028f,
                        .gasTube = true,
                        .furniture = p::kDarkWood,
                        .grip = p::kDarkWood,
                        .magazinePaint = p::Of(0.55f, 0.25f, 0.12f)};
    GunShape shape = BuildLongGun(kit, g);
    for (int i = 0; i < 3; ++i)  // the ribs of the dust cover
        kit.Box({0, 0.036f, -0.09f + 0.04f * i}, {0.04f, 0.004f, 0.008f}, p::kBlued);
    return shape;
}

/// SCAR Rifle: sand upper over a black lower, a rail along the whole top with a holographic sight.
GunShape Scar(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.32f,
                        .height = 0.075f,
                        .handguardLength = 0.16f,
                        .barrelEnd = 0.62f,
                        .stockLength = 0.25f,
                        .fore = Fore::Rail,
                        .sight = Sight::Holo,
                        .muzzle = Muzzle::FlashHider,
                        .feed = Feed::Curved,
                        .magazine = {0.028f, 0.13f, 0.06f},
                        .magazineTilt = -4,
                        .body = p::kSand,
                        .furniture = p::kSand};
    GunShape shape = BuildLongGun(kit, g);
    kit.Box({0, -0.036f, -0.03f}, {0.048f, 0.02f, 0.2f}, p::kPolymer);      // the black lower
    kit.Box({0, 0.02f, -0.3f}, {0.03f, 0.02f, 0.1f}, p::kPolymer);          // the cheek riser
    kit.Box({-0.03f, 0.02f, 0.05f}, {0.014f, 0.012f, 0.02f}, p::kPolymer);  // the charging handle
    return shape;
}

// --- snipers ---------------------------------------------------------------------------------

/// Barrett Rifle: the massive black fifty, a long barrel with the two-chamber brake, a big scope,
/// the carrying handle and the bipod.
GunShape Barrett(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.42f,
                        .height = 0.095f,
                        .width = 0.06f,
                        .handguardLength = 0.22f,
                        .barrelEnd = 1.05f,
                        .barrelRadius = 0.016f,
                        .stockLength = 0.22f,
                        .fore = Fore::Shroud,
                        .sight = Sight::Scope,
                        .muzzle = Muzzle::Brake,
                        .magazine = {0.034f, 0.08f, 0.1f},
                        .scopeRadius = 0.025f,
                        .scopeLength = 0.36f,
                        .bipod = true,
                        .body = p::kGunmetal,
                        .furniture = p::kPolymer,
                        .optic = p::kPolymer};
    GunShape shape = BuildLongGun(kit, g);
    kit.Box({0, 0.075f, 0.16f}, {0.02f, 0.02f, 0.12f}, p::kPolymer);  // the carrying handle
    kit.Box({0, -0.08f, -0.4f}, {0.02f, 0.05f, 0.03f}, p::kPolymer);  // the monopod under the butt
    return shape;
}

/// AM Rifle: an olive skeleton stock, a long bare barrel with a brake, a bolt and a bipod.
GunShape AmRifle(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.34f,
                        .height = 0.08f,
                        .width = 0.055f,
                        .handguardLength = 0.16f,
                        .barrelEnd = 0.95f,
                        .barrelRadius = 0.013f,
                        .stockLength = 0.27f,
                        .stock = Stock::Skeleton,
                        .fore = Fore::Rail,
                        .sight = Sight::Scope,
                        .muzzle = Muzzle::Brake,
                        .magazine = {0.03f, 0.07f, 0.08f},
                        .scopeLength = 0.32f,
                        .bipod = true,
                        .boltHandle = true,
                        .body = p::kOlive,
                        .furniture = p::kOlive,
                        .optic = p::kBlued};
    return BuildLongGun(kit, g);
}

/// L96 Sniper: the green thumbhole stock round a bare receiver, a plain barrel, bolt and bipod.
GunShape L96(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.3f,
                        .height = 0.075f,
                        .width = 0.056f,
                        .handguardLength = 0.3f,
                        .barrelEnd = 0.86f,
                        .barrelRadius = 0.012f,
                        .stockLength = 0.3f,
                        .stock = Stock::Thumbhole,
                        .sight = Sight::Scope,
                        .magazine = {0.028f, 0.06f, 0.07f},
                        .scopeLength = 0.3f,
                        .bipod = true,
                        .boltHandle = true,
                        .body = p::kGreen,
                        .furniture = p::kGreen,
                        .grip = p::kGreen};
    return BuildLongGun(kit, g);
}

/// Windrunner M96: a long black bullpup fifty, magazine behind the grip, a big scope and brake.
GunShape Windrunner(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.62f,
                        .height = 0.1f,
                        .width = 0.064f,
                        .handguardLength = 0.08f,
                        .barrelEnd = 0.98f,
                        .barrelRadius = 0.017f,
                        .stock = Stock::Bullpup,
                        .fore = Fore::Rail,
                        .sight = Sight::Scope,
                        .muzzle = Muzzle::Brake,
                        .magazine = {0.04f, 0.09f, 0.1f},
                        .scopeRadius = 0.026f,
                        .scopeLength = 0.34f,
                        .bipod = true,
                        .body = p::kPolymer,
                        .furniture = p::kGunmetal,
                        .optic = p::kGunmetal};
    GunShape shape = BuildLongGun(kit, g);
    kit.Box({0, -0.065f, -0.22f}, {0.05f, 0.03f, 0.12f}, p::kGunmetal);  // the cheek-and-shoulder block
    return shape;
}

// --- shotguns --------------------------------------------------------------------------------

/// Ithaca Pump: long blued barrel over its magazine tube, the ridged wooden pump, a bead.
GunShape Ithaca(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.24f,
                        .height = 0.075f,
                        .handguardLength = 0.16f,
                        .barrelEnd = 0.7f,
                        .barrelRadius = 0.014f,
                        .stockLength = 0.3f,
                        .fore = Fore::Pump,
                        .sight = Sight::Bead,
                        .body = p::kBlued,
                        .furniture = p::kWood,
                        .barrel = p::kGunmetal,
                        .grip = p::kWood};
    GunShape shape = BuildLongGun(kit, g);
    kit.Tube({0, -0.022f, 0.12f}, 0.44f, 0.012f, p::kBlued);  // the magazine tube
    return shape;
}

/// Striker: the revolving drum ahead of the receiver, a vented barrel jacket, the fore-grip and
/// the folding stock.
GunShape Striker(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.2f,
                        .height = 0.08f,
                        .handguardLength = 0.28f,
                        .barrelEnd = 0.52f,
                        .barrelRadius = 0.015f,
                        .stockLength = 0.26f,
                        .stock = Stock::Wire,
                        .fore = Fore::Shroud,
                        .sightRise = 0.03f,
                        .verticalGrip = true,
                        .body = p::kPolymer,
                        .furniture = p::kPolymer};
    GunShape shape = BuildLongGun(kit, g);
    kit.Tube({0, -0.01f, 0.1f}, 0.1f, 0.065f, p::kGunmetal);              // the drum of twelve shells
    kit.Tube({0, -0.01f, 0.095f}, 0.11f, 0.02f, p::kSteel);               // its hub
    kit.Box({-0.05f, 0.03f, 0.15f}, {0.03f, 0.015f, 0.012f}, p::kSteel);  // the winding key
    return shape;
}

/// Thumper: a side-by-side double barrel, a steel action, a dark walnut stock and splinter fore-end.
GunShape Thumper(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.16f,
                        .height = 0.07f,
                        .width = 0.06f,
                        .handguardLength = 0.16f,
                        .barrelEnd = 0.66f,
                        .barrelRadius = 0.016f,
                        .barrels = 2,
                        .barrelSpacing = 0.034f,
                        .stockLength = 0.32f,
                        .fore = Fore::Wood,
                        .sight = Sight::Bead,
                        .body = p::kSteel,
                        .furniture = p::kDarkWood,
                        .grip = p::kDarkWood};
    GunShape shape = BuildLongGun(kit, g);
    kit.Box({0.032f, 0.02f, -0.06f}, {0.008f, 0.02f, 0.02f}, p::kBlued);  // the hammers
    kit.Box({-0.032f, 0.02f, -0.06f}, {0.008f, 0.02f, 0.02f}, p::kBlued);
    return shape;
}

// --- machine guns ----------------------------------------------------------------------------

/// Daewoo K3: a belt box under the feed cover, a heat shield and carrying handle on the barrel,
/// a skeleton stock and the folded bipod.
GunShape DaewooK3(GunKit& kit) {
    const LongGunLook g{.receiverLength = 0.34f,
                        .height = 0.085f,
                        .width = 0.058f,
                        .handguardLength = 0.2f,
                        .barrelEnd = 0.76f,
                        .barrelRadius = 0.015f,
                        .stockLength = 0.24f,
                        .stock = Stock::Skeleton,
                        .muzzle = Muzzle::FlashHider,
                        .feed = Feed::Belt,
                        .magazine = {0.09f, 0.1f, 0.12f},
                        .bipod = true,
                        .body = p::kPolymer,
                        .furniture = p::kPolymer,
                        .magazinePaint = p::kOlive};
    GunShape shape = BuildLongGun(kit, g);
    kit.Box({0, 0.05f, -0.02f}, {0.056f, 0.016f, 0.22f}, p::kGunmetal);     // the feed cover
    kit.Box({0, 0.03f, 0.33f}, {0.036f, 0.01f, 0.18f}, p::kGunmetal);       // the heat shield
    kit.Box({0.035f, 0.05f, 0.28f}, {0.014f, 0.014f, 0.11f}, p::kPolymer);  // the carrying handle
    return shape;
}

/// M134 Minigun: six barrels that spin (the "Barrels" child), the motor, a big ammunition box with
/// its feed chute, a top handle and the side grip.
GunShape Minigun(GunKit& kit) {
    kit.Box(vec3(0), {0.13f, 0.13f, 0.24f}, p::kGunmetal);
    kit.Box({0, -0.01f, -0.17f}, {0.1f, 0.1f, 0.12f}, p::kBlued);       // the motor
    kit.Box({0.14f, -0.07f, -0.04f}, {0.1f, 0.14f, 0.17f}, p::kOlive);  // the ammunition box
    kit.Beam({0.1f, 0.0f, -0.02f}, {0.065f, 0.03f, 0.02f}, {0.04f, 0.02f}, p::kPolymer);  // the feed chute
    kit.Box({0, 0.1f, -0.02f}, {0.03f, 0.03f, 0.16f}, p::kBlued);  // the carrying handle
    for (float z : {-0.08f, 0.04f}) kit.Box({0, 0.078f, z}, {0.02f, 0.03f, 0.02f}, p::kBlued);
    constexpr float kSightLine = 0.13f;  // over the carrying handle
    kit.IronSights(0, kSightLine, -0.08f, 0.06f);
    GameObject& barrels = GameObject::Create("Barrels", &kit.root().transform());
    barrels.transform().SetLocalPosition({0, 0, 0.12f});
    GunKit cluster(barrels, false);
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * i);
        cluster.Tube({0.036f * std::cos(a), 0.036f * std::sin(a), 0}, 0.48f, 0.011f, p::kSteel);
    }
    for (float z : {0.08f, 0.36f}) cluster.Tube({0, 0, z}, 0.03f, 0.056f, p::kBlued);  // the clamps
    kit.PistolGrip({0, -0.065f, -0.1f}, {0.034f, 0.1f, 0.048f}, p::kPolymer);
    kit.GripHand({0, -0.11f, -0.115f});
    kit.Box({-0.075f, -0.01f, 0.03f}, {0.02f, 0.06f, 0.03f}, p::kBlued);  // the side handle
    kit.FistHand({-0.09f, -0.01f, 0.03f});
    return {{{0, 0, 0.6f}}, kSightLine, 0, std::nullopt};
}

// --- launcher --------------------------------------------------------------------------------

/// RPG: a slim tube with its wooden heat guard, the flared blast cone, two grips, the sights on
/// their left bracket and the pointed warhead ("LoadedRound") in the muzzle.
GunShape Rpg(GunKit& kit) {
    kit.Tube({0, 0.02f, -0.42f}, 0.92f, 0.03f, p::kOlive);
    kit.Tube({0, 0.02f, -0.05f}, 0.3f, 0.038f, p::kWood);  // the heat guard
    kit.Tube({0, 0.02f, -0.56f}, 0.1f, 0.05f, p::kBlued);  // the blast cone
    kit.Tube({0, 0.02f, -0.6f}, 0.04f, 0.062f, p::kBlued);
    constexpr float kSightX = -0.055f, kSightLine = 0.1f;
    // The iron sights stand on a bracket on the tube's left, as on the real thing.
    kit.Box({-0.045f, 0.045f, 0.085f}, {0.025f, 0.03f, 0.16f}, p::kBlued);
    kit.IronSights(kSightX, kSightLine, 0.02f, 0.15f);
    for (float z : {0.0f, 0.2f}) kit.PistolGrip({0, -0.01f, z}, {0.034f, 0.09f, 0.045f}, p::kPolymer);
    kit.GripHand({0, -0.055f, -0.015f});
    kit.FistHand({0, -0.055f, 0.185f});
    GameObject& loaded = GameObject::Create("LoadedRound", &kit.root().transform());
    loaded.transform().SetLocalPosition({0, 0.02f, 0.5f});
    GunKit warhead(loaded, false);
    warhead.Ball({0, 0, 0.06f}, {0.1f, 0.1f, 0.2f}, p::kDrab);
    warhead.Tube({0, 0, 0.14f}, 0.08f, 0.012f, p::kDrab);  // the nose probe
    warhead.Tube({0, 0, -0.04f}, 0.06f, 0.026f, p::kOlive);
    // On the shoulder the tube's rear end is behind the head; the rear sight is a hand ahead of the eye.
    return {{{0, 0.02f, 0.55f}}, kSightLine, kSightX, std::nullopt, 0.2f};
}

// --- handguns --------------------------------------------------------------------------------

GunShape TwoHanded(GunKit& kit, const HandgunLook& look) {
    const vec3 muzzle = BuildHandgun(kit, look);
    kit.SupportHand({-0.03f, -0.075f, -0.03f});
    return {{muzzle}, HandgunSight(look), 0, std::nullopt};
}

/// Service Pistol: a grey slide open over its barrel, a black frame and walnut grips.
GunShape ServicePistol(GunKit& kit) {
    return TwoHanded(kit, {.slideLength = 0.2f,
                           .exposedBarrel = true,
                           .slide = p::kGunmetal,
                           .frame = p::kBlued,
                           .grip = p::kDarkWood});
}

/// Charter Arm: a stainless snub-nosed revolver with a black rubber grip.
GunShape CharterArm(GunKit& kit) {
    return TwoHanded(kit, {.gripLength = 0.085f,
                           .gripRake = 22,
                           .cylinder = true,
                           .barrelLength = 0.065f,
                           .slide = p::kStainless,
                           .frame = p::kStainless,
                           .grip = p::kPolymer});
}

/// Double Glock: two boxy black polymer pistols, one in each hand.
GunShape DoubleGlock(GunKit& kit) {
    HandgunLook look{.slideLength = 0.185f,
                     .slideHeight = 0.034f,
                     .width = 0.03f,
                     .squared = true,
                     .slide = p::kBlued,
                     .frame = p::kPolymer,
                     .grip = p::kPolymer};
    look.x = 0.045f;
    const vec3 right = BuildHandgun(kit, look);
    look.x = -0.045f;
    look.side = -1;
    const vec3 left = BuildHandgun(kit, look);
    // Aiming, the right gun's sights are on the crosshair and the left one is held off beside it.
    return {{right, left}, HandgunSight(look), right.x, std::nullopt};
}

// --- the rest of the hands' weapons ----------------------------------------------------------

GunShape Knife(GunKit& kit) {
    kit.Box(vec3(0), {0.03f, 0.035f, 0.11f}, p::kBlued);
    kit.Box({0, 0, 0.06f}, {0.05f, 0.05f, 0.012f}, p::kSteel);
    kit.Box({0, 0.005f, 0.14f}, {0.006f, 0.032f, 0.16f}, p::kSteel);
    kit.GripHand({0, 0, -0.005f});
    return {};
}

GunShape Detonator(GunKit& kit) {
    kit.Box(vec3(0), {0.06f, 0.11f, 0.04f}, p::kSand);
    kit.Tube({0.02f, 0.055f, 0}, 0.1f, 0.004f, p::kBlued);
    kit.Ball({0, 0.03f, -0.025f}, vec3(0.025f), p::kRed);
    kit.GripHand({0, -0.03f, 0});
    return {};
}

using Builder = GunShape (*)(GunKit&);

/// The catalogue's models by weapon ID.
constexpr Builder kCatalogue[] = {Tommy,   ServicePistol, Ithaca,      Vector,  Mp9,     Spectre,
                                  Mp5k,    Pdr,           Cq16,        Carbino, Qk,      Scar,
                                  Barrett, CharterArm,    DoubleGlock, Striker, Thumper, AmRifle,
                                  L96,     Windrunner,    DaewooK3,    Minigun, Rpg};
constexpr int kKnifeID = 23;
constexpr int kDetonatorID = 31;

}  // namespace

GunShape BuildWeaponModel(GameObject& modelRoot, int weaponId, Hands hands) {
    GunKit kit(modelRoot, hands == Hands::Shown);
    if (weaponId >= 0 && weaponId < static_cast<int>(std::size(kCatalogue))) return kCatalogue[weaponId](kit);
    if (weaponId == kKnifeID) return Knife(kit);
    if (weaponId == kDetonatorID) return Detonator(kit);
    return {};
}

}  // namespace content
