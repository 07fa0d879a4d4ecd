#pragma once
// The on-screen movement stick: a finger pressed on its area drags the knob up to `radius` canvas
// units from the centre, and the offset (over the radius) is the "Horizontal" / "Vertical" input.
// Letting go re-centres it.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class TouchJoystick final : public UIBehaviour {
public:
    Ref<RectTransform> knob;
    float radius = 120;

    glm::vec2 value() const { return value_; }

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override { Follow(e.position); }
    void OnDrag(const PointerEvent& e) override { Follow(e.position); }
    void OnPointerUp(const PointerEvent&) override { Set({0, 0}); }
    void OnDisable() override { Set({0, 0}); }

private:
    void Follow(glm::vec2 screenPoint);
    void Set(glm::vec2 value);

    glm::vec2 value_{0};
};

}  // namespace engine
