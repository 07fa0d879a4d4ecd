#include "content/weapons/GunShapes.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/ModelBuilder.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Material;
using engine::ModelBuilder;
using engine::PrimitiveType;
using glm::vec2;
using glm::vec3;

Material Paint(float r, float g, float b) {
    return Material{{r, g, b, 1}};
}
// Light enough to keep their shape in the shade of a wall at phone brightness.
const Material kGunmetal = Paint(0.4f, 0.41f, 0.44f);
const Material kBlued = Paint(0.25f, 0.26f, 0.29f);
const Material kSteel = Paint(0.68f, 0.7f, 0.72f);
const Material kWood = Paint(0.56f, 0.35f, 0.18f);
const Material kOlive = Paint(0.45f, 0.49f, 0.29f);
const Material kSand = Paint(0.8f, 0.7f, 0.5f);
const Material kRed = Paint(0.8f, 0.12f, 0.1f);
const Material kLens = Paint(0.2f, 0.32f, 0.5f);
const Material kSkin = Paint(0.86f, 0.66f, 0.52f);
const Material kSleeve = Paint(0.42f, 0.4f, 0.33f);

constexpr vec2 kForearm{0.075f, 0.075f};
constexpr float kCheekToButt = 0.04f;  // the eye sits this far ahead of a shouldered stock's butt
// Where a forearm leaves the view, from the hand: the right one to the lower right corner, the
// supporting one across to the lower left.
constexpr vec3 kRightElbow{0.1f, -0.2f, -0.34f};
constexpr vec3 kSupportElbow{-0.2f, -0.2f, -0.3f};

void Box(ModelBuilder& model, vec3 centre, vec3 size, const Material& paint, vec3 euler = vec3(0)) {
    model.Part(PrimitiveType::Box, centre, size, paint, euler);
}

/// A tube along +Z from `start`, `length` long.
void Tube(ModelBuilder& model, vec3 start, float length, float radius, const Material& paint) {
    model.Part(PrimitiveType::Cylinder, start + vec3(0, 0, length / 2), {radius * 2, length / 2, radius * 2},
               paint, {90, 0, 0});
}

/// A box from `from` to `to`, `thickness` across: a forearm.
void Beam(ModelBuilder& model, vec3 from, vec3 to, vec2 thickness, const Material& paint) {
    const vec3 along = to - from;
    const float length = glm::length(along);
    const vec3 d = along / length;
    const vec3 euler{glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0};
    Box(model, (from + to) * 0.5f, {thickness.x, thickness.y, length}, paint, euler);
}

/// A hand of `size` round `at` and the sleeved forearm running from it out of the view.
void Arm(ModelBuilder& model, vec3 at, vec3 size, vec3 elbowOffset) {
    Box(model, at, size, kSkin);
    Beam(model, at, at + elbowOffset, kForearm, kSleeve);
}

void GripHand(ModelBuilder& model, vec3 grip, float side = 1) {
    Arm(model, grip, {0.052f, 0.07f, 0.062f}, {side * kRightElbow.x, kRightElbow.y, kRightElbow.z});
}

void SupportHand(ModelBuilder& model, vec3 under) {
    Arm(model, under + vec3(0, -0.01f, 0), {0.068f, 0.045f, 0.09f}, kSupportElbow);
}

/// A pistol grip raked back, its top at `top`.
void PistolGrip(ModelBuilder& model, vec3 top, vec3 size, const Material& paint) {
    Box(model, top - vec3(0, size.y / 2, 0.015f), size, paint, {15, 0, 0});
}

