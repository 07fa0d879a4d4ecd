#pragma once
// Rays cast from inside a soldier's own body: the eye and the muzzle sit within its hit boxes, so
// its own colliders are passed through.
#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Transform;

/// Closest hit along the ray that is not part of the hierarchy under `self`.
bool RaycastPastSelf(const Transform& self, const glm::vec3& origin, const glm::vec3& direction,
                     float maxDistance, unsigned layerMask, RaycastHit& hit);

}  // namespace engine
