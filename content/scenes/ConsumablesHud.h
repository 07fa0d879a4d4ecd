#pragma once
// The consumable and weapon-switch controls of the mission HUD: the grenade and health-kit buttons
// with their counters and cooldown rings, the weapon button that opens the in-mission inventory (the
// primary, the secondary and the knife), the full-health message, and the shortcut keys.
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

/// Build them on `hud` for `player` (before it wakes).
void BuildConsumablesHud(engine::RectTransform& hud, engine::GameObject& player);

}  // namespace content
