/*
 * Picks the main camera from those the renderer tracks and builds the matrices that take a world
 * point to view, clip and screen space. Cameras register in OnEnable and leave in OnDisable, which
 * is what main() relies on.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::main() {
    Renderer* renderer = Renderer::Find();
    if (!renderer) return nullptr;
    Camera* lowest = nullptr;
    for (Camera* camera : renderer->tracked<Camera>()) {
        if (camera->CompareTag("MainCamera")) return camera;
        // The comparison is strict, so among equal depths the first one tracked wins.
        if (!lowest || camera->depth < lowest->depth) lowest = camera;
    }
    return lowest;
}

glm::mat4 Camera::ViewMatrix() const {
    // Our world is left-handed with +Z forward; mirroring Z gives GL's right-handed view space.
    const Transform& t = transform();
    const glm::mat4 rigid = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    // The mirroring is applied after the inverse, so a point 5 m ahead of the camera ends at z =
    // -5.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(rigid);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const {
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = ProjectionMatrix(static_cast<float>(screen.x) / screen.y) * view;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // NDC y points up and screen y down, hence the flip: ndc (0, 1) on an 800 x 600 screen gives
    // (400, 0).
    return {(ndc.x * 0.5f + 0.5f) * screen.x, (0.5f - ndc.y * 0.5f) * screen.y, -view.z};
}

void Camera::OnEnable() {
    Renderer::Track(*this, true);
}
void Camera::OnDisable() {
    Renderer::Track(*this, false);
}

}  // namespace engine
