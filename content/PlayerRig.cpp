/*
 * Assembles the player from nested objects: the body carries the capsule, controller, sounds and
 * weapon selector, and the camera below it carries the weapon camera, ray firer, head and weapon
 * root. BuildPlayerRig works in order, since later steps need what earlier ones made: the firer
 * and weapon camera go into the WeaponRig, the rig into the weapon list, and the list into the
 * health-kit step. kWeaponLayer ties the parts together: the world camera, the rays and the
 * capsule's collisions leave it out, and the weapon camera draws nothing else.
 */
#include "content/PlayerRig.h"

#include <memory>

#include "content/SoundSet.h"
#include "content/weapons/BulletEffects.h"
#include "content/weapons/HealthKitArm.h"
#include "content/weapons/HandWeaponModels.h"
#include "content/weapons/WeaponModels.h"
#include "engine/ai/TargetScript.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/PlayerDyingHandlerScript.h"
#include "game/player/PlayerAimHeight.h"
#include "game/player/camerarotate.h"
#include "game/player/playercontroller.h"
#include "game/player/playerrotate.h"
#include "game/weapons/CameraShake.h"
#include "game/weapons/CustomPlayerHandlerScipt.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/WeaponSway.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace content {
namespace {

using engine::GameObject;

constexpr float kCapsuleRadius = 0.4f;
constexpr float kWorldFov = 65;
constexpr float kJumpSpeed = 6;  // a jump of about 0.9 m: onto crates and over barriers
constexpr float kStepSeconds = 0.4f;
constexpr float kMovingSpeed = 0.5f;  // metres per second; slower counts as standing

/// The parameters the controller drives on the weapon and head animators; the head also shakes.
std::shared_ptr<engine::AnimatorController> MotionController() {
    // Returned non-const so that a caller can add its own states before sharing it as const. Each
    // call makes a new controller, so the head and the weapon root never share states.
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("jump", engine::ParameterType::Bool);
    controller->AddParameter("grounded", engine::ParameterType::Bool, 1);
    controller->AddParameter("speed", engine::ParameterType::Float);
    controller->AddParameter("ExplosionShake", engine::ParameterType::Trigger);
    return controller;
}

std::shared_ptr<const engine::AnimatorController> HeadController() {
    auto controller = MotionController();
    // The only state, with no clip and no transitions; the head needs the shared parameters, not a
    // movement of its own.
    controller->AddState("Idle");
    return controller;
}

/// The weapon root sways in a shallow figure of eight with each pair of steps while the player
/// moves, and settles back when they stop.
std::shared_ptr<const engine::AnimatorController> WeaponRootController() {
    auto still = std::make_shared<engine::AnimationClip>("Still", engine::WrapMode::Loop);
    // Holds the root at zero, the pose that the blend out of Bob returns to.
    still->Position("", {{0, glm::vec3(0)}});
    auto bob = std::make_shared<engine::AnimationClip>("Bob", engine::WrapMode::Loop);
    // Two steps make one loop of 0.8 s: 6 mm to one side and 8 mm down at 0.2 s, centred at 0.4 s,
    // 6 mm to the other side and 8 mm down at 0.6 s. The first and last keys match, so the loop
    // closes without a jump.
    bob->Position("",
                  {{0, glm::vec3(0)},
                   {kStepSeconds * 0.5f, {0.006f, -0.008f, 0}},
                   {kStepSeconds, glm::vec3(0)},
                   {kStepSeconds * 1.5f, {-0.006f, -0.008f, 0}},
                   {kStepSeconds * 2, glm::vec3(0)}},
                  engine::Interpolation::Smooth);
    auto controller = MotionController();
    // Both transitions compare strictly with the same 0.5, so at exactly that speed the current
    // state holds.
    controller->AddState("Idle", still)
        .AddTransition("Walk")
        .When("speed", engine::ConditionMode::Greater, kMovingSpeed)
        .WithDuration(0.2f);
    controller->AddState("Walk", bob)
        .AddTransition("Idle")
        .When("speed", engine::ConditionMode::Less, kMovingSpeed)
        .WithDuration(0.2f);
    return controller;
}

GameObject& AddChild(const char* name, GameObject& parent, const glm::vec3& localPosition = glm::vec3(0)) {
    GameObject& child = GameObject::Create(name, &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

engine::Camera& AddWorldCamera(GameObject& camera) {
    camera.tag = "MainCamera";
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = kWorldFov;
    view.nearClipPlane = 0.05f;
    // Clears only the weapon layer's bit and keeps the other layers; if this camera drew it too,
    // the gun would appear twice.
    view.cullingMask &= ~(1u << kWeaponLayer);
    camera.AddComponent<camerarotate>();
    camera.AddComponent<engine::AudioListener>();
    camera.AddComponent<CameraShake>();
    return view;
}

engine::Camera& AddWeaponCamera(GameObject& camera) {
    GameObject& weaponView = AddChild("WeaponCamera", camera);
    auto& view = weaponView.AddComponent<engine::Camera>();
    view.fieldOfView = kWeaponCameraFov;
    view.nearClipPlane = 0.01f;
    view.depth = 1;
    // Keeps the world picture but drops its depth, so a gun that pokes into a wall is still drawn
    // whole. This relies on the camera drawing after the world camera, hence the depth of 1.
    view.clearFlags = engine::CameraClear::DepthOnly;
    view.cullingMask = 1u << kWeaponLayer;
    return view;
}

raycastfire& AddRayFirer(GameObject& camera) {
    auto& firer = AddChild("RayFirer", camera).AddComponent<raycastfire>();
    // The rays start at the eye, close to the held gun; with its layer left in, they could hit the
    // player's own weapon.
    firer.mask = ~(1u << kWeaponLayer);
    // The same number as the memberID that AddBody gives the player's TargetScript; keep the two
    // equal.
    firer.playerID = 0;
    GiveBulletEffects(firer);
    firer.impactmeleeBlood = KnifeHitPrefab();
    return firer;
}

void AddBody(GameObject& player) {
    auto& capsule = player.AddComponent<engine::CharacterController>();
    capsule.SetRadius(kCapsuleRadius);
    capsule.SetHeight(2);
    // A centre at half the height of 2 puts the capsule's bottom at the object's origin, so the
    // position given to BuildPlayerRig is where the feet stand.
    capsule.SetCenter({0, 1, 0});
    // The spent cases the gun throws out start inside the capsule; they must not shove the player.
    capsule.collisionMask = ~(1u << kWeaponLayer);
    auto& target = player.AddComponent<engine::TargetScript>();
    target.teamID = engine::kTeamA;
    target.memberID = 0;
    target.aimHeight = 1.3f;
}

/// Footsteps loop on one source; jumps, landings and hurt sounds play once on the other.
void AddSounds(playercontroller& controller, GameObject& player) {
    controller.myAudioSource = &player.AddComponent<engine::AudioSource>();
    controller.myAudioSource2 = &player.AddComponent<engine::AudioSource>();
    controller.walkloop = LoadSound("player/footsteps_walk_concrete.wav");
    controller.runloop = LoadSound("player/footsteps_run_concrete.wav");
    controller.crouchloop = LoadSound("player/footsteps_crouch_concrete.wav");
    controller.jumpclip = LoadSound("player/jump.wav");
    controller.landclip = LoadSound("player/land.wav");
    controller.hurtsounds = {LoadSound("player/hurt_0.wav"), LoadSound("player/hurt_1.wav"),
                             LoadSound("player/hurt_2.wav")};
    controller.myAudioSource->SetClip(controller.walkloop);  // the loop the run and crouch loops switch from
}

/// The body left where the player fell: a soldier's capsule lying on the ground, which opens the
/// mission failed screen.
engine::Prefab DeadBody() {
    return engine::Prefab("Deadplayer", [](GameObject& root) {
        root.AddComponent<PlayerDyingHandlerScript>();
        // Lying down, the capsule is as deep as it was wide; raising its centre by one radius
        // rests it on the ground instead of sinking it halfway in.
        GameObject& body = AddChild("Body", root, {0, kCapsuleRadius, 0});
        body.transform().SetLocalEulerAngles({90, 0, 0});
        body.transform().SetLocalScale({2 * kCapsuleRadius, 0.9f, 2 * kCapsuleRadius});
        engine::Material look;
        look.color = {0.24f, 0.3f, 0.2f, 1};
        body.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Capsule, look);
    });
}

/// Every gun of the list brings out the same health-kit arm.
void GiveHealthKitArm(const weaponselector& weapons, GameObject& arm) {
    // Empty slots are skipped, and `true` takes in inactive children, so guns that are switched
    // off get the arm too.
    for (const auto& weapon : weapons.Weapons)
        if (weapon)
            for (genericShooter* gun : weapon->GetComponentsInChildren<genericShooter>(true))
                gun->meleeweapon = &arm;
}

}  // namespace

GameObject& BuildPlayerRig(const glm::vec3& position, float yaw) {
    GameObject& player = GameObject::Create("Player");
    // Switched off before the first component goes on, so the parts can be wired together first.
    // Nothing here switches it on again: the caller gets an inactive player and must activate it.
    player.SetActive(false);
    player.tag = "Player";
    player.transform().SetPosition(position);
    player.transform().SetEulerAngles({0, yaw, 0});
    AddBody(player);

    GameObject& camera = AddChild("MainCamera", player, {0, 1.75f, 0});
    AddWorldCamera(camera);
    engine::Camera& weaponCamera = AddWeaponCamera(camera);
    raycastfire& firer = AddRayFirer(camera);
    GameObject& weaponRoot = AddChild("WeaponRoot", camera);
    weaponRoot.AddComponent<engine::Animator>(WeaponRootController());
    // The steps sway the root; the look makes the holder inside it lag behind.
    GameObject& weaponHolder = AddChild("WeaponHolder", weaponRoot);
    weaponHolder.AddComponent<WeaponSway>();
    // Holds addresses of objects made above, so the firer and the weapon camera must exist before
    // this point.
    const WeaponRig rig{&player, &firer.gameObject(), &weaponCamera, kWeaponLayer};
    GameObject& head = AddChild("Head", camera);
    head.AddComponent<engine::Animator>(HeadController());

    auto& controller = player.AddComponent<playercontroller>();
    controller.mycamera = &camera;
    controller.recoilCamera = &camera;
    controller.weaponroot = &weaponRoot;
    controller.head = &head;
    controller.rFire = &firer;
    controller.jumpHeight = kJumpSpeed;
    controller.Deadplayer = DeadBody();
    AddSounds(controller, player);
    player.AddComponent<PlayerAimHeight>().eye = &camera;
    player.AddComponent<playerrotate>();
    auto& weapons = player.AddComponent<weaponselector>();
    // The list must be filled before the two calls below: AddHandWeapons takes it, and
    // GiveHealthKitArm walks it, so a gun added afterwards would go without the arm.
    weapons.Weapons = BuildWeaponList(weaponHolder.transform(), rig, LoadShippedWeapons());
    AddHandWeapons(weaponHolder.transform(), rig, weapons.Weapons);
    // One arm, built once under the camera rather than the swaying weapon root, is shared by the
    // guns.
    GiveHealthKitArm(weapons, BuildHealthKitArm(camera, firer.gameObject(), kWeaponLayer));
    player.AddComponent<CustomPlayerHandlerScipt>();
    return player;
}

}  // namespace content
