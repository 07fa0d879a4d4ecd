#pragma once
// Scene-wide look of the 3D world: ambient light, distance fog and the gradient sky that cameras
// clearing to the sky draw behind everything.
#include <glm/vec3.hpp>

namespace engine {

struct RenderSettings {
    glm::vec3 ambientColor{0.32f, 0.34f, 0.40f};
    bool fog = false;
    glm::vec3 fogColor{0.62f, 0.70f, 0.80f};
    float fogStart = 40;  ///< metres from the camera where fog begins
    float fogEnd = 160;   ///< metres where it hides everything
    glm::vec3 skyTopColor{0.22f, 0.42f, 0.78f};
    glm::vec3 skyHorizonColor{0.70f, 0.80f, 0.90f};
    glm::vec3 skyGroundColor{0.30f, 0.29f, 0.27f};
};

}  // namespace engine
