/*
 * Assembles the props of the story objectives from coloured boxes, spheres and cylinders. Each
 * builder takes a parent object, adds its parts in the parent's local space, and leaves placing,
 * colliders and behaviour to the caller. Parts that move or get switched on their own, such as the
 * poses, the flag's cloth and the drone's body, are separate child objects. The model functions
 * share a few helpers for materials, child objects and lamps. The models face +z, which callers
 * rely on when they turn them.
 */
#include "content/scenes/ObjectiveProps.h"

#include <cmath>
#include <glm/vec3.hpp>

#include "content/PickupBob.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/ModelBuilder.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Material;
using engine::ModelBuilder;
using engine::PrimitiveType;
using glm::vec3;

Material Lit(float r, float g, float b) {
    return Material{{r, g, b, 1}};
}

/// A colour that glows: unlit, so it reads in the dark and from afar.
Material Glowing(float r, float g, float b, float a = 1) {
    Material m{{r, g, b, a}};
    m.lit = false;
    // Blending is switched on below full opacity: the zone's disc with 0.18 is see-through, while
    // lamps, wires and posts with 1 stay solid.
    m.transparent = a < 1;
    return m;
}

// The position is local to the parent, so a child moves, turns and scales with it.
GameObject& Child(const char* name, GameObject& parent, const vec3& at = vec3(0)) {
    GameObject& child = GameObject::Create(name, &parent.transform());
    child.transform().SetLocalPosition(at);
    return child;
}

// The lamp is an object of its own because the light shines from its object's position, which here
// is offset from the model.
void AddLamp(GameObject& parent, const vec3& at, const vec3& color, float range, float intensity = 1.6f) {
    GameObject& lamp = Child("Lamp", parent, at);
    lamp.AddComponent<engine::Light>(engine::LightType::Point, color, intensity).range = range;
}

}  // namespace

GameObject& BombModel(GameObject& parent, bool ticking) {
    GameObject& bomb = Child("Bomb", parent);
    const Material stick = Lit(0.72f, 0.34f, 0.18f), tape = Lit(0.12f, 0.12f, 0.13f);
    ModelBuilder model(bomb);
    // The sticks stand side by side at x = -0.15, -0.05, 0.05 and 0.15, tipped by 90 degrees so
    // that they lie along z.
    for (int i = 0; i < 4; ++i)
        model.Part(PrimitiveType::Cylinder, {-0.15f + 0.1f * static_cast<float>(i), 0.06f, 0},
                   {0.09f, 0.22f, 0.09f}, stick, {90, 0, 0});
    model.Part(PrimitiveType::Box, {0, 0.06f, 0.12f}, {0.44f, 0.1f, 0.06f}, tape)
        .Part(PrimitiveType::Box, {0, 0.06f, -0.12f}, {0.44f, 0.1f, 0.06f}, tape)
        .Part(PrimitiveType::Box, {0, 0.14f, 0}, {0.2f, 0.05f, 0.14f}, Lit(0.2f, 0.22f, 0.2f))
        .Part(PrimitiveType::Box, {0, 0.17f, 0}, {0.15f, 0.01f, 0.08f}, Glowing(1, 0.1f, 0.05f))
        .Part(PrimitiveType::Cylinder, {0.12f, 0.15f, 0.05f}, {0.012f, 0.1f, 0.012f},
              Glowing(0.9f, 0.1f, 0.1f), {0, 0, 60})
        .Part(PrimitiveType::Cylinder, {-0.12f, 0.15f, -0.05f}, {0.012f, 0.1f, 0.012f},
              Glowing(0.1f, 0.3f, 0.95f), {0, 0, -60});
    if (ticking) AddLamp(bomb, {0, 0.35f, 0}, {1, 0.2f, 0.1f}, 3);
    // Scales the whole charge about its base, children included: the lamp placed at 0.35 ends up
    // 0.49 above the parent. Sizes above are therefore those before scaling.
    bomb.transform().SetLocalScale(vec3(1.4f));
    return bomb;
}

