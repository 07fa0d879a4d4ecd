#include "content/weapons/WeaponModels.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>

#include "content/ShippedLevels.h"
#include "content/SoundSet.h"
#include "content/weapons/BulletEffects.h"
#include "content/weapons/GunShapes.h"
#include "content/weapons/ThrowableModels.h"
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

/// The poses of the model, in the weapon root's space (the camera sits at its origin): at the hip
/// low in the middle of the view, between the joystick and the action buttons of a phone screen
/// and under the top of its lower third, the muzzle towards the crosshair; centred with the sights
/// on the crosshair when aiming; lowered out of the view for a grenade or the health kit; and
/// dropped a little and swung across while sprinting.
constexpr vec3 kLoweredPose{0.17f, -0.55f, 0.2f};
constexpr vec3 kRunDrop{-0.02f, -0.015f, 0};
constexpr vec3 kRunTurn{10, -25, 10};
constexpr float kMagazineDrop = 0.25f;  // how far the reload takes the magazine out

struct Poses {
    vec3 hip, aim, run;
    vec3 hipTurn;  ///< Euler degrees: the muzzle turned in towards the crosshair shows the gun's side
};

struct Hip {
    vec3 place, turn;
};

/// The longer the gun and the taller its sights, the lower it is held, so that its muzzle stays
/// under the top of the lower third; the bulky ones sit nearer the middle to keep clear of the
/// buttons.
Hip HipOf(WeaponModel kind) {
    switch (kind) {
        case WeaponModel::Pistol:
        case WeaponModel::Revolver:
            return {{0.015f, -0.1f, 0.28f}, {4, -10, -4}};
        case WeaponModel::Akimbo:
            return {{0, -0.17f, 0.33f}, {5, 0, 0}};
        case WeaponModel::Smg:
            return {{0.012f, -0.172f, 0.3f}, {6, -10, -4}};
        case WeaponModel::Sniper:
            return {{0.03f, -0.2f, 0.3f}, {7, -10, -4}};
        case WeaponModel::Lmg:
        case WeaponModel::Thumper:
            return {{0.02f, -0.18f, 0.3f}, {7, -10, -4}};
        case WeaponModel::Minigun:
            return {{0.02f, -0.235f, 0.3f}, {5, -6, -3}};
        case WeaponModel::Rpg:
            return {{0.025f, -0.19f, 0.3f}, {5, -6, -3}};
        default:
            return {{0.035f, -0.18f, 0.3f}, {7, -10, -4}};
    }
}

