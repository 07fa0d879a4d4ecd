/*
 * On waking, hands the captain the followers that are present, leaving out null references;
 * without a captain nothing is set.
 */
#include "game/tdm/SquadMemberSetter.h"

#include "engine/ai/FormationFollower.h"
#include "engine/ai/SquadCaptain.h"

void SquadMemberSetter::Awake() {
    engine::SquadCaptain* leader = captain.get();
    if (!leader) return;
    std::vector<engine::FormationFollower*> members;
    for (const auto& member : squadMembers)
        if (engine::FormationFollower* follower = member.get()) members.push_back(follower);
    leader->SetSquad(members);
}
