#pragma once
// A bar that floats over a soldier's head in the world: its fill quad shrinks from the left as the
// fill drops, and the whole bar turns to face the camera.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class FloatingBar : public engine::Component {
public:
    float fillAmount = 1;                  ///< 0..1
    engine::Ref<engine::Transform> fill;   ///< the coloured quad, full width at scale x 1

    void LateUpdate() override;
};
