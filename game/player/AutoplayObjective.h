#pragma once
// What the autoplay's player does about the mission's objective, as the HUD shows it: it walks to
// the objective's marker, stays in a zone that has to be held (fighting from there), holds the
// PLANT control down at the bomb site until the bomb is planted, and waits at the way out for the
// hostage it freed. Without a marker it only fights.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class AutoplayObjective {
public:
    static constexpr std::int64_t kFingerId = 7002;  ///< the touch id of its hold on the PLANT control

    struct Goal {
        glm::vec3 at{0};
        bool hold = false;    ///< a zone to stay in
        bool inside = false;  ///< the player is where the objective wants it
    };

    /// The current objective's goal for a player standing at `player`, or none.
    std::optional<Goal> Current(const glm::vec3& player) const;
    /// Holds the PLANT control down while it shows, and lets it go when it is gone.
    void WorkControls();
    /// Let go of every control it holds.
    void Release();

private:
    engine::Ref<engine::GameObject> held_;  ///< the control under its finger
};
