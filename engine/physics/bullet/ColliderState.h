#pragma once
// Private to the physics kit: the Bullet side of one collider.
#include <btBulletDynamicsCommon.h>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace engine {

class Rigidbody;

struct ColliderState {
    // Triangle data of a mesh shape; declared before the shape that points into it.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  ///< own object; null while part of a body
    Rigidbody* body = nullptr;                  ///< the body whose compound shape holds `shape`
    glm::mat4 syncedPose{0};                    ///< object transform last pushed into the world
    glm::vec3 builtScale{0};                    ///< object scale the shape was built for
    bool linked = false;
};

}  // namespace engine
