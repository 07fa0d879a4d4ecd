/*
 * Measures how open the surroundings of a surface point are by casting short rays at nearby
 * solids. The constructor turns each solid shape into an occluder holding world bounds plus either
 * a box in its own axes or a list of triangles. Openness then picks the occluders near the point,
 * turns the shared fan about the surface normal and asks Hit for the closest obstacle on each ray.
 * Nothing changes after construction, so Openness only reads the occluders and the fan.
 */
#include "engine/level/OcclusionBaker.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/level/LevelGeometry.h"

namespace engine {
namespace {

// Far above kReach, so a miss can take part in std::min and still fail the reach test in Openness.
constexpr float kMiss = 1e9f;
/// Rays start this far off the surface, so a face never hides itself.
constexpr float kLift = 0.02f;

/// A golden-angle spiral over the disc lifted onto the hemisphere: cosine-weighted directions.
std::vector<glm::vec3> RayFan() {
    std::vector<glm::vec3> fan;
    const float golden = std::numbers::pi_v<float> * (3 - std::sqrt(5.0f));
    for (int i = 0; i < OcclusionBaker::kRays; ++i) {
        // Equal steps in r squared give each ray an equal share of the disc. With 16 rays, the
        // first has r = 0.18 and z = 0.98, almost along the normal, and the last has r = 0.98 and
        // z = 0.18, almost level.
        const float r = std::sqrt((i + 0.5f) / OcclusionBaker::kRays);
        const float angle = golden * static_cast<float>(i);
        fan.emplace_back(r * std::cos(angle), r * std::sin(angle), std::sqrt(std::max(0.0f, 1 - r * r)));
    }
    return fan;
}

/// Entry distance of a ray into an axis-aligned box centred on the origin; kMiss when it misses.
float SlabHit(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& half) {
    // The ray is inside the box where its intervals for the three axes overlap. From (0, 0, 5)
    // along -Z with half sizes of 1, Z gives 6 and 4, swapped to enter 4 and leave 6, while X and
    // Y are parallel and inside, so the hit is at 4.
    float enter = -kMiss, leave = kMiss;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces would divide by nearly zero; it misses if it starts
        // outside them, otherwise this axis sets no limit.
        if (std::abs(direction[axis]) < 1e-8f) {
            if (std::abs(origin[axis]) > half[axis]) return kMiss;
            continue;
        }
        float a = (-half[axis] - origin[axis]) / direction[axis];
        float b = (half[axis] - origin[axis]) / direction[axis];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    // An empty overlap is a miss, and so is a box wholly behind the origin, where leave is
    // negative.
    if (leave < std::max(enter, 0.0f)) return kMiss;
    return std::max(enter, 0.0f);  // a ray starting inside a solid is blocked at once
}

// Solves for the barycentric coordinates u and v of the crossing point, then for the distance. The
// sign of det is not tested, so a triangle blocks from both sides.
float TriangleHit(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3* t) {
    const glm::vec3 e1 = t[1] - t[0], e2 = t[2] - t[0];
    const glm::vec3 p = glm::cross(direction, e2);
    const float det = glm::dot(e1, p);
    // A determinant near zero means the ray runs parallel to the triangle's plane or the triangle
    // has no area.
    if (std::abs(det) < 1e-9f) return kMiss;
    const glm::vec3 s = origin - t[0];
    const float u = glm::dot(s, p) / det;
    if (u < 0 || u > 1) return kMiss;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(direction, q) / det;
    if (v < 0 || u + v > 1) return kMiss;
    const float distance = glm::dot(e2, q) / det;
    return distance >= 0 ? distance : kMiss;
}

bool Occludes(const StaticShape& shape) {
    return shape.surface != SurfaceTag::Glass && shape.surface != SurfaceTag::Water;
}

}  // namespace

OcclusionBaker::OcclusionBaker(std::span<const StaticShape> shapes) : fan_(RayFan()) {
    for (const StaticShape& shape : shapes) {
        if (!Occludes(shape)) continue;
        const TriangleMesh mesh = LevelGeometry::ShapeMesh(shape);
        // The bounds grow from the first vertex, so the mesh must have at least one.
        Occluder o{mesh.vertices.front(), mesh.vertices.front(), {}, shape.position, shape.size * 0.5f, {}};
        for (const glm::vec3& v : mesh.vertices) {
            o.boundsMin = glm::min(o.boundsMin, v);
            o.boundsMax = glm::max(o.boundsMax, v);
        }
        if (shape.kind == ShapeKind::Box) {
            // The conjugate of a unit quaternion is its inverse, so this turns world directions
            // into box axes. The triangle list stays empty, which is how Hit recognises a box.
            o.toLocal = glm::conjugate(Transform::Euler(shape.eulerAngles));
        } else {
            for (std::uint32_t index : mesh.indices) o.triangles.push_back(mesh.vertices[index]);
        }
        occluders_.push_back(std::move(o));
    }
}

float OcclusionBaker::Hit(const Occluder& o, const glm::vec3& origin, const glm::vec3& direction,
                          float reach) {
    // The slab distance is not cut at reach here; Openness discards hits that are too far.
    if (o.triangles.empty()) return SlabHit(o.toLocal * (origin - o.centre), o.toLocal * direction, o.half);
    float nearest = kMiss;
    for (std::size_t i = 0; i + 2 < o.triangles.size(); i += 3)
        nearest = std::min(nearest, TriangleHit(origin, direction, &o.triangles[i]));
    return nearest <= reach ? nearest : kMiss;
}

float OcclusionBaker::Openness(const glm::vec3& point, const glm::vec3& normal) const {
    const glm::vec3 origin = point + normal * kLift;
    std::vector<const Occluder*> near;
    for (const Occluder& o : occluders_) {
        // Directions have unit length, so an origin outside the bounds grown by kReach cannot hit
        // this occluder within reach.
        if (glm::all(glm::greaterThanEqual(origin, o.boundsMin - kReach)) &&
            glm::all(glm::lessThanEqual(origin, o.boundsMax + kReach)))
            near.push_back(&o);
    }
    if (near.empty()) return 1;
    // A frame about the normal to turn the fan with.
    const glm::vec3 side = std::abs(normal.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 tangent = glm::normalize(glm::cross(side, normal));
    const glm::vec3 bitangent = glm::cross(normal, tangent);
    float blocked = 0;
    for (const glm::vec3& f : fan_) {
        const glm::vec3 direction = tangent * f.x + bitangent * f.y + normal * f.z;
        float nearest = kMiss;
        for (const Occluder* o : near) nearest = std::min(nearest, Hit(*o, origin, direction, kReach));
        // Nearer hits darken more: one at 0.5 m adds 0.75, one at 2 m adds nothing. If all 16 rays
        // hit at 0.5 m, blocked is 12 and the openness 0.25.
        if (nearest < kReach) blocked += 1 - nearest / kReach;
    }
    return std::clamp(1 - blocked / kRays, 0.0f, 1.0f);
}

}  // namespace engine
