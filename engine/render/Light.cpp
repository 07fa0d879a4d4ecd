/*
 * Hands a light to the renderer's tracking when it is enabled and withdraws it when disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Renderer.h"

namespace engine {

Light::Light(LightType t, glm::vec3 c, float i) : type(t), color(c), intensity(i) {}

void Light::OnEnable() {
    Renderer::Track(*this, true);
}
void Light::OnDisable() {
    Renderer::Track(*this, false);
}

}  // namespace engine
