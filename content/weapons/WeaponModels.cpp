#include "content/weapons/WeaponModels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>

#include "content/ShippedLevels.h"
#include "content/SoundSet.h"
#include "content/weapons/BulletEffects.h"
#include "content/weapons/ScopeView.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/MinigunMotorSound.h"
#include "game/weapons/RPG.h"
#include "game/weapons/Thumper.h"
#include "game/weapons/WeaponDataLoader.h"
#include "game/weapons/akimboShooter.h"
#include "game/weapons/minigun.h"
#include "game/weapons/rocket.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using glm::vec3;

constexpr int kListLength = 32;  // weapon IDs 0 to 31
constexpr float kExplosionLife = 2;
constexpr float kMuzzleFlashSize = 0.035f;

engine::Material Paint(float r, float g, float b) {
    return engine::Material{{r, g, b, 1}};
}
const engine::Material kGunmetal = Paint(0.3f, 0.31f, 0.34f);  // reads as dark steel, not a hole
const engine::Material kSteel = Paint(0.58f, 0.6f, 0.63f);
const engine::Material kWood = Paint(0.45f, 0.28f, 0.14f);
const engine::Material kOlive = Paint(0.33f, 0.37f, 0.2f);
const engine::Material kSand = Paint(0.72f, 0.62f, 0.42f);
const engine::Material kRed = Paint(0.8f, 0.12f, 0.1f);

/// The poses of the model, in the weapon root's space (the camera sits at its origin).
constexpr vec3 kHipPose{0.15f, -0.14f, 0.55f};
constexpr vec3 kAimPose{0, -0.065f, 0.5f};
constexpr vec3 kLoweredPose{0.17f, -0.55f, 0.2f};

/// A tube along +Z from `fromZ`, `length` long, at height `y` and side `x`.
void Tube(engine::ModelBuilder& model, float x, float y, float fromZ, float length, float radius,
          const engine::Material& paint) {
    model.Part(PrimitiveType::Cylinder, {x, y, fromZ + length / 2}, {radius * 2, length / 2, radius * 2},
               paint, {90, 0, 0});
}

void Box(engine::ModelBuilder& model, vec3 centre, vec3 size, const engine::Material& paint,
         vec3 euler = vec3(0)) {
    model.Part(PrimitiveType::Box, centre, size, paint, euler);
}

void Grip(engine::ModelBuilder& model, float x, const engine::Material& paint) {
    Box(model, {x, -0.07f, -0.03f}, {0.035f, 0.12f, 0.05f}, paint, {-15, 0, 0});
}

/// A handgun whose barrel ends at z = 0.17; `drum` gives it a revolver's cylinder.
void Handgun(engine::ModelBuilder& model, float x, bool drum) {
    Grip(model, x, drum ? kWood : kGunmetal);
    Box(model, {x, 0.01f, 0.04f}, {0.036f, 0.045f, drum ? 0.1f : 0.2f}, kGunmetal);
    if (drum) {
        Tube(model, x, 0.01f, 0.02f, 0.06f, 0.03f, kSteel);
        Tube(model, x, 0.02f, 0.05f, 0.12f, 0.01f, kSteel);
    }
}

/// The common long gun: receiver, barrel to z = barrelEnd, stock and a magazine below.
void LongGun(engine::ModelBuilder& model, float barrelEnd, const engine::Material& body,
             const engine::Material& stock, float magazineDepth) {
    Box(model, {0, 0, 0}, {0.05f, 0.08f, 0.3f}, body);
    Tube(model, 0, 0.01f, 0.15f, barrelEnd - 0.15f, 0.012f, kGunmetal);
    Box(model, {0, -0.02f, -0.24f}, {0.045f, 0.09f, 0.18f}, stock);
    Grip(model, 0, kGunmetal);
    if (magazineDepth > 0)
        Box(model, {0, -0.04f - magazineDepth / 2, 0.07f}, {0.03f, magazineDepth, 0.05f}, body, {10, 0, 0});
}

/// Muzzle points of a model: one entry per barrel.
using Muzzles = std::vector<vec3>;

