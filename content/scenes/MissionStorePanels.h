#pragma once
// The store's panels in a mission: the weapon shop opened from the pause panel's SHOP, the trial
// offer beside the mission complete card, and the gift panel that a won mission opens when a gift is
// due.
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class GP_UIManagerScript;

namespace content {

void AddMissionStorePanels(engine::RectTransform& root, GP_UIManagerScript& ui, engine::GameObject& pause,
                           engine::GameObject& complete);

}  // namespace content
