/*
 * Ties a collider's place in the physics world to its component being enabled, and passes later
 * changes on. A new shape or material is rebuilt in place, while a new trigger flag takes the
 * collider out and links it again. While it is unlinked, both only store the value.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/BulletWorld.h"
#include "engine/physics/bullet/ColliderState.h"

namespace engine {

Collider::Collider() : state_(std::make_unique<ColliderState>()) {}

// Colliders leave the world in OnDisable, which the engine runs before destroying any component.
Collider::~Collider() = default;

void Collider::OnEnable() {
    BulletWorld::Current().Link(*this);
}

void Collider::OnDisable() {
    BulletWorld::Current().Unlink(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    // Set before Relink, so the collider enters the world again with the new flag.
    isTrigger_ = trigger;
    Relink();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = GetComponent<Rigidbody>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::ShapeChanged() {
    if (state_->linked) BulletWorld::Current().Rebuild(*this);
}

void Collider::Relink() {
    if (!state_->linked) return;
    BulletWorld& world = BulletWorld::Current();
    world.Unlink(*this);
    world.Link(*this);
}

}  // namespace engine
