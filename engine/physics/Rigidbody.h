#pragma once
// A simulated body: the colliders on its object (not triggers, not meshes) become its shape, and
// the physics step moves its object. A kinematic body follows its transform instead and pushes
// others without being pushed. Fast bodies use continuous collision so they cannot skip a thin wall.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

struct BodyState;
class Collider;

enum class ForceMode {
    Force,           ///< newtons, over the next physics step
    Acceleration,    ///< m/s², over the next step, whatever the mass
    Impulse,         ///< newton-seconds, at once
    VelocityChange,  ///< m/s, at once, whatever the mass
};

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    float drag() const { return drag_; }
    void SetDrag(float drag);  ///< linear slow-down per second
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  ///< radians per second, world axes
    void SetAngularVelocity(const glm::vec3& velocity);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// A force given in the object's own axes.
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// A force applied at a world point, which also turns the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    /// Push away from `position`: full `force` at the centre falling to zero at `radius` (0: no
    /// fall-off). The push direction is taken from `upwardsModifier` metres below the centre, which
    /// throws bodies upwards.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletWorld;
    void ApplySettings();
    /// A force or impulse through the centre, or at `arm` from it.
    void Push(const glm::vec3& force, const glm::vec3* arm, ForceMode mode);
    /// Rebuild the body's shape from the colliders it holds (mass, inertia, continuous collision).
    void UpdateShape();
    void AttachCollider(Collider& collider);
    void DetachCollider(Collider& collider);
    /// Let every collider on the object choose again between this body and the static world.
    void RelinkColliders();

    std::unique_ptr<BodyState> state_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
};

}  // namespace engine
