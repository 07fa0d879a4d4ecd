#pragma once
// A teammate's name drawn over its head: a label on a screen canvas that follows a point of the
// soldier through the main camera, hidden behind the camera and far away, and gone with its soldier.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class TDMNameTag : public engine::Component {
public:
    engine::Ref<engine::GameObject> anchor;  ///< the point over the head; the tag goes when it does
    float maxDistance = 90;                  ///< metres beyond which the name is not drawn

    void LateUpdate() override;
};
