#pragma once
// A squad member: while its bot is idle it keeps its place in the captain's formation.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class SquadCaptain;

class FormationFollower : public Component {
public:
    /// Where this member should stand now; nothing without a live captain.
    std::optional<glm::vec3> FormationPosition() const;

private:
    friend class SquadCaptain;
    void Join(SquadCaptain& captain, const glm::vec3& slot);
    void Leave() { captain_.reset(); }

    Ref<SquadCaptain> captain_;
    glm::vec3 slot_{0};  ///< offset in the captain's own axes
};

}  // namespace engine