Muzzles Shape(engine::ModelBuilder& model, WeaponModel kind, GameObject& modelRoot) {
    switch (kind) {
        case WeaponModel::Pistol:
            Handgun(model, 0, false);
            return {{0, 0.01f, 0.15f}};
        case WeaponModel::Revolver:
            Handgun(model, 0, true);
            return {{0, 0.02f, 0.17f}};
        case WeaponModel::Akimbo:
            Handgun(model, -0.34f, false);
            Handgun(model, 0, false);
            return {{0, 0.01f, 0.15f}, {-0.34f, 0.01f, 0.15f}};
        case WeaponModel::Smg:
            LongGun(model, 0.28f, kGunmetal, kGunmetal, 0.16f);
            return {{0, 0.01f, 0.28f}};
        case WeaponModel::Rifle:
            LongGun(model, 0.48f, kOlive, kGunmetal, 0.12f);
            Box(model, {0, 0.06f, 0.02f}, {0.02f, 0.03f, 0.08f}, kGunmetal);
            return {{0, 0.01f, 0.48f}};
        case WeaponModel::Shotgun:
            LongGun(model, 0.5f, kGunmetal, kWood, 0);
            Tube(model, 0, -0.025f, 0.15f, 0.28f, 0.016f, kWood);
            return {{0, 0.01f, 0.5f}};
        case WeaponModel::Sniper:
            LongGun(model, 0.7f, kSand, kSand, 0.06f);
            Tube(model, 0, 0.075f, -0.08f, 0.26f, 0.022f, kGunmetal);
            return {{0, 0.01f, 0.7f}};
        case WeaponModel::Lmg:
            LongGun(model, 0.55f, kOlive, kOlive, 0);
            Box(model, {0.06f, -0.05f, 0.05f}, {0.08f, 0.1f, 0.12f}, kOlive);
            Tube(model, 0, 0.01f, 0.15f, 0.25f, 0.025f, kGunmetal);
            return {{0, 0.01f, 0.55f}};
        case WeaponModel::Thumper:
            LongGun(model, 0.45f, kGunmetal, kWood, 0);
            Tube(model, 0.022f, 0.01f, 0.15f, 0.3f, 0.014f, kGunmetal);
            return {{0.022f, 0.01f, 0.45f}, {-0.01f, 0.01f, 0.45f}};
        case WeaponModel::Minigun: {
            Box(model, {0, 0, 0}, {0.12f, 0.12f, 0.22f}, kGunmetal);
            Box(model, {0, 0.1f, -0.02f}, {0.03f, 0.08f, 0.12f}, kSteel);
            GameObject& barrels = GameObject::Create("Barrels", &modelRoot.transform());
            barrels.transform().SetLocalPosition({0, 0, 0.11f});
            engine::ModelBuilder cluster(barrels);
            for (int i = 0; i < 6; ++i) {
                const float a = glm::radians(60.0f * i);
                Tube(cluster, 0.035f * std::cos(a), 0.035f * std::sin(a), 0, 0.45f, 0.011f, kSteel);
            }
            return {{0, 0, 0.56f}};
        }
        case WeaponModel::Rpg:
            Tube(model, 0, 0.02f, -0.4f, 0.85f, 0.045f, kOlive);
            Grip(model, 0, kGunmetal);
            Box(model, {0, -0.06f, 0.18f}, {0.03f, 0.1f, 0.04f}, kGunmetal);
            return {{0, 0.02f, 0.5f}};
        case WeaponModel::Knife:
            Box(model, {0, 0, 0}, {0.03f, 0.03f, 0.11f}, kGunmetal);
            Box(model, {0, 0.005f, 0.12f}, {0.008f, 0.035f, 0.14f}, kSteel);
            return {};
        case WeaponModel::Detonator:
            Box(model, {0, 0, 0}, {0.07f, 0.12f, 0.04f}, kSand);
            Tube(model, 0.025f, 0.06f, 0, 0.1f, 0.004f, kGunmetal);
            model.Part(PrimitiveType::Sphere, {0, 0.03f, -0.025f}, vec3(0.025f), kRed);
            return {};
    }
    return {};
}