// The colour is a reference to an array of exactly three floats, so an array of another length
// does not compile.
GameObject& ZoneRing(GameObject& parent, float radius, const float (&color)[3]) {
    // Raised by 3 cm so that the flat disc does not flicker against the floor it lies on.
    GameObject& ring = Child("ZoneRing", parent, {0, 0.03f, 0});
    ModelBuilder model(ring);
    // The scale is a diameter, hence twice the radius.
    model.Part(PrimitiveType::Cylinder, {0, 0, 0}, {radius * 2, 0.02f, radius * 2},
               Glowing(color[0], color[1], color[2], 0.18f));
    constexpr int kPosts = 20;
    for (int i = 0; i < kPosts; ++i) {
        // Posts stand 18 degrees apart. Post 5 has a = 90 degrees, which puts it at x = radius, z
        // = 0.
        const float a = 6.2831853f * static_cast<float>(i) / kPosts;
        // The turn about y, converted to degrees, points each post's long side outwards from the
        // centre. It straddles the rim, from 0.89 to 1.11 of the radius: with radius 4 that is
        // 3.56 to 4.44.
        model.Part(PrimitiveType::Box, {radius * std::sin(a), 0.05f, radius * std::cos(a)},
                   {0.14f, 0.1f, radius * 0.22f}, Glowing(color[0], color[1], color[2]),
                   {0, a * 57.29578f, 0});
    }
    return ring;
}

