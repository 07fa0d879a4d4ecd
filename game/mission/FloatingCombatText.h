#pragma once
// A damage number over a hit enemy: it rises from the hit point and fades away in under a second.
// It lives on a screen-space layer (the mission controller's popup parent) and follows the hit
// point as the view turns; behind the camera it is not drawn.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class FloatingCombatText : public engine::Component {
public:
    /// The kit's two looks: 2 a body hit, 3 a headshot.
    static constexpr int kBodyStyle = 2, kHeadStyle = 3;

    glm::vec3 worldPoint{0};  ///< where it started, in the world
    float lifetime = 0.9f;    ///< seconds until it is gone
    float rise = 0.7f;        ///< metres it climbs over its life

    /// A number `text` over `over`, on `layer` (a full-screen element), in `style`.
    static FloatingCombatText& Show(engine::RectTransform& layer, const engine::GameObject& over,
                                    std::string text, int style);

    void LateUpdate() override;

private:
    /// Put the number at a screen point (pixels, y up).
    void PlaceAt(glm::vec2 screenUp);

    float age_ = 0;
    float baseAlpha_ = 1;
};
