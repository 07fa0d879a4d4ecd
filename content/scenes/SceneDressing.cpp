/*
 * Fills a level with moving props: a jet on a circuit, radars, roof fans, flags, forklifts, lamps
 * and cameras, plus the object behind the death shimmer. BuildSceneDressing first walks the
 * level's dressing markers; if they placed no prop, it falls back to the highest building and the
 * player's start. The jet and the shimmer are added either way. The prop builders make a root
 * object at a given spot, hang primitive shapes under it with Piece, and leave the movement to
 * script components, so this code does its work once, while the level is built.
 */
#include "content/scenes/SceneDressing.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <memory>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/level/LevelData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/cutscenes/AssignRandomMaterial.h"
#include "game/cutscenes/FlyingJetControllerScript.h"
#include "game/cutscenes/Lightflicker.h"
#include "game/cutscenes/LookAtPlayerScript.h"
#include "game/cutscenes/ObjectMover.h"
#include "game/cutscenes/TrafficVehicleRotatorScript.h"
#include "game/cutscenes/distortion_effect.h"

namespace content {
namespace {

using engine::GameObject;
using engine::PrimitiveType;
using glm::vec3;
using glm::vec4;

constexpr vec4 kSteel{0.42f, 0.45f, 0.48f, 1}, kDark{0.16f, 0.17f, 0.19f, 1},
    kJetGrey{0.30f, 0.33f, 0.36f, 1};
// At 0.55 degrees a frame, one lap takes 360 / 0.55, about 655 frames.
constexpr float kJetHeight = 32, kJetDegreesPerFrame = 0.55f;  // low and wide: seen over the walls

// Position, angles and size are in the parent's space, so a prop built from pieces moves, turns
// and scales as one with its parent. The returned object lets callers add components or change the
// material afterwards.
GameObject& Piece(const char* name, engine::Transform& parent, PrimitiveType shape, vec3 at, vec3 size,
                  vec4 color, vec3 euler = vec3(0)) {
    GameObject& part = GameObject::Create(name, &parent);
    part.transform().SetLocalPosition(at);
    part.transform().SetLocalEulerAngles(euler);
    part.transform().SetLocalScale(size);
    engine::Material look;
    look.color = color;
    // A colour with alpha below 1, such as the forklift's cab at 0.6 or the shimmer at 0.16, makes
    // the material transparent; the rest stay opaque.
    look.transparent = color.a < 1;
    part.AddComponent<engine::MeshRenderer>(shape, look);
    return part;
}

// Makes a root object in world space. Only the yaw is taken, so a prop stands upright whichever
// way its marker faces.
GameObject& Placed(const char* name, vec3 at, float yaw) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(at);
    object.transform().SetEulerAngles({0, yaw, 0});
    return object;
}

/// The fighter on its circuit: a pivot over the middle of the level turns it round every frame;
/// its body is the "Jet" the ray firer wears down.
void AddJet(vec3 centre, float radius) {
    // The pivot sits kJetHeight above the centre it is given, so a marker placed at height 5 puts
    // the jet at 37.
    GameObject& circuit = Placed("JetCircuit", centre + vec3(0, kJetHeight, 0), 0);
    circuit.AddComponent<TrafficVehicleRotatorScript>().rotations = {0, kJetDegreesPerFrame, 0};
    GameObject& jet = GameObject::Create("Jet", &circuit.transform());
    jet.tag = "Jet";
    // The jet hangs off the pivot by the radius, so turning the pivot alone carries it round the
    // circle and swings its nose along with it.
    jet.transform().SetLocalPosition({radius, 0, 0});
    jet.transform().SetLocalEulerAngles({0, 0, -18});  // banked into the turn; it flies along +Z
    jet.transform().SetLocalScale(glm::vec3(1.8f));    // a fighter's size: 16 m wingspan
    jet.AddComponent<FlyingJetControllerScript>();
    // The size is in the jet's own units, before the 1.8 scale: its width of 9 is that of the
    // wings below, and 9 * 1.8 gives 16.2.
    jet.AddComponent<engine::BoxCollider>().SetSize({9, 1.6f, 11});
    Piece("Fuselage", jet.transform(), PrimitiveType::Capsule, {0, 0, 0}, {1.3f, 5.5f, 1.3f}, kJetGrey,
          {90, 0, 0});
    Piece("Wings", jet.transform(), PrimitiveType::Box, {0, -0.1f, -0.6f}, {9, 0.16f, 2.6f}, kJetGrey);
    Piece("Tailplane", jet.transform(), PrimitiveType::Box, {0, 0.1f, -4.6f}, {3.6f, 0.12f, 1.2f}, kJetGrey);
    Piece("Fin", jet.transform(), PrimitiveType::Box, {0, 1.1f, -4.5f}, {0.14f, 2, 1.5f}, kJetGrey);
    Piece("Canopy", jet.transform(), PrimitiveType::Sphere, {0, 0.6f, 2.6f}, {0.8f, 0.6f, 1.8f},
          {0.1f, 0.16f, 0.22f, 1});
    GameObject& glow = Piece("Afterburner", jet.transform(), PrimitiveType::Sphere, {0, 0, -5.6f}, vec3(0.7f),
                             {1, 0.62f, 0.25f, 1});
    // Unlit, so the glow keeps its full colour on the side turned away from the sun.
    glow.GetComponent<engine::MeshRenderer>()->material.lit = false;
}

/// A radar dish on a mast, turning slowly.
void AddRadar(vec3 at, float yaw) {
    GameObject& mast = Placed("Radar", at, yaw);
    // The centre height equals the Y scale, as it does for the fan's drum and the flag pole. For a
    // cylinder two units tall this puts the foot at the marker and the top at 2.4, just under the
    // head.
    Piece("Mast", mast.transform(), PrimitiveType::Cylinder, {0, 1.2f, 0}, {0.25f, 1.2f, 0.25f}, kSteel);
    // The head is a node of its own so that the rotator turns the dish and its arm while the mast
    // stands still.
    GameObject& head = GameObject::Create("Head", &mast.transform());
    head.transform().SetLocalPosition({0, 2.5f, 0});
    head.AddComponent<TrafficVehicleRotatorScript>().rotations = {0, 1.5f, 0};
    Piece("Dish", head.transform(), PrimitiveType::Box, {0, 0.5f, 0.2f}, {2.6f, 1.1f, 0.12f},
          {0.8f, 0.82f, 0.85f, 1}, {-15, 0, 0});
    Piece("Arm", head.transform(), PrimitiveType::Box, {0, 0.25f, 0}, {0.15f, 0.15f, 0.5f}, kDark);
}

/// A roof vent: a drum with a fan spinning in it.
void AddFan(vec3 at, float yaw) {
    GameObject& vent = Placed("Fan", at, yaw);
    Piece("Drum", vent.transform(), PrimitiveType::Cylinder, {0, 0.35f, 0}, {1.6f, 0.35f, 1.6f}, kSteel);
    GameObject& rotor = GameObject::Create("Rotor", &vent.transform());
    rotor.transform().SetLocalPosition({0, 0.74f, 0});
    rotor.AddComponent<TrafficVehicleRotatorScript>().rotations = {0, 9, 0};
    // Each blade is one box running through the hub, so three of them at 0, 60 and 120 degrees
    // look like six arms. The 12 degree roll gives them their pitch.
    for (int blade = 0; blade < 3; ++blade)
        Piece("Blade", rotor.transform(), PrimitiveType::Box, {0, 0, 0}, {1.4f, 0.04f, 0.22f}, kDark,
              {0, 60.0f * static_cast<float>(blade), 12});
}

/// A flag on its pole; the cloth sways in the wind.
void AddFlag(vec3 at, float yaw, vec4 colour) {
    GameObject& pole = Placed("Flag", at, yaw);
    Piece("Pole", pole.transform(), PrimitiveType::Cylinder, {0, 3, 0}, {0.09f, 3, 0.09f}, kSteel);
    // The cloth is 1.4 wide and centred 0.75 out, so it runs from 0.05 to 1.45 and its inner edge
    // stays at the pole.
    GameObject& cloth =
        Piece("Cloth", pole.transform(), PrimitiveType::Box, {0.75f, 5.3f, 0}, {1.4f, 0.9f, 0.03f}, colour);
    auto& wind = cloth.AddComponent<ObjectMover>();
    wind.mainDir = {0, 0.04f, 0};
    wind.secondaryDir = {0, 0, 0.08f};
    wind.speed = 3.1f;
}

/// A forklift shuttling back and forth on its lane.
void AddForklift(vec3 at, float yaw) {
    GameObject& lane = Placed("Forklift", at, yaw);
    GameObject& truck = GameObject::Create("Truck", &lane.transform());
    auto& drive = truck.AddComponent<ObjectMover>();
    // Read from the lane after Placed has set its yaw, so the drive direction follows the marker.
    // The lane object itself stays put; the mover is on the truck below it.
    drive.mainDir = lane.transform().forward();
    drive.range = 4;
    drive.speed = 0.35f;
    constexpr vec4 kYellow{0.9f, 0.68f, 0.1f, 1};
    GameObject& body =
        Piece("Body", truck.transform(), PrimitiveType::Box, {0, 0.7f, 0}, {1.2f, 0.9f, 2}, kYellow);
    // The yard's forklifts come in the company yellow, a faded orange or a fleet green.
    auto& paint = body.AddComponent<AssignRandomMaterial>();
    // The paint applies to the body's renderer alone; cab, mast, forks and wheels keep their own
    // colours. The yellow the body is built with is also one of the three choices.
    paint.meshRenderer = body.GetComponent<engine::MeshRenderer>();
    for (const vec4 colour : {kYellow, vec4(0.85f, 0.42f, 0.12f, 1), vec4(0.24f, 0.45f, 0.28f, 1)})
        paint.materials.push_back(engine::Material{colour});
    Piece("Cab", truck.transform(), PrimitiveType::Box, {0, 1.6f, -0.3f}, {1.1f, 0.9f, 1},
          {0.2f, 0.25f, 0.3f, 0.6f});
    Piece("Mast", truck.transform(), PrimitiveType::Box, {0, 1.4f, 1.1f}, {0.9f, 2.4f, 0.12f}, kDark);
    Piece("Forks", truck.transform(), PrimitiveType::Box, {0, 0.15f, 1.6f}, {0.7f, 0.06f, 1.0f}, kDark);
    // Four wheels, one for each pair of x and z. The 90 degree roll lays each cylinder on its
    // side, with its axle across the truck.
    for (float x : {-0.55f, 0.55f})
        for (float z : {-0.65f, 0.65f})
            Piece("Wheel", truck.transform(), PrimitiveType::Cylinder, {x, 0.3f, z}, {0.55f, 0.1f, 0.55f},
                  kDark, {0, 0, 90});
}

/// A lamp on a failing supply.
void AddFlickeringLamp(vec3 at, float yaw) {
    GameObject& lamp = Placed("FlickerLamp", at, yaw);
    Piece("Shade", lamp.transform(), PrimitiveType::Box, {0, 0.1f, 0}, {0.6f, 0.12f, 0.4f}, kDark);
    GameObject& bulb = Piece("Bulb", lamp.transform(), PrimitiveType::Sphere, {0, -0.02f, 0}, vec3(0.22f),
                             {1, 0.9f, 0.7f, 1});
    bulb.GetComponent<engine::MeshRenderer>()->material.lit = false;
    // The light goes on the bulb before Lightflicker does, so it is already there when the script
    // is added.
    bulb.AddComponent<engine::Light>(engine::LightType::Point, vec3(1, 0.85f, 0.6f), 1.5f).range = 9;
    bulb.AddComponent<Lightflicker>();
}

/// A security camera on a wall bracket that keeps turning to follow the player.
void AddSecurityCamera(vec3 at, float yaw) {
    GameObject& bracket = Placed("SecurityCamera", at, yaw);
    Piece("Arm", bracket.transform(), PrimitiveType::Box, {0, 0, 0.25f}, {0.08f, 0.08f, 0.5f}, kDark);
    GameObject& head = GameObject::Create("Head", &bracket.transform());
    head.transform().SetLocalPosition({0, -0.1f, 0.5f});
    Piece("Body", head.transform(), PrimitiveType::Box, {0, 0, 0.1f}, {0.22f, 0.2f, 0.45f},
          {0.85f, 0.86f, 0.84f, 1});
    GameObject& lens = Piece("Lens", head.transform(), PrimitiveType::Sphere, {0, 0, 0.34f}, vec3(0.12f),
                             {0.9f, 0.1f, 0.08f, 1});
    lens.GetComponent<engine::MeshRenderer>()->material.lit = false;
    // The script sits on the bracket but is handed the head, the node that carries both body and
    // lens, so these two turn together and the arm can stay fixed to the wall.
    bracket.AddComponent<LookAtPlayerScript>().HB = &head;
}

/// The scene's one death shimmer: a pale bubble that swells and fades where a bot falls.
void AddDistortion() {
    // The holder stays active and carries the script, while the visible part is a separate child
    // that can be switched on and off without switching off the script.
    GameObject& holder = GameObject::Create("DistortionEffect");
    auto& distortion = holder.AddComponent<distortion_effect>();
    GameObject& effect = GameObject::Create("Effect", &holder.transform());
    Piece("Shimmer", effect.transform(), PrimitiveType::Sphere, vec3(0), vec3(0.5f),
          {0.85f, 0.92f, 1, 0.16f});
    auto clip = std::make_shared<engine::AnimationClip>("Ripple", engine::WrapMode::Loop);
    // The track finds its target by the child's name, so "Shimmer" must match the piece above. The
    // bubble grows from 0.4 to 2.6 in 0.6 seconds, then drops back within 0.01, so the loop
    // restarts without a visible shrink.
    clip->Scale("Shimmer", {{0, vec3(0.4f)}, {0.6f, vec3(2.6f)}, {0.61f, vec3(0.4f)}});
    effect.AddComponent<engine::Animation>().AddClip(clip);
    // Hidden until something activates it through the Effect pointer set below.
    effect.SetActive(false);
    distortion.Effect = &effect;
}

// Colours repeat after three, so flag 3 gets the colour of flag 0. The index must not be negative.
vec4 FlagColour(int i) {
    constexpr vec4 kColours[] = {{0.14f, 0.32f, 0.7f, 1}, {0.75f, 0.16f, 0.14f, 1}, {0.9f, 0.78f, 0.2f, 1}};
    return kColours[i % 3];
}

bool Named(const engine::Marker& marker, std::string_view prefix) {
    return marker.kind == engine::MarkerKind::Dressing && marker.name.starts_with(prefix);
}

/// Dressing markers: "dress_radar…", "dress_fan…", "dress_flag…", "dress_forklift…",
/// "dress_lamp…", "dress_camera…" (any suffix, so a level can have several of each), and "dress_jet" for the
/// middle of the jet's circuit. Returns how many it placed.
int PlaceByMarkers(const engine::LevelData& level) {
    // Flags have their own counter, so their colours follow the order of the flag markers,
    // whatever other markers stand between them.
    int placed = 0, flags = 0;
    for (const engine::Marker& m : level.markers) {
        if (Named(m, "dress_radar"))
            AddRadar(m.position, m.yaw);
        else if (Named(m, "dress_fan"))
            AddFan(m.position, m.yaw);
        else if (Named(m, "dress_flag"))
            AddFlag(m.position, m.yaw, FlagColour(flags++));
        else if (Named(m, "dress_forklift"))
            AddForklift(m.position, m.yaw);
        else if (Named(m, "dress_lamp"))
            AddFlickeringLamp(m.position, m.yaw);
        else if (Named(m, "dress_camera"))
            AddSecurityCamera(m.position, m.yaw);
        else
            continue;
        // Reached only when a prop was built. A "dress_jet" marker or an unknown name takes the
        // continue, so a level with nothing but those still counts as zero and gets the layout's
        // props.
        ++placed;
    }
    return placed;
}

/// A level without dressing markers: a radar on its highest roof and flags by the player's start.
void PlaceFromLayout(const engine::LevelData& level) {
    // Compares the tops of buildings, not their centres: one centred at 4 and 8 tall (top 8) beats
    // one centred at 5 and 4 tall (top 7). On a tie the earlier shape stays.
    const engine::StaticShape* highest = nullptr;
    for (const auto& shape : level.shapes)
        if (shape.style == engine::ShapeStyle::Building &&
            (!highest ||
             shape.position.y + shape.size.y * 0.5f > highest->position.y + highest->size.y * 0.5f))
            highest = &shape;
    if (highest) AddRadar(highest->position + vec3(0, highest->size.y * 0.5f, 0), 0);
    if (level.playerSpawns.empty()) return;
    const engine::SpawnPoint& start = level.playerSpawns.front();
    // The offsets run along the world's axes and are not turned by the start's yaw; only the flags
    // themselves are.
    AddFlag(start.position + vec3(-3, 0, -2), start.yaw, FlagColour(0));
    AddFlag(start.position + vec3(3, 0, -2), start.yaw, FlagColour(1));
}

/// The middle and size of the jet's circuit: over the level, a little wider than it.
void AddJetOver(const engine::LevelData& level) {
    // Starts inside out, so the first shape sets both corners whatever its position.
    vec3 low(1e9f), high(-1e9f);
    for (const auto& shape : level.shapes) {
        low = glm::min(low, shape.position - shape.size * 0.5f);
        high = glm::max(high, shape.position + shape.size * 0.5f);
    }
    if (level.shapes.empty()) low = vec3(-30), high = vec3(30);
    vec3 centre = (low + high) * 0.5f;
    // The height is dropped so that the jet flies at kJetHeight above zero, however tall the level
    // is. A "dress_jet" marker replaces the whole centre, its height included.
    centre.y = 0;
    if (const engine::Marker* middle = level.FindMarker("dress_jet")) centre = middle->position;
    // The radius comes from the longer side: 100 gives 90, while 40 would give 36 and is raised to
    // 45, and 200 would give 180 and is cut to 110.
    AddJet(centre, std::clamp(0.9f * std::max(high.x - low.x, high.z - low.z), 45.0f, 110.0f));
}

}  // namespace

void BuildSceneDressing(const engine::LevelData& level) {
    if (PlaceByMarkers(level) == 0) PlaceFromLayout(level);
    AddJetOver(level);
    AddDistortion();
}

}  // namespace content
