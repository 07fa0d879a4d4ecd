/*
 * Wraps a Bullet rigid body whose shape is assembled from the colliders attached to it.
 * BulletWorld calls AttachCollider and DetachCollider; both end in UpdateShape, which picks the
 * shape and runs ApplySettings to derive mass, inertia, damping, gravity and continuous collision
 * again. The setters store their value and go through ApplySettings too, so the fields here are
 * the source and the Bullet body is a copy. Forces funnel into Push or AddTorque, which ignore
 * kinematic bodies and wake the others.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/BodyState.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/ColliderState.h"

namespace engine {
namespace {

/// Drag d slows a body by the factor e^(-d) per second.
btScalar DampingOf(float drag) {
    // Bullet multiplies velocity by (1 - damping)^dt, so this value yields e^(-d * dt) at any step
    // size. Drag 0.05 becomes a damping of about 0.049; negative drag counts as 0.
    return 1 - std::exp(-std::max(0.0f, drag));
}

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
    // A body without colliders has no extent to compute inertia from, so it gets a stand-alone
    // value that grows with mass: mass 2 gives 0.2 on each axis.
    if (shape.isCompound() && static_cast<const btCompoundShape&>(shape).getNumChildShapes() == 0)
        return btVector3(1, 1, 1) * (0.1f * mass);
    btVector3 inertia;
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
}

/// Continuous collision for any move longer than half the body's thinnest extent in one step.
void SetContinuousCollision(btRigidBody& body) {
    const btCollisionShape& shape = *body.getCollisionShape();
    if (shape.isCompound() && static_cast<const btCompoundShape&>(shape).getNumChildShapes() == 0) return;
    btVector3 low, high;
    shape.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 extent = high - low;
    // With a thinnest extent of 0.2, sweeping starts once a step moves the body more than 0.1,
    // using a sphere of radius 0.08 that still fits inside the shape.
    const btScalar thinnest = std::min({extent.x(), extent.y(), extent.z()});
    body.setCcdMotionThreshold(0.5f * thinnest);
    body.setCcdSweptSphereRadius(0.4f * thinnest);
}

}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<BodyState>(*this)) {
    // No motion state is passed: BulletWorld copies poses in both directions itself.
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, &state_->compound,
                                                  InertiaOf(state_->compound, mass_));
    state_->body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *state_->body;
    // The user index tells OwnerOf and BodyOf that the user pointer is a BodyState and not a
    // Collider, so the two must be set together.
    body.setUserPointer(state_.get());
    body.setUserIndex(kBodyObject);
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

// Defined here because BodyState is incomplete in the header.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    // Adding the body first sets inWorld, so colliders attached afterwards also get their
    // broadphase entry refreshed by UpdateShape.
    BulletWorld::Current().AddBody(*this);
    RelinkColliders();
}

void Rigidbody::OnDisable() {
    BulletWorld::Current().RemoveBody(*this);
    RelinkColliders();
}

void Rigidbody::RelinkColliders() {
    for (Collider* collider : gameObject().GetComponents<Collider>())
        if (collider->isActiveAndEnabled()) collider->Relink();
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats mass 0 as a static body, so the mass is kept above zero.
    mass_ = std::max(mass, 1e-4f);
    ApplySettings();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    ApplySettings();
    if (!kinematic) {
        // Released bodies start at rest, not with the speed Bullet derived from scripted moves.
        btRigidBody& body = *state_->body;
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
    // Bullet sorts bodies into moving and static ones when they are added, so a changed kinematic
    // state needs a fresh insertion.
    BulletWorld::Current().ReAddBody(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    ApplySettings();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag;
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    ApplySettings();
}

void Rigidbody::ApplySettings() {
    btRigidBody& body = *state_->body;
    const int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(isKinematic_ ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    // Zero mass gives a kinematic body no inverse mass or inertia, so contacts cannot push it.
    // mass_ keeps the real value for when the body is released.
    if (isKinematic_)
        body.setMassProps(0, btVector3(0, 0, 0));
    else
        body.setMassProps(mass_, InertiaOf(*state_->body->getCollisionShape(), mass_));
    body.updateInertiaTensor();
    body.setDamping(DampingOf(drag_), DampingOf(angularDrag_));
    const bool falls = useGravity_ && !isKinematic_;
    // Without this flag Bullet would overwrite the body's zero gravity with the world's when the
    // body is added.
    body.setFlags(falls ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                        : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Outside the world gravity is left at zero; adding the body lets Bullet fill it in if the
    // flag above is clear. This must follow setMassProps, because Bullet stores gravity as a force
    // scaled by mass.
    const bool inWorld = state_->inWorld;
    body.setGravity(falls && inWorld ? BulletWorld::Current().dynamics().getGravity() : btVector3(0, 0, 0));
    // A Bullet body has one friction and one restitution, so the first attached collider decides
    // for the whole body.
    if (!state_->colliders.empty()) {
        const PhysicMaterial& material = state_->colliders.front()->material();
        body.setFriction(material.friction);
        body.setRestitution(material.bounciness);
    }
    SetContinuousCollision(body);
    // Forced because the plain setter refuses to leave DISABLE_DEACTIVATION, which would keep a
    // released body from ever sleeping.
    body.forceActivationState(isKinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

void Rigidbody::AttachCollider(Collider& collider) {
    // Child offsets are in the body's unscaled frame: centre (0, 1, 0) under scale 2 sits at (0,
    // 2, 0).
    const glm::vec3 offset = collider.shapeCenter() * transform().lossyScale();
    state_->compound.addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(offset)),
                                   collider.state_->shape.get());
    state_->colliders.push_back(&collider);
    collider.state_->body = this;
    UpdateShape();
}

void Rigidbody::DetachCollider(Collider& collider) {
    // Runs while the shape still exists, since the child is found by its pointer. UpdateShape then
    // moves the body off that shape before Detach destroys it.
    state_->compound.removeChildShape(collider.state_->shape.get());
    std::erase(state_->colliders, &collider);
    collider.state_->body = nullptr;
    UpdateShape();
}

void Rigidbody::UpdateShape() {
    state_->compound.recalculateLocalAabb();
    // Bullet sweeps only convex shapes for continuous collision, so a body made of one centred
    // collider (a grenade, a rocket) uses that shape itself.
    const auto& colliders = state_->colliders;
    const bool single = colliders.size() == 1 && colliders.front()->shapeCenter() == glm::vec3(0);
    state_->body->setCollisionShape(single ? colliders.front()->state_->shape.get() : &state_->compound);
    ApplySettings();
    // Pairs cached for the former shape must go, as the new one may be of a different kind.
    if (state_->inWorld) BulletWorld::Current().RefreshProxy(*state_->body);
}

glm::vec3 Rigidbody::velocity() const {
    return ToGlm(state_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    state_->body->setLinearVelocity(ToBt(velocity));
    state_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return ToGlm(state_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    state_->body->setAngularVelocity(ToBt(velocity));
    state_->body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    Push(force, nullptr, mode);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) {
    AddForce(transform().rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    // Bullet expects the arm from the centre of mass in world axes, not the world point itself.
    const glm::vec3 arm = position - ToGlm(state_->body->getCenterOfMassPosition());
    Push(force, &arm, mode);
}

void Rigidbody::Push(const glm::vec3& force, const glm::vec3* arm, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& body = *state_->body;
    // Bullet divides by mass, so mass-free modes multiply by it first: 3 m/s² on mass 2 is applied
    // as 6 N and comes out as 3 again.
    const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    const btVector3 f = ToBt(massFree ? force * mass_ : force);
    const btVector3 at = arm ? ToBt(*arm) : btVector3(0, 0, 0);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body.applyForce(f, at);
    else
        body.applyImpulse(f, at);
    body.activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic_) return;
    btRigidBody& body = *state_->body;
    btVector3 t = ToBt(torque);
    // The angular counterpart of multiplying by mass: the world inertia tensor turns an angular
    // acceleration into a torque. Kinematic bodies have returned already, as their inverse inertia
    // is zero and cannot be inverted.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        t = body.getInvInertiaTensorWorld().inverse() * t;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body.applyTorque(t);
    else
        body.applyTorqueImpulse(t);
    body.activate(true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& torque, ForceMode mode) {
    AddTorque(transform().rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const glm::vec3 center = ToGlm(state_->body->getCenterOfMassPosition());
    const float distance = glm::distance(center, position);
    if (radius > 0 && distance > radius) return;
    // Fall-off uses the true distance, without the upwards shift: force 100 with radius 5 at
    // distance 2 gives 100 * (1 - 0.4) = 60.
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    const glm::vec3 away = center - (position - glm::vec3(0, upwardsModifier, 0));
    const float length = glm::length(away);
    // A body right at the push point has no direction to normalise and is sent straight up.
    const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0, 1, 0);
    AddForce(direction * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    return state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    state_->body->activate(true);
}

}  // namespace engine
