/*
 * Clicks and submits go through SetIsOn, which ignores an unchanged state and updates the check
 * graphic before telling listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace engine {

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (Graphic* check = graphic.get()) check->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

}  // namespace engine
