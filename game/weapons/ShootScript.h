#pragma once
// A demonstration shooter: every new touch sends a tracer round from the spawn point along the
// component's own right axis.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

class ShootScript : public engine::Component {
public:
    engine::Prefab tracer;  ///< a round with a rigid body
    engine::Ref<engine::GameObject> tracerSpawnPoint;
    float tracerSpeed = 100;  ///< metres per second

    void Update() override;
};