/// A rear notch and a front post whose tops make the sight line at `height`: aiming, the post sits
/// in the gap between the two ears of the notch, on the crosshair. Both stand on blocks that reach
/// down into the gun.
void IronSights(ModelBuilder& model, float x, float height, float rearZ, float frontZ) {
    constexpr float kEar = 0.005f, kGap = 0.006f, kEarHeight = 0.008f, kBlock = 0.04f;
    for (const float side : {-1.0f, 1.0f})
        Box(model, {x + side * (kGap + kEar) / 2, height - kEarHeight / 2, rearZ}, {kEar, kEarHeight, 0.01f},
            kBlued);
    Box(model, {x, height - kEarHeight - kBlock / 2, rearZ}, {kGap + 2 * kEar, kBlock, 0.014f}, kBlued);
    Box(model, {x, height - 0.007f, frontZ}, {0.004f, 0.014f, 0.006f}, kBlued);
    Box(model, {x, height - 0.014f - kBlock / 2, frontZ}, {0.014f, kBlock, 0.016f}, kBlued);
}

/// The moving part of a reload: a child of the model the reload clip slides out and back.
GameObject& MagazineChild(GameObject& modelRoot, vec3 at) {
    GameObject& magazine = GameObject::Create("Magazine", &modelRoot.transform());
    magazine.transform().SetLocalPosition(at);
    return magazine;
}

/// A handgun centred on `x`, held by its own hand (`side` -1 for a left hand); `drum` makes it a
/// revolver. Returns its muzzle.
vec3 Handgun(ModelBuilder& model, float x, bool drum, float side) {
    const float sight = drum ? 0.035f : 0.042f;
    PistolGrip(model, {x, -0.015f, -0.03f}, {0.03f, 0.1f, 0.045f}, drum ? kWood : kBlued);
    if (drum) {
        Box(model, {x, 0.005f, -0.01f}, {0.03f, 0.045f, 0.07f}, kSteel);
        Tube(model, {x, 0.005f, -0.02f}, 0.05f, 0.024f, kGunmetal);
        Tube(model, {x, 0.02f, 0.02f}, 0.13f, 0.009f, kSteel);
    } else {
        Box(model, {x, 0.015f, 0.04f}, {0.032f, 0.035f, 0.18f}, kGunmetal);
        Box(model, {x, -0.012f, 0.035f}, {0.029f, 0.022f, 0.15f}, kBlued);
    }
    IronSights(model, x, sight, -0.04f, drum ? 0.14f : 0.12f);
    GripHand(model, {x, -0.06f, -0.045f}, side);
    return {x, drum ? 0.02f : 0.015f, drum ? 0.15f : 0.135f};
}

/// The parts every long gun shares; the kinds differ in sizes, paints and what they add.
struct LongGun {
    float receiverLength = 0.3f, height = 0.07f;
    float handguardLength = 0.2f, barrelEnd = 0.6f, barrelRadius = 0.011f;
    float stockLength = 0.24f;
    Material body = kGunmetal, furniture = kBlued;
    vec3 magazine{0};        ///< size below the receiver, zero for none
    float magazineTilt = 0;  ///< degrees; negative sweeps its foot forward
    float sightRise = 0.04f;
};

float FrontOf(const LongGun& gun) {
    return gun.receiverLength / 2;
}

void Magazine(GameObject& modelRoot, const LongGun& gun, GunShape& shape) {
    if (gun.magazine.y <= 0) return;
    const vec3 at{0, -gun.height / 2 - gun.magazine.y / 2 + 0.01f, FrontOf(gun) - 0.08f};
    ModelBuilder(MagazineChild(modelRoot, at))
        .Part(PrimitiveType::Box, vec3(0), gun.magazine, gun.body, {gun.magazineTilt, 0, 0});
    shape.magazine = at;
}

