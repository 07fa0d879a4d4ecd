#pragma once
// The look area: dragging a finger across it turns the view through "Mouse X" / "Mouse Y". One axis
// unit per kReferencePixelsPerUnit canvas units of drag (20: a drag across a 1080-high screen's
// height is 54 units, 324 degrees at the game's look sensitivity 6), times `sensitivity`.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class TouchLookZone final : public UIBehaviour {
public:
    static constexpr float kReferencePixelsPerUnit = 20;
    float sensitivity = 1;

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    /// The drag threshold's distance counts too, so the view does not lag the finger.
    void OnBeginDrag(const PointerEvent& e) override { Add(e.position - e.pressPosition - e.delta); }
    void OnDrag(const PointerEvent& e) override { Add(e.delta); }
    /// The axes hold one frame's drag: clear them once the frame that read them is done.
    void LateUpdate() override;
    void OnDisable() override { LateUpdate(); }

private:
    void Add(glm::vec2 screenPixels);
};

}  // namespace engine
