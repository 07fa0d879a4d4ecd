#pragma once
// Which keys drive the virtual buttons and move axes, and how fast the mouse turns the view. Read
// from the settings file `input.json` in the data directory:
//   { "buttons": { "Jump": ["Space"], "Fire1": ["MouseLeft", "F"] },
//     "axes": { "Horizontal": { "negative": ["A", "Left"], "positive": ["D", "Right"] } },
//     "mouseSensitivity": 1.0, "invertMouseY": false }
// Anything the file leaves out keeps its default binding. `vaskstrike input template` prints a file
// to start from, with every key name.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputTypes.h"

namespace engine {

struct AxisKeys {
    std::vector<Key> negative, positive;
};

struct InputBindings {
    std::array<std::vector<Key>, kButtonCount> buttons;
    AxisKeys horizontal, vertical;
    float mouseSensitivity = 1;
    bool invertMouseY = false;

    /// WASD / arrows, left mouse fire, right mouse aim, Space jump, C crouch, Shift run, R reload,
    /// G grenade, F melee.
    static InputBindings Defaults();
    /// The defaults overridden by the file; a missing file is the defaults, a malformed entry is
    /// reported with the file and field and skipped.
    static InputBindings Load(const std::string& path);
    /// The same from the file's text; `path` names it in error lines.
    static InputBindings Parse(std::string_view text, const std::string& path);
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    static constexpr int kMaxDepth = 4;
    bool Save(const std::string& path) const;
    /// The default bindings as a file to start from, with every key name listed.
    static std::string Template();

    const std::vector<Key>& keys(VirtualButton b) const { return buttons[static_cast<int>(b)]; }
};

}  // namespace engine