GunShape BuildLongGun(ModelBuilder& model, GameObject& modelRoot, const LongGun& gun) {
    const float h = gun.height, front = FrontOf(gun);
    Box(model, vec3(0), {0.05f, h, gun.receiverLength}, gun.body);
    Box(model, {0, -0.005f, front + gun.handguardLength / 2}, {0.056f, h * 0.8f, gun.handguardLength},
        gun.furniture);
    Tube(model, {0, 0.01f, front}, gun.barrelEnd - front, gun.barrelRadius, kBlued);
    Box(model, {0, -0.015f, -front - gun.stockLength / 2 + 0.01f}, {0.044f, h * 1.15f, gun.stockLength},
        gun.furniture);
    const vec3 grip{0, -h / 2 - 0.045f, -front + 0.07f};
    PistolGrip(model, grip + vec3(0, 0.045f, 0), {0.034f, 0.1f, 0.048f}, kBlued);
    GripHand(model, grip);
    SupportHand(model, {0, -h / 2, front + gun.handguardLength * 0.55f});
    const float sight = h / 2 + gun.sightRise;
    GunShape shape{{{0, 0.01f, gun.barrelEnd}}, sight, 0, std::nullopt};
    shape.aimDepth = front + gun.stockLength - kCheekToButt;
    Magazine(modelRoot, gun, shape);
    return shape;
}

GunShape Rifle(ModelBuilder& model, GameObject& root) {
    const LongGun gun{.body = kOlive, .magazine = {0.03f, 0.13f, 0.06f}, .magazineTilt = -12};
    GunShape shape = BuildLongGun(model, root, gun);
    Box(model, {0, 0.04f, -0.02f}, {0.022f, 0.01f, 0.22f}, kBlued);  // the rail the sights sit on
    IronSights(model, 0, shape.sightHeight, -0.1f, FrontOf(gun) + gun.handguardLength);
    return shape;
}

GunShape Smg(ModelBuilder& model, GameObject& root) {
    const LongGun gun{.receiverLength = 0.22f,
                      .height = 0.065f,
                      .handguardLength = 0.08f,
                      .barrelEnd = 0.3f,
                      .stockLength = 0.16f,
                      .magazine = {0.026f, 0.17f, 0.045f}};
    GunShape shape = BuildLongGun(model, root, gun);
    IronSights(model, 0, shape.sightHeight, -0.08f, FrontOf(gun) + gun.handguardLength);
    return shape;
}

GunShape Shotgun(ModelBuilder& model, GameObject& root) {
    // Its fore-end is the pump, over a magazine tube under the barrel.
    const LongGun gun{.receiverLength = 0.26f,
                      .height = 0.075f,
                      .handguardLength = 0.15f,
                      .barrelEnd = 0.64f,
                      .barrelRadius = 0.015f,
                      .stockLength = 0.26f,
                      .furniture = kWood,
                      .sightRise = 0.012f};
    GunShape shape = BuildLongGun(model, root, gun);
    Tube(model, {0, -0.022f, FrontOf(gun)}, 0.42f, 0.013f, kBlued);
    Box(model, {0, shape.sightHeight - 0.004f, 0.63f}, vec3(0.008f), kSteel);  // the bead
    return shape;
}

GunShape Sniper(ModelBuilder& model, GameObject& root) {
    const LongGun gun{.receiverLength = 0.32f,
                      .handguardLength = 0.3f,
                      .barrelEnd = 0.88f,
                      .stockLength = 0.3f,
                      .body = kSand,
                      .furniture = kSand,
                      .magazine = {0.03f, 0.06f, 0.07f},
                      .sightRise = 0.05f};
    GunShape shape = BuildLongGun(model, root, gun);
    const float axis = shape.sightHeight - 0.022f;
    Tube(model, {0, axis, -0.14f}, 0.3f, 0.021f, kBlued);
    Tube(model, {0, axis, 0.12f}, 0.07f, 0.03f, kBlued);  // the objective bell
    Tube(model, {0, axis, 0.19f}, 0.002f, 0.026f, kLens);
    for (float z : {-0.08f, 0.06f}) Box(model, {0, 0.045f, z}, {0.02f, 0.03f, 0.02f}, kGunmetal);
    Box(model, {0.04f, 0.02f, -0.06f}, {0.05f, 0.012f, 0.012f}, kSteel);  // the bolt handle
    return shape;
}

