/*
 * Turns the last reported controller state into virtual input for each frame. Events only store
 * values and Contribute reads them, so a held stick or button keeps acting without new events
 * until it changes or Reset clears it.
 */
#include "engine/input/GamepadSource.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {
namespace {

/// Radial dead zone, rescaled so the output still reaches 1 at full deflection.
glm::vec2 Stick(float x, float y) {
    const glm::vec2 v(x, -y);
    const float length = glm::length(v);
    // Also keeps a centred stick from dividing by zero below.
    if (length <= GamepadSource::kDeadZone) return {0, 0};
    // A length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5; the cap handles diagonals longer than 1.
    const float scaled = std::min(1.0f, (length - GamepadSource::kDeadZone) / (1 - GamepadSource::kDeadZone));
    return v / length * scaled;
}

}  // namespace

void GamepadSource::Reset() {
    axes_ = {};
    buttons_.reset();
}

void GamepadSource::Contribute(InputContribution& frame) {
    const glm::vec2 move = Stick(axis(GamepadAxis::LeftX), axis(GamepadAxis::LeftY));
    // Scaled by frame time because look is a rate: full deflection over 1/60 s adds 0.5 units.
    // Movement is a position and is not scaled.
    const glm::vec2 look = Stick(axis(GamepadAxis::RightX), axis(GamepadAxis::RightY)) *
                           (kLookUnitsPerSecond * frame.unscaledDeltaTime);
    frame.Add(VirtualAxis::Horizontal, move.x);
    frame.Add(VirtualAxis::Vertical, move.y);
    frame.Add(VirtualAxis::MouseX, look.x);
    frame.Add(VirtualAxis::MouseY, look.y);
    if (axis(GamepadAxis::RightTrigger) > 0.5f) frame.Hold(VirtualButton::Fire1);
    if (axis(GamepadAxis::LeftTrigger) > 0.5f) frame.Hold(VirtualButton::Aim);
    constexpr std::pair<GamepadButton, VirtualButton> kMap[] = {
        {GamepadButton::A, VirtualButton::Jump},
        {GamepadButton::B, VirtualButton::Crouch},
        {GamepadButton::X, VirtualButton::Reload},
        {GamepadButton::Y, VirtualButton::Melee},
        {GamepadButton::LeftShoulder, VirtualButton::ThrowGrenade},
        {GamepadButton::LeftStick, VirtualButton::Run1},
    };
    for (auto [pad, virt] : kMap)
        if (button(pad)) frame.Hold(virt);
}

}  // namespace engine
