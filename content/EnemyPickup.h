#pragma once
// What a fallen enemy may leave: a glowing, bobbing pickup (two kinds of gun, grenades, a health
// kit, two more guns) that the mission controller moves to the body.
class GameManagerScript;

namespace content {

/// Build the pickup's holder and the pickup (inactive) and hand both to the mission controller.
void BuildEnemyPickup(GameManagerScript& mission);

}  // namespace content