GunShape Lmg(ModelBuilder& model, GameObject& root) {
    const LongGun gun{.receiverLength = 0.34f,
                      .height = 0.085f,
                      .handguardLength = 0.22f,
                      .barrelEnd = 0.7f,
                      .barrelRadius = 0.016f,
                      .stockLength = 0.22f,
                      .body = kOlive,
                      .magazine = {0.1f, 0.1f, 0.13f}};
    GunShape shape = BuildLongGun(model, root, gun);
    Box(model, {0, 0.06f, 0.05f}, {0.03f, 0.03f, 0.14f}, kBlued);  // the carrying handle
    IronSights(model, 0, shape.sightHeight, -0.12f, FrontOf(gun) + gun.handguardLength);
    for (float side : {-1.0f, 1.0f})  // the folded bipod
        Box(model, {side * 0.02f, -0.03f, 0.5f}, {0.01f, 0.01f, 0.18f}, kBlued);
    return shape;
}

GunShape ThumperShape(ModelBuilder& model, GameObject& root) {
    const LongGun gun{.receiverLength = 0.26f,
                      .height = 0.08f,
                      .handguardLength = 0.16f,
                      .barrelEnd = 0.5f,
                      .barrelRadius = 0.02f,
                      .stockLength = 0.22f,
                      .furniture = kWood};
    GunShape shape = BuildLongGun(model, root, gun);
    Tube(model, {-0.04f, 0.01f, FrontOf(gun)}, gun.barrelEnd - FrontOf(gun), gun.barrelRadius, kBlued);
    IronSights(model, -0.02f, shape.sightHeight, -0.1f, 0.3f);  // over the rib between the barrels
    shape.sightX = -0.02f;
    shape.muzzles = {{0, 0.01f, gun.barrelEnd}, {-0.04f, 0.01f, gun.barrelEnd}};
    return shape;
}

GunShape Minigun(ModelBuilder& model, GameObject& modelRoot) {
    Box(model, vec3(0), {0.13f, 0.13f, 0.24f}, kGunmetal);
    Box(model, {0, -0.01f, -0.17f}, {0.1f, 0.1f, 0.12f}, kBlued);       // the motor
    Box(model, {0.1f, -0.04f, -0.04f}, {0.08f, 0.12f, 0.15f}, kOlive);  // the ammunition box
    Box(model, {0, 0.1f, -0.02f}, {0.03f, 0.03f, 0.16f}, kBlued);       // the carrying handle
    for (float z : {-0.08f, 0.04f}) Box(model, {0, 0.078f, z}, {0.02f, 0.03f, 0.02f}, kBlued);
    constexpr float kSightLine = 0.13f;  // over the carrying handle
    IronSights(model, 0, kSightLine, -0.08f, 0.06f);
    GameObject& barrels = GameObject::Create("Barrels", &modelRoot.transform());
    barrels.transform().SetLocalPosition({0, 0, 0.12f});
    ModelBuilder cluster(barrels);
    for (int i = 0; i < 6; ++i) {
        const float a = glm::radians(60.0f * i);
        Tube(cluster, {0.036f * std::cos(a), 0.036f * std::sin(a), 0}, 0.48f, 0.011f, kSteel);
    }
    Tube(cluster, {0, 0, 0.36f}, 0.03f, 0.056f, kBlued);  // the clamp holding the barrels
    PistolGrip(model, {0, -0.065f, -0.1f}, {0.034f, 0.1f, 0.048f}, kBlued);
    GripHand(model, {0, -0.11f, -0.115f});
    Box(model, {-0.075f, -0.01f, 0.03f}, {0.02f, 0.06f, 0.03f}, kBlued);  // the side handle
    Arm(model, {-0.09f, -0.01f, 0.03f}, {0.05f, 0.07f, 0.06f}, kSupportElbow);
    return {{{0, 0, 0.6f}}, kSightLine, 0, std::nullopt};
}

