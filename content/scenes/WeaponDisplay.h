#pragma once
// "WeaponDisplay": each catalogue gun in turn as the player holds it, hands and all, on a stand in the yard,
// seen from outside by an orbit camera that turns round it on its own; one finger (or the mouse
// button held) drags it round faster. The scene to look a gun model over from every side.
namespace engine {
class Scene;
}

namespace content {

/// Seconds each gun is on the stand.
inline constexpr float kDisplaySecondsPerWeapon = 3;

void BuildWeaponDisplay(engine::Scene& scene);

}  // namespace content
