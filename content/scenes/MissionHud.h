#pragma once
// The HUD of a story mission: health, ammunition, grenade and health-kit controls, crosshair, mission
// and kill counters, cash label, banners, reloading and low-ammo indicators, hit feedback and the
// touch controls, with the gameplay UI manager that runs it and its panels, and the time-scale
// manager whose ramp its pause stops.
namespace engine {
class GameObject;
}
class GameManagerScript;

namespace content {

/// Build the HUD and the gameplay UI for `player` (before it wakes) and hand the mission
/// controller its counters and banners.
void BuildMissionHud(GameManagerScript& mission, engine::GameObject& player);

}  // namespace content
