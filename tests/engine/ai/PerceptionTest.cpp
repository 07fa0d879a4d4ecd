// What a bot sees, whom it picks, and how it answers a shot from behind.
#include <glm/geometric.hpp>

#include "AiFixture.h"

namespace {

using engine::kTeamA;
using engine::kTeamB;

class PerceptionTest : public AiFixture {};

TEST_F(PerceptionTest, WallsHideSoldiersAndTheViewConeLimitsSight) {
    // The watcher looks along +z at the wall. The soldier in the open is 45 degrees off that line,
    // 10 m across and 10 m ahead, and the sight line to it passes z = 0 at x = 5, beyond the
    // wall's end.
    Yard({engine::test::Box({0, 1.5f, 0}, {8, 3, 0.4f})});
    engine::GameObject& watcher = Soldier(kTeamB, 1, {0, 0, -5});
    engine::GameObject& behindWall = Soldier(kTeamA, 2, {0, 0, 5});
    engine::GameObject& inOpen = Soldier(kTeamA, 3, {10, 0, 5});
    engine::GameObject& behindBack = Soldier(kTeamA, 4, {0, 0, -12});
    test.Step();
    const engine::AIBaseScript& brain = Brain(watcher);
    // True as the second argument lifts the view cone limit, so here only the wall can hide the
    // soldier. The last two checks differ in nothing else: the one behind its back is seen only
    // with true.
    EXPECT_FALSE(brain.CanSee(Target(behindWall), true));
    EXPECT_TRUE(brain.CanSee(Target(inOpen), false));
    EXPECT_FALSE(brain.CanSee(Target(behindBack), false));
    EXPECT_TRUE(brain.CanSee(Target(behindBack), true));
}

TEST_F(PerceptionTest, PicksTheNearestVisibleHostileAndNeverAFriend) {
    // Distances from the bot are 3 m to the teammate, about 8.1 to the hidden hostile, 9.5 to the
    // open one and 14.3 to the last. A choice by distance alone would take one of the first two.
    Yard({engine::test::Box({-4, 1.5f, 4}, {4, 3, 0.4f})});
    engine::GameObject& bot = Soldier(kTeamB, 1, {0, 0, 0});
    Soldier(kTeamB, 2, {0, 0, 3});   // a teammate, nearest of all
    Soldier(kTeamA, 3, {-4, 0, 7});  // hostile, nearer, but behind the wall
    engine::GameObject& open = Soldier(kTeamA, 4, {3, 0, 9});
    Soldier(kTeamA, 5, {-3, 0, 14});  // hostile in view, farther
    test.StepSeconds(0.5);
    EXPECT_EQ(Brain(bot).target(), &Target(open));
    EXPECT_EQ(Brain(bot).state(), engine::AIBaseScript::State::Engage);
}

TEST_F(PerceptionTest, ACompanionBotHuntsTheEnemySide) {
    Yard();
    engine::GameObject& companion = Soldier(kTeamA, 1, {0, 0, 0});
    // At about 4 m this teammate is much nearer than the enemy at about 10 m, so side must count
    // before distance.
    Soldier(kTeamA, 2, {1, 0, 4});
    engine::GameObject& enemy = Soldier(kTeamB, 3, {-2, 0, 10});
    test.StepSeconds(0.5);
    EXPECT_EQ(Brain(companion).target(), &Target(enemy));
}

TEST_F(PerceptionTest, TurnsToFaceWhoeverShootsItFromBehind) {
    Yard();
    engine::GameObject& victim = Soldier(kTeamB, 1, {0, 0, 0}, 0);
    engine::GameObject& shooter = Soldier(kTeamA, 2, {0, 0, -15}, 0);
    Brain(shooter).SetEnabled(false);  // stands still and fires only when told to
    test.Step();
    ASSERT_TRUE(Gun(shooter).Fire(Brain(shooter).EyePosition(), Target(victim).AimPoint(), 0));
    test.StepSeconds(1);
    EXPECT_EQ(Brain(victim).target(), &Target(shooter));
    const glm::vec3 toShooter =
        glm::normalize(shooter.transform().position() - victim.transform().position());
    // The victim starts with its back to the shooter, a dot product of -1. Above 0.95 it has
    // turned to within about 18 degrees.
    EXPECT_GT(glm::dot(victim.transform().forward(), toShooter), 0.95f);
}

TEST_F(PerceptionTest, GunshotsOfTheOtherSideDrawABotToWhereTheyRangOut) {
    Yard({engine::test::Box({0, 1.5f, 0}, {8, 3, 0.4f})});
    // Turned away from the others, with the wall between them as well, the listener can react only
    // to what it hears.
    engine::GameObject& listener = Soldier(kTeamB, 1, {0, 0, -5}, 180);
    engine::GameObject& friendly = Soldier(kTeamB, 2, {0, 0, 5});
    engine::GameObject& enemy = Soldier(kTeamA, 3, {2, 0, 8});
    for (engine::GameObject* bot : {&friendly, &enemy}) Brain(*bot).SetEnabled(false);
    test.Step();
    const auto fireInTheAir = [&](engine::GameObject& shooter) {
        // Firing straight up keeps the rounds from hitting anyone, which leaves the sound as the
        // only cue.
        const glm::vec3 muzzle = Brain(shooter).EyePosition();
        ASSERT_TRUE(Gun(shooter).Fire(muzzle, muzzle + glm::vec3(0, 10, 0), 0));
    };
    // The friendly shot comes first, while the listener is still idle; after the enemy's shot the
    // check for Idle could not hold. No frame is stepped in between, so the state changes within
    // the call to Fire.
    fireInTheAir(friendly);
    EXPECT_EQ(Brain(listener).state(), engine::AIBaseScript::State::Idle);
    fireInTheAir(enemy);
    EXPECT_EQ(Brain(listener).state(), engine::AIBaseScript::State::Investigate);
}

TEST_F(PerceptionTest, AimErrorSettlesWhileTheTargetStaysInView) {
    Yard();
    engine::GameObject& bot = Soldier(kTeamB, 1, {0, 0, 0});
    engine::GameObject& foe = Soldier(kTeamA, 2, {0, 0, 20}, 180);
    Brain(foe).SetEnabled(false);
    Gun(bot).SetEnabled(false);  // keep the foe alive while the bot tracks it
    test.StepSeconds(0.5);
    ASSERT_EQ(Brain(bot).target(), &Target(foe));
    const float early = Brain(bot).CurrentAimError();
    test.StepSeconds(2.5);
    const float settled = Brain(bot).CurrentAimError();
    // The error after 3 s must be under 60% of that at 0.5 s, yet stay above zero: tracking
    // steadies the aim but does not make it perfect.
    EXPECT_LT(settled, early * 0.6f);
    EXPECT_GT(settled, 0);
}

}  // namespace
