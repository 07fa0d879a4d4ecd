#pragma once
// Esc on the keyboard and B on a gamepad go back one step in the main menu, as BACK does: a panel
// laid over the visible one closes first, then the navigation stack steps back; on the home panel
// they bring up the exit prompt instead of quitting. The keys reach it as the menu's own back
// action, the first one enlisted, so a panel with a back action of its own (settings, profile…)
// takes them while it is open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class MenuBackInput : public engine::Component {
public:
    /// Panels shown over a stack panel without being on the stack (the story's episode cards and
    /// grid, popups); the last open one closes first.
    std::vector<engine::Ref<engine::GameObject>> overlays;

    void Awake() override;
    /// One step back, as the keys give it.
    void Back();
};
