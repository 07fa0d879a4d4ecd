/*
 * Presses, drags and focus moves each become a candidate value for SetValue, which clamps it,
 * moves the fill and handle anchors, and then notifies listeners if the stored value differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

bool Slider::OnFocusMove(glm::vec2 direction) {
    const float along = this->direction == Direction::LeftToRight ? direction.x : -direction.y;
    // A move across the slider's axis is left unused, so the focus can go to another control.
    if (along == 0) return false;
    const float step = wholeNumbers ? 1 : (maxValue - minValue) / 20;
    SetValue(value_ + (along > 0 ? step : -step));
    return true;
}

float Slider::Clamp(float v) const {
    // std::clamp needs its bounds in order, so a reversed range such as 10 to 0 is sorted first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // With equal ends the division would be by zero, so the slider counts as empty.
    return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    const float old = value_;
    SetValueWithoutNotify(v);
    if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::SetFromPointer(glm::vec2 p) {
    const UIRect& r = GetComponent<RectTransform>()->screenRect();
    // The size is at least 1 pixel to avoid dividing by zero. The vertical case measures from the
    // bottom edge because screen y grows down.
    const float t = direction == Direction::LeftToRight ? (p.x - r.min.x) / std::max(r.width(), 1.0f)
                                                        : (r.max.y - p.y) / std::max(r.height(), 1.0f);
    SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::UpdateVisuals() {
    const int axis = direction == Direction::LeftToRight ? 0 : 1;
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin[axis] = 0;
        fill->anchorMax[axis] = t;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin[axis] = handle->anchorMax[axis] = t;
}

}  // namespace engine
