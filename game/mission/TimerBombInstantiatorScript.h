#pragma once
// Shells falling on the level: every 5 to 10 seconds an explosion at one of its points, for as
// long as it lives.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
}

class TimerBombInstantiatorScript : public engine::Component {
public:
    engine::Prefab explosion;
    std::vector<engine::Ref<engine::GameObject>> explosionPoints;

    void Start() override;
    /// One explosion at a random point, and the next one scheduled.
    void Explode();

    VASK_MESSAGES(engine::Component, engine::Msg("Explode", &TimerBombInstantiatorScript::Explode))

private:
    void ScheduleNext();
};
