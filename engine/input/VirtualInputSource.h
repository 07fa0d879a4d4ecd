#pragma once
// Input set from code: the scripted source of tests and autoplay, and the on-screen touch controls.
// Axis values stay until changed; a button pressed and released between two frames still counts as
// one press (held for that one frame).
#include "engine/input/InputSource.h"

namespace engine {

class VirtualInputSource final : public InputSource {
public:
    void SetAxis(VirtualAxis axis, float value) { axes_[static_cast<int>(axis)] = value; }
    void SetButton(VirtualButton button, bool held);
    /// Press and release before the next frame.
    void Tap(VirtualButton button);
    /// Release every button and zero every axis.
    void Clear();

    float axis(VirtualAxis a) const { return axes_[static_cast<int>(a)]; }
    bool button(VirtualButton b) const { return held_.test(static_cast<int>(b)); }

    void Contribute(InputContribution& frame) override;

private:
    std::array<float, kAxisCount> axes_{};
    std::bitset<kButtonCount> held_;
    std::bitset<kButtonCount> tapped_;
    std::bitset<kButtonCount> pressedSinceFrame_;
};

}  // namespace engine
