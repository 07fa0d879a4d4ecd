/*
 * Scans the list of living beacons for the current objective, passing over inactive ones and those
 * whose zone has ended, and measures nearness without height.
 */
#include "game/mission/ObjectiveBeacon.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "game/mission/mode_CaptureFlag.h"

ObjectiveBeacon* ObjectiveBeacon::Current() {
    ObjectiveBeacon* best = nullptr;
    for (ObjectiveBeacon* beacon : live_.items()) {
        if (!beacon->isActiveAndEnabled() || (beacon->zone && beacon->zone->fail_Compelet)) continue;
        // The strict comparison lets the beacon found first win when orders are equal.
        if (!best || beacon->order < best->order) best = beacon;
    }
    return best;
}

bool ObjectiveBeacon::Inside(const glm::vec3& point) const {
    glm::vec3 offset = point - transform().position();
    offset.y = 0;
    return glm::length(offset) <= radius;
}
