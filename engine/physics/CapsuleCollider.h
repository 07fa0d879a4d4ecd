/*
 * Holds a capsule's dimensions, which change only through setters so that the Bullet shape can be
 * rebuilt to match.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule of total `height` (caps included) along one local axis.
class CapsuleCollider : public Collider {
public:
    // The values double as vector component indices: BuildShape uses them to pick the scale along
    // the capsule.
    enum class Direction { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);

private:
    void BuildShape(ColliderState& state, const glm::vec3& scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

    float radius_ = 0.5f;
    float height_ = 2;
    glm::vec3 center_{0};
    Direction direction_ = Direction::Y;
};

}  // namespace engine
