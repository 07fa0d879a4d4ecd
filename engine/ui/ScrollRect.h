#pragma once
// A scroll view: the content rectangle (taller or wider than the viewport) moves under a drag or the
// mouse wheel and stays within its bounds. normalizedPosition is (0..1, 0..1): x 0 at the left end,
// y 1 at the top. The content is expected anchored at the viewport's top-left (a LayoutGroup with
// fitContent makes it grow with its entries); give the viewport a RectMask to clip it.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect final : public UIBehaviour {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  ///< defaults to this element
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 60;  ///< canvas units per wheel step
    UIEvent<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    /// Move the content the least that brings `screenRect` (an element of it) inside the viewport.
    void ScrollToShow(const UIRect& screenRect);

    bool HandlesDrag() const override { return true; }
    bool HandlesScroll() const override { return true; }
    void OnDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

private:
    /// How far the content can move on each axis, in canvas units.
    glm::vec2 Range() const;
    void MoveTo(glm::vec2 anchoredPosition);
};

}  // namespace engine
