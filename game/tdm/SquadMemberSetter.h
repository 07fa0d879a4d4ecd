#pragma once
// Wires a squad of bots to its captain when it wakes: the followers keep their places round the
// captain while it moves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class FormationFollower;
class SquadCaptain;
}  // namespace engine

class SquadMemberSetter : public engine::Component {
public:
    engine::Ref<engine::SquadCaptain> captain;
    std::vector<engine::Ref<engine::FormationFollower>> squadMembers;

    void Awake() override;
};
