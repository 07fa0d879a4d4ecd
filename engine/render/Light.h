#pragma once
// A light on the 3D world: directional (along its object's forward axis, like the sun) or a point
// light that fades out at `range`.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec3 color{1, 1, 1};
    float intensity = 1;
    float range = 10;  ///< metres, point lights only

    Light() = default;
    Light(LightType type, glm::vec3 color, float intensity);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
