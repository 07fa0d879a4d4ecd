#pragma once
// A bar that floats over a soldier's head in the world: its fill quad shrinks from the left as the
// fill drops, and the whole bar turns to face the camera.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class FloatingBar : public engine::Component {
public:
    float fillAmount = 1;                  ///< 0..1
    float width = 0.8f;                    ///< metres across a full bar
    engine::Ref<engine::GameObject> fill;  ///< the coloured quad, centred at a full bar

    void LateUpdate() override;
};
