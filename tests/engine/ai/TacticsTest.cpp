// Cover and squads: a hurt bot hides behind low cover; followers keep formation round their captain.
#include <glm/geometric.hpp>

#include "AiFixture.h"
#include "engine/ai/FormationFollower.h"
#include "engine/ai/SquadCaptain.h"

namespace {

using engine::kTeamA;
using engine::kTeamB;

class TacticsTest : public AiFixture {};

TEST_F(TacticsTest, AHurtBotCrouchesBehindCoverWhereItsFoeCannotSeeIt) {
    const CoverScene cover = HurtBotBehindCover();
    ASSERT_NE(cover.bot, nullptr);
    engine::GameObject& bot = *cover.bot;
    EXPECT_EQ(Brain(bot).state(), engine::AIBaseScript::State::TakeCover);
    // The expected hiding place is at z = 1.2, with 0.8 m of leeway for where the bot stops.
    EXPECT_LT(glm::distance(bot.transform().position(), glm::vec3(0, 0, 1.2f)), 0.8f);
    // Asked without the view cone limit, so the foe's facing cannot be the reason it sees nothing.
    EXPECT_FALSE(Brain(*cover.foe).CanSee(Target(bot), true));
}

TEST_F(TacticsTest, FollowersKeepTheirPlacesRoundAMovingCaptain) {
    Yard();
    engine::BotSoldierSpec patrol;
    patrol.idle = engine::IdleBehaviour::Patrol;
    engine::GameObject& lead = Soldier(kTeamB, 1, {-8, 0, -8}, 0, patrol, [](engine::GameObject& root) {
        root.AddComponent<engine::SquadCaptain>();
        // A diagonal of about 22.6 m, long enough to keep the captain walking for the whole 8 s.
        root.GetComponent<engine::AIBaseScript>()->patrolPoints = {{8, 0, 8}};
    });
    std::vector<engine::FormationFollower*> squad;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& member =
            Soldier(kTeamB, 2 + i, {-8 + 1.5f * i, 0, -11}, 0, {},
                    [](engine::GameObject& root) { root.AddComponent<engine::FormationFollower>(); });
        squad.push_back(member.GetComponent<engine::FormationFollower>());
    }
    lead.GetComponent<engine::SquadCaptain>()->SetSquad(squad);
    const glm::vec3 start = lead.transform().position();
    test.StepSeconds(8);
    // Without this check, followers near a captain that never left would pass for a moving
    // formation.
    EXPECT_GT(glm::distance(lead.transform().position(), start), 10);
    for (const engine::FormationFollower* member : squad) {
        const auto place = member->FormationPosition();
        ASSERT_TRUE(place.has_value());
        // Places move with the captain, so a follower may trail its own by up to 2.5 m.
        EXPECT_LT(glm::distance(member->transform().position(), *place), 2.5f);
    }
}

}  // namespace
