#pragma once
// An upright capsule moved by code: Move() slides along walls, climbs ramps up to the slope limit
// and steps up to the step offset, and never lets the capsule pass through static geometry or
// bodies. It counts as a body for triggers; bodies bounce off it but cannot push it.
#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

/// Which sides of the capsule touched something during the last Move.
enum CollisionFlags : unsigned {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4
};

class CharacterController : public Collider {
public:
    float slopeLimit = 45;                ///< steepest walkable ground, degrees
    float stepOffset = 0.3f;              ///< tallest step climbed without jumping, metres
    float skinWidth = 0.02f;              ///< gap kept between the capsule and what it touches
    float minMoveDistance = 0.001f;       ///< shorter moves are ignored
    unsigned collisionMask = kAllLayers;  ///< layers whose colliders block it; others pass through

    float height() const { return height_; }
    void SetHeight(float height);  ///< total height, caps included
    float radius() const { return radius_; }
    void SetRadius(float radius);
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    /// Move by `motion` (world metres) as far as the world allows; returns what was touched.
    CollisionFlags Move(const glm::vec3& motion);
    /// Touched ground during the last Move.
    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    CollisionFlags collisionFlags() const { return flags_; }
    /// Distance actually moved by the last Move over the frame time.
    glm::vec3 velocity() const { return velocity_; }

private:
    void BuildShape(ColliderState& state, const glm::vec3& scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }
    bool isController() const override { return true; }

    float height_ = 2;
    float radius_ = 0.5f;
    glm::vec3 center_{0};
    CollisionFlags flags_ = kCollidedNone;
    glm::vec3 velocity_{0};
};

}  // namespace engine
