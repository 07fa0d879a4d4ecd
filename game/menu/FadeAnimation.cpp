/*
 * Recomputes the alpha from the elapsed time at each update and holds it at the end value once the
 * time is up.
 */
#include "game/menu/FadeAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void FadeAnimation::OnEnable() {
    elapsed_ = 0;
    SetAlpha(from);
}

void FadeAnimation::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    // A length of zero or less jumps straight to the end.
    const float t = seconds > 0 ? std::min(elapsed_ / seconds, 1.0f) : 1.0f;
    // From 0 to 1, t = 0.25 gives about 0.16 and t = 0.5 gives 0.5.
    SetAlpha(from + (to - from) * t * t * (3 - 2 * t));  // eased in and out
}

void FadeAnimation::OnDisable() {
    SetAlpha(from);
}

void FadeAnimation::SetAlpha(float alpha) const {
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}
