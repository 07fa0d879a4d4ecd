/*
 * Builds gun parts by handing placed and scaled primitives to one model builder per kit. The basic
 * shapes (box, tubes, ball, beam) set position, scale and rotation, and the hands, grips, sights,
 * rail and magazines are composed from them. Hands and forearms all pass through Arm, the one
 * place that checks whether hands are wanted. A magazine gets a child object with a kit of its
 * own, so it can move apart from the gun. Sights are laid out downwards from the sight line they
 * are given, and their mounts fill the space to the gun.
 */
#include "content/weapons/GunKit.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"

namespace content {

using engine::Material;
using engine::PrimitiveType;
using glm::vec2;
using glm::vec3;

namespace paint {
// The fourth component is fixed at 1, so paints made here differ only in the three values passed
// in.
Material Of(float r, float g, float b) {
    return Material{{r, g, b, 1}};
}
// These constants are visible to other files only because the header declares them extern; a const
// at namespace scope is otherwise private to its file. They are initialised in the order written.
const Material kGunmetal = Of(0.4f, 0.41f, 0.44f);
const Material kBlued = Of(0.25f, 0.26f, 0.29f);
const Material kPolymer = Of(0.2f, 0.2f, 0.21f);
const Material kSteel = Of(0.62f, 0.64f, 0.67f);
const Material kStainless = Of(0.68f, 0.69f, 0.71f);
const Material kWood = Of(0.56f, 0.35f, 0.18f);
const Material kDarkWood = Of(0.38f, 0.2f, 0.1f);
const Material kOlive = Of(0.45f, 0.49f, 0.29f);
const Material kDrab = Of(0.34f, 0.33f, 0.24f);
const Material kGreen = Of(0.25f, 0.4f, 0.24f);
const Material kSand = Of(0.8f, 0.7f, 0.5f);
const Material kTan = Of(0.62f, 0.5f, 0.33f);
const Material kRed = Of(0.8f, 0.12f, 0.1f);
const Material kBrass = Of(0.78f, 0.6f, 0.25f);
const Material kLens = Of(0.2f, 0.32f, 0.5f);
const Material kSkin = Of(0.86f, 0.66f, 0.52f);
const Material kSleeve = Of(0.42f, 0.4f, 0.33f);
const Material kDot = [] {
    Material dot = Of(1, 0.1f, 0.05f);
    dot.lit = false;  // the reticle glows in the shade too
    return dot;
}();
}  // namespace paint

namespace {
constexpr vec2 kForearm{0.075f, 0.075f};
// Where a forearm leaves the view, from the hand: the right one to the lower right corner, the
// supporting one across to the lower left.
constexpr vec3 kRightElbow{0.1f, -0.2f, -0.34f};
constexpr vec3 kSupportElbow{-0.2f, -0.2f, -0.3f};
constexpr float kWall = 0.003f;  // the frame of an optic's window
}  // namespace

// The kit keeps a reference to the root, so the object must outlive it.
GunKit::GunKit(engine::GameObject& root, bool hands) : root_(root), model_(root), hands_(hands) {}

void GunKit::Box(vec3 centre, vec3 size, const Material& paint, vec3 euler) {
    model_.Part(PrimitiveType::Box, centre, size, paint, euler);
}

void GunKit::Tube(vec3 start, float length, float radius, const Material& paint) {
    // The cylinder stands along Y and is two units tall at scale 1, hence half the length as its Y
    // scale; 90 degrees about X lays it along Z. It is placed by its middle, so `start` is moved
    // on by half the length.
    model_.Part(PrimitiveType::Cylinder, start + vec3(0, 0, length / 2), {radius * 2, length / 2, radius * 2},
                paint, {90, 0, 0});
}

void GunKit::CrossTube(vec3 centre, float width, float radius, const Material& paint) {
    model_.Part(PrimitiveType::Cylinder, centre, {radius * 2, width / 2, radius * 2}, paint, {0, 0, 90});
}

void GunKit::Ball(vec3 centre, vec3 size, const Material& paint) {
    model_.Part(PrimitiveType::Sphere, centre, size, paint);
}

void GunKit::Beam(vec3 from, vec3 to, vec2 thickness, const Material& paint) {
    // The two ends must differ, since the direction is divided by their distance.
    const vec3 along = to - from;
    const float length = glm::length(along);
    const vec3 d = along / length;
    // Pitch, then yaw, turn the box's Z axis onto the direction; there is no roll. The right
    // forearm, offset (0.1, -0.2, -0.34), is about 0.41 long, pitched about 29 degrees down and
    // yawed about 164, so it points back.
    const vec3 euler{glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0};
    Box((from + to) * 0.5f, {thickness.x, thickness.y, length}, paint, euler);
}

void GunKit::Arm(vec3 at, vec3 size, vec3 elbowOffset) {
    if (!hands_) return;
    Box(at, size, paint::kSkin);
    Beam(at, at + elbowOffset, kForearm, paint::kSleeve);
}

void GunKit::GripHand(vec3 grip, float side) {
    // Only the elbow's X is mirrored by `side`; the hand stays where the caller puts it.
    Arm(grip, {0.052f, 0.07f, 0.062f}, {side * kRightElbow.x, kRightElbow.y, kRightElbow.z});
}

void GunKit::SupportHand(vec3 under) {
    // The hand is 0.045 tall and centred 0.01 below the given point, so it reaches 0.0125 above it
    // and closes round the handguard.
    Arm(under + vec3(0, -0.01f, 0), {0.068f, 0.045f, 0.09f}, kSupportElbow);
}

void GunKit::FistHand(vec3 at) {
    Arm(at, {0.05f, 0.07f, 0.06f}, kSupportElbow);
}

void GunKit::PistolGrip(vec3 top, vec3 size, const Material& paint, float rake) {
    // The box turns about its middle, so raking swings the foot back and the top slightly forward.
    Box(top - vec3(0, size.y / 2, 0.015f), size, paint, {rake, 0, 0});
}

void GunKit::IronSights(float x, float height, float rearZ, float frontZ) {
    constexpr float kEar = 0.005f, kGap = 0.006f, kEarHeight = 0.008f, kBlock = 0.04f;
    // The ears' centres lie 0.0055 either side of `x`, which leaves a clear gap of 0.006 for the
    // 0.004 wide front post.
    for (const float side : {-1.0f, 1.0f})
        Box({x + side * (kGap + kEar) / 2, height - kEarHeight / 2, rearZ}, {kEar, kEarHeight, 0.01f},
            paint::kBlued);
    Box({x, height - kEarHeight - kBlock / 2, rearZ}, {kGap + 2 * kEar, kBlock, 0.014f}, paint::kBlued);
    Box({x, height - 0.007f, frontZ}, {0.004f, 0.014f, 0.006f}, paint::kBlued);
    Box({x, height - 0.014f - kBlock / 2, frontZ}, {0.014f, kBlock, 0.016f}, paint::kBlued);
}

void GunKit::RedDot(float height, float z, float base, const Material& body) {
    constexpr float kHalf = 0.014f, kLength = 0.045f;
    for (const float side : {-1.0f, 1.0f}) {
        Box({side * kHalf, height, z}, {kWall, 2 * kHalf, kLength}, body);
        Box({0, height + side * kHalf, z}, {2 * kHalf, kWall, kLength}, body);
    }
    // The mount fills the space between `base` and the frame's lower edge, so `height` must exceed
    // `base` by more than kHalf. With 0.03 between them it is 0.016 tall.
    Box({0, (height - kHalf + base) / 2, z}, {0.02f, height - kHalf - base, 0.03f}, body);  // the mount
    Box({0, height, z + kLength / 2}, vec3(0.0025f), paint::kDot);
}

void GunKit::Holo(float height, float z, float base, const Material& body) {
    constexpr float kHalfWide = 0.02f, kHalfHigh = 0.013f, kLength = 0.06f;
    // The block ends at the window's lower edge, so `height` has to be more than kHalfHigh above
    // `base`.
    Box({0, (height - kHalfHigh + base) / 2, z}, {0.044f, height - kHalfHigh - base, kLength + 0.02f}, body);
    for (const float side : {-1.0f, 1.0f})
        Box({side * kHalfWide, height + 0.002f, z}, {kWall * 2, 2 * kHalfHigh + 0.004f, kLength}, body);
    Box({0, height + kHalfHigh + 0.003f, z}, {2 * kHalfWide + 0.006f, 0.006f, kLength}, body);  // the hood
    Box({0, height, z + kLength / 2 - 0.004f}, {0.004f, 0.004f, 0.001f}, paint::kDot);
    Box({0.012f, height - kHalfHigh - 0.008f, z - 0.01f}, {0.008f, 0.006f, 0.012f}, paint::kBlued);
}

void GunKit::Scope(float height, float rearZ, float length, float radius, float base, const Material& body) {
    Tube({0, height, rearZ}, length, radius, body);
    // Starts 0.02 behind the main tube and overlaps it by 0.03, so no gap shows at the joint.
    Tube({0, height, rearZ - 0.02f}, 0.05f, radius * 1.35f, body);           // the eyepiece
    Tube({0, height, rearZ + length - 0.06f}, 0.07f, radius * 1.55f, body);  // the objective bell
    Tube({0, height, rearZ + length + 0.008f}, 0.002f, radius * 1.3f, paint::kLens);
    Box({0, height + radius + 0.008f, rearZ + length * 0.45f}, {0.02f, 0.018f, 0.02f}, body);  // turrets
    Box({radius + 0.008f, height, rearZ + length * 0.45f}, {0.018f, 0.02f, 0.02f}, body);
    // The rings run from `base` up to the axis, so their upper ends are buried in the tube.
    for (const float at : {0.25f, 0.7f})
        Box({0, (height + base) / 2, rearZ + length * at}, {0.02f, height - base, 0.018f}, paint::kBlued);
}

void GunKit::Rail(float top, float fromZ, float toZ, float width) {
    const float length = toZ - fromZ;
    Box({0, top - 0.005f, (fromZ + toZ) / 2}, {width, 0.01f, length}, paint::kBlued);
    // About one rib per 0.04 of length, rounded down: 0.18 gives 4. The minimum of two also keeps
    // the division below from meeting zero on a short rail.
    const int ribs = std::max(2, static_cast<int>(length / 0.04f));
    for (int i = 0; i < ribs; ++i)
        Box({0, top + 0.001f, fromZ + length * (i + 0.5f) / ribs}, {width + 0.004f, 0.004f, 0.008f},
            paint::kBlued);
}

vec3 GunKit::Magazine(Feed kind, vec3 top, vec3 size, const Material& paint, float tilt) {
    // The child sits at the magazine's top, so the parts below are placed relative to that point
    // and follow when the child moves.
    engine::GameObject& child = engine::GameObject::Create("Magazine", &root_.transform());
    child.transform().SetLocalPosition(top);
    GunKit mag(child, false);
    switch (kind) {
        case Feed::Box:
        case Feed::Casket:
            mag.Box({0, -size.y / 2, 0}, size, paint, {tilt, 0, 0});
            break;
        case Feed::Curved: {
            // A banana: three sections, each swept further forward than the one above.
            const float third = size.y / 3;
            for (int i = 0; i < 3; ++i) {
                // The sections turn by 0.4, 1 and 1.6 times `tilt` and shift forward by 0, 0.175
                // and 0.7 of the depth. Each is a tenth taller than its share, so neighbours
                // overlap and the bend shows no gaps.
                const float angle = tilt * (0.4f + 0.6f * i);
                const float forward = size.z * 0.35f * i * i / 2;
                mag.Box({0, -third * (i + 0.5f), forward}, {size.x, third * 1.1f, size.z}, paint,
                        {angle, 0, 0});
            }
            break;
        }
        case Feed::Drum:
            mag.Box({0, -0.02f, 0}, {size.x * 0.6f, 0.04f, size.z * 0.35f}, paint);  // the neck
            // The drum's diameter is `size.y`; `size.z` affects only the neck.
            mag.CrossTube({0, -size.y / 2, 0}, size.x, size.y / 2, paint);
            // Wider than the drum by 0.008, so it stands out 0.004 on each side.
            mag.CrossTube({0, -size.y / 2, 0}, size.x + 0.008f, size.y * 0.12f, paint::kSteel);  // the winder
            break;
        case Feed::Belt:
            mag.Box({0, -size.y / 2, 0}, size, paint);
            mag.Box({0, -0.004f, size.z * 0.25f}, {size.x * 1.02f, 0.01f, size.z * 0.4f}, paint::kBlued);
            for (int i = 0; i < 3; ++i)  // the rounds of the belt running up into the feed tray
                mag.Box({size.x * 0.3f, 0.012f + 0.008f * i, -0.015f + 0.015f * i}, {0.02f, 0.008f, 0.012f},
                        paint::kBrass);
            break;
    }
    return top;
}

}  // namespace content
