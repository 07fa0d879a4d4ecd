#pragma once
// Starts the boss-arrival sequence the first time a boss stands in the level: the sequence's
// camera is put in front of him and keeps him in view while the sequence plays. Once per scene.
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
    void LateUpdate() override;

private:
    void Announce(engine::GameObject& boss);
    engine::Ref<engine::GameObject> boss_;
    float sinceLook_ = 0;
    bool announced_ = false;
};
