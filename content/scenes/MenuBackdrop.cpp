/*
 * Sets up the home screen's stage: sky, fog and three lights, a floor with crates, a soldier put
 * together from simple shapes, and a camera that turns about him. The parts share world
 * coordinates, with the soldier at the origin and the floor's upper face at y = 0, so moving one
 * means checking the others. His weapon is read from the preferences while the scene is being
 * built, so the choice has to be stored before then.
 */
#include "content/scenes/MenuBackdrop.h"

#include <vector>

#include "content/weapons/WeaponLooks.h"
#include "engine/ai/SoldierRig.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/Renderer.h"
#include "game/persistence/PrefKeys.h"
#include "game/weapons/CameraRotate.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Material;
using engine::ModelBuilder;
using engine::PrimitiveType;
using glm::vec3;

const Material kUniform{.color = {0.20f, 0.27f, 0.20f, 1}};
const Material kVest{.color = {0.12f, 0.14f, 0.12f, 1}};
const Material kBoots{.color = {0.08f, 0.07f, 0.06f, 1}};
const Material kSkin{.color = {0.80f, 0.62f, 0.48f, 1}};
const Material kHelmet{.color = {0.24f, 0.30f, 0.22f, 1}};
constexpr float kGunScale = 1.6f;  // the first-person models are built small, close to the eye

/// A soldier standing ready, the gun held across the chest.
void BuildSoldier() {
    GameObject& soldier = GameObject::Create("MenuSoldier");
    auto& rig = soldier.AddComponent<engine::SoldierRig>();
    GameObject& body = GameObject::Create("Body", &soldier.transform());
    GameObject& legs = GameObject::Create("Legs", &body.transform());
    // This 0.45 and the 0.41 passed below add up to 0.86 above the floor, the same figure as the
    // argument after it; keep the three in step.
    legs.transform().SetLocalPosition({0, 0.45f, 0});
    engine::SoldierRig::AddLegs(legs, rig, {0, 0.41f, 0}, 0.86f, kUniform, kBoots);
    GameObject& torso = GameObject::Create("Torso", &body.transform());
    torso.transform().SetLocalPosition({0, 1.2f, 0});
    // The vest is 0.04 wider and deeper than the uniform box, so their faces never coincide, and
    // it is shorter, so uniform shows above and below it. The helmet is wider than the head for
    // the same reason and covers only its upper part.
    ModelBuilder(torso)
        .Part(PrimitiveType::Box, {0, 0, 0}, {0.5f, 0.52f, 0.3f}, kUniform)
        .Part(PrimitiveType::Box, {0, 0.02f, 0}, {0.54f, 0.4f, 0.34f}, kVest)
        .Part(PrimitiveType::Sphere, {0, 0.45f, 0}, vec3(0.3f), kSkin)
        .Part(PrimitiveType::Sphere, {0, 0.53f, 0}, vec3(0.33f, 0.2f, 0.34f), kHelmet);
    GameObject& chest = GameObject::Create("Chest", &torso.transform());
    GameObject& gun = engine::SoldierRig::AddArms(chest, rig, {0, 0.13f, -0.08f}, 1, kUniform);
    // The scale goes on a child of the node AddArms returns, so the weapon model alone grows and
    // the rig's own gun node keeps its size.
    GameObject& model = GameObject::Create("GunModel", &gun.transform());
    model.transform().SetLocalScale(vec3(kGunScale));
    BuildWeaponModel(model, engine::PlayerPrefs::GetInt(keys::PrimaryWeaponID), Hands::Hidden);
}

void BuildPad() {
    GameObject& pad = GameObject::Create("Pad");
    const Material concrete{.color = {0.36f, 0.36f, 0.38f, 1}};
    const Material wood{.color = {0.55f, 0.40f, 0.25f, 1}};
    const Material steel{.color = {0.20f, 0.30f, 0.38f, 1}};
    // Heights are centres: the first crate is 1.2 high at y = 0.6, so it ends at 1.2, and the
    // third, 1.0 high at y = 1.7, starts exactly there and rests on it.
    ModelBuilder(pad)
        .Part(PrimitiveType::Box, {0, -0.05f, 0}, {30, 0.1f, 30}, concrete)
        .Part(PrimitiveType::Box, {-2.6f, 0.6f, 2.4f}, vec3(1.2f), wood, {0, 18, 0})
        .Part(PrimitiveType::Box, {-3.6f, 0.5f, 1.2f}, vec3(1.0f), wood, {0, -10, 0})
        .Part(PrimitiveType::Box, {-2.9f, 1.7f, 2.3f}, vec3(1.0f), wood, {0, 40, 0})
        .Part(PrimitiveType::Box, {3.2f, 1.3f, 3.5f}, {2.4f, 2.6f, 6}, steel, {0, -25, 0})
        .Part(PrimitiveType::Cylinder, {2.4f, 0.5f, -2.2f}, {0.35f, 0.5f, 0.35f}, steel);
}

void BuildLights() {
    engine::RenderSettings& look = engine::Renderer::Current().settings();
    look.skyTopColor = {0.10f, 0.14f, 0.28f};
    look.skyHorizonColor = {0.85f, 0.52f, 0.32f};
    look.fog = true;
    // The fog takes the horizon's colour so that distant surfaces blend into the sky behind them;
    // change the two together.
    look.fogColor = look.skyHorizonColor;
    look.fogStart = 10;
    look.fogEnd = 45;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({25, -60, 0});
    sun.AddComponent<engine::Light>(engine::LightType::Directional, vec3(1, 0.78f, 0.58f), 1.0f);
    // The warm light stands on the side where the camera starts and the cool one behind the
    // soldier. Both stay put while the camera circles, so their roles swap on the far side.
    GameObject& key = GameObject::Create("KeyLight");
    key.transform().SetPosition({-1.0f, 2.4f, 2.2f});
    key.AddComponent<engine::Light>(engine::LightType::Point, vec3(1, 0.9f, 0.8f), 2.2f).range = 6;
    GameObject& rim = GameObject::Create("RimLight");
    rim.transform().SetPosition({1.4f, 2.2f, -1.6f});
    rim.AddComponent<engine::Light>(engine::LightType::Point, vec3(0.4f, 0.7f, 1), 2.0f).range = 5;
}

/// The camera circles the soldier slowly, a little above chest height.
void BuildOrbitCamera() {
    GameObject& pivot = GameObject::Create("Orbit");
    // The orbit's centre is a separate object because the soldier's own origin lies at his feet,
    // which would put them in the middle of the picture.
    pivot.transform().SetPosition({0, 1.1f, 0});
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({-1.1f, 1.6f, 3.4f});  // in front, a little to his right
    camera.transform().LookAt(pivot.transform().position());
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = 42;
    view.nearClipPlane = 0.1f;
    auto& orbit = camera.AddComponent<CameraRotate>();
    orbit.vehicleRoot = &pivot;
    orbit.simplerotate = 4;
    // Equal limits leave the zoom no room to move, and they repeat the field of view set above;
    // change all three together.
    orbit.minZoom = orbit.maxZoom = 42;
}

}  // namespace

void BuildMenuBackdrop() {
    BuildLights();
    BuildPad();
    BuildSoldier();
    BuildOrbitCamera();
}

}  // namespace content