GameObject& MuzzleFlash(GameObject& modelRoot, vec3 at, int index) {
    engine::Material flame{{1, 0.85f, 0.35f, 1}};
    flame.lit = false;
    GameObject& flash = engine::ModelBuilder::CreatePrimitive(PrimitiveType::Sphere, flame,
                                                              "Muzzle" + std::to_string(index), &modelRoot);
    flash.transform().SetLocalPosition(at);
    flash.transform().SetLocalScale({kMuzzleFlashSize, kMuzzleFlashSize, kMuzzleFlashSize * 2.5f});
    flash.SetActive(false);
    return flash;
}

/// Clips of the clip-driven guns, moving the "Model" child.
struct GunClips {
    std::shared_ptr<engine::AnimationClip> fire, reload, ready, hide;
};

GunClips MakeClips(const GunStats& gun, float fireAnimSpeed) {
    GunClips clips;
    const float fireLength = gun.fireRate * fireAnimSpeed;  // the clip sets the rate of fire
    clips.fire = std::make_shared<engine::AnimationClip>("Fire");
    // The kick: back and muzzle up at once, easing home over the rest of the shot.
    clips.fire->Position("Model",
                         {{0, vec3(0)}, {fireLength * 0.2f, {0, 0.008f, -0.05f}}, {fireLength, vec3(0)}});
    clips.fire->Rotation("Model", {{0, vec3(0)}, {fireLength * 0.2f, {-6, 0, 0}}, {fireLength, vec3(0)}});
    clips.reload = std::make_shared<engine::AnimationClip>("Reload");
    clips.reload->Rotation("Model", {{0, vec3(0)},
                                     {gun.reloadTime * 0.3f, {25, 0, -20}},
                                     {gun.reloadTime * 0.8f, {25, 0, -20}},
                                     {gun.reloadTime, vec3(0)}});
    clips.ready = std::make_shared<engine::AnimationClip>("Ready");
    clips.ready->Position("Model", {{0, {0, -0.15f, 0}}, {0.3f, vec3(0)}});
    clips.hide = std::make_shared<engine::AnimationClip>("Hide");
    clips.hide->Position("Model", {{0, vec3(0)}, {0.15f, {0, -0.2f, 0}}});
    return clips;
}

engine::Prefab ExplosionPrefab() {
    return engine::Prefab("RocketExplosion", [](GameObject& root) {
        root.AddComponent<engine::ParticleSystem>(engine::ParticlePreset::Explosion);
        engine::Destroy(&root, kExplosionLife);
    });
}

engine::Prefab RocketPrefab() {
    return engine::Prefab("Rocket", [](GameObject& root) {
        engine::ModelBuilder model(root);
        Tube(model, 0, 0, -0.15f, 0.3f, 0.035f, kOlive);
        model.Part(PrimitiveType::Sphere, {0, 0, 0.16f}, vec3(0.07f), kSand);
        root.AddComponent<engine::SphereCollider>().SetRadius(0.06f);
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(2);
        root.AddComponent<rocket>().explosion = ExplosionPrefab();
    });
}

/// The animator of a plain gun: its "Fire", "Reload" and "Ready" triggers play those clips and
/// settle back to holding still ("Idle").
engine::Animator& AddGunAnimator(GameObject& root, const GunClips& clips) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Idle");
    controller->AddParameter("Idle", engine::ParameterType::Trigger);
    controller->AddAnyStateTransition("Idle").When("Idle");
    for (const auto& [name, clip] : {std::pair{"Fire", clips.fire}, std::pair{"Reload", clips.reload},
                                     std::pair{"Ready", clips.ready}}) {
        controller->AddParameter(name, engine::ParameterType::Trigger);
        controller->AddState(name, clip).AddTransition("Idle").WithExitTime(1);
        controller->AddAnyStateTransition(name).When(name);
    }
    return root.AddComponent<engine::Animator>(std::move(controller));
}

/// Where the spent cases leave the gun: the right side of the receiver, for the guns that eject.
void AddShellPort(genericShooter& gun, WeaponModel kind, GameObject& modelRoot, int layer) {
    if (kind == WeaponModel::Rpg || kind == WeaponModel::Thumper || kind == WeaponModel::Revolver) return;
    GameObject& port = GameObject::Create("ShellPort", &modelRoot.transform());
    port.transform().SetLocalPosition({0.03f, 0.03f, 0.04f});
    gun.shellPos = &port;
    gun.shell = ShellPrefab(layer);
}

