#pragma once
// Scene-wide look of the 3D world: the light of the open sky and the ground bounce, distance fog,
// and the sky that cameras clearing to the sky draw behind everything (gradient, sun disc, clouds).
// Colours are as seen on screen (sRGB); the renderer lights in linear light and maps back.
#include <glm/vec3.hpp>

namespace engine {

struct RenderSettings {
    /// Ambient light from above (faces looking up) and bounced off the ground (faces looking down);
    /// faces in between take a blend, so shade is never one flat colour.
    glm::vec3 ambientSkyColor{0.50f, 0.56f, 0.66f};
    glm::vec3 ambientGroundColor{0.34f, 0.31f, 0.27f};
    bool fog = false;
    glm::vec3 fogColor{0.62f, 0.70f, 0.80f};  ///< the sky's horizon takes this colour when set from a level
    float fogStart = 40;                      ///< metres from the camera where fog begins
    float fogEnd = 160;                       ///< metres where it hides everything
    glm::vec3 skyTopColor{0.22f, 0.42f, 0.78f};
    glm::vec3 skyHorizonColor{0.70f, 0.80f, 0.90f};
    glm::vec3 skyGroundColor{0.30f, 0.29f, 0.27f};
    float cloudiness = 0.45f;  ///< 0 a clear sky … 1 overcast
    glm::vec3 cloudColor{0.96f, 0.96f, 0.98f};
    float exposure = 1.0f;  ///< scales the lit scene before the tone curve
};

}  // namespace engine
