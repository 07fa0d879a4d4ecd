/*
 * Thumb turns the list's sizes and scroll position into fractions of the track, and LateUpdate
 * applies them as anchors, so the thumb follows the track at any size.
 */
#include "content/ScrollHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace content {

glm::vec2 ScrollHint::Thumb(float view, float content, float scrolled) {
    if (content <= view || view <= 0) return {1, 0};
    const float share = std::max(0.08f, view / content);  // never too short to see
    // View 300, content 1200, scrolled 0.5: share 0.25, offset 0.75 * 0.5 = 0.375.
    return {share, (1 - share) * std::clamp(scrolled, 0.0f, 1.0f)};
}

void ScrollHint::LateUpdate() {
    const engine::ScrollRect* list = scroll.get();
    engine::RectTransform* bar = track.get();
    engine::RectTransform* knob = thumb.get();
    if (!list || !bar || !knob || !list->content) return;
    const engine::RectTransform* view = list->GetComponent<engine::RectTransform>();
    const float viewHeight = view->screenRect().size().y;
    const float contentHeight = list->content->screenRect().size().y;
    // normalizedPosition.y is 1 at the top, so it is flipped.
    const glm::vec2 at = Thumb(viewHeight, contentHeight, 1 - list->normalizedPosition().y);
    const bool scrolls = at.x < 1;
    bar->gameObject().SetActive(scrolls);
    // The margin below 1 absorbs rounding at the bottom.
    if (engine::GameObject* shade = moreBelow.get()) shade->SetActive(scrolls && at.x + at.y < 0.999f);
    if (!scrolls) return;
    // Anchors count from the bottom up, offsets from the top down.
    knob->anchorMin = {0, 1 - at.y - at.x};
    knob->anchorMax = {1, 1 - at.y};
}

}  // namespace content
