#pragma once
// A camera-facing strip through a list of points (bullet tracers, laser sights). Width and colour
// blend from the first point to the last; with a fade time the line turns transparent over that
// many seconds after it is enabled.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class LineRenderer : public Component {
public:
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 1};
    float fadeTime = 0;         ///< seconds to fade out after enabling; 0 = never fades
    bool useWorldSpace = true;  ///< points are world positions, or local to the object

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    /// Set point `index`; out-of-range indices are ignored with an error line.
    void SetPosition(int index, const glm::vec3& position);
    void SetPositions(std::span<const glm::vec3> positions);
    glm::vec3 GetPosition(int index) const { return positions_.at(index); }
    /// The points in world space.
    std::vector<glm::vec3> WorldPositions() const;
    /// 1 when fresh, falling to 0 as it fades.
    float fade() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<glm::vec3> positions_;
    float age_ = 0;
};

}  // namespace engine