genericShooter& AddGun(GameObject& root, WeaponModel kind) {
    switch (kind) {
        case WeaponModel::Akimbo:
            return root.AddComponent<akimboShooter>();
        case WeaponModel::Thumper:
            return root.AddComponent<Thumper>();
        case WeaponModel::Minigun:
            return root.AddComponent<minigun>();
        case WeaponModel::Rpg:
            return root.AddComponent<RPG>();
        default:
            return root.AddComponent<genericShooter>();
    }
}

void ApplyStats(genericShooter& gun, const GunStats& stats) {
    gun.fireRate = stats.fireRate;
    gun.damage = stats.damage;
    gun.range = stats.range;
    gun.spreadNormal = stats.spreadNormal;
    gun.spreadAim = stats.spreadAim;
    gun.currentammo = gun.clipSize = stats.magazine;
    gun.ammo = stats.reserve;
    gun.ReloadTime = stats.reloadTime;
    gun.aimFOV = stats.aimFOV;
    gun.projectilecount = stats.pellets;
    gun.force = stats.force;
    gun.ShotGun = stats.shellReload;
    gun.normalposition = kHipPose;
    gun.aimposition = kAimPose;
    gun.retractPos = kLoweredPose;
    gun.speed = 1.5f;
}

/// The shot of a weapon kind in the sound set.
const char* ShotSoundOf(WeaponModel kind) {
    switch (kind) {
        case WeaponModel::Shotgun:
        case WeaponModel::Thumper:
            return "weapons/shot_shotgun.wav";
        case WeaponModel::Smg:
        case WeaponModel::Rifle:
        case WeaponModel::Lmg:
            return "weapons/shot_rifle.wav";
        case WeaponModel::Sniper:
            return "weapons/shot_sniper.wav";
        case WeaponModel::Minigun:
            return "weapons/shot_minigun.wav";
        case WeaponModel::Rpg:
            return "weapons/rocket_launch.wav";
        default:
            return "weapons/shot_pistol.wav";
    }
}

/// The gun's own sources (2D: the player hears their gun in the head) and its clips.
void AddGunSounds(genericShooter& gun, WeaponModel kind) {
    GameObject& root = gun.gameObject();
    gun.myAudioSource = &root.AddComponent<engine::AudioSource>();
    gun.fireAudioSource = &root.AddComponent<engine::AudioSource>();
    gun.fireSound = LoadSound(ShotSoundOf(kind));
    gun.reloadSound = LoadSound("weapons/reload.wav");
    gun.readySound = LoadSound("weapons/weapon_switch.wav");
    gun.emptySound = LoadSound("weapons/empty_click.wav");
    if (auto* pair = dynamic_cast<akimboShooter*>(&gun)) {
        pair->fireAudioSource1 = gun.fireAudioSource;
        pair->fireAudioSource2 = &root.AddComponent<engine::AudioSource>();
    }
}

/// The minigun's motor, heard in the head like the rest of the player's gun.
void AddMotorSound(minigun& gun) {
    auto& motor = gun.gameObject().AddComponent<MinigunMotorSound>();
    motor.source = &gun.gameObject().AddComponent<engine::AudioSource>();
    motor.spinUp = LoadSound("weapons/minigun_spin_up.wav");
    motor.spinLoop = LoadSound("weapons/minigun_spin_loop.wav");
    motor.spinDown = LoadSound("weapons/minigun_spin_down.wav");
}

void SetLayerDeep(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) SetLayerDeep(child->gameObject(), layer);
}

