#pragma once
// Soldiers thrown by a blast, seen from the player's end of the yard: every kind of enemy, the boss
// and the companion stand in a line, and one second in a rocket bursts at their feet with a blow
// that kills them all as ragdolls, thrown up and away and landing in one piece.
#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace content {

/// When and where the blast goes off, how hard it hurts, and how it throws a body: `kBlastSpeed`
/// m/s away from the burst at its centre, falling off to none at `kBlastRadius`.
inline constexpr float kBlastAt = 1;
inline constexpr glm::vec3 kBlastPoint{0, 0.2f, -17.2f};
inline constexpr float kBlastDamage = 2500;
inline constexpr float kBlastSpeed = 9;
inline constexpr float kBlastRadius = 7;

void BuildRagdollShowcase(engine::Scene& scene);

}  // namespace content