namespace {

/// A hostage's clothes: a civilian's orange overalls with glowing reflective bands, a colour no
/// soldier of either side wears, so they read apart from the fight at any distance and in the dark.
struct HostageLook {
    // One set of colours is passed to both poses, so the hostage does not change clothes on
    // standing up.
    Material overalls = Lit(0.95f, 0.42f, 0.06f), legs = Lit(0.78f, 0.33f, 0.05f);
    Material bands = Glowing(0.86f, 0.9f, 0.84f), skin = Lit(0.86f, 0.66f, 0.52f);
    Material hair = Lit(0.18f, 0.12f, 0.08f), rope = Lit(0.78f, 0.64f, 0.36f);
};

/// A bare head with dark hair (no helmet or cap, unlike every soldier); `blindfold` ties a cloth
/// over the eyes.
void HostageHead(ModelBuilder& model, const HostageLook& look, vec3 at, bool blindfold) {
    // The hair is wider than the skull but flatter, and sits 0.07 higher and 0.02 further back, so
    // it covers the crown and leaves the face at +z free.
    model.Part(PrimitiveType::Sphere, at, {0.24f, 0.27f, 0.25f}, look.skin)
        .Part(PrimitiveType::Sphere, at + vec3(0, 0.07f, -0.02f), {0.26f, 0.17f, 0.26f}, look.hair);
    // At 0.27 the cloth is wider and deeper than the head, so it shows all round instead of
    // sinking into the skin.
    if (blindfold)
        model.Part(PrimitiveType::Box, at + vec3(0, 0.02f, 0), {0.27f, 0.07f, 0.27f},
                   Lit(0.94f, 0.94f, 0.9f));
}

/// On the knees, the arms roped to the body and the wrists tied behind the back, head bowed.
GameObject& KneelingPose(GameObject& root, const HostageLook& look) {
    GameObject& pose = Child("Kneeling", root);
    ModelBuilder model(pose);
    // Knees forward and sat back on the heels: a man clearly lower than anyone standing.
    for (const float side : {-1.0f, 1.0f}) {
        // Multiplying x and the yaw by side mirrors the limbs. The forearm at side 1 is centred at
        // x = 0.15, z = -0.2, and its 40 degree turn brings the rear end to about x = 0.07, z =
        // -0.3, next to the hands at z = -0.29.
        model.Part(PrimitiveType::Box, {side * 0.12f, 0.07f, -0.04f}, {0.15f, 0.14f, 0.5f}, look.legs)
            .Part(PrimitiveType::Box, {side * 0.12f, 0.3f, 0.08f}, {0.16f, 0.44f, 0.19f}, look.legs,
                  {-40, 0, 0})
            .Part(PrimitiveType::Box, {side * 0.27f, 0.76f, -0.08f}, {0.11f, 0.46f, 0.12f}, look.overalls,
                  {8, 0, 0})
            .Part(PrimitiveType::Box, {side * 0.15f, 0.53f, -0.2f}, {0.09f, 0.09f, 0.26f}, look.overalls,
                  {0, side * 40, 0});
    }
    // Torso, upper arms, band and chest ropes share the 8 degree lean. Changing it for one of them
    // would pull the pieces apart.
    model.Part(PrimitiveType::Box, {0, 0.76f, -0.04f}, {0.42f, 0.56f, 0.26f}, look.overalls, {8, 0, 0})
        .Part(PrimitiveType::Box, {0, 0.89f, -0.02f}, {0.43f, 0.05f, 0.27f}, look.bands, {8, 0, 0})
        .Part(PrimitiveType::Sphere, {0, 0.52f, -0.29f}, vec3(0.12f), look.skin);
    // Coils of rope round the chest and the arms, and round the wrists.
    for (const float y : {0.62f, 0.75f})
        model.Part(PrimitiveType::Box, {0, y, -0.05f}, {0.64f, 0.05f, 0.32f}, look.rope, {8, 0, 0});
    model.Part(PrimitiveType::Cylinder, {0, 0.52f, -0.29f}, {0.15f, 0.05f, 0.15f}, look.rope, {90, 0, 0});
    HostageHead(model, look, {0, 1.2f, 0.02f}, true);
    return pose;
}

GameObject& StandingPose(GameObject& root, const HostageLook& look) {
    GameObject& pose = Child("Standing", root);
    ModelBuilder model(pose);
    // The heights stack up: legs from 0.01 to 0.91, torso from 0.92 to 1.52, and the head centred
    // on 1.68. A change to one part has to be carried to those above.
    model.Part(PrimitiveType::Box, {0, 1.22f, 0}, {0.42f, 0.6f, 0.26f}, look.overalls)
        .Part(PrimitiveType::Box, {0, 1.3f, 0}, {0.43f, 0.05f, 0.27f}, look.bands);
    for (const float side : {-1.0f, 1.0f})
        model.Part(PrimitiveType::Box, {side * 0.11f, 0.46f, 0}, {0.15f, 0.9f, 0.16f}, look.legs)
            .Part(PrimitiveType::Box, {side * 0.11f, 0.3f, 0}, {0.16f, 0.05f, 0.17f}, look.bands)
            .Part(PrimitiveType::Box, {side * 0.28f, 1.15f, 0}, {0.11f, 0.6f, 0.12f}, look.overalls);
    HostageHead(model, look, {0, 1.68f, 0}, false);
    // Starts hidden, since both poses stand on the same spot and the kneeling one is shown first.
    pose.SetActive(false);
    return pose;
}

/// A glowing diamond turning over the hostage's head, lighting them from above, while they wait to be
/// freed: the place reads from across the level, and a hostage held in a dark room is seen.
void WaitingMarker(GameObject& pose) {
    // Belongs to the kneeling pose and not to the hostage, so it goes out of sight together with
    // that pose.
    GameObject& marker = Child("HostageMarker", pose, {0, 1.95f, 0});
    marker.AddComponent<PickupBob>().height = 0.2f;
    // 35.26 degrees is the arctangent of 1 / sqrt(2). Together with the 45 degree turn it stands
    // the cube on one corner.
    ModelBuilder(marker).Part(PrimitiveType::Box, {0, 0, 0}, vec3(0.24f), Glowing(1.0f, 0.62f, 0.12f),
                              {35.26f, 0, 45});
    // Attached to the pose instead of the marker, so the light stays still while the marker bobs.
    AddLamp(pose, {0, 2.5f, 0}, {1, 0.88f, 0.7f}, 6, 3.5f);
}

}  // namespace

