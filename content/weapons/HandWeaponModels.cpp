/*
 * Gives the knife and the detonator their behaviour, clips, sounds and places in the view, and
 * shares one throwing arm between them and the guns. AddHandWeapons builds the arm first, because
 * the guns and both hand weapons keep a pointer to it. ModelOf then finds or makes each weapon's
 * root in the list, and MakeKnife and MakeDetonator add their components to that root. The root
 * carries the held position while the clips move its child "Model", so a strike's offsets add to
 * the pose. A hit's blood and thud come from a separate prefab that removes itself.
 */
#include "content/weapons/HandWeaponModels.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <memory>

#include "content/SoundSet.h"
#include "content/weapons/ThrowableModels.h"
#include "content/weapons/WeaponModels.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/ImpactSound.h"
#include "game/weapons/KnifeHandler.h"
#include "game/weapons/genericShooter.h"
#include "game/weapons/knife.h"
#include "game/weapons/remoter.h"
#include "game/weapons/weaponselector.h"

namespace content {

namespace {

using engine::AnimationClip;
using engine::GameObject;
using engine::Material;
using engine::ModelBuilder;
using engine::PrimitiveType;
using glm::vec3;

constexpr vec3 kKnifeHeld{0.15f, -0.15f, 0.3f};
constexpr vec3 kDetonatorHeld{0.12f, -0.14f, 0.3f};
constexpr vec3 kLowered{0.17f, -0.55f, 0.2f};
constexpr vec3 kRunDrop{-0.02f, -0.03f, 0};
constexpr float kHitLife = 1.2f;

Material Paint(float r, float g, float b) {
    return Material{{r, g, b, 1}};
}
const Material kSkin = Paint(0.86f, 0.66f, 0.52f);
const Material kSleeve = Paint(0.42f, 0.4f, 0.33f);
const Material kBlack = Paint(0.14f, 0.14f, 0.15f);

/// A box from `from` to `to`, `width` across.
void Beam(ModelBuilder& model, vec3 from, vec3 to, float width, const Material& paint) {
    const vec3 along = to - from;
    // The two ends must differ: a zero-length beam has no direction to normalise.
    const vec3 d = glm::normalize(along);
    // Pitch comes from the height and yaw from the flat direction, which turns the box's Z axis
    // onto the beam. A direction of +X gives pitch 0 and yaw 90; straight down gives pitch 90 and
    // yaw 0.
    const vec3 euler{glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0};
    model.Part(PrimitiveType::Box, (from + to) * 0.5f, {width, width, glm::length(along)}, paint, euler);
}

/// A fist round `at` with its sleeve running out of the view towards `elbow`.
void Fist(ModelBuilder& model, vec3 at, vec3 elbow) {
    model.Part(PrimitiveType::Box, at, {0.055f, 0.07f, 0.065f}, kSkin);
    Beam(model, at, elbow, 0.075f, kSleeve);
}

// Walks the whole subtree as it stands now, so parts must be attached before the call; a child
// added later is not reached.
void SetLayerDeep(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) SetLayerDeep(child->gameObject(), layer);
}

/// Keys of the blade's path through a strike: where and how it is turned at each time.
struct StrikeKey {
    float time;
    vec3 position, euler;
};

std::shared_ptr<AnimationClip> Strike(const char* name, std::initializer_list<StrikeKey> keys) {
    auto clip = std::make_shared<AnimationClip>(name);
    std::vector<engine::Keyframe<vec3>> positions, turns;
    // The size test comes first so that an empty list never reads begin(). SlashA starts at 0.15
    // and gets a rest key at 0; Ready brings its own key at 0, so none is added and no two keys
    // share that time.
    if (keys.size() == 0 || keys.begin()->time > 0) {
        positions.push_back({0, vec3(0)});  // from rest unless the strike says where it starts
        turns.push_back({0, vec3(0)});
    }
    for (const StrikeKey& key : keys) {
        positions.push_back({key.time, key.position});
        turns.push_back({key.time, key.euler});
    }
    // Both tracks find their target by the child's name "Model", which ModelOf gives the models it
    // makes. Rest is zero offset and zero turn from the root.
    clip->Position("Model", positions, engine::Interpolation::Smooth).Rotation("Model", turns);
    return clip;
}

/// The strikes meet their target 0.3 s in, when the knife ray is cast: a forehand slash from the
/// upper right across to the lower left, a straight stab, and a backhand slash the other way.
void AddKnifeClips(engine::Animation& clips) {
    // With an unturned root at kKnifeHeld, the blow at 0.3 s puts the model at {-0.05, -0.2,
    // 0.44}: 0.15 - 0.2 across, -0.15 - 0.05 up, 0.3 + 0.14 ahead. The last key is zero so that
    // the strike ends where the next one begins.
    clips.AddClip(Strike("SlashA", {{0.15f, {0.08f, 0.09f, -0.05f}, {-35, 40, -45}},
                                    {0.3f, {-0.2f, -0.05f, 0.14f}, {25, -55, 35}},
                                    {0.55f, vec3(0), vec3(0)}}));
    clips.AddClip(Strike("StabA", {{0.14f, {0.02f, -0.02f, -0.1f}, {12, 0, 0}},
                                   {0.3f, {-0.07f, 0.04f, 0.24f}, {-6, -12, 0}},
                                   {0.55f, vec3(0), vec3(0)}}));
    clips.AddClip(Strike("SlashB", {{0.15f, {-0.16f, 0.06f, 0}, {-25, -55, 40}},
                                    {0.3f, {0.1f, -0.08f, 0.14f}, {25, 45, -35}},
                                    {0.55f, vec3(0), vec3(0)}}));
    // Starts lowered by 0.2 and tipped 45 degrees, then rises to rest, so the knife comes up into
    // view instead of appearing in place.
    clips.AddClip(Strike("Ready", {{0.0f, {0, -0.2f, -0.05f}, {45, 0, 0}}, {0.35f, vec3(0), vec3(0)}}));
    // Has no key back to rest: it ends lowered, and Ready's key at time 0 is what starts the next
    // showing from a known pose.
    clips.AddClip(Strike("Hide", {{0.15f, {0, -0.2f, 0}, {30, 0, 0}}}));
}

// Serves the detonator too. The root starts at the same point as normalposition, and the running
// place is an offset from it: the knife's {0.15, -0.15, 0.3} becomes {0.13, -0.18, 0.3}.
void PlaceKnife(HandWeapon& weapon, vec3 held) {
    weapon.normalposition = held;
    weapon.runposition = held + kRunDrop;
    weapon.retractPos = kLowered;
    weapon.weaponnormalFOV = kWeaponCameraFov;
    weapon.transform().SetLocalPosition(held);
}

// Adds a new audio source to the weapon on each call, so call it once per weapon. The arm is kept
// by pointer and shared, not copied.
void WireHandWeapon(HandWeapon& weapon, const WeaponRig& rig, GameObject& arm) {
    weapon.player = rig.player;
    weapon.weaponcamera = rig.weaponCamera;
    weapon.grenadethrower = &arm;
    weapon.myAudioSource = &weapon.gameObject().AddComponent<engine::AudioSource>();
}

void MakeKnife(GameObject& root, const WeaponRig& rig, GameObject& arm) {
    auto& clips = root.AddComponent<engine::Animation>();
    clips.playAutomatically = false;
    AddKnifeClips(clips);
    auto& blade = root.AddComponent<knife>();
    PlaceKnife(blade, kKnifeHeld);
    WireHandWeapon(blade, rig, arm);
    blade.rayfirer = rig.rayFirer;
    blade.anim = &clips;
    // A second source beside the one WireHandWeapon added, so swings have a source of their own.
    blade.fireAudioSource = &root.AddComponent<engine::AudioSource>();
    blade.fireSounds = {LoadSound("weapons/knife_swing_0.wav"), LoadSound("weapons/knife_swing_1.wav"),
                        LoadSound("weapons/knife_swing_2.wav")};
    blade.readySound = LoadSound("weapons/knife_ready.wav");
    // These names must match the clips from AddKnifeClips exactly. The A and B sets are given the
    // same clips.
    blade.fireAnimsA = blade.fireAnimsB = {"SlashA", "StabA", "SlashB"};
    blade.readytoA = blade.readytoB = "Ready";
    blade.hideA = blade.hideB = "Hide";
    root.AddComponent<KnifeHandler>();
}

/// The charge the detonator sets off, held in the left fist beside the handset.
GameObject& HandBomb(GameObject& model) {
    // Parented to the model, not the root, so the Ready and Hide clips carry the charge along with
    // the handset.
    GameObject& bomb = GameObject::Create("HandBomb", &model.transform());
    bomb.transform().SetLocalPosition({-0.27f, -0.03f, 0.04f});
    ModelBuilder charge(bomb);
    charge.Part(PrimitiveType::Box, vec3(0), {0.12f, 0.05f, 0.08f}, Paint(0.78f, 0.74f, 0.6f))
        .Part(PrimitiveType::Box, {0, 0.03f, 0}, {0.05f, 0.012f, 0.04f}, kBlack)
        .Part(PrimitiveType::Box, {0.02f, 0.04f, 0}, {0.004f, 0.012f, 0.004f}, Paint(0.85f, 0.1f, 0.08f));
    Fist(charge, {0.02f, -0.045f, 0}, {-0.2f, -0.22f, -0.3f});
    return bomb;
}

void MakeDetonator(GameObject& root, GameObject& model, const WeaponRig& rig, GameObject& arm) {
    GameObject& bomb = HandBomb(model);
    auto& clips = root.AddComponent<engine::Animation>();
    clips.playAutomatically = false;
    clips.AddClip(Strike("Ready", {{0.0f, {0, -0.2f, -0.05f}, {30, 0, 0}}, {0.4f, vec3(0), vec3(0)}}));
    clips.AddClip(Strike("Hide", {{0.15f, {0, -0.2f, 0}, {30, 0, 0}}}));
    auto& detonator = root.AddComponent<remoter>();
    PlaceKnife(detonator, kDetonatorHeld);
    WireHandWeapon(detonator, rig, arm);
    detonator.anim = &clips;
    detonator.handbomb = &bomb;
    detonator.readyAnim = "Ready";
    detonator.hideAnim = "Hide";
    detonator.readySound = LoadSound("weapons/detonator_ready.wav");
    detonator.emptySound = LoadSound("weapons/detonator_empty.wav");
}

/// The list's model of `weaponID` (built by the weapon list, or made bare here), to give its
/// behaviour to. The clips move its "Model".
GameObject& ModelOf(std::vector<engine::Ref<GameObject>>& weapons, int weaponID, const char* name,
                    engine::Transform& weaponRoot) {
    // Grows the list with empty slots up to the ID and never shrinks it: for ID 31 a shorter list
    // becomes 32 long.
    if (weapons.size() <= static_cast<std::size_t>(weaponID)) weapons.resize(weaponID + 1);
    if (!weapons[weaponID]) {
        GameObject& root = GameObject::Create(name, &weaponRoot);
        GameObject::Create("Model", &root.transform());
        root.SetActive(false);
        weapons[weaponID] = &root;
    }
    // Refers to the object itself, not to its slot, so it stays good when a later call resizes the
    // list.
    return *weapons[weaponID];
}

}  // namespace

