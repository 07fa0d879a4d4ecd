#pragma once
// Base of the components the animation kit steps every frame (Animator, Animation). While enabled
// on an active object it is registered with the kit, which calls Advance after LateUpdate.
#include "engine/core/Component.h"

namespace engine {

class AnimatedComponent : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    /// One frame of playback, given the scaled and the real frame time.
    virtual void Advance(float deltaTime, float unscaledDeltaTime) = 0;
};

}  // namespace engine
