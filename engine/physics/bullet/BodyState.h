#pragma once
// Private to the physics kit: the Bullet side of one rigid body.
#include <btBulletDynamicsCommon.h>

#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

struct BodyState {
    explicit BodyState(Rigidbody& owner) : owner(owner) {}

    Rigidbody& owner;
    btCompoundShape compound{true, 0};  ///< the colliders' shapes; the body's shape unless it has one
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> colliders;  ///< whose shapes make up `compound`
    glm::mat4 syncedPose{0};           ///< object transform last pushed into or read from the world
    btVector3 velocityBeforeStep{0, 0, 0};
    bool inWorld = false;
};

}  // namespace engine
