#pragma once
// A ready-made bot soldier of boxes and a sphere: legs, torso and head hit boxes (the torso and
// head drop when it crouches), legs that stride and kneel and arms
// that carry a gun (its rig), a navmesh agent, a gun, a
// health record that falls as a ragdoll, and the brain. Arenas, tests and benchmarks use it; the
// game builds its own soldiers the same way.
#include "engine/ai/AIBaseScript.h"
#include "engine/ai/GunDefinition.h"
#include "engine/core/Prefab.h"

namespace engine {

struct BotSoldierSpec {
    int team = 1;
    int memberID = -1;
    int aiType = 0;
    IdleBehaviour idle = IdleBehaviour::Search;
    float health = 100;
    GunDefinition gun;
};

class BotSoldier {
public:
    /// Level geometry (layer 0) and both sides' hit boxes: what blocks and what is seen or struck.
    static unsigned SightMask();
    /// Put a soldier together on `root`.
    static void Build(GameObject& root, const BotSoldierSpec& spec);
    static Prefab Template(const BotSoldierSpec& spec);
};

}  // namespace engine
