#pragma once
// Marks where the mission's objective is right now (the bomb to pick up, the site to plant it, the
// bomb to defuse, the hostage, the way out, the flag zone) with what the player has to do there.
// The HUD points at the current one and shows its words; of several shown at once the one of
// lowest `order` is current.
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"

namespace storyModeAlt {
class mode_CaptureFlag;
}

class ObjectiveBeacon : public engine::Component {
public:
    std::string caption;  ///< what to do, as the HUD says it
    int order = 0;
    bool hold = false;                                 ///< the player has to stay inside
    float radius = 2;                                  ///< metres round the beacon that count as inside
    engine::Ref<storyModeAlt::mode_CaptureFlag> zone;  ///< its objective zone: done with once it ends

    ObjectiveBeacon() { live_.Add(this); }
    ~ObjectiveBeacon() override { live_.Remove(this); }

    /// The current beacon among the active ones, or null.
    static ObjectiveBeacon* Current();
    /// The player stands within `radius` of it (on the ground plane).
    bool Inside(const glm::vec3& point) const;

private:
    static inline engine::LiveList<ObjectiveBeacon> live_;
};
