#pragma once
// The frame every full-screen panel of the main menu is built in: the menu's backdrop, a title and
// BACK at its foot. The menu puts the panel on its list and opens it through the navigation stack;
// `back` steps back from it.
#include <functional>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

using MenuBack = std::function<void()>;

/// A full-screen panel with the menu's backdrop, a title and BACK at its foot (hidden to start).
engine::RectTransform& MenuPanel(engine::RectTransform& parent, const char* name, const char* title,
                                 const MenuBack& back);

}  // namespace content
