/*
 * Scrolls by changing the content's anchoredPosition. Dragging, the wheel, SetNormalizedPosition
 * and ScrollToShow all end in MoveTo, which clamps to Range and fires onValueChanged only on a
 * real change. Range reads the rectangles of the last layout, so a resized content counts only
 * once it has been laid out again.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

glm::vec2 ScrollRect::Range() const {
    const RectTransform* c = content.get();
    const RectTransform* v = viewport ? viewport.get() : GetComponent<RectTransform>();
    if (!c || !v) return {0, 0};
    // Pixels back to canvas units; the floor avoids dividing by a zero scale.
    const glm::vec2 contentSize = c->screenRect().size() / glm::max(c->pixelScale(), glm::vec2(1e-6f));
    const glm::vec2 viewSize = v->screenRect().size() / glm::max(v->pixelScale(), glm::vec2(1e-6f));
    return glm::max(contentSize - viewSize, glm::vec2(0));
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    const glm::vec2 range = Range();
    if (!c) return {0, 1};
    // Content moves left (negative x) and up (positive y) as it scrolls: with range.y 400 and y
    // 100 the result is 0.75. An axis with no range reports its start, left or top.
    return {range.x > 0 ? -c->anchoredPosition.x / range.x : 0,
            range.y > 0 ? 1 - c->anchoredPosition.y / range.y : 1};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    const glm::vec2 range = Range();
    MoveTo({-std::clamp(n.x, 0.0f, 1.0f) * range.x, (1 - std::clamp(n.y, 0.0f, 1.0f)) * range.y});
}

void ScrollRect::ScrollToShow(const UIRect& shown) {
    RectTransform* c = content.get();
    const RectTransform* v = viewport ? viewport.get() : GetComponent<RectTransform>();
    if (!c || !v) return;
    const UIRect view = v->screenRect();
    const glm::vec2 scale = glm::max(c->pixelScale(), glm::vec2(1e-6f));
    glm::vec2 by{0};  // canvas units, y up
    if (shown.max.y > view.max.y) by.y = (shown.max.y - view.max.y) / scale.y;
    // Screen y grows downward, so min.y is the top. This test comes after the bottom one and
    // overrides it, so an element taller than the view shows its top; likewise its left edge
    // below.
    if (shown.min.y < view.min.y) by.y = -(view.min.y - shown.min.y) / scale.y;
    if (shown.max.x > view.max.x) by.x = -(shown.max.x - view.max.x) / scale.x;
    if (shown.min.x < view.min.x) by.x = (view.min.x - shown.min.x) / scale.x;
    MoveTo(c->anchoredPosition + by);
}

void ScrollRect::MoveTo(glm::vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const glm::vec2 range = Range();
    glm::vec2 next = c->anchoredPosition;
    // A disabled axis keeps its present position, whatever p asks for.
    if (horizontal) next.x = std::clamp(p.x, -range.x, 0.0f);
    if (vertical) next.y = std::clamp(p.y, 0.0f, range.y);
    if (next == c->anchoredPosition) return;
    c->anchoredPosition = next;
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    // Screen movement has y down while anchoredPosition has y up, hence the sign flip.
    if (RectTransform* c = content.get())
        MoveTo(c->anchoredPosition +
               e.delta / glm::max(c->pixelScale(), glm::vec2(1e-6f)) * glm::vec2(1, -1));
}

void ScrollRect::OnScroll(const PointerEvent& e) {
    if (RectTransform* c = content.get())
        MoveTo(c->anchoredPosition -
               e.scroll * scrollSensitivity);  // wheel away from the user: towards the top
}

}  // namespace engine
