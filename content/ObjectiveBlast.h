#pragma once
// The bomb's explosion: switched on when the bomb goes off, it sets the blast off where the bomb
// lies, the planted charge or the bomb that was not defused in time.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ObjectiveBlast : public engine::Component {
public:
    engine::Prefab blast;
    engine::Ref<engine::GameObject> plantedAt, defuseAt;
    engine::Ref<engine::GameObject> bombToHide;  ///< the planted charge, gone in the blast

    void OnEnable() override;
};
