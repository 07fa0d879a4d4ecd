#pragma once
// The profile panel: avatar, name, privacy tick and DONE on the left, the 20 country flags on the
// right. Built hidden; show its object to open it. BACK, Esc and the gamepad's B close it (the
// name typed so far is kept).
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace content {

struct ProfileContext {
    engine::Text* menuNameLabel = nullptr;  ///< the menu's name, kept in step with the panel
    engine::Image* menuFlag = nullptr;      ///< the menu's flag
    std::vector<engine::GameObject*> hideWhileOpen{};
    std::function<void()> onClosed{};
};

engine::GameObject& BuildProfilePanel(engine::RectTransform& parent, ProfileContext context);

}  // namespace content
