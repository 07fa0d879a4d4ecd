#pragma once
// Starts the boss-arrival sequence the first time a boss stands in the level: the sequence's
// camera is put in front of him, looking at him, and the sequence switched on. Once per scene.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class BossArrivalTrigger : public engine::Component {
public:
    engine::Ref<engine::GameObject> sequence;  ///< the boss-arrival root, inactive until the boss comes
    engine::Ref<engine::GameObject> camera;    ///< its camera, placed to face the boss
    float lookEvery = 0.25f;                   ///< seconds between looks for a boss

    void Update() override;

private:
    void Announce(const engine::GameObject& boss);
    float sinceLook_ = 0;
    bool announced_ = false;
};
