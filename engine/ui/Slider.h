#pragma once
// A value in [minValue, maxValue] set by pressing or dragging along the slider (left to right, or
// bottom to top). The fill rectangle grows to the value and the handle follows it.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider final : public Selectable {
public:
    enum class Direction { LeftToRight, BottomToTop };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Clamped to the range (and rounded with wholeNumbers); listeners hear of real changes only.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;

    void Start() override { SetValueWithoutNotify(value_); }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }
    /// Left and right step the value by a twentieth of the range (1 with wholeNumbers) along a
    /// horizontal slider, up and down along a vertical one.
    bool OnFocusMove(glm::vec2 direction) override;

private:
    float Clamp(float v) const;
    void SetFromPointer(glm::vec2 screenPoint);
    void UpdateVisuals();

    float value_ = 0;
};

}  // namespace engine
