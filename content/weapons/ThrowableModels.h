#pragma once
// The hand grenade and what it leaves behind: the grenade itself, the blasts of the grenade and
// of the launcher's rocket (flash, fireball, smoke, debris, the push and the wounds, the deep
// sound), and the throwing arm every weapon of the player brings up for a throw.
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

struct WeaponRig;

/// How big a blast is: its reach, push and wounds, and how long its effects live.
struct BlastSize {
    float radius = 7;
    float lethalRadius = 3.5f;
    float power = 220;
    float fireballScale = 1.3f;
};
inline constexpr BlastSize kGrenadeBlast{};
inline constexpr BlastSize kRocketBlast{6, 3, 260, 1.5f};

/// The explosion of a blast of `size`, with its flash, fire, smoke, debris and sound.
engine::Prefab BlastPrefab(const BlastSize& size);
/// A live hand grenade: bounces and rolls, and bursts when its fuse of `fuseSeconds` ends.
engine::Prefab GrenadePrefab(float fuseSeconds = 2.5f);
/// The throwing arm under `weaponRoot` (inactive until a weapon brings it up).
engine::GameObject& BuildThrowingArm(engine::Transform& weaponRoot, const WeaponRig& rig);

}  // namespace content
