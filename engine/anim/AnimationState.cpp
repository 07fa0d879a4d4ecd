/*
 * Moves a state's weight toward its fade target without passing it, and reports when it has faded
 * out to zero.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>

namespace engine {

bool AnimationState::StepFade(float deltaTime) {
    if (fadeSpeed_ <= 0) return true;
    const float step = fadeSpeed_ * deltaTime;
    weight =
        weight < fadeTarget_ ? std::min(weight + step, fadeTarget_) : std::max(weight - step, fadeTarget_);
    // An exact comparison works because the clamp above lands on the target itself.
    if (weight == fadeTarget_) fadeSpeed_ = 0;
    return weight > 0 || fadeTarget_ > 0;
}

}  // namespace engine
