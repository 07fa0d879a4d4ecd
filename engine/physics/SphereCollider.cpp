/*
 * Describes a sphere to Bullet and has it rebuilt through ShapeChanged whenever the radius or
 * centre changes.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/bullet/ColliderState.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::BuildShape(ColliderState& state, const glm::vec3& scale) const {
    // Mirrored axes must not give a negative radius: radius 0.5 under scale (1, -3, 2) becomes
    // 1.5.
    const glm::vec3 s = glm::abs(scale);
    state.shape = std::make_unique<btSphereShape>(radius_ * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
