#pragma once
// "WeaponShowcase": the player in the yard holding each catalogue gun in turn (weapon IDs 0 to 22), at the
// hip, aiming and sprinting; the scene to take screenshots of after changing a gun's model or poses.
namespace engine {
class Scene;
}

namespace content {

/// Seconds each weapon is shown for, one second after the scene starts: a third at the hip, a third
/// aiming, a third sprinting.
inline constexpr float kShowcaseSecondsPerWeapon = 4.5f;

void BuildWeaponShowcase(engine::Scene& scene);

}  // namespace content
