#pragma once
// Game controllers as virtual input (fixed layout): left stick moves, right stick looks, right
// trigger fires, left trigger aims, A jump, B crouch, X reload, Y melee, left shoulder grenade, left
// stick click runs. The right shoulder is left to the game (it reads it with held()). The right stick is a
// rate: held fully to one side it gives kLookUnitsPerSecond axis units per second (180 degrees per second at
// the game's look sensitivity 6).
#include <array>
#include <bitset>

#include "engine/input/InputSource.h"

namespace engine {

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
/// The D-pad, Start and Back are left to the menus (focus moves, pause).
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    LeftStick,
    RightStick,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Start,
    Back,
    Count
};

class GamepadSource final : public InputSource {
public:
    static constexpr float kLookUnitsPerSecond = 30;
    static constexpr float kDeadZone = 0.2f;

    /// Stick axes in [-1, 1] with y positive down (as controllers report), triggers in [0, 1].
    void OnAxis(GamepadAxis axis, float value) { axes_[static_cast<int>(axis)] = value; }
    void OnButton(GamepadButton button, bool down) { buttons_.set(static_cast<int>(button), down); }
    void Reset();
    /// A button is down (for controls that are not virtual buttons).
    bool held(GamepadButton b) const { return button(b); }

    void Contribute(InputContribution& frame) override;

private:
    float axis(GamepadAxis a) const { return axes_[static_cast<int>(a)]; }
    bool button(GamepadButton b) const { return buttons_.test(static_cast<int>(b)); }

    std::array<float, static_cast<int>(GamepadAxis::Count)> axes_{};
    std::bitset<static_cast<int>(GamepadButton::Count)> buttons_;
};

}  // namespace engine
