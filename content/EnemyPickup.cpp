/*
 * Builds a pickup that carries a model for each of six items, all of them switched off at first.
 * BuildEnemyPickup makes a holder with an inactive root under it, gives the root a trigger and the
 * pickup script, and fills the script from Models and Glow. The models are put together from
 * Block, which makes one coloured primitive. The order of the models is shared with
 * equipedWeaponID, so the two lists must change together.
 */
#include "content/EnemyPickup.h"

#include "content/PickupBob.h"
#include "content/SoundSet.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/InGameWeaponPickupScript.h"

namespace content {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using glm::vec3;

constexpr glm::vec4 kGlow{1.0f, 0.78f, 0.25f, 1};
constexpr glm::vec4 kGunMetal{0.16f, 0.17f, 0.19f, 1};
constexpr glm::vec4 kWood{0.45f, 0.29f, 0.16f, 1};
constexpr glm::vec4 kOlive{0.33f, 0.38f, 0.22f, 1};
constexpr glm::vec4 kKitWhite{0.94f, 0.94f, 0.92f, 1};
constexpr glm::vec4 kKitRed{0.85f, 0.12f, 0.12f, 1};

// The guns a fallen enemy drops, by item: the rifle and the pistol of the common rolls, the
// sub-machine gun and the shotgun of the rarer ones (catalogue IDs).
constexpr int kDroppedRifle = 8, kDroppedPistol = 1, kDroppedSmg = 4, kDroppedShotgun = 2;

GameObject& Block(const char* name, GameObject& parent, PrimitiveType shape, glm::vec4 color, const vec3& at,
                  const vec3& size, const vec3& euler = vec3(0), bool lit = true) {
    GameObject& part = GameObject::Create(name, &parent.transform());
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalEulerAngles(euler);
    part.transform().SetLocalScale(size);
    engine::Material look;
    look.color = color;
    look.lit = lit;
    // Derived from the colour, so an alpha under 1 is enough to make a part see-through: the
    // glow's ring at 0.45 is, the kit's case at 1 is not.
    look.transparent = color.a < 1;
    part.AddComponent<engine::MeshRenderer>(shape, look);
    return part;
}

/// A long gun lying on its side: receiver, barrel, stock and magazine, `length` metres long.
GameObject& LongGun(GameObject& parent, const char* name, float length, glm::vec4 stock, bool magazine) {
    GameObject& gun = GameObject::Create(name, &parent.transform());
    // Sizes along z are shares of `length` chosen to overlap: at 0.9 the receiver's back is at
    // -0.1575 and the stock starts at -0.144, leaving no gap.
    Block("Receiver", gun, PrimitiveType::Box, kGunMetal, {0, 0, 0}, {0.07f, 0.1f, length * 0.35f});
    Block("Barrel", gun, PrimitiveType::Cylinder, kGunMetal, {0, 0.02f, length * 0.33f},
          {0.03f, length * 0.2f, 0.03f}, {90, 0, 0});
    Block("Stock", gun, PrimitiveType::Box, stock, {0, -0.02f, -length * 0.3f},
          {0.06f, 0.11f, length * 0.28f});
    if (magazine)
        Block("Magazine", gun, PrimitiveType::Box, kGunMetal, {0, -0.1f, 0.04f}, {0.05f, 0.14f, 0.07f},
              {15, 0, 0});
    return gun;
}

GameObject& Pistol(GameObject& parent) {
    GameObject& gun = GameObject::Create("Pistol", &parent.transform());
    Block("Slide", gun, PrimitiveType::Box, kGunMetal, {0, 0.04f, 0.03f}, {0.05f, 0.05f, 0.2f});
    // Darkening by 0.8 also takes the alpha to 0.8; adding 0.2 brings it back to 1, without which
    // Block would mark the grip transparent.
    Block("Grip", gun, PrimitiveType::Box, kGunMetal * 0.8f + glm::vec4(0, 0, 0, 0.2f), {0, -0.04f, -0.05f},
          {0.045f, 0.13f, 0.06f}, {-15, 0, 0});
    // Multiplies with the holder's 1.7 from Models, so the slide of 0.2 ends up 0.2 * 1.6 * 1.7 =
    // 0.544 long.
    gun.transform().SetLocalScale(vec3(1.6f));
    return gun;
}

GameObject& Grenades(GameObject& parent) {
    GameObject& pair = GameObject::Create("Grenades", &parent.transform());
    for (float x : {-0.07f, 0.07f}) {
        Block("Body", pair, PrimitiveType::Sphere, kOlive, {x, 0, 0}, {0.11f, 0.13f, 0.11f});
        Block("Lever", pair, PrimitiveType::Box, kGunMetal, {x, 0.08f, 0.02f}, {0.02f, 0.05f, 0.05f});
    }
    return pair;
}

GameObject& HealthKit(GameObject& parent) {
    GameObject& kit = GameObject::Create("HealthKit", &parent.transform());
    Block("Case", kit, PrimitiveType::Box, kKitWhite, {0, 0, 0}, {0.34f, 0.22f, 0.12f});
    // The case's front face is at z 0.06 and the bars reach 0.0645, so they stand out from it
    // instead of sharing its surface.
    Block("CrossV", kit, PrimitiveType::Box, kKitRed, {0, 0, 0.062f}, {0.05f, 0.15f, 0.005f});
    Block("CrossH", kit, PrimitiveType::Box, kKitRed, {0, 0, 0.062f}, {0.15f, 0.05f, 0.005f});
    Block("Handle", kit, PrimitiveType::Box, kGunMetal, {0, 0.13f, 0}, {0.12f, 0.03f, 0.03f});
    return kit;
}

/// A ring of light on the ground and a faint column over it, with a warm light that reaches the body.
GameObject& Glow(GameObject& pickup) {
    // A child of the pickup, not of Bob, so the ring stays on the ground while the models move.
    GameObject& glow = GameObject::Create("Glow", &pickup.transform());
    Block("Ring", glow, PrimitiveType::Cylinder, {kGlow.r, kGlow.g, kGlow.b, 0.45f}, {0, 0.02f, 0},
          {1.1f, 0.01f, 1.1f}, vec3(0), false);
    Block("Column", glow, PrimitiveType::Cylinder, {kGlow.r, kGlow.g, kGlow.b, 0.14f}, {0, 0.9f, 0},
          {0.5f, 0.9f, 0.5f}, vec3(0), false);
    GameObject& lamp = GameObject::Create("Light", &glow.transform());
    lamp.transform().SetLocalPosition({0, 0.8f, 0});
    lamp.AddComponent<engine::Light>(engine::LightType::Point, vec3(kGlow), 1.6f).range = 3.5f;
    return glow;
}

/// The six item models under one bobbing holder, in item order.
std::vector<engine::Ref<GameObject>> Models(GameObject& pickup) {
    GameObject& bob = GameObject::Create("Bob", &pickup.transform());
    bob.transform().SetLocalPosition({0, 0.6f, 0});
    bob.transform().SetLocalScale(vec3(1.7f));  // read from across the yard
    bob.AddComponent<PickupBob>();
    std::vector<GameObject*> models = {&LongGun(bob, "Rifle", 0.9f, kWood, true),
                                       &Pistol(bob),
                                       &Grenades(bob),
                                       &HealthKit(bob),
                                       &LongGun(bob, "Smg", 0.6f, kGunMetal, true),
                                       &LongGun(bob, "Shotgun", 1.0f, kWood, false)};
    std::vector<engine::Ref<GameObject>> refs;
    for (GameObject* model : models) {
        // The guns are built upright and rolled a quarter turn about z to lie on their side; the
        // grenades and the kit, at places 2 and 3, stay upright. Reordering the list means
        // changing these two indices too.
        model->transform().SetLocalEulerAngles(
            {0, 0, model == models[2] || model == models[3] ? 0.0f : 90.0f});
        model->SetActive(false);
        refs.emplace_back(model);
    }
    return refs;
}

}  // namespace

