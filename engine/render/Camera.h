#pragma once
// A view of the world from its object's transform, looking along +Z. Cameras draw in order of
// `depth`, lowest first: a weapon camera with a higher depth, a depth-only clear and a culling mask
// of the weapon layer draws the held gun over the world with its own field of view.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class CameraClear {
    Sky,         ///< the gradient sky of the render settings
    SolidColor,  ///< `backgroundColor`
    DepthOnly,   ///< keep what earlier cameras drew, draw over it
    Nothing,
};

class Camera : public Component {
public:
    float fieldOfView = 60;  ///< vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 500;
    CameraClear clearFlags = CameraClear::Sky;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0;
    std::uint32_t cullingMask = 0xffffffffu;  ///< bit n: draw objects on layer n

    /// The enabled camera tagged "MainCamera", else the enabled camera of lowest depth; null if none.
    static Camera* main();

    /// World to OpenGL view space (right-handed, looking down -Z).
    glm::mat4 ViewMatrix() const;
    /// OpenGL clip-space projection for a viewport of this width / height.
    glm::mat4 ProjectionMatrix(float aspect) const;
    /// A world point in screen pixels (origin top-left) of a `screen`-sized view; z = depth in
    /// metres in front of the camera (negative: behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::ivec2 screen) const;
    bool Sees(int layer) const { return (cullingMask >> layer) & 1u; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
