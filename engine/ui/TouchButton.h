#pragma once
// An on-screen button held as a virtual input button ("Fire1", "Jump" …) while a finger is on it.
#include "engine/input/InputTypes.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class TouchButton final : public UIBehaviour {
public:
    VirtualButton button = VirtualButton::Fire1;

    bool held() const { return held_; }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { Set(true); }
    void OnPointerUp(const PointerEvent&) override { Set(false); }
    void OnDisable() override { Set(false); }

private:
    void Set(bool held);
    bool held_ = false;
};

}  // namespace engine
