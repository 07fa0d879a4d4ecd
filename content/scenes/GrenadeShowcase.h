#pragma once
// The player's grenade and knife in the yard, seen through the player's own eyes: a group of
// soldiers stands up the yard, one a little off, one behind a container, and crates beside them. One
// second in the player throws a grenade at the group through the throw control; it bounces, rolls
// and bursts, throwing the group as ragdolls, wounding the one further off and sparing the one
// behind the container. Then a soldier steps up in front of the player, who knifes him with the knife
// key.
#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace content {

/// Where the player stands and where the group stands round the grenade's landing.
inline constexpr glm::vec3 kShowcasePlayerAt{0, 0, -30};
inline constexpr glm::vec3 kShowcaseGroupAt{0.15f, 0, -12.6f};
/// When the throw and the knife strike are asked for, seconds after the scene starts.
inline constexpr float kShowcaseThrowAt = 1;
inline constexpr float kShowcaseKnifeAt = 6;

void BuildGrenadeShowcase(engine::Scene& scene);

}  // namespace content
