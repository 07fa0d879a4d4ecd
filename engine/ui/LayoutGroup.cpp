/*
 * Walks the active children once with a running cursor, rewriting their anchors and pivot but
 * reading their size along the stack, which must therefore be set before Arrange runs. Across the
 * stack the anchors span the parent, so sizeDelta holds just the negative padding. The final
 * cursor gives this element's own length.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Arrange() {
    const bool vertical = direction == Direction::Vertical;
    const int along = vertical ? 1 : 0, across = 1 - along;
    // Vertical stacks run from the top edge down; horizontal ones from the left edge right.
    const float lead = vertical ? padding.y : padding.x;
    const float trail = vertical ? padding.w : padding.z;
    float cursor = lead;
    for (Transform* child : transform().children()) {
        auto* rt = child->gameObject().GetComponent<RectTransform>();
        if (!rt || !child->gameObject().activeSelf()) continue;
        glm::vec2 anchorMin{0}, anchorMax{0}, pivot{0};
        anchorMin[along] = anchorMax[along] = pivot[along] = vertical ? 1.0f : 0.0f;
        anchorMax[across] = 1;
        pivot[across] = 0.5f;
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        const float startPad = vertical ? padding.x : padding.w, endPad = vertical ? padding.z : padding.y;
        rt->anchoredPosition[along] = vertical ? -cursor : cursor;
        // Uneven padding shifts the centre: 10 and 30 in a width of 200 give offset -10 and size
        // 160, from 10 to 170.
        rt->anchoredPosition[across] = (startPad - endPad) * 0.5f;
        rt->sizeDelta[across] = -(startPad + endPad);
        cursor += rt->sizeDelta[along] * child->localScale()[along] + spacing;
    }
    // Takes back the spacing added after the last child.
    if (cursor > lead) cursor -= spacing;
    auto* self = gameObject().GetComponent<RectTransform>();
    // With split anchors sizeDelta would add to the parent's span instead of being the length.
    if (fitContent && self && self->anchorMin[along] == self->anchorMax[along])
        self->sizeDelta[along] = cursor + trail;
}

}  // namespace engine
