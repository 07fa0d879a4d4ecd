#pragma once
// What the player sees and hears of the fight beyond the counters: the hit marker at the crosshair,
// the red arcs pointing at whoever shoots the player, the hit and death flash of the damage screen,
// and the low-health warning (screen-edge glow, heartbeat, health bar from green to red).
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

/// Build it over `hud` for `player` (before it wakes): the firer's hit marker, the player's damage
/// arcs and damage screen, the health warning.
void AddHitFeedback(engine::RectTransform& hud, engine::GameObject& player);

}  // namespace content
