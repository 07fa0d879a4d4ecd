/*
 * Registers the shadow with the renderer while it is enabled and finds the spot on the ground
 * where it lies.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

void BlobShadow::OnEnable() {
    Renderer::Track(*this, true);
}
void BlobShadow::OnDisable() {
    Renderer::Track(*this, false);
}

}  // namespace engine

namespace engine {

glm::vec3 BlobShadow::GroundPoint() const {
    glm::vec3 point = transform().position();
    if (const GameObject* part = follow.get()) {
        const glm::vec3 above = part->transform().position();
        // Only x and z are taken, so the followed part's height never lifts the shade.
        point.x = above.x;
        point.z = above.z;
    }
    return point;
}

}  // namespace engine
