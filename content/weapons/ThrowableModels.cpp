#include "content/weapons/ThrowableModels.h"

#include <memory>

#include "content/SoundSet.h"
#include "content/weapons/WeaponModels.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/explosionForce.h"
#include "game/weapons/grenade.h"
#include "game/weapons/throwgrenade.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Material;
using engine::ParticleSettings;
using engine::PrimitiveType;
using glm::vec3;

constexpr float kBlastLife = 4.5f;    // the smoke has drifted away by then
constexpr float kFlashLight = 0.12f;  // seconds the blast lights its surroundings
constexpr float kGrenadeRadius = 0.045f;
// The arm's throw: the draw (pin out, arm back), then the throw, the release a fifth of a second
// into it, and the follow-through down out of the view. The draw lasts the whole throw so that a
// weapon which waits out the arm's first clip puts the arm away only once the grenade has gone.
constexpr float kDrawTime = 0.45f;
constexpr float kThrowTime = 0.8f;
constexpr float kReleaseAt = 0.2f;
constexpr float kThrowForce = 260;

Material Paint(float r, float g, float b) {
    return Material{{r, g, b, 1}};
}

Material Glow(float r, float g, float b, float a = 1) {
    Material glow{{r, g, b, a}};
    glow.lit = false;
    return glow;
}

ParticleSettings Fireball(float scale) {
    ParticleSettings fire = ParticleSettings::Preset(engine::ParticlePreset::Explosion);
    fire.burstCount = 46;
    fire.maxParticles = 60;
    fire.size = {0.6f * scale, 1.2f * scale};
    fire.speed = {2.5f * scale, 7 * scale};
    fire.startColor = {1, 0.72f, 0.3f, 0.85f};
    return fire;
}

ParticleSettings BlastSmoke(float scale) {
    return {.burstCount = 22,
            .maxParticles = 26,
            .lifetime = {2.2f, 3.6f},
            .speed = {0.8f * scale, 2.4f * scale},
            .size = {1.0f * scale, 1.7f * scale},
            .endSizeScale = 3,
            .startColor = {0.3f, 0.29f, 0.27f, 0.9f},
            .endColor = {0.55f, 0.55f, 0.54f, 0},
            .direction = {0, 1, 0},
            .coneAngle = 70,
            .gravity = -0.06f,
            .drag = 1.2f};
}

ParticleSettings Debris(float scale) {
    return {.burstCount = 30,
            .maxParticles = 30,
            .lifetime = {0.8f, 1.5f},
            .speed = {5 * scale, 12 * scale},
            .size = {0.07f, 0.14f},
            .endSizeScale = 0.9f,
            .startColor = {0.22f, 0.19f, 0.16f, 1},
            .endColor = {0.2f, 0.18f, 0.15f, 0.7f},
            .direction = {0, 1, 0},
            .coneAngle = 75,
            .gravity = 1.6f,
            .drag = 0.2f};
}

/// A white-hot ball that swells and is gone in a quarter second, with a light that lights the
/// ground and the walls round it for a moment.
void AddFlash(GameObject& root, float scale) {
    GameObject& flash =
        engine::ModelBuilder::CreatePrimitive(PrimitiveType::Sphere, Glow(1, 0.93f, 0.7f), "Flash", &root);
    auto clip = std::make_shared<engine::AnimationClip>("Flash");
    clip->Scale("", {{0, vec3(0.4f * scale)}, {0.07f, vec3(2.6f * scale)}, {0.25f, vec3(0)}});
    flash.AddComponent<engine::Animation>().AddClip(clip);
    auto& light = flash.AddComponent<engine::Light>(engine::LightType::Point, vec3(1, 0.7f, 0.35f), 6);
    light.range = 9 * scale;
    engine::Destroy(&light, kFlashLight);
}

void AddEffect(GameObject& root, const char* name, const ParticleSettings& settings) {
    GameObject& effect = GameObject::Create(name, &root.transform());
    effect.AddComponent<engine::ParticleSystem>(settings);
}

/// The three takes of the deep blast, shared by every copy so the same take never plays twice
/// in a row.
std::shared_ptr<explosionForce::Clips> BlastTakes() {
    static const auto takes = std::make_shared<explosionForce::Clips>(explosionForce::Clips{
        LoadSound("weapons/grenade_explosion_0.wav"), LoadSound("weapons/grenade_explosion_1.wav"),
        LoadSound("weapons/grenade_explosion_2.wav")});
    return takes;
}

