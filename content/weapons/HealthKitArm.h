#pragma once
// The arm that comes up with an auto-injector when the player uses a health kit: a sleeved
// forearm and gloved hand holding the injector, three stroke animations and the stroke sound.
namespace engine {
class GameObject;
}

namespace content {

/// Build the arm under `camera` on `weaponLayer`, inactive until a gun brings it out. Its strokes
/// send the melee ray of `rayFirer`.
engine::GameObject& BuildHealthKitArm(engine::GameObject& camera, engine::GameObject& rayFirer,
                                      int weaponLayer);

}  // namespace content
