/*
 * Turns a radius, a total height and an axis into the matching Bullet capsule, scaled with the
 * object. Each setter stores its value and reports it through ShapeChanged.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/bullet/ColliderState.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider::BuildShape(ColliderState& state, const glm::vec3& scale) const {
    const int axis = static_cast<int>(direction_);
    const glm::vec3 s = glm::abs(scale);
    // These are the two axes across the capsule, Z and X for Y. A capsule stays round, so the
    // larger scale wins.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = radius_ * across;
    // Bullet's height leaves out the caps: height 2 and radius 0.5 give 1. A height below the
    // diameter gives 0, a sphere.
    const float cylinder = std::max(0.0f, height_ * s[axis] - 2 * radius);
    switch (direction_) {
        case Direction::X:
            state.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            break;
        case Direction::Y:
            state.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            break;
        case Direction::Z:
            state.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            break;
    }
}

}  // namespace engine