void BuildEnemyPickup(GameManagerScript& mission) {
    GameObject& holder = GameObject::Create("WeaponPickHolder");
    GameObject& root = GameObject::Create("WeaponPickUp", &holder.transform());
    root.SetActive(false);
    auto& trigger = root.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(1.0f);
    // With radius 1 the sphere runs from 0.2 below the root's origin to 1.8 above it, and is 0.6
    // in radius at the origin's level.
    trigger.SetCenter({0, 0.8f, 0});
    trigger.SetIsTrigger(true);
    auto& pickup = root.AddComponent<InGameWeaponPickupScript>();
    pickup.weaponModels = Models(root);
    pickup.pickupEffect = &Glow(root);
    pickup.pickupRoot = &root;
    pickup.weaponOrgGameID = {kDroppedRifle, kDroppedPistol, kDroppedSmg, kDroppedShotgun};
    // One entry for each model, in the same order: a place in weaponOrgGameID, or -1 where the
    // item is no gun. Model 4, the sub-machine gun, has 2, and place 2 above is kDroppedSmg.
    pickup.equipedWeaponID = {0, 1, -1, -1, 2, 3};
    pickup.pickupSound = LoadSound("ui/pickup.wav");
    // Sits on the holder, not the root, so switching the root off leaves the object that carries
    // the source active.
    pickup.myAudioSource = &holder.AddComponent<engine::AudioSource>();
    mission.weaponPickHolder = &holder;
    mission.weaponPickUp = &root;
}

}  // namespace content
