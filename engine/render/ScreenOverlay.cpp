/*
 * Merges a lasting tint and a timed flash into one colour, which the renderer asks for while the
 * component is enabled.
 */
#include "engine/render/ScreenOverlay.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace engine {

void ScreenOverlay::Flash(const glm::vec4& flashColor, float seconds) {
    flash_ = flashColor;
    flashSeconds_ = std::max(seconds, 1e-3f);
    flashLeft_ = flashSeconds_;
}

glm::vec4 ScreenOverlay::current() const {
    // A flash of alpha 0.5 with half its time left gives a = 0.25; over a tint of alpha 0.4 the
    // result is 0.25 + 0.4 * 0.75 = 0.55.
    const float a = flash_.a * flashLeft_ / std::max(flashSeconds_, 1e-3f);
    const float alpha = a + color.a * (1 - a);
    if (alpha <= 0) return glm::vec4(0);
    const glm::vec3 rgb = (glm::vec3(flash_) * a + glm::vec3(color) * color.a * (1 - a)) / alpha;
    return {rgb, alpha};
}

void ScreenOverlay::OnEnable() {
    Renderer::Track(*this, true);
}
void ScreenOverlay::OnDisable() {
    Renderer::Track(*this, false);
}

void ScreenOverlay::Update() {
    flashLeft_ = std::max(0.0f, flashLeft_ - Time::unscaledDeltaTime());
}

}  // namespace engine
