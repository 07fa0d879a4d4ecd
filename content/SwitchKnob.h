#pragma once
// The knob of an on/off switch, kept on the side its toggle says: it slides across when the
// player flips it and is simply put there when a screen sets the switch from a stored value.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Toggle;
}  // namespace engine

class SwitchKnob : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::RectTransform> knob;
    float travel = 22;  ///< canvas units from the middle of the switch

    void OnEnable() override;
    void LateUpdate() override;

private:
    bool shownOn_ = false;
};
