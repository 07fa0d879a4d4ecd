#pragma once
// One device's share of the virtual input. Each frame the Input kit asks every source to add what
// it holds; axes of the sources add up (move axes are then clamped to [-1, 1]), buttons are held
// when any source holds them.
#include <array>
#include <bitset>

#include "engine/input/InputTypes.h"

namespace engine {

struct InputContribution {
    std::array<float, kAxisCount> axes{};
    std::bitset<kButtonCount> held;
    /// Pressed and released again since the last frame: reported as held for this one frame.
    std::bitset<kButtonCount> tapped;
    float unscaledDeltaTime = 0;  ///< for sources whose look is a rate (a stick held to one side)

    void Hold(VirtualButton b) { held.set(static_cast<int>(b)); }
    void Add(VirtualAxis a, float v) { axes[static_cast<int>(a)] += v; }
};

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Add this frame's state; called once per frame, after the device events were read.
    virtual void Contribute(InputContribution& frame) = 0;
};

}  // namespace engine
