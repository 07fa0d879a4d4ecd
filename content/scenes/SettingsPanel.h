#pragma once
// The settings panel, built the same for the main menu and a mission's pause panel: audio,
// controls, video and accessibility in two scrolling columns under a title, with BACK (and Esc or
// the gamepad's B) closing it. It is built hidden; show its object to open it.
#include <functional>

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

struct SettingsContext {
    /// The mission's touch controls, to switch, size and fade from the panel; none in the menu.
    engine::Canvas* touchControls = nullptr;
    /// Run after BACK has closed the panel.
    std::function<void()> onClosed{};
};

/// Build the panel under `parent` (filling it), hidden.
engine::GameObject& BuildSettingsPanel(engine::RectTransform& parent, SettingsContext context);

}  // namespace content