Poses PosesOf(WeaponModel kind, const GunShape& shape) {
    const Hip hip = HipOf(kind);
    return {hip.place, {-shape.sightX, -shape.sightHeight, shape.aimDepth}, hip.place + kRunDrop, hip.turn};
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

/// The magazine drops out a while into the reload and is back in before the gun comes up; the
/// ready clip seats it in case a reload was cut short by a weapon switch.
void MagazineTracks(GunClips& clips, float reloadTime, vec3 magazine) {
    const vec3 out = magazine - vec3(0, kMagazineDrop, 0);
    clips.reload->Position("Model/Hold/Magazine", {{0, magazine},
                                                   {reloadTime * 0.25f, magazine},
                                                   {reloadTime * 0.4f, out},
                                                   {reloadTime * 0.55f, out},
                                                   {reloadTime * 0.7f, magazine}});
    clips.ready->Position("Model/Hold/Magazine", {{0, magazine}});
}

GunClips MakeClips(const GunStats& gun, float fireAnimSpeed, std::optional<vec3> magazine) {
    GunClips clips;
    const float fireLength = gun.fireRate * fireAnimSpeed;  // the clip sets the rate of fire
    clips.fire = std::make_shared<engine::AnimationClip>("Fire");
    // The kick: back and muzzle up at once, easing home over the rest of the shot.
    clips.fire->Position("Model",
                         {{0, vec3(0)}, {fireLength * 0.2f, {0, 0.008f, -0.05f}}, {fireLength, vec3(0)}});
    clips.fire->Rotation("Model", {{0, vec3(0)}, {fireLength * 0.2f, {-6, 0, 0}}, {fireLength, vec3(0)}});
    clips.reload = std::make_shared<engine::AnimationClip>("Reload");
    // Reloading: the gun rolls over to show its magazine well and dips.
    const vec3 dip{0, -0.04f, 0};
    clips.reload->Rotation("Model", {{0, vec3(0)},
                                     {gun.reloadTime * 0.2f, {20, 0, -30}},
                                     {gun.reloadTime * 0.8f, {20, 0, -30}},
                                     {gun.reloadTime, vec3(0)}});
    clips.reload->Position("Model", {{0, vec3(0)},
                                     {gun.reloadTime * 0.2f, dip},
                                     {gun.reloadTime * 0.8f, dip},
                                     {gun.reloadTime, vec3(0)}});
    clips.ready = std::make_shared<engine::AnimationClip>("Ready");
    clips.ready->Position("Model", {{0, {0, -0.15f, 0}}, {0.3f, vec3(0)}});
    clips.hide = std::make_shared<engine::AnimationClip>("Hide");
    clips.hide->Position("Model", {{0, vec3(0)}, {0.15f, {0, -0.2f, 0}}});
    if (magazine) MagazineTracks(clips, gun.reloadTime, *magazine);
    return clips;
}

engine::Prefab RocketPrefab() {
    return engine::Prefab("Rocket", [](GameObject& root) {
        BuildRocketShape(root);
        root.AddComponent<engine::SphereCollider>().SetRadius(0.06f);
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetMass(2);
        root.AddComponent<rocket>().explosion = BlastPrefab(kRocketBlast);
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

void ApplyStats(genericShooter& gun, const GunStats& stats, const Poses& poses) {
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
    gun.normalposition = poses.hip;
    gun.aimposition = poses.aim;
    gun.runposition = poses.run;
    gun.runrotation = kRunTurn;
    gun.hiprotation = poses.hipTurn;
    gun.retractPos = kLoweredPose;
    gun.weaponnormalFOV = kWeaponCameraFov;
    gun.weaponaimFOV = kWeaponCameraAimFov;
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
        if (engine::Transform* loaded = modelRoot.transform().Find("LoadedRound"))
            launcher->rocket = &loaded->gameObject();
        launcher->projectile = RocketPrefab();
        launcher->projectilePos = muzzles[0];
    }
}

void BuildWeapon(GameObject& root, const WeaponData& weapon, const WeaponRig& rig) {
    // The clips move "Model"; the gun turns "Hold" inside it for its pose.
    GameObject& clipRoot = GameObject::Create("Model", &root.transform());
    GameObject& modelRoot = GameObject::Create("Hold", &clipRoot.transform());
    const GunShape shape = BuildGunShape(modelRoot, weapon.model);
    const Poses poses = PosesOf(weapon.model, shape);
    modelRoot.transform().SetLocalEulerAngles(poses.hipTurn);
    if (weapon.gun) {
        std::vector<engine::Ref<GameObject>> muzzles;
        for (std::size_t i = 0; i < shape.muzzles.size(); ++i)
            muzzles.emplace_back(&MuzzleFlash(modelRoot, shape.muzzles[i], static_cast<int>(i)));
        genericShooter& gun = AddGun(root, weapon.model);
        ApplyStats(gun, *weapon.gun, poses);
        AddGunSounds(gun, weapon.model);
        gun.muzzle = muzzles.front();
        gun.rayfirer = rig.rayFirer;
        gun.player = rig.player;
        gun.weaponcamera = rig.weaponCamera;
        gun.model = &modelRoot;
        if (weapon.gun->scope && rig.scopeView) gun.Scope = rig.scopeView;
        const GunClips clips = MakeClips(*weapon.gun, 1.1f, shape.magazine);
        if (dynamic_cast<ClipShooter*>(&gun) == nullptr) gun.GunAnim = &AddGunAnimator(root, clips);
        AddShellPort(gun, weapon.model, modelRoot, rig.weaponLayer);
        WireSpecialised(gun, clips, muzzles, modelRoot);
    }
    root.transform().SetLocalPosition(poses.hip);
    SetLayerDeep(root, rig.weaponLayer);
    root.SetActive(false);
}

}  // namespace

engine::Prefab ExplosionPrefab() {
    return engine::Prefab("RocketExplosion", [](GameObject& root) {
        root.AddComponent<engine::ParticleSystem>(engine::ParticlePreset::Explosion);
        engine::Destroy(&root, kExplosionLife);
    });
}

std::vector<WeaponData> LoadShippedWeapons() {
    const auto path = std::filesystem::path(AssetsDirectory()) / "data" / "weapons.json";
    WeaponLoadResult result = WeaponDataLoader::Load(path.string());
    if (!result) StopForBadData(result.error);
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

const char* WeaponShotSound(WeaponModel kind) {
    return ShotSoundOf(kind);
}

}  // namespace content
