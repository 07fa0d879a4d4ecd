#include "engine/ai/SquadCaptain.h"

#include "engine/ai/FormationFollower.h"

namespace engine {

namespace {

/// Place `index` of a wedge: alternately right and left of the captain, one row further back
/// for every pair.
glm::vec3 WedgeSlot(int index, float spacing) {
    const int row = index / 2 + 1;
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    return {side * spacing * static_cast<float>(row), 0, -spacing * static_cast<float>(row)};
}

}  // namespace

void SquadCaptain::SetSquad(const std::vector<FormationFollower*>& members) {
    for (const Ref<FormationFollower>& old : squad_)
        if (old) old->Leave();
    squad_.clear();
    for (FormationFollower* member : members) {
        if (member == nullptr) continue;
        member->Join(*this, WedgeSlot(static_cast<int>(squad_.size()), spacing));
        squad_.emplace_back(member);
    }
}

void SquadCaptain::OnDestroy() {
    for (const Ref<FormationFollower>& member : squad_)
        if (member) member->Leave();
}

}  // namespace engine
