// The soldier's limbs follow its brain: strides by pace, the gun raised to fight and kicked by
// every round, a jolt on a hit, a kneel behind cover.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "AiFixture.h"
#include "engine/ai/SoldierRig.h"

namespace {

using engine::kTeamA;
using engine::kTeamB;
using Gait = engine::SoldierRig::Gait;

class SoldierRigTest : public AiFixture {
protected:
    static engine::SoldierRig& Rig(engine::GameObject& bot) {
        return *bot.GetComponent<engine::SoldierRig>();
    }

    /// How far ahead of the hips the knee of `leg` is, metres along the soldier's facing.
    static float KneeAhead(engine::GameObject& bot, std::size_t leg) {
        // The shin's origin is the knee. Leg 0 is the left one and leg 1 the right.
        const engine::Transform& knee = Rig(bot).legs[leg].shin->transform();
        return bot.transform().InverseTransformPoint(knee.position()).z;
    }

    /// Up (+) or down (-) of the gun's line, as the sine of its pitch.
    static float GunRise(engine::GameObject& bot) {
        // The forward vector has length 1, so its y in the soldier's space is the sine: -0.25 is
        // about 14 degrees below level, 0.1 about 6 above.
        return bot.transform().InverseTransformDirection(Rig(bot).arms->transform().forward()).y;
    }

    /// A soldier that walks its patrol from `from` to `to`.
    engine::GameObject& Patroller(int memberID, const glm::vec3& from, const glm::vec3& to) {
        engine::BotSoldierSpec spec;
        spec.idle = engine::IdleBehaviour::Patrol;
        engine::GameObject& bot = Soldier(kTeamB, memberID, from, 0, spec);
        // Only the far end is a patrol point. With `from` equal to `to` the soldier has nowhere to
        // go and stands, which the fight and flinch tests use.
        Brain(bot).patrolPoints = {to};
        return bot;
    }
};

TEST_F(SoldierRigTest, TheLegsStrideLongerAtARunThanAtAWalk) {
    Yard();
    engine::GameObject& walker = Patroller(1, {-5, 0, -12}, {-5, 0, 12});
    engine::GameObject& runner = Patroller(2, {5, 0, -12}, {5, 0, 12});
    test.Step();
    Brain(runner).Hear({5, 0, 12}, kTeamA);  // it runs to see who fired
    test.StepSeconds(0.5);
    float walkReach = 0, runReach = 0;
    for (int frame = 0; frame < 90; ++frame) {
        test.Step();
        // A knee swings ahead and behind, so one frame says little; the largest distance either
        // way over 90 frames gives the reach of the stride.
        walkReach = std::max(walkReach, std::abs(KneeAhead(walker, 0)));
        runReach = std::max(runReach, std::abs(KneeAhead(runner, 0)));
    }
    EXPECT_EQ(Rig(walker).gait(), Gait::Walk);
    EXPECT_EQ(Rig(runner).gait(), Gait::Run);
    EXPECT_GT(walkReach, 0.08f);
    EXPECT_GT(runReach, walkReach * 1.4f);
    EXPECT_LT(GunRise(walker), -0.25f) << "the gun is carried low while walking about";
}

TEST_F(SoldierRigTest, ItRaisesTheGunLevelToFightAndEveryRoundKicksIt) {
    Yard();
    engine::GameObject& bot = Patroller(1, {0, 0, 0}, {0, 0, 0});
    engine::GameObject& foe = Soldier(kTeamA, 2, {0, 0, 12}, 180);
    Brain(foe).SetEnabled(false);
    Gun(foe).SetEnabled(false);
    // Stops on the very frame of the first round, while the kick is still at its full 1.
    ASSERT_TRUE(test.StepUntil([&] { return Gun(bot).roundsFired() > 0; }, 3 * 60));
    EXPECT_FLOAT_EQ(Rig(bot).aim(), 1);
    EXPECT_FLOAT_EQ(Rig(bot).kick(), 1);
    EXPECT_GT(GunRise(bot), 0.1f) << "the muzzle kicks up";
    int rounds = 0, kicks = 0;
    float levelest = 1;
    for (int frame = 0, fired = Gun(bot).roundsFired(); frame < 60; ++frame) {
        test.Step();
        // The new count minus the one `exchange` hands back gives the rounds of this frame, and
        // `fired` moves on: counts of 1, 1, 2 add 0 and then 1.
        rounds += Gun(bot).roundsFired() - std::exchange(fired, Gun(bot).roundsFired());
        if (Rig(bot).kick() == 1) ++kicks;
        // Only frames with the kick fully gone are measured. The start value of 1 is the steepest
        // possible sine, so if the kick never died away the last check would fail.
        if (Rig(bot).kick() == 0) levelest = std::min(levelest, std::abs(GunRise(bot)));
    }
    EXPECT_GE(rounds, 2);
    // Equal numbers mean that each round brings the kick back to 1 and that it starts to fade by
    // the next frame.
    EXPECT_EQ(kicks, rounds);
    EXPECT_LT(levelest, 0.05f) << "between rounds the gun is level";
}

TEST_F(SoldierRigTest, AHitJoltsTheChestBackAndItSettles) {
    Yard();
    engine::GameObject& bot = Patroller(1, {0, 0, 0}, {0, 0, 0});
    test.StepSeconds(0.5);
    EXPECT_EQ(Rig(bot).gait(), Gait::Stand);
    // The chest's up axis in the soldier's space: (0, 1, 0) when upright, with a negative z when
    // it leans back.
    const auto chestUp = [&] {
        return bot.transform().InverseTransformDirection(Rig(bot).chest->transform().up());
    };
    bot.SendMessage("Damage", 10.0f);
    test.Step();
    EXPECT_GT(Rig(bot).flinch(), 0.9f);
    EXPECT_LT(chestUp().z, -0.2f) << "leans back";
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Rig(bot).flinch(), 0);
    // Within about 3 degrees of upright again.
    EXPECT_GT(chestUp().y, 0.999f);
}

