/*
 * Sets the cloth's height in LateUpdate from the share of the zone's capture time that has run
 * down, pinned to the top once won.
 */
#include "content/FlagRaise.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/mission/mode_CaptureFlag.h"

void FlagRaise::LateUpdate() {
    if (!zone || !cloth) return;
    const float hold = zone->CaptureTime > 0 ? 1 - zone->capturetime() / zone->CaptureTime : 1;
    const float raised = zone->won() ? 1 : std::clamp(hold, 0.0f, 1.0f);
    glm::vec3 at = cloth->transform().localPosition();
    at.y = bottom + (top - bottom) * raised;
    cloth->transform().SetLocalPosition(at);
}
