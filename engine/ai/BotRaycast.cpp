/*
 * Finds the first thing a ray strikes outside the caster's own hierarchy; it takes the first
 * foreign entry, so it counts on RaycastAll listing hits nearest first.
 */
#include "engine/ai/BotRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace engine {

bool RaycastPastSelf(const Transform& self, const glm::vec3& origin, const glm::vec3& direction,
                     float maxDistance, unsigned layerMask, RaycastHit& hit) {
    for (const RaycastHit& h : Physics::RaycastAll(origin, direction, maxDistance, layerMask)) {
        if (h.gameObject != nullptr && h.gameObject->transform().IsChildOf(self)) continue;
        hit = h;
        return true;
    }
    return false;
}

}  // namespace engine
