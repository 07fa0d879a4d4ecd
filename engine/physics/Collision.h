#pragma once
// A first contact between two bodies, as seen from one of them (OnCollisionEnter).
#include <glm/vec3.hpp>

namespace engine {

class Collider;

struct Collision {
    Collider* collider = nullptr;   ///< the other collider
    glm::vec3 point{0};             ///< a contact point in world space
    glm::vec3 normal{0};            ///< surface normal of the other collider, pointing at this one
    glm::vec3 relativeVelocity{0};  ///< this body's velocity minus the other's, just before contact
};

}  // namespace engine
