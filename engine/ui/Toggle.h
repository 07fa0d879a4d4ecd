#pragma once
// An on/off switch: each click flips isOn, shows or hides its check graphic and tells the listeners.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle final : public Selectable {
public:
    Ref<Graphic> graphic;  ///< the check mark, shown while on
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    /// Set without telling the listeners (restoring saved settings).
    void SetIsOnWithoutNotify(bool on);

    void Start() override { SetIsOnWithoutNotify(isOn_); }
    void OnPointerClick(const PointerEvent&) override { SetIsOn(!isOn_); }
    void OnSubmit() override { SetIsOn(!isOn_); }

private:
    bool isOn_ = true;
};

}  // namespace engine