GunShape Launcher(ModelBuilder& model, GameObject& modelRoot) {
    Tube(model, {0, 0.02f, -0.45f}, 0.95f, 0.045f, kOlive);
    Tube(model, {0, 0.02f, -0.5f}, 0.08f, 0.06f, kBlued);  // the blast cone
    // The sights stand on a bracket on the tube's left, as on the real thing.
    constexpr float kSightX = -0.055f, kSightLine = 0.1f;
    Box(model, {-0.045f, 0.045f, 0.085f}, {0.025f, 0.03f, 0.16f}, kBlued);
    IronSights(model, kSightX, kSightLine, 0.02f, 0.15f);
    for (float z : {0.0f, 0.2f}) PistolGrip(model, {0, -0.025f, z}, {0.034f, 0.09f, 0.045f}, kBlued);
    GripHand(model, {0, -0.07f, -0.015f});
    Arm(model, {0, -0.07f, 0.185f}, {0.052f, 0.07f, 0.062f}, kSupportElbow);
    GameObject& loaded = GameObject::Create("LoadedRound", &modelRoot.transform());
    loaded.transform().SetLocalPosition({0, 0.02f, 0.52f});
    ModelBuilder(loaded).Part(PrimitiveType::Sphere, vec3(0), {0.1f, 0.1f, 0.16f}, kSand);
    // On the shoulder the tube's rear end is behind the head; the rear sight is a hand ahead of the eye.
    return {{{0, 0.02f, 0.55f}}, kSightLine, kSightX, std::nullopt, 0.2f};
}

GunShape Knife(ModelBuilder& model) {
    Box(model, vec3(0), {0.03f, 0.035f, 0.11f}, kBlued);
    Box(model, {0, 0, 0.06f}, {0.05f, 0.05f, 0.012f}, kSteel);
    Box(model, {0, 0.005f, 0.14f}, {0.006f, 0.032f, 0.16f}, kSteel);
    GripHand(model, {0, 0, -0.005f});
    return {};
}

GunShape Detonator(ModelBuilder& model) {
    Box(model, vec3(0), {0.06f, 0.11f, 0.04f}, kSand);
    Tube(model, {0.02f, 0.055f, 0}, 0.1f, 0.004f, kBlued);
    model.Part(PrimitiveType::Sphere, {0, 0.03f, -0.025f}, vec3(0.025f), kRed);
    GripHand(model, {0, -0.03f, 0});
    return {};
}

}  // namespace

GunShape BuildGunShape(GameObject& modelRoot, WeaponModel kind) {
    ModelBuilder model(modelRoot);
    switch (kind) {
        case WeaponModel::Pistol:
        case WeaponModel::Revolver: {
            const bool drum = kind == WeaponModel::Revolver;
            const vec3 muzzle = Handgun(model, 0, drum, 1);
            SupportHand(model, {-0.03f, -0.075f, -0.03f});
            return {{muzzle}, drum ? 0.035f : 0.042f, 0, std::nullopt};
        }
        case WeaponModel::Akimbo: {
            const vec3 right = Handgun(model, 0.045f, false, 1);
            const vec3 left = Handgun(model, -0.045f, false, -1);
            return {{right, left}, 0.042f, 0, std::nullopt};
        }
        case WeaponModel::Smg:
            return Smg(model, modelRoot);
        case WeaponModel::Rifle:
            return Rifle(model, modelRoot);
        case WeaponModel::Shotgun:
            return Shotgun(model, modelRoot);
        case WeaponModel::Sniper:
            return Sniper(model, modelRoot);
        case WeaponModel::Lmg:
            return Lmg(model, modelRoot);
        case WeaponModel::Thumper:
            return ThumperShape(model, modelRoot);
        case WeaponModel::Minigun:
            return Minigun(model, modelRoot);
        case WeaponModel::Rpg:
            return Launcher(model, modelRoot);
        case WeaponModel::Knife:
            return Knife(model);
        case WeaponModel::Detonator:
            return Detonator(model);
    }
    return {};
}

void BuildRocketShape(GameObject& root) {
    ModelBuilder model(root);
    Tube(model, {0, 0, -0.15f}, 0.3f, 0.035f, kOlive);
    model.Part(PrimitiveType::Sphere, {0, 0, 0.16f}, vec3(0.07f), kSand);
}

}  // namespace content
