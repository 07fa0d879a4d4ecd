/*
 * Finds the element's rectangle and mixes its final colour for subclasses.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    // The game object must already carry a RectTransform.
    return *gameObject().GetComponent<RectTransform>();
}

glm::vec4 Graphic::drawColor(float alpha) const {
    glm::vec4 c = color * tint_;
    c.a *= alpha;
    return c;
}

}  // namespace engine
