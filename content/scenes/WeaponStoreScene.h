#pragma once
// The weapon store, scene "WeaponSelection": the weapon holder turning in a dark studio on the
// right, the primary and secondary panels of weapon tiles on the left, the shown weapon's bars and
// price with the buy control, the equipped slots and the coin balance.
namespace engine {
class Scene;
}

namespace content {

void BuildWeaponSelection(engine::Scene& scene);

}  // namespace content
