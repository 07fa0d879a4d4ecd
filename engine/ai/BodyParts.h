#pragma once
// The rigid parts of a soldier's body: kinematic while it lives, the ragdoll's bodies once it dies,
// each one a hit box of its health record; and the joints that keep the ragdoll one body.
//   auto& legs = AddBodyPart<BoxCollider>(health, root, "Legs", {0, 0.45f, 0}, false, layer);
#include <glm/vec3.hpp>

#include "engine/ai/HealthScript.h"
#include "engine/ai/HitBox.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// A part called `name` under `parent` at `at`: a kinematic body with a `Shape` collider, the head's
/// or the body's hit box of `owner` on `layer`.
template <class Shape>
Shape& AddBodyPart(HealthScript& owner, Transform& parent, const char* name, const glm::vec3& at, bool head,
                   int layer) {
    GameObject& part = GameObject::Create(name, &parent);
    part.transform().SetLocalPosition(at);
    Shape& shape = part.AddComponent<Shape>();
    Rigidbody& body = part.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    body.SetMass(head ? 5.0f : 30.0f);
    owner.rigidbodies.emplace_back(&body);
    HitBox::Attach(part, owner, head, layer);
    return shape;
}

/// Joint a soldier's head to its torso at the neck and its torso to its legs at the hip, for a
/// soldier of `size` whose parts sit as the soldiers are built: legs centred 0.45 m up, torso
/// 1.2 m, head 1.65 m (times `size`).
void JoinSoldierParts(Component& legs, Component& torso, Component& head, float size);

}  // namespace engine
