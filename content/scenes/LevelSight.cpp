#include "content/scenes/LevelSight.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/level/LevelData.h"

namespace content {
namespace {

using glm::vec3;

/// A shape as the box it fills: its middle, half its size and the turn into its own frame.
struct Solid {
    vec3 centre, half;
    glm::quat toLocal;
};

Solid SolidOf(const engine::StaticShape& shape) {
    return {shape.position, shape.size * 0.5f, glm::inverse(engine::Transform::Euler(shape.eulerAngles))};
}

/// The slab test: the part [t0, t1] of the segment a + t (b - a) inside the box of `half`.
bool SegmentHitsBox(const vec3& a, const vec3& b, const vec3& half) {
    const vec3 d = b - a;
    float t0 = 0, t1 = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-6f) {
            if (std::abs(a[axis]) > half[axis]) return false;
            continue;
        }
        float near = (-half[axis] - a[axis]) / d[axis], far = (half[axis] - a[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

bool ClearSight(const engine::LevelData& level, const vec3& a, const vec3& b) {
    for (const engine::StaticShape& shape : level.shapes) {
        if (shape.surface == engine::SurfaceTag::Glass) continue;
        const Solid solid = SolidOf(shape);
        if (SegmentHitsBox(solid.toLocal * (a - solid.centre), solid.toLocal * (b - solid.centre),
                           solid.half))
            return false;
    }
    return true;
}

bool InOpenAir(const engine::LevelData& level, const vec3& point, float margin) {
    for (const engine::StaticShape& shape : level.shapes) {
        const Solid solid = SolidOf(shape);
        const vec3 local = glm::abs(solid.toLocal * (point - solid.centre));
        if (glm::all(glm::lessThanEqual(local, solid.half + vec3(margin)))) return false;
    }
    return true;
}

namespace {

constexpr float kCameraRoom = 0.35f;  ///< kept between the lens and any surface
constexpr float kLongestWayIn = 10, kWayInStep = 0.5f;
constexpr float kDistances[] = {6, 4.5f, 8, 3.2f, 10, 2.4f};
constexpr float kHeights[] = {2.2f, 1.4f, 3.6f, 5.2f};
constexpr int kTurns = 18;
constexpr float kFramingDegrees = 22, kFramingReach = 3;

/// A direction turned `degrees` about the upright from `ahead` (its rise kept).
vec3 Turned(const vec3& ahead, float degrees) {
    const float r = glm::radians(degrees);
    return {ahead.x * std::cos(r) + ahead.z * std::sin(r), ahead.y,
            -ahead.x * std::sin(r) + ahead.z * std::cos(r)};
}

/// The camera's look at the place: the head and the knees of whoever kneels or stands there.
bool SeesWhole(const engine::LevelData& level, const vec3& eye, const vec3& place) {
    return ClearSight(level, eye, place + vec3(0, 1.2f, 0)) &&
           ClearSight(level, eye, place + vec3(0, 0.4f, 0));
}

/// How many of the two looks either side of the middle of the frame run into something near the
/// lens: a wall filling half the picture.
int SidesBlocked(const engine::LevelData& level, const vec3& eye, const vec3& place) {
    const vec3 ahead = place + vec3(0, 1, 0) - eye;
    const float near = std::min(glm::length(ahead), kFramingReach);
    int blocked = 0;
    for (const float degrees : {-kFramingDegrees, kFramingDegrees})
        if (!ClearSight(level, eye, eye + Turned(glm::normalize(ahead), degrees) * near)) ++blocked;
    return blocked;
}

/// How far back along its own line of sight the camera can start and still fly in clear.
float WayIn(const engine::LevelData& level, const vec3& eye, const vec3& back) {
    float reach = 0;
    for (float d = kWayInStep; d <= kLongestWayIn; d += kWayInStep) {
        const vec3 start = eye + back * d;
        if (!InOpenAir(level, start, kCameraRoom) || !ClearSight(level, start, eye)) break;
        reach = d;
    }
    return reach;
}

}  // namespace

bool FindVantage(const engine::LevelData& level, const vec3& place, const vec3& from, Vantage& out) {
    vec3 ahead = from - place;
    ahead.y = 0;
    ahead = glm::length(ahead) > 0.1f ? glm::normalize(ahead) : vec3(0, 0, -1);
    float best = -1e9f;
    for (int turn = 0; turn < kTurns; ++turn) {
        const float degrees = 360.0f * static_cast<float>(turn) / kTurns;
        const float offSide = std::min(degrees, 360 - degrees) / 180;  // 0 on the side of `from`, 1 behind
        for (const float distance : kDistances)
            for (const float height : kHeights) {
                const vec3 eye = place + Turned(ahead, degrees) * distance + vec3(0, height, 0);
                if (!InOpenAir(level, eye, kCameraRoom) || !SeesWhole(level, eye, place)) continue;
                const vec3 back = glm::normalize(eye - place - vec3(0, 1, 0));
                const float wayIn = WayIn(level, eye, back);
                const float score = wayIn - 3 * offSide - 0.3f * std::abs(distance - 6) - 0.2f * height -
                                    4 * static_cast<float>(SidesBlocked(level, eye, place));
                if (score <= best) continue;
                best = score;
                out = {eye, eye + back * wayIn};
            }
    }
    return best > -1e9f;
}

}  // namespace content
