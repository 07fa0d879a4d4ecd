#pragma once
// The names the game reads input by: virtual axes, virtual buttons and raw keys. Mouse buttons are
// keys too, so a binding file can put "Fire1" on "MouseLeft" or on "F". Android's back button
// arrives as Escape.
#include <optional>
#include <string_view>

namespace engine {

enum class VirtualAxis { Horizontal, Vertical, MouseX, MouseY, Count };

enum class VirtualButton {
    Fire1,
    Aim,
    Jump,
    Crouch,
    Run1,
    Run2,
    Reload,
    ThrowGrenade,
    Melee,
    KnifeStrike,
    Count
};

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Space, Return, Backspace, Tab, Delete, Home, End,
    Up, Down, Left, Right,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    Count
};
// clang-format on

constexpr int kAxisCount = static_cast<int>(VirtualAxis::Count);
constexpr int kButtonCount = static_cast<int>(VirtualButton::Count);
constexpr int kKeyCount = static_cast<int>(Key::Count);

/// "Horizontal", "Vertical", "Mouse X", "Mouse Y".
std::string_view AxisName(VirtualAxis axis);
std::optional<VirtualAxis> AxisFromName(std::string_view name);
/// "Fire1", "Aim", "Jump" …
std::string_view ButtonName(VirtualButton button);
std::optional<VirtualButton> ButtonFromName(std::string_view name);
/// "A", "0", "F3", "Escape", "Space", "LeftShift", "MouseLeft" …
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
