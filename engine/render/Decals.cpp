/*
 * Keeps placed marks in a bounded queue and turns them into triangles for each camera. Place
 * converts a mark into its anchor's local space, Expand brings it back to world space with the
 * anchor's current matrix, and Prune drops marks that have faded or lost their anchor. Place
 * appends at the back, so the oldest mark is at the front.
 */
#include "engine/render/Decals.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Distance of the stored tips from the point. Only their directions matter later, as Expand
// normalises the differences.
constexpr float kTipLength = 0.05f;
constexpr float kLift = 0.004f;  // metres off the surface, against flicker with it
constexpr float kGoldenAngle = 2.3999632f;

// Crossing the normal with a nearly parallel axis gives a vector close to zero that cannot be
// normalised well, hence the x axis for floors and ceilings.
glm::vec3 AnyTangent(glm::vec3 normal) {
    const glm::vec3 side = std::abs(normal.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(side, normal));
}

glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) {
    return glm::vec3(m * glm::vec4(p, 1));
}

}  // namespace

void Decals::Add(DecalKind kind, glm::vec3 point, glm::vec3 normal, float size, GameObject* on) {
    if (Renderer* renderer = Renderer::Find())
        renderer->decals().Place(kind, point, normal, size, on, Time::time());
}

void Decals::Place(DecalKind kind, glm::vec3 point, glm::vec3 normal, float size, GameObject* on, float now) {
    if (glm::dot(normal, normal) < 1e-12f || size <= 0) return;
    normal = glm::normalize(normal);
    // Each mark turns a golden angle on from the last, so neighbouring holes never look stamped.
    const float turn = kGoldenAngle * static_cast<float>(placed_++);
    const glm::vec3 u = AnyTangent(normal), v = glm::cross(normal, u);
    // u and v are perpendicular unit vectors in the surface, so the tangent keeps unit length at
    // any turn.
    const glm::vec3 tangent = u * std::cos(turn) + v * std::sin(turn);
    Decal decal{kind,
                size,
                now,
                std::fmod(turn, 1.0f),
                point,
                point + normal * kTipLength,
                point + tangent * kTipLength,
                on,
                on != nullptr};
    if (on) {
        const glm::mat4 toLocal = glm::inverse(on->transform().localToWorldMatrix());
        decal.point = Apply(toLocal, decal.point);
        decal.normalTip = Apply(toLocal, decal.normalTip);
        decal.tangentTip = Apply(toLocal, decal.tangentTip);
    }
    // Making room before the append keeps the queue at kCapacity or below.
    if (decals_.size() == kCapacity) decals_.pop_front();
    decals_.push_back(decal);
}

void Decals::Prune(float now) {
    // The anchored flag tells a mark whose object is gone from one that was placed on no object,
    // since the anchor is null in both cases.
    std::erase_if(decals_,
                  [now](const Decal& d) { return Opacity(now - d.born) <= 0 || (d.anchored && !d.anchor); });
}

void Decals::Expand(std::uint32_t layerMask, glm::vec3 eye, float reach, float now,
                    std::vector<DecalVertex>& out) const {
    for (const Decal& d : decals_) {
        const GameObject* on = d.anchor.get();
        if (d.anchored && (!on || !on->activeInHierarchy())) continue;
        // A mark without an anchor counts as being on layer 0.
        if (!((layerMask >> (on ? on->layer() : 0)) & 1u)) continue;
        glm::vec3 point = d.point, normalTip = d.normalTip, tangentTip = d.tangentTip;
        if (on) {
            const glm::mat4& toWorld = on->transform().localToWorldMatrix();
            point = Apply(toWorld, point);
            normalTip = Apply(toWorld, normalTip);
            tangentTip = Apply(toWorld, tangentTip);
        }
        if (glm::distance(point, eye) > reach) continue;
        AppendQuad(out, point, glm::normalize(normalTip - point), glm::normalize(tangentTip - point), d.size,
                   d.kind, Opacity(now - d.born), d.seed);
    }
}

float Decals::Opacity(float age) {
    // At age 33 this gives 1 - 3 / 6 = 0.5; before age 30 the value exceeds 1 and is clamped.
    return glm::clamp(1 - (age - kLifetime) / kFadeSeconds, 0.0f, 1.0f);
}

void Decals::AppendQuad(std::vector<DecalVertex>& out, glm::vec3 centre, glm::vec3 normal, glm::vec3 tangent,
                        float size, DecalKind kind, float opacity, float seed) {
    const glm::vec3 u = tangent * (size * 0.5f), v = glm::cross(normal, tangent) * (size * 0.5f);
    const glm::vec3 c = centre + normal * kLift;
    const glm::vec3 look(opacity, static_cast<float>(kind), seed);
    const DecalVertex a{c - u - v, {0, 0}, look}, b{c + u - v, {1, 0}, look};
    const DecalVertex e{c + u + v, {1, 1}, look}, f{c - u + v, {0, 1}, look};
    // Both triangles share the diagonal from a to e and wind the same way.
    out.insert(out.end(), {a, b, e, a, e, f});
}

}  // namespace engine
