/*
 * Holds a member's link to its captain and works out its place from the captain's current
 * transform on each call, so the place moves and turns with the captain and nothing needs updating
 * between calls.
 */
#include "engine/ai/FormationFollower.h"

#include "engine/ai/AIBaseScript.h"
#include "engine/ai/SquadCaptain.h"
#include "engine/core/GameObject.h"

namespace engine {

std::optional<glm::vec3> FormationFollower::FormationPosition() const {
    const SquadCaptain* leader = captain_.get();
    if (leader == nullptr || !leader->isActiveAndEnabled()) return std::nullopt;
    // A dead captain (its brain switched off) leads nobody.
    if (const AIBaseScript* brain = leader->GetComponent<AIBaseScript>(); brain && !brain->enabled())
        return std::nullopt;
    return leader->transform().TransformPoint(slot_);
}

void FormationFollower::Join(SquadCaptain& captain, const glm::vec3& slot) {
    captain_ = &captain;
    slot_ = slot;
}

}  // namespace engine
