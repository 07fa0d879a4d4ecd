#pragma once
// Base of every collider. A collider takes its object's layer and world pose; one on an object with
// an enabled Rigidbody moves with that body, any other is static and follows its transform when
// code moves it. A trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of blocking.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class Rigidbody;
struct ColliderState;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);
    /// The enabled rigid body on this object, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    /// Size or centre changed: rebuild the shape in place.
    void ShapeChanged();

private:
    friend class BulletWorld;
    friend class Rigidbody;
    friend class CharacterController;
    /// Make the Bullet shape for the object's world scale into `state.shape`.
    virtual void BuildShape(ColliderState& state, const glm::vec3& scale) const = 0;
    /// Offset of the shape from the object's origin, in the object's local space.
    virtual glm::vec3 shapeCenter() const = 0;
    /// The character controller moves itself and is never pushed by bodies.
    virtual bool isController() const { return false; }
    /// False for shapes that only exist as static geometry (meshes) or move themselves.
    virtual bool joinsBody() const { return !isController(); }
    /// Re-enter the world after the trigger flag or the body changed.
    void Relink();

    std::unique_ptr<ColliderState> state_;
    PhysicMaterial material_;
    bool isTrigger_ = false;
};

}  // namespace engine
