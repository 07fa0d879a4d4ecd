/*
 * Builds the arm that gives a health kit injection and the three strokes it can play. The arm
 * object holds the handler, clips and sound, while a child "Rig" holds the visible parts and is
 * what the clips move. The clips find "Rig" and "Rig/Cap" by name, so those names and that nesting
 * must stay as they are. The same clips go to both the handler and the animation component, so the
 * handler's list has to be filled first.
 */
#include "content/weapons/HealthKitArm.h"

#include <memory>

#include "content/SoundSet.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/mission/InsulinHandlerScript.h"
#include "game/mission/InsulinTHandlerScript.h"

namespace content {
namespace {

using engine::GameObject;
using glm::vec3;

constexpr float kStrokeLength = 1.1f;  // seconds: up, jab, press, back down
constexpr glm::vec4 kSleeve{0.27f, 0.31f, 0.20f, 1};
constexpr glm::vec4 kGlove{0.36f, 0.29f, 0.21f, 1};
constexpr glm::vec4 kSkin{0.78f, 0.60f, 0.47f, 1};
constexpr glm::vec4 kInjector{0.93f, 0.94f, 0.92f, 1};
constexpr glm::vec4 kBand{0.86f, 0.13f, 0.13f, 1};
constexpr glm::vec4 kSteel{0.62f, 0.64f, 0.68f, 1};

// Position and turn are relative to the parent, and the part is scaled along its own axes before
// it is turned. A cylinder turned 90 degrees about X therefore gets its length along the forearm
// from scale y.
GameObject& Part(const char* name, GameObject& parent, engine::PrimitiveType shape, glm::vec4 color,
                 const vec3& position, const vec3& scale, const vec3& euler = vec3(0)) {
    GameObject& part = GameObject::Create(name, &parent.transform());
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalEulerAngles(euler);
    part.transform().SetLocalScale(scale);
    engine::Material look;
    look.color = color;
    part.AddComponent<engine::MeshRenderer>(shape, look);
    return part;
}

/// Forearm and hand round the wrist at the origin; the injector in the fist points forward (+Z).
void BuildArm(GameObject& rig) {
    using engine::PrimitiveType;
    Part("Sleeve", rig, PrimitiveType::Cylinder, kSleeve, {0.012f, -0.016f, -0.24f}, {0.08f, 0.13f, 0.08f},
         {90, 0, 0});
    // Darkening scales alpha too, so the added 0.2 brings it back: 1 * 0.8 + 0.2 = 1. The knuckles
    // do the same with 0.85 and 0.15.
    Part("Cuff", rig, PrimitiveType::Cylinder, kSleeve * 0.8f + glm::vec4(0, 0, 0, 0.2f),
         {0.01f, -0.013f, -0.11f}, {0.088f, 0.014f, 0.088f}, {90, 0, 0});
    Part("Wrist", rig, PrimitiveType::Capsule, kSkin, {0.006f, -0.008f, -0.06f}, {0.055f, 0.05f, 0.055f},
         {90, 0, 0});
    Part("Fist", rig, PrimitiveType::Box, kGlove, {0, 0, 0.01f}, {0.07f, 0.065f, 0.08f});
    Part("Knuckles", rig, PrimitiveType::Capsule, kGlove * 0.85f + glm::vec4(0, 0, 0, 0.15f),
         {0.036f, 0.0f, 0.02f}, {0.022f, 0.036f, 0.05f});
    Part("Thumb", rig, PrimitiveType::Capsule, kGlove, {-0.035f, 0.025f, 0.035f}, {0.022f, 0.028f, 0.022f},
         {70, 0, 20});
    Part("Injector", rig, PrimitiveType::Cylinder, kInjector, {0, 0.012f, 0.09f}, {0.038f, 0.09f, 0.038f},
         {90, 0, 0});
    Part("Band", rig, PrimitiveType::Cylinder, kBand, {0, 0.012f, 0.135f}, {0.041f, 0.014f, 0.041f},
         {90, 0, 0});
    Part("Tip", rig, PrimitiveType::Cylinder, kSteel, {0, 0.012f, 0.185f}, {0.022f, 0.008f, 0.022f},
         {90, 0, 0});
    Part("Needle", rig, PrimitiveType::Cylinder, kSteel, {0, 0.012f, 0.205f}, {0.004f, 0.016f, 0.004f},
         {90, 0, 0});
    // The stroke clips drive this part's position as "Rig/Cap", so while they play their keys
    // replace the place given here; its turn and scale stay.
    Part("Cap", rig, PrimitiveType::Cylinder, kBand, {0, 0.012f, -0.005f}, {0.03f, 0.012f, 0.03f},
         {90, 0, 0});
}

/// A stroke: up from below the view to `aim`, a jab to `jab` (the press), and back down.
std::shared_ptr<engine::AnimationClip> Stroke(const char* name, const vec3& aim, const vec3& aimTurn,
                                              const vec3& jab, const vec3& jabTurn) {
    // The same point as the rig's starting place in BuildHealthKitArm; change both together, or
    // the arm jumps when a stroke starts.
    const vec3 below{0.22f, -0.5f, 0.3f};
    const vec3 belowTurn{-40, 0, 0};
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // Up by 0.28 s, needle in at 0.42, held with a slight drift until 0.72, out again by 0.86 and
    // below the view at 1.1. For the thigh the drift runs from {0.1, -0.19, 0.55} to {0.1, -0.186,
    // 0.544}.
    clip->Position("Rig",
                   {{0, below},
                    {0.28f, aim},
                    {0.42f, jab},
                    {0.72f, jab + vec3(0, 0.004f, -0.006f)},
                    {0.86f, aim},
                    {kStrokeLength, below}},
                   engine::Interpolation::Smooth);
    // There is no key at 0.72, so the wrist already starts turning back from jabTurn at 0.42 while
    // the position still holds.
    clip->Rotation(
        "Rig",
        {{0, belowTurn}, {0.28f, aimTurn}, {0.42f, jabTurn}, {0.86f, aimTurn}, {kStrokeLength, belowTurn}},
        engine::Interpolation::Smooth);
    // The plunger goes home while the needle is in.
    clip->Position("Rig/Cap",
                   {{0, {0, 0.01f, 0.008f}}, {0.45f, {0, 0.01f, 0.008f}}, {0.7f, {0, 0.01f, 0.03f}}});
    // Matches the last rig keys; the cap's own track ends earlier, at 0.7 s.
    clip->SetLength(kStrokeLength);
    return clip;
}

}  // namespace

GameObject& BuildHealthKitArm(GameObject& camera, GameObject& rayFirer, int weaponLayer) {
    GameObject& arm = GameObject::Create("HealthKitArm", &camera.transform());
    // Switched off before the parts and scripts are attached, so the half-built arm is never
    // active.
    arm.SetActive(false);
    GameObject& rig = GameObject::Create("Rig", &arm.transform());
    rig.transform().SetLocalPosition({0.22f, -0.5f, 0.3f});
    BuildArm(rig);
    arm.SetLayer(weaponLayer);
    // One level is enough because BuildArm hangs each part directly on the rig; a part nested
    // deeper would need its layer set separately.
    for (engine::Transform* part : rig.transform().children()) part->gameObject().SetLayer(weaponLayer);
    rig.SetLayer(weaponLayer);
    auto& handler = arm.AddComponent<InsulinHandlerScript>();
    // Into the thigh, into the upper arm across the body, and a short jab low in front.
    handler.attackAnims = {
        Stroke("StrokeThigh", {0.15f, -0.13f, 0.5f}, {-10, -8, 10}, {0.1f, -0.19f, 0.55f}, {32, -12, 8}),
        Stroke("StrokeShoulder", {0.11f, -0.11f, 0.48f}, {-8, -25, -5}, {0.0f, -0.13f, 0.46f}, {5, -60, -10}),
        Stroke("StrokeLow", {0.16f, -0.14f, 0.52f}, {-5, -4, 0}, {0.13f, -0.2f, 0.56f}, {45, -6, 0})};
    // Sits on the arm, the parent of "Rig", because the clip paths start from there.
    auto& clips = arm.AddComponent<engine::Animation>();
    for (const auto& stroke : handler.attackAnims) clips.AddClip(stroke);
    handler.attackSound = LoadSound("player/healthkit_stroke.wav");
    handler.myAudioSource = &arm.AddComponent<engine::AudioSource>();
    handler.rayfirer = &rayFirer;
    arm.AddComponent<InsulinTHandlerScript>();
    return arm;
}

}  // namespace content
