#pragma once
// The squad panel: the companions on a lit stage of their own (its camera draws while the panel is
// open) on the left, and on the right the list of companions, the chosen one's name, side and stat
// bars, and BUY / SELECT. Built hidden; show its object to open it.
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

struct SquadContext {
    /// What the stage must not be seen through while the panel is open (the menu behind it).
    std::vector<engine::GameObject*> hideWhileOpen{};
    std::function<void()> onNext{};  ///< NEXT: on to the story episodes
    std::function<void()> onClosed{};
};

engine::GameObject& BuildSquadPanel(engine::RectTransform& parent, SquadContext context);

}  // namespace content