HostagePoses HostageModel(GameObject& parent) {
    const HostageLook look;
    GameObject& kneeling = KneelingPose(parent, look);
    WaitingMarker(kneeling);
    return {&kneeling, &StandingPose(parent, look)};
}

GameObject& FlagModel(GameObject& parent, float height) {
    ModelBuilder model(parent);
    // The pole's y scale is half its height because the cylinder is two units tall: for 4.8 the
    // centre and the scale are both 2.4, and the ball sits on top at 4.8.
    model.Part(PrimitiveType::Cylinder, {0, 0.15f, 0}, {0.6f, 0.3f, 0.6f}, Lit(0.35f, 0.36f, 0.38f))
        .Part(PrimitiveType::Cylinder, {0, height / 2, 0}, {0.08f, height / 2, 0.08f},
              Lit(0.78f, 0.8f, 0.84f))
        .Part(PrimitiveType::Sphere, {0, height, 0}, vec3(0.14f), Lit(0.9f, 0.75f, 0.2f));
    // The cloth is 1 wide and centred at 0.55, so its inner edge is at 0.05, just clear of the
    // pole's radius of 0.04. It starts low, at a height of 1.
    GameObject& cloth = Child("Cloth", parent, {0.55f, 1, 0});
    ModelBuilder(cloth)
        .Part(PrimitiveType::Box, {0, 0, 0}, {1.0f, 0.64f, 0.03f}, Lit(0.14f, 0.42f, 0.86f))
        .Part(PrimitiveType::Box, {0, 0, 0.02f}, {0.5f, 0.14f, 0.01f}, Lit(0.95f, 0.95f, 0.95f))
        .Part(PrimitiveType::Box, {0, 0, 0.02f}, {0.14f, 0.5f, 0.01f}, Lit(0.95f, 0.95f, 0.95f));
    return cloth;
}

void GroundMineModel(GameObject& parent) {
    ModelBuilder(parent)
        .Part(PrimitiveType::Cylinder, {0, 0.04f, 0}, {0.5f, 0.04f, 0.5f}, Lit(0.28f, 0.32f, 0.22f))
        .Part(PrimitiveType::Cylinder, {0, 0.09f, 0}, {0.24f, 0.02f, 0.24f}, Lit(0.18f, 0.18f, 0.18f))
        .Part(PrimitiveType::Sphere, {0.14f, 0.1f, 0}, vec3(0.05f), Glowing(1, 0.1f, 0.05f));
    AddLamp(parent, {0, 0.3f, 0}, {1, 0.15f, 0.05f}, 2);
}

void DroneMineModel(GameObject& parent) {
    // The visible body hangs on a child so that the bobbing stays off the parent, where the caller
    // puts the collider and the body.
    GameObject& body = Child("Hover", parent);
    body.AddComponent<PickupBob>().height = 0.25f;
    ModelBuilder model(body);
    const Material dark = Lit(0.16f, 0.16f, 0.18f);
    model.Part(PrimitiveType::Sphere, {0, 0, 0}, {0.5f, 0.24f, 0.5f}, dark)
        .Part(PrimitiveType::Sphere, {0, -0.03f, 0.23f}, vec3(0.12f), Glowing(1, 0.15f, 0.1f))
        .Part(PrimitiveType::Box, {0, 0.04f, 0}, {1.0f, 0.04f, 0.06f}, dark, {0, 45, 0})
        .Part(PrimitiveType::Box, {0, 0.04f, 0}, {1.0f, 0.04f, 0.06f}, dark, {0, -45, 0});
    // Each rotor sits at 0.35 on both axes, about 0.49 from the centre, which is the tip of an arm
    // that reaches 0.5.
    for (const vec3 arm : {vec3(1, 0, 1), vec3(-1, 0, 1), vec3(1, 0, -1), vec3(-1, 0, -1)})
        model.Part(PrimitiveType::Cylinder, arm * 0.35f + vec3(0, 0.08f, 0), {0.32f, 0.012f, 0.32f},
                   Lit(0.75f, 0.75f, 0.78f));
}

}  // namespace content