TEST_F(SoldierRigTest, BehindCoverItKneelsAsLowAsTheBrainDropsTheBody) {
    const CoverScene cover = HurtBotBehindCover();
    ASSERT_NE(cover.bot, nullptr);
    engine::GameObject& bot = *cover.bot;
    // Gives the limbs time to settle into the kneel before they are measured.
    test.StepSeconds(0.3);
    ASSERT_TRUE(Brain(bot).crouched());
    const engine::SoldierRig& rig = Rig(bot);
    EXPECT_EQ(rig.gait(), Gait::Crouch);
    // Knee and sole of each leg in the soldier's space: y up from the ground, z ahead.
    const auto knee = [&](std::size_t leg) {
        return bot.transform().InverseTransformPoint(rig.legs[leg].shin->transform().position());
    };
    const auto sole = [&](std::size_t leg) {
        // The shin is half the leg, so the sole lies that far below the knee in the shin's own
        // space, however the shin is turned.
        const glm::vec3 end = rig.legs[leg].shin->transform().TransformPoint({0, -rig.legLength / 2, 0});
        return bot.transform().InverseTransformPoint(end);
    };
    const float hips = bot.transform().InverseTransformPoint(rig.hips->transform().position()).y;
    // Hip height and the brain's drop must agree, or the kneeling legs would hang above the ground
    // or sink into it.
    EXPECT_NEAR(hips, rig.legLength - Brain(bot).crouchDrop, 0.01f);
    EXPECT_NEAR(knee(1).y, 0, 0.01f) << "right knee down";
    EXPECT_NEAR(sole(1).y, 0, 0.01f);
    EXPECT_LT(sole(1).z, knee(1).z - 0.3f) << "right shin flat on the ground behind the knee";
    // The left shin stands upright: its knee is half a leg above the ground and the sole lies
    // right beneath it.
    EXPECT_NEAR(knee(0).y, rig.legLength / 2, 0.01f);
    EXPECT_NEAR(sole(0).y, 0, 0.01f);
    EXPECT_GT(knee(0).z, 0.2f) << "left knee up in front, over the planted foot";
    EXPECT_NEAR(sole(0).z, knee(0).z, 0.01f);
}

}  // namespace
