#pragma once
// A visible UI element: colour, whether it catches pointers, and its drawing. The drawn colour is
// colour × the tint a selectable sets × the alpha of the canvas groups above.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    glm::vec4 color{1};
    /// Catches pointers (and so hides what lies under it from them).
    bool raycastTarget = true;

    void SetTint(const glm::vec4& tint) { tint_ = tint; }
    const glm::vec4& tint() const { return tint_; }
    RectTransform& rectTransform() const;

    /// Queue this element's triangles; `alpha` is the canvas groups' combined alpha.
    virtual void Draw(UIDrawList& out, float alpha) = 0;

protected:
    glm::vec4 drawColor(float alpha) const;

private:
    glm::vec4 tint_{1};
};

}  // namespace engine
