/*
 * Moves an upright capsule on request and records what it touched. Move lets a CapsuleMover work
 * out the path from the capsule's centre, writes the result back to the transform, places the
 * collider in the world and derives the velocity. The flags kept from one Move tell the next
 * whether it starts on the ground.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/CapsuleMover.h"
#include "engine/physics/bullet/ColliderState.h"

namespace engine {

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::BuildShape(ColliderState& state, const glm::vec3& scale) const {
    const float radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.z));
    const float cylinder = std::max(0.0f, height_ * std::abs(scale.y) - 2 * radius);
    state.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    ColliderState& state = *state_;
    // An ignored move leaves the flags and velocity of the last real one in place.
    if (!state.linked || glm::length(motion) < minMoveDistance) return flags_;
    BulletWorld& world = BulletWorld::Current();
    Transform& t = transform();
    const glm::vec3 before = t.position();
    // The mover works on the capsule's centre, so this offset is added before the move and taken
    // off after it.
    const glm::vec3 offset = t.TransformPoint(center_) - before;
    const CapsuleMover::Settings settings{skinWidth, std::cos(glm::radians(slopeLimit)), stepOffset,
                                          collisionMask};
    CapsuleMover mover(world.dynamics(), *state.object, t, settings);
    const CapsuleMover::Result result = mover.Move(ToBt(before + offset), ToBt(motion), isGrounded());
    flags_ = static_cast<CollisionFlags>(result.flags);
    t.SetPosition(ToGlm(result.position) - offset);
    world.Place(*this);
    const float dt = Time::deltaTime();
    // A frame time of zero gives zero velocity instead of a division by zero.
    velocity_ = dt > 0 ? (t.position() - before) / dt : glm::vec3(0);
    return flags_;
}

}  // namespace engine
