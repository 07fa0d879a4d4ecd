#include "engine/ui/TouchButtonAnimator.h"

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void TouchButtonAnimator::Awake() {
    if (!target) target = GetComponent<Graphic>();
    button_ = GetComponent<TouchButton>();
    if (Graphic* g = target.get()) g->color = neutral_;
}

void TouchButtonAnimator::LateUpdate() {
    Graphic* g = target.get();
    if (!g) return;
    const glm::vec4 goal = button_ && button_->held() ? pressedColor : neutral_;
    // Every channel moves at a rate that covers the whole range in fadeSeconds.
    const float step = fadeSeconds > 0 ? Time::unscaledDeltaTime() / fadeSeconds : 1.0f;
    g->color = g->color + glm::clamp(goal - g->color, glm::vec4(-step), glm::vec4(step));
}

}  // namespace engine
