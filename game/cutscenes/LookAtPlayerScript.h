#pragma once
// Keeps a thing (an overhead bar, a sign) turned to face the player.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class LookAtPlayerScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;  ///< the mission's player when a mission controller is there
    engine::Ref<engine::GameObject> HB;      ///< what turns

    void Awake() override;
    void Update() override;
};