constexpr float kBlastVolume = 0.7f;

/// A positional source heard from `nearFull` metres, fading to silence at `farSilent`.
engine::AudioSource& PositionalSource(GameObject& root, float nearFull, float farSilent) {
    auto& source = root.AddComponent<engine::AudioSource>();
    source.SetSpatialBlend(1);
    source.SetMinDistance(nearFull);
    source.SetMaxDistance(farSilent);
    return source;
}

/// The grenade body: a ribbed olive egg with its fuse head and lever on top.
void GrenadeShape(GameObject& root) {
    const Material olive = Paint(0.33f, 0.38f, 0.22f);
    const Material steel = Paint(0.6f, 0.6f, 0.58f);
    engine::ModelBuilder(root)
        .Part(PrimitiveType::Sphere, vec3(0), {0.08f, 0.095f, 0.08f}, olive)
        .Part(PrimitiveType::Cylinder, {0, 0, 0}, {0.084f, 0.012f, 0.084f}, Paint(0.27f, 0.31f, 0.18f))
        .Part(PrimitiveType::Cylinder, {0, 0.052f, 0}, {0.03f, 0.012f, 0.03f}, steel)
        .Part(PrimitiveType::Box, {0.018f, 0.035f, 0}, {0.012f, 0.06f, 0.02f}, steel, {0, 0, -20})
        .Part(PrimitiveType::Sphere, {-0.02f, 0.058f, 0}, vec3(0.018f), Paint(0.75f, 0.72f, 0.4f));
}

}  // namespace

engine::Prefab BlastPrefab(const BlastSize& size) {
    return engine::Prefab("Explosion", [size](GameObject& root) {
        AddFlash(root, size.fireballScale);
        AddEffect(root, "Fireball", Fireball(size.fireballScale));
        AddEffect(root, "Smoke", BlastSmoke(size.fireballScale));
        AddEffect(root, "Debris", Debris(size.fireballScale));
        auto& blast = root.AddComponent<explosionForce>();
        blast.radius = size.radius;
        blast.lethalRadius = size.lethalRadius;
        blast.power = size.power;
        blast.waitTime = kBlastLife;
        blast.explodeSounds = BlastTakes();
        blast.myAudioSource = &PositionalSource(root, 8, 150);
        // Close by, the blast is the loudest thing in the mix with room left for the cries around it.
        blast.myAudioSource->SetVolume(kBlastVolume);
    });
}

engine::Prefab GrenadePrefab(float fuseSeconds) {
    return engine::Prefab("Grenade", [fuseSeconds](GameObject& root) {
        GrenadeShape(root);
        auto& shape = root.AddComponent<engine::SphereCollider>();
        shape.SetRadius(kGrenadeRadius);
        shape.SetMaterial({.friction = 0.7f, .bounciness = 0.35f});
        auto& body = root.AddComponent<engine::Rigidbody>();
        body.SetMass(0.4f);
        body.SetDrag(0.1f);
        body.SetAngularDrag(1.5f);  // it rolls to a stop on flat ground instead of for ever
        auto& live = root.AddComponent<grenade>();
        live.waitTime = fuseSeconds;
        live.explosion = BlastPrefab(kGrenadeBlast);
        live.bounceSound = LoadSound("weapons/grenade_bounce.wav");
        live.myAudioSource = &PositionalSource(root, 2, 40);
    });
}

