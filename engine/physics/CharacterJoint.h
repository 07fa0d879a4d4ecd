#pragma once
// A ball-and-socket joint for a ragdoll's limbs: holds the Rigidbody on this object to
// `connectedBody` at `anchor`, letting it swing within a cone about the twist axis and twist about
// that axis, each within its limit. The pose the two bodies have when the joint starts holding is
// its rest pose. It holds while both bodies are in the world and at least one of them is simulated,
// so two kinematic parts keep following their transforms; it lets go while either body is disabled
// and when either is destroyed. The two bodies it joins never collide with each other.
//   auto& neck = head.AddComponent<CharacterJoint>();
//   neck.SetAnchor({0, -0.17f, 0});
//   neck.SetLimits({.swing1 = 30, .swing2 = 15, .twist = 30});
//   neck.SetConnectedBody(&torsoBody);
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class btConeTwistConstraint;

namespace engine {

class Rigidbody;

/// How far a joint lets its body turn from the rest pose, in degrees each way.
struct JointLimits {
    float swing1 = 40;  ///< about the swing axis
    float swing2 = 40;  ///< about the axis square to the twist and swing axes
    float twist = 20;   ///< about the twist axis
};

class CharacterJoint : public Component {
public:
    CharacterJoint();
    ~CharacterJoint() override;

    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody* body);
    /// Where the bodies are held together, in this object's local space.
    glm::vec3 anchor() const { return anchor_; }
    void SetAnchor(const glm::vec3& anchor);
    /// The twist axis, along the limb, in this object's local space.
    glm::vec3 axis() const { return axis_; }
    void SetAxis(const glm::vec3& axis);
    /// The axis of the first swing, in this object's local space (made square to the twist axis).
    glm::vec3 swingAxis() const { return swingAxis_; }
    void SetSwingAxis(const glm::vec3& axis);
    const JointLimits& limits() const { return limits_; }
    void SetLimits(const JointLimits& limits);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BulletWorld;
    /// Whether `body` is one of the two bodies this joint joins.
    bool Joins(const Rigidbody& body) const;
    /// Let go, then hold again at the bodies' present pose when both can be held.
    void Rejoin();
    void Leave();

    std::unique_ptr<btConeTwistConstraint> constraint_;
    Ref<Rigidbody> connectedBody_;
    glm::vec3 anchor_{0};
    glm::vec3 axis_{0, 1, 0};
    glm::vec3 swingAxis_{1, 0, 0};
    JointLimits limits_;
};

}  // namespace engine
