#pragma once
// What the autoplay's eye finds on the screens: a showing object by name, and a button under it that
// a finger could press (shown, and interactable through every canvas group above it).
#include <string_view>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

/// The live object named `name`, when it is showing.
const engine::GameObject* Showing(std::string_view name);
/// The pressable button named `name` under `root`, or null.
engine::Button* PressableButton(const engine::GameObject& root, std::string_view name);