namespace {

/// The draw: the hand comes up from below with the grenade, the other hand pulls the pin, and the
/// arm goes back over the shoulder.
std::shared_ptr<engine::AnimationClip> DrawClip() {
    auto clip = std::make_shared<engine::AnimationClip>("Get");
    clip->Position(
            "Hand",
            {{0, {0.22f, -0.5f, 0.3f}}, {0.2f, {0.16f, -0.16f, 0.34f}}, {kDrawTime, {0.28f, 0.02f, 0.1f}}},
            engine::Interpolation::Smooth)
        .Rotation("Hand", {{0, {30, 0, 0}}, {0.2f, {0, 0, 0}}, {kDrawTime, {-40, -10, 15}}})
        .Position("Hand/Pin",
                  {{0, {-0.02f, 0.06f, 0}}, {0.22f, {-0.02f, 0.06f, 0}}, {0.3f, {-0.2f, 0.02f, 0}}})
        .Scale("Hand/Pin", {{0, vec3(1)}, {0.3f, vec3(1)}, {0.32f, vec3(0)}})
        .Scale("Hand/Grenade", {{0, vec3(1)}})
        .Event(kDrawTime, "TriggerThrowAnimation")
        .SetLength(kDrawTime + kThrowTime);
    return clip;
}

/// The throw: the arm whips forward over the top, lets go, and follows through out of sight.
std::shared_ptr<engine::AnimationClip> ThrowClip() {
    auto clip = std::make_shared<engine::AnimationClip>("throwAnim");
    clip->Position("Hand",
                   {{0, {0.28f, 0.02f, 0.1f}},
                    {kReleaseAt, {0.12f, 0.02f, 0.55f}},
                    {kThrowTime * 0.6f, {0.04f, -0.32f, 0.55f}},
                    {kThrowTime, {0.12f, -0.65f, 0.45f}}},
                   engine::Interpolation::Smooth)
        // The wrist stays nearly level: turned further, the forearm would swing up into the eyes.
        .Rotation("Hand", {{0, {-40, -10, 15}}, {kReleaseAt, {-12, 0, 0}}, {kThrowTime, {5, 5, 0}}})
        .Scale("Hand/Grenade", {{0, vec3(1)}, {kReleaseAt - 0.01f, vec3(1)}, {kReleaseAt, vec3(0)}})
        .Event(kReleaseAt, "ThrowGrenade");
    return clip;
}

void SetLayerDeep(GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) SetLayerDeep(child->gameObject(), layer);
}

/// The throwing hand in its sleeve, holding a grenade with its pin ring.
void BuildHand(GameObject& arm) {
    GameObject& hand = GameObject::Create("Hand", &arm.transform());
    engine::ModelBuilder(hand)
        .Part(PrimitiveType::Box, vec3(0), {0.06f, 0.075f, 0.07f}, Paint(0.86f, 0.66f, 0.52f))
        .Part(PrimitiveType::Box, {0.03f, -0.1f, -0.18f}, {0.075f, 0.075f, 0.3f}, Paint(0.42f, 0.4f, 0.33f),
              {-30, 0, 0});
    GameObject& held = GameObject::Create("Grenade", &hand.transform());
    held.transform().SetLocalPosition({0, 0.05f, 0.02f});
    GrenadeShape(held);
    GameObject& pin = GameObject::Create("Pin", &hand.transform());
    pin.transform().SetLocalPosition({-0.02f, 0.06f, 0});
    engine::ModelBuilder(pin).Part(PrimitiveType::Cylinder, vec3(0), {0.03f, 0.003f, 0.03f},
                                   Paint(0.75f, 0.72f, 0.4f), {0, 0, 90});
}

}  // namespace

GameObject& BuildThrowingArm(engine::Transform& weaponRoot, const WeaponRig& rig) {
    GameObject& arm = GameObject::Create("GrenadeThrower", &weaponRoot);
    BuildHand(arm);
    GameObject& release = GameObject::Create("ThrowPosition", &arm.transform());
    // Ahead of the player's capsule and a little right, where the hand comes over.
    release.transform().SetLocalPosition({0.15f, 0.05f, 0.65f});
    auto& clips = arm.AddComponent<engine::Animation>();
    clips.playAutomatically = false;
    clips.AddClip(DrawClip());
    clips.AddClip(ThrowClip());
    auto& thrower = arm.AddComponent<throwgrenade>();
    thrower.anim = &clips;
    thrower.throwforce = kThrowForce;
    thrower.projectile = GrenadePrefab();
    thrower.throwSound = LoadSound("weapons/grenade_pin.wav");
    thrower.releaseSound = LoadSound("weapons/grenade_throw.wav");
    thrower.myAudioSource = &arm.AddComponent<engine::AudioSource>();
    thrower.player = rig.player;
    thrower.grenadeThrowPosition = &release;
    SetLayerDeep(arm, rig.weaponLayer);
    arm.SetActive(false);
    return arm;
}

}  // namespace content
