#include "content/SwitchKnob.h"

#include "content/scenes/Widgets.h"
#include "engine/ui/Toggle.h"

void SwitchKnob::OnEnable() {
    // A switch set while hidden shows its state at once when it comes back.
    if (!toggle || !knob) return;
    shownOn_ = toggle->isOn();
    knob->anchoredPosition = {shownOn_ ? travel : -travel, 0};
}

void SwitchKnob::LateUpdate() {
    if (!toggle || !knob || toggle->isOn() == shownOn_) return;
    shownOn_ = toggle->isOn();
    content::widgets::SlideTo(*knob, {shownOn_ ? travel : -travel, 0}, 0.18f)
        .SetEase(engine::Ease::OutCubic)
        .SetIgnoreTimeScale();
}