void WireSpecialised(genericShooter& gun, const GunClips& clips,
                     const std::vector<engine::Ref<GameObject>>& muzzles, GameObject& modelRoot) {
    auto* clipGun = dynamic_cast<ClipShooter*>(&gun);
    if (clipGun == nullptr) return;
    clipGun->fireAnim = clips.fire;
    clipGun->reloadAnim = clips.reload;
    clipGun->readyAnim = clips.ready;
    clipGun->hideAnim = clips.hide;
    if (auto* pair = dynamic_cast<akimboShooter*>(&gun)) {
        pair->muzzle1 = muzzles[0];
        pair->muzzle2 = muzzles[1];
        pair->fireAnim1 = pair->fireAnim2 = clips.fire;
    } else if (auto* thumper = dynamic_cast<Thumper*>(&gun)) {
        thumper->muzzleRight = muzzles[0];
        thumper->muzzleLeft = muzzles[1];
    } else if (auto* spinner = dynamic_cast<minigun*>(&gun)) {
        if (engine::Transform* barrels = modelRoot.transform().Find("Barrels"))
            spinner->barrels = &barrels->gameObject();
        AddMotorSound(*spinner);
    } else if (auto* launcher = dynamic_cast<RPG*>(&gun)) {
        engine::ModelBuilder model(modelRoot);
        GameObject& loaded = model.AddPart(PrimitiveType::Sphere, {0, 0.02f, 0.47f}, vec3(0.09f), kSand);
        launcher->rocket = &loaded;
        launcher->projectile = RocketPrefab();
        launcher->projectilePos = muzzles[0];
    }
}

void BuildWeapon(GameObject& root, const WeaponData& weapon, const WeaponRig& rig) {
    GameObject& modelRoot = GameObject::Create("Model", &root.transform());
    engine::ModelBuilder model(modelRoot);
    const Muzzles points = Shape(model, weapon.model, modelRoot);
    if (weapon.gun) {
        std::vector<engine::Ref<GameObject>> muzzles;
        for (std::size_t i = 0; i < points.size(); ++i)
            muzzles.emplace_back(&MuzzleFlash(modelRoot, points[i], static_cast<int>(i)));
        genericShooter& gun = AddGun(root, weapon.model);
        ApplyStats(gun, *weapon.gun);
        AddGunSounds(gun, weapon.model);
        gun.muzzle = muzzles.front();
        gun.rayfirer = rig.rayFirer;
        gun.player = rig.player;
        gun.weaponcamera = rig.weaponCamera;
        if (weapon.gun->scope && rig.scopeView) {
            gun.Scope = rig.scopeView;
            gun.scopedModel = &modelRoot;
        }
        const GunClips clips = MakeClips(*weapon.gun, 1.1f);
        if (dynamic_cast<ClipShooter*>(&gun) == nullptr) gun.GunAnim = &AddGunAnimator(root, clips);
        AddShellPort(gun, weapon.model, modelRoot, rig.weaponLayer);
        WireSpecialised(gun, clips, muzzles, modelRoot);
    }
    root.transform().SetLocalPosition(kHipPose);
    SetLayerDeep(root, rig.weaponLayer);
    root.SetActive(false);
}

}  // namespace

std::vector<WeaponData> LoadShippedWeapons() {
    const auto path = std::filesystem::path(AssetsDirectory()) / "data" / "weapons.json";
    WeaponLoadResult result = WeaponDataLoader::Load(path.string());
    if (!result) {
        std::fprintf(stderr, "vaskstrike: %s\n", result.error.c_str());
        std::exit(1);
    }
    return std::move(result.weapons);
}

engine::Prefab WeaponPrefab(const WeaponData& weapon, const WeaponRig& rig) {
    return engine::Prefab(weapon.name, [weapon, rig](GameObject& root) { BuildWeapon(root, weapon, rig); });
}

std::vector<engine::Ref<GameObject>> BuildWeaponList(engine::Transform& weaponRoot, const WeaponRig& rig,
                                                     const std::vector<WeaponData>& weapons) {
    std::vector<engine::Ref<GameObject>> list(kListLength);
    WeaponRig scoped = rig;
    if (std::any_of(weapons.begin(), weapons.end(),
                    [](const WeaponData& w) { return w.gun && w.gun->scope; }))
        scoped.scopeView = &BuildScopeView();
    for (const WeaponData& weapon : weapons)
        list[weapon.id] = engine::Instantiate(WeaponPrefab(weapon, scoped), &weaponRoot);
    return list;
}

}  // namespace content
