#pragma once
// The main menu's settings, profile, ranks and squad panels: one builder each. Every builder makes a
// full-screen panel under `parent`, starts it hidden and returns it; the menu puts it on its panel
// list and opens it through the navigation stack. `back` steps back from it.
#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

using MenuBack = std::function<void()>;

engine::GameObject& BuildSettingsPanel(engine::RectTransform& parent, const MenuBack& back);
engine::GameObject& BuildProfilePanel(engine::RectTransform& parent, const MenuBack& back);
engine::GameObject& BuildRanksPanel(engine::RectTransform& parent, const MenuBack& back);
engine::GameObject& BuildSquadPanel(engine::RectTransform& parent, const MenuBack& back);

/// A full-screen panel with the menu's backdrop, a title and BACK at its foot (hidden to start).
engine::RectTransform& MenuPanel(engine::RectTransform& parent, const char* name, const char* title,
                                 const MenuBack& back);

}  // namespace content
