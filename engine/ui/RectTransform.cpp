/*
 * Turns anchors, pivot and offsets into pixel rectangles. Place and Stretch only set the authored
 * fields; Layout computes the results from them. Children take this element's rectUp and
 * pixelScale as input, so parents must be laid out first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"

namespace engine {

void RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {0, 0};
    sizeDelta = glm::vec2(-2 * inset);
}

void RectTransform::Layout(const UIRect& parentUp, glm::vec2 parentScale, float screenHeight) {
    const glm::vec2 span = parentUp.size();
    const glm::vec2 anchorLo = parentUp.min + anchorMin * span;
    const glm::vec2 anchorHi = parentUp.min + anchorMax * span;
    const glm::vec2 size = (anchorHi - anchorLo) + sizeDelta * parentScale;
    const glm::vec2 anchorPivot = anchorLo + (anchorHi - anchorLo) * pivot;
    const glm::vec2 pivotAt = anchorPivot + anchoredPosition * parentScale;
    const glm::vec3 local = transform().localScale();
    const glm::vec2 scale(local.x, local.y);
    // Scaling keeps the pivot fixed. In a parent from 0 to 200 at scale 1, with anchor and pivot
    // 0.5, offset 10 and size 100, the pivot lands at 110 and the element spans 60 to 160.
    const glm::vec2 lo = pivotAt - size * pivot * scale;
    rectUp_ = {lo, lo + size * scale};
    pixelScale_ = parentScale * scale;
    // Flipping y swaps the edges: the upper one, max.y, becomes the screen's min.y.
    screenRect_ = {{rectUp_.min.x, screenHeight - rectUp_.max.y},
                   {rectUp_.max.x, screenHeight - rectUp_.min.y}};
}

}  // namespace engine