engine::Prefab KnifeHitPrefab() {
    return engine::Prefab("KnifeHit", [](GameObject& root) {
        root.AddComponent<engine::ParticleSystem>(engine::ParticlePreset::Blood);
        auto& source = root.AddComponent<engine::AudioSource>();
        source.SetSpatialBlend(1);
        source.SetMinDistance(2);
        source.SetMaxDistance(30);
        auto& sound = root.AddComponent<ImpactSound>();
        sound.clip = LoadSound("weapons/knife_hit.wav");
        sound.source = &source;
        // Each hit cleans up after itself; a sound or particle still going after kHitLife is cut
        // off with the object.
        engine::Destroy(&root, kHitLife);
    });
}

void AddHandWeapons(engine::Transform& weaponRoot, const WeaponRig& rig,
                    std::vector<engine::Ref<GameObject>>& weapons) {
    GameObject& arm = BuildThrowingArm(weaponRoot, rig);
    // Skips empty slots and weapons that are not guns. Only guns already in the list are reached,
    // so they must be put there before this function is called.
    for (const auto& weapon : weapons)
        if (weapon)
            if (auto* gun = weapon->GetComponent<genericShooter>()) gun->grenadethrower = &arm;
    MakeKnife(ModelOf(weapons, weaponselector::kKnifeID, "Knife", weaponRoot), rig, arm);
    GameObject& detonator = ModelOf(weapons, weaponselector::kDetonatorID, "Detonator", weaponRoot);
    // A detonator model already in the list must have a direct "Model" child, as the result of
    // Find is used unchecked.
    MakeDetonator(detonator, detonator.transform().Find("Model")->gameObject(), rig, arm);
    // Comes after MakeDetonator so that the charge and fist it adds get the weapon layer as well.
    SetLayerDeep(detonator, rig.weaponLayer);
}

}  // namespace content
