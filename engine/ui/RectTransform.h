#pragma once
// Placement of a UI element inside its parent's rectangle, in canvas units (the canvas reference
// resolution; y up, as anchors and anchored positions are authored):
//   anchorMin / anchorMax  fractions of the parent rectangle the element's corners are tied to
//   pivot                  fraction of the element it is positioned and scaled around
//   anchoredPosition       offset of the pivot from the anchor point
//   sizeDelta              size beyond the anchored span (the plain size when both anchors are equal)
// The object's Transform local scale scales the element (and its children) around the pivot. The UI
// kit lays the tree out every frame; screenRect() is the result in screen pixels.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    /// Fixed-size element anchored at `anchor` of its parent, positioned by its own matching pivot.
    void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    /// Fill the parent, inset by `inset` canvas units on every side.
    void Stretch(float inset = 0);

    /// Result of the last layout, in screen pixels.
    const UIRect& screenRect() const { return screenRect_; }
    /// Screen pixels per canvas unit of this element (canvas scale times every local scale above).
    glm::vec2 pixelScale() const { return pixelScale_; }
    bool Contains(glm::vec2 screenPoint) const { return screenRect_.Contains(screenPoint); }

    /// Lay this element out inside a parent rectangle (y-up pixels) with the parent's pixel scale.
    void Layout(const UIRect& parentUp, glm::vec2 parentScale, float screenHeight);
    /// The laid-out rectangle with y up (what children are placed in).
    const UIRect& rectUp() const { return rectUp_; }

private:
    UIRect rectUp_;
    UIRect screenRect_;
    glm::vec2 pixelScale_{1};
};

}  // namespace engine
