// Bullets of the kit's guns against hit boxes: ownership, headshots, teammates.
#include "AiFixture.h"
#include "engine/ai/HitBox.h"

namespace {

using engine::kTeamA;
using engine::kTeamB;

class HitBoxTest : public AiFixture {
protected:
    /// A shooter of `shooterTeam` 10 m in front of a standing victim of team B, both still.
    void Face(int shooterTeam) {
        // Both brains are switched off before the first step, so neither soldier moves, turns or
        // fires by itself and the only round is the one FireAt sends. The victim is turned by 180
        // degrees to face the shooter on the -z side.
        Yard();
        victim = &Soldier(kTeamB, 7, {0, 0, 0}, 180);
        shooter = &Soldier(shooterTeam, 3, {0, 0, -10}, 0);
        Brain(*victim).SetEnabled(false);
        Brain(*shooter).SetEnabled(false);
        test.Step();
    }
    void FireAt(const glm::vec3& point) {
        ASSERT_TRUE(Gun(*shooter).Fire(Brain(*shooter).EyePosition(), point, 0));
    }

    // Null until Face runs. A test that destroys the pair must call Face again before using either
    // pointer.
    engine::GameObject* victim = nullptr;
    engine::GameObject* shooter = nullptr;
};

TEST_F(HitBoxTest, PartsAreTaggedAndLayeredBySideAndOwnedByTheirRecord) {
    Yard();
    engine::GameObject& enemy = Soldier(kTeamB, 1, {0, 0, 0});
    engine::GameObject& companion = Soldier(kTeamA, 2, {4, 0, 0});
    // The same part sits on layer 14 for team B and on layer 24 for team A.
    for (auto [bot, layer] : {std::pair{&enemy, 14}, std::pair{&companion, 24}}) {
        const auto boxes = bot->GetComponentsInChildren<engine::HitBox>();
        ASSERT_EQ(boxes.size(), 3u);
        for (const engine::HitBox* box : boxes) {
            EXPECT_EQ(box->gameObject().layer(), layer);
            EXPECT_EQ(box->gameObject().tag, box->isHead ? "Headshot" : "HitBox");
            EXPECT_EQ(box->owner.get(), &Health(*bot));
        }
    }
}

TEST_F(HitBoxTest, ARoundTellsTheOwnerWhoFiredAndWhetherItWasTheHead) {
    struct Case {
        const char* part;
        float height;
        bool headshot;
    };
    // Heights are aim points on the victim's axis, in metres above the ground, one for each of its
    // three boxes.
    for (const Case c : {Case{"head", 1.65f, true}, Case{"torso", 1.2f, false}, Case{"legs", 0.4f, false}}) {
        SCOPED_TRACE(c.part);
        Face(kTeamA);
        const engine::GunScript& gun = Gun(*shooter);
        FireAt({0, c.height, 0});
        const engine::HealthScript& record = Health(*victim);
        EXPECT_EQ(record.hitBy, 3);
        EXPECT_EQ(record.lastHitWasHeadshot, c.headshot);
        // Only the head scales the gun's damage; torso and legs take it as it is, off a full 100.
        const float multiplier = c.headshot ? gun.headshotMultiplier : 1;
        EXPECT_FLOAT_EQ(record.health, 100 - gun.definition.damage * multiplier);
        // The used pair goes, and a frame passes, before Face puts a new pair on the same spots,
        // so each case starts from an unhurt record.
        engine::Destroy(victim);
        engine::Destroy(shooter);
        test.Step();
    }
}

TEST_F(HitBoxTest, TeammatesTakeNothingFromEachOthersRounds) {
    Face(kTeamB);
    FireAt({0, 1.2f, 0});
    EXPECT_FLOAT_EQ(Health(*victim).health, 100);
    // The ID stays at -1, its value before any hit, so a teammate's round is not even recorded as
    // one.
    EXPECT_EQ(Health(*victim).hitBy, -1);
}

TEST_F(HitBoxTest, WallsStopRounds) {
    // The wall stands half way along the line of fire, at z = -5 between the gunner at -10 and the
    // target at 0.
    Yard({engine::test::Box({0, 1.5f, -5}, {4, 3, 0.4f})});
    engine::GameObject& target = Soldier(kTeamB, 1, {0, 0, 0}, 180);
    engine::GameObject& gunner = Soldier(kTeamA, 2, {0, 0, -10}, 0);
    Brain(target).SetEnabled(false);
    Brain(gunner).SetEnabled(false);
    test.Step();
    // Fire still returns true here: it tells that the gun went off, not that the round hit
    // someone.
    ASSERT_TRUE(Gun(gunner).Fire(Brain(gunner).EyePosition(), Target(target).AimPoint(), 0));
    EXPECT_FLOAT_EQ(Health(target).health, 100);
}

}  // namespace
