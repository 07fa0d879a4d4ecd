/*
 * Eases the scale from startScale to 1 in unscaled time, so slowed or paused game time does not
 * hold it up.
 */
#include "content/PopInOnShow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void PopInOnShow::OnEnable() {
    age_ = 0;
    transform().SetLocalScale(glm::vec3(startScale));
}

void PopInOnShow::Update() {
    if (age_ >= seconds) return;
    age_ += engine::Time::unscaledDeltaTime();
    const float t = std::min(age_ / seconds, 1.0f);
    // Fast, then slow: halfway through, 1.6 has already dropped to 1.15.
    transform().SetLocalScale(glm::vec3(startScale + (1 - startScale) * (1 - (1 - t) * (1 - t))));
}
