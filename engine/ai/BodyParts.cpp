#include "engine/ai/BodyParts.h"

#include "engine/physics/CharacterJoint.h"

namespace engine {
namespace {

// How far a thrown body bends: the head nods and turns a little and tips less to the side; the
// torso folds forward and back at the hip more than it leans sideways. Swing 1 is about the
// soldier's right, swing 2 about its forward axis, twist about its spine.
constexpr JointLimits kNeck{.swing1 = 35, .swing2 = 20, .twist = 30};
constexpr JointLimits kHip{.swing1 = 50, .swing2 = 15, .twist = 15};

/// Hold `part` to the part below it at `anchor` on `part`.
void JoinBelow(Component& part, Component& below, const glm::vec3& anchor, const JointLimits& limits) {
    auto& joint = part.gameObject().AddComponent<CharacterJoint>();
    joint.SetAnchor(anchor);
    joint.SetLimits(limits);
    joint.SetConnectedBody(below.GetComponent<Rigidbody>());
}

}  // namespace

void JoinSoldierParts(Component& legs, Component& torso, Component& head, float size) {
    // In the gaps between the hit boxes: the hip 0.29 below the torso's centre, the neck 0.17
    // below the head's.
    JoinBelow(torso, legs, glm::vec3(0, -0.29f, 0) * size, kHip);
    JoinBelow(head, torso, glm::vec3(0, -0.17f, 0) * size, kNeck);
}

}  // namespace engine
