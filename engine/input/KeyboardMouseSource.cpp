/*
 * Turns key state and gathered mouse motion into one frame's contribution through the bindings.
 * Keys are read from the shared KeyboardState, while motion adds up here until Contribute consumes
 * it.
 */
#include "engine/input/KeyboardMouseSource.h"

#include <algorithm>

namespace engine {

bool KeyboardMouseSource::AnyHeld(const std::vector<Key>& keys) const {
    return std::ranges::any_of(keys, [this](Key k) { return keys_.held(k); });
}

bool KeyboardMouseSource::AnyPressed(const std::vector<Key>& keys) const {
    return std::ranges::any_of(keys, [this](Key k) { return keys_.pressed(k); });
}

float KeyboardMouseSource::AxisValue(const AxisKeys& axis) const {
    // Several keys on one side count once, and opposite sides cancel: A and D together give 1 - 1
    // = 0.
    return (AnyHeld(axis.positive) ? 1.0f : 0.0f) - (AnyHeld(axis.negative) ? 1.0f : 0.0f);
}

void KeyboardMouseSource::Contribute(InputContribution& frame) {
    for (int i = 0; i < kButtonCount; ++i) {
        if (AnyHeld(bindings_.buttons[i])) frame.held.set(i);
        // The press edge catches a key that went down and up between frames and is no longer held.
        if (AnyPressed(bindings_.buttons[i])) frame.tapped.set(i);
    }
    frame.Add(VirtualAxis::Horizontal, AxisValue(bindings_.horizontal));
    frame.Add(VirtualAxis::Vertical, AxisValue(bindings_.vertical));
    const glm::vec2 look = motion_ * kUnitsPerPixel * bindings_.mouseSensitivity;
    frame.Add(VirtualAxis::MouseX, look.x);
    // Pixel y grows downward, so the sign is flipped unless the player inverts it.
    frame.Add(VirtualAxis::MouseY, bindings_.invertMouseY ? look.y : -look.y);
    // Without this reset the view would go on turning after the mouse stops.
    motion_ = {0, 0};
}

}  // namespace engine
