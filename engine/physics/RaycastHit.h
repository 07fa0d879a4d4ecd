#pragma once
// What a ray or shape query found.
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// Every layer: a layer mask has bit n set for layer n.
inline constexpr unsigned kAllLayers = ~0u;

/// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};  ///< surface normal at the hit point
    float distance = 0;   ///< from the query origin along its direction
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Rigidbody* rigidbody = nullptr;  ///< the body the collider belongs to, if any
};

}  // namespace engine
