#pragma once
// "WeaponRack": every catalogue gun side by side on a rack in the yard, seen from their right side
// in the order of their weapon IDs (left to right, top to bottom), without hands: the scene to
// compare the models at a glance in one screenshot.
namespace engine {
class Scene;
}

namespace content {

void BuildWeaponRack(engine::Scene& scene);

}  // namespace content
