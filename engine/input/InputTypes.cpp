/*
 * Converts virtual axes, virtual buttons and keys to their text names and back. One table per enum
 * serves both directions: the enum value is the index when naming, and the index of a match is
 * cast to the enum when parsing.
 */
#include "engine/input/InputTypes.h"

#include <array>
#include <span>

namespace engine {
namespace {

// Kept in the order of VirtualAxis, because position is the only link between name and value; an
// entry out of place would mislabel both directions.
constexpr std::array<std::string_view, kAxisCount> kAxisNames = {"Horizontal", "Vertical", "Mouse X",
                                                                 "Mouse Y"};
constexpr std::array<std::string_view, kButtonCount> kButtonNames = {
    "Fire1", "Aim", "Jump", "Crouch", "Run1", "Run2", "Reload", "ThrowGrenade", "Melee", "KnifeStrike"};
// clang-format off
constexpr std::array<std::string_view, kKeyCount> kKeyNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Space", "Return", "Backspace", "Tab", "Delete", "Home", "End",
    "Up", "Down", "Left", "Right",
    "LeftShift", "RightShift", "LeftCtrl", "RightCtrl", "LeftAlt", "RightAlt",
    "MouseLeft", "MouseRight", "MouseMiddle"};
// clang-format on

template <class E>
std::optional<E> FindName(std::span<const std::string_view> names, std::string_view name) {
    // The match is exact and case-sensitive: "Jump" is found at index 2 and becomes
    // VirtualButton::Jump, while "jump" gives no value.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

// The axis must be a real one: Count would index one past the end of the table.
std::string_view AxisName(VirtualAxis axis) {
    return kAxisNames[static_cast<int>(axis)];
}
std::optional<VirtualAxis> AxisFromName(std::string_view name) {
    return FindName<VirtualAxis>(kAxisNames, name);
}
std::string_view ButtonName(VirtualButton button) {
    return kButtonNames[static_cast<int>(button)];
}
std::optional<VirtualButton> ButtonFromName(std::string_view name) {
    return FindName<VirtualButton>(kButtonNames, name);
}
std::string_view KeyName(Key key) {
    return kKeyNames[static_cast<int>(key)];
}
std::optional<Key> KeyFromName(std::string_view name) {
    auto key = FindName<Key>(kKeyNames, name);
    // "None" is in the table, so the search finds it, but it is turned down here just like an
    // unknown name.
    return key == Key::None ? std::nullopt : key;
}

}  // namespace engine
