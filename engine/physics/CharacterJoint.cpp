#include "engine/physics/CharacterJoint.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"

namespace engine {
namespace {

/// A unit vector square to `twist`, as close to `wanted` as can be.
glm::vec3 SquareTo(const glm::vec3& twist, const glm::vec3& wanted) {
    const glm::vec3 square = wanted - twist * glm::dot(wanted, twist);
    if (glm::length(square) > 1e-4f) return glm::normalize(square);
    const glm::vec3 other = std::abs(twist.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(twist, other));
}

/// The joint's frame in a body: at `origin`, with X along the twist axis and Z along the first
/// swing axis, which is how Bullet's cone twist reads its limits (twist about X, swing 1 about Z,
/// swing 2 about Y).
btTransform JointFrame(const btVector3& origin, const glm::vec3& axis, const glm::vec3& swingAxis) {
    const glm::vec3 twist = glm::normalize(axis);
    const glm::vec3 swing = SquareTo(twist, swingAxis);
    const glm::vec3 third = glm::cross(swing, twist);
    const btMatrix3x3 basis(twist.x, third.x, swing.x, twist.y, third.y, swing.y, twist.z, third.z, swing.z);
    return btTransform(basis, origin);
}

/// A body's pose as its object has it: Bullet picks it up at the next step.
btTransform PoseOf(const Rigidbody& body) {
    return MakePose(body.transform().position(), body.transform().rotation());
}

}  // namespace

CharacterJoint::CharacterJoint() = default;

// Joints let go in OnDisable, which the engine runs before destroying any component.
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::OnEnable() {
    BulletWorld::Current().AddJoint(*this);
    Rejoin();
}

void CharacterJoint::OnDisable() {
    Leave();
    BulletWorld::Current().RemoveJoint(*this);
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    if (isActiveAndEnabled()) Rejoin();
}

void CharacterJoint::SetAnchor(const glm::vec3& anchor) {
    anchor_ = anchor;
    if (isActiveAndEnabled()) Rejoin();
}

void CharacterJoint::SetAxis(const glm::vec3& axis) {
    axis_ = axis;
    if (isActiveAndEnabled()) Rejoin();
}

void CharacterJoint::SetSwingAxis(const glm::vec3& axis) {
    swingAxis_ = axis;
    if (isActiveAndEnabled()) Rejoin();
}

void CharacterJoint::SetLimits(const JointLimits& limits) {
    limits_ = limits;
    if (isActiveAndEnabled()) Rejoin();
}

bool CharacterJoint::Joins(const Rigidbody& body) const {
    return GetComponent<Rigidbody>() == &body || connectedBody_.get() == &body;
}

void CharacterJoint::Rejoin() {
    Leave();
    const Rigidbody* own = GetComponent<Rigidbody>();
    const Rigidbody* other = connectedBody_.get();
    btRigidBody* ownBody = BulletWorld::BodyInWorld(own);
    btRigidBody* otherBody = BulletWorld::BodyInWorld(other);
    if (!ownBody || !otherBody || own == other) return;
    // Two kinematic bodies follow their transforms; there is nothing to hold.
    if (own->isKinematic() && other->isKinematic()) return;
    const btTransform ownPose = PoseOf(*own);
    const btTransform otherPose = PoseOf(*other);
    const btVector3 anchor = ownPose.inverse() * ToBt(transform().TransformPoint(anchor_));
    const btTransform frame = JointFrame(anchor, axis_, swingAxis_);
    constraint_ = std::make_unique<btConeTwistConstraint>(*ownBody, *otherBody, frame,
                                                          otherPose.inverse() * ownPose * frame);
    constraint_->setLimit(glm::radians(limits_.swing1), glm::radians(limits_.swing2),
                          glm::radians(limits_.twist));
    BulletWorld::Current().Join(*constraint_);
}

void CharacterJoint::Leave() {
    if (!constraint_) return;
    BulletWorld::Current().Unjoin(*constraint_);
    constraint_.reset();
}

}  // namespace engine
