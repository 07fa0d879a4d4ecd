// The player's ray firer against bots with head and body boxes: damage, headshot rules, companions,
// tracers and impacts, and the automatic-fire request.
#include <gtest/gtest.h>

#include "WeaponWorld.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "game/cutscenes/FlyingJetControllerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/PrefKeys.h"

namespace {

using vask::test::WeaponWorld;

// Fires the player's ray at targets placed straight ahead and reads the outcome from their health,
// the stored headshot count and the objects left in the world. SetUp builds the mission manager
// and the player, then sets the spread to zero and the damage to 50, so a plain hit costs 50 and a
// counted head hit 1000. Each test places its targets and steps the world before it fires, and
// simulated time passes as the test steps it.
class RayFirerTest : public WeaponWorld {
protected:
    void SetUp() override {
        manager = &engine::GameObject::Create("GameManager").AddComponent<GameManagerScript>();
        Player();
        firer->inaccuracy = 0;
        firer->damage = 50;
        test.Step();
    }
    static int StoredHeadshots() { return engine::PlayerPrefs::GetInt(keys::PlayerHeadshots); }
    // Holds for bots that start with 100000 health, far more than the shots here take away, so a
    // target outlives its hits.
    static float Taken(const engine::HealthScript& bot) { return 100000 - bot.health; }

    GameManagerScript* manager = nullptr;
};

TEST_F(RayFirerTest, AHeadshotIsWorthAThousandAndCountsOnceInOneAndAHalfSeconds) {
    engine::HealthScript& bot = Bot(10);
    test.Step();
    firer->fire();
    EXPECT_FLOAT_EQ(Taken(bot), 1000);
    EXPECT_EQ(StoredHeadshots(), 1);
    EXPECT_EQ(manager->totalHeadshot, 1);
    EXPECT_FLOAT_EQ(firer->damage, 50) << "the bullet damage is restored after the hit";
    EXPECT_FLOAT_EQ(firer->force, 2000) << "the raised force stays until a gun copies its own in";

    test.StepSeconds(1.0);
    firer->fire();
    EXPECT_FLOAT_EQ(Taken(bot), 1050) << "a second head hit within 1.5 s is a plain hit";
    EXPECT_EQ(StoredHeadshots(), 1);
    EXPECT_EQ(manager->totalHeadshot, 1);

    // 1.0 + 0.6 = 1.6 s have passed since the first head hit, so the window is over; the plain hit
    // at 1.0 s did not start it anew. The total becomes 1000 + 50 + 1000 = 2050.
    test.StepSeconds(0.6);
    firer->fire();
    EXPECT_FLOAT_EQ(Taken(bot), 2050);
    EXPECT_EQ(StoredHeadshots(), 2);
}

TEST_F(RayFirerTest, EightPelletsOnTheHeadCountOneHeadshot) {
    engine::HealthScript& bot = Bot(5);
    test.Step();
    firer->projectilecount = 8;
    // A little spread parts the pellets but keeps all eight on the head at 5 metres. One scores
    // 1000 and the other seven fall inside its window at 50 each, 1350 together.
    firer->inaccuracy = 0.01f;
    firer->fire();
    EXPECT_FLOAT_EQ(Taken(bot), 1000 + 7 * 50);
    EXPECT_EQ(StoredHeadshots(), 1);
}

TEST_F(RayFirerTest, ABodyHitDamagesRecordsTheShooterAndLeavesATracerAndBlood) {
    engine::HealthScript& bot = Bot(8, false);
    firer->playerID = 7;
    firer->lineprefab =
        engine::Prefab("Tracer", [](engine::GameObject& root) { root.AddComponent<engine::LineRenderer>(); });
    firer->impactblood = engine::Prefab("Blood", [](engine::GameObject&) {});
    auto& muzzle = engine::GameObject::Create("Muzzle");
    muzzle.transform().SetPosition({0.2f, 1.5f, 0.5f});
    firer->currentmuzzle = &muzzle;
    test.Step();
    firer->fire();

    EXPECT_FLOAT_EQ(Taken(bot), 50);
    EXPECT_EQ(bot.hitBy, 7);
    EXPECT_EQ(StoredHeadshots(), 0);
    const auto* tracer = engine::GameObject::Find("Tracer(Clone)");
    ASSERT_NE(tracer, nullptr);
    const auto points = tracer->GetComponent<engine::LineRenderer>()->WorldPositions();
    EXPECT_EQ(points.front(), muzzle.transform().position());
    // The bot stands at 8 and its box reaches 0.25 towards the player, so the near face is at
    // 7.75.
    EXPECT_NEAR(points.back().z, 8 - 0.25f, 1e-3f) << "the tracer ends on the box's face";
    const auto* blood = engine::GameObject::Find("Blood(Clone)");
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->transform().parent()->gameObject().name, "Part") << "the impact sticks to what was hit";
}

/// Counts the "Damage" messages that reach its object.
class DamageCounter : public engine::Component {
public:
    void Damage(float amount) { taken += amount; }
    float taken = 0;
    VASK_MESSAGES(engine::Component, engine::Msg("Damage", &DamageCounter::Damage))
};

TEST_F(RayFirerTest, AJetTakesTheBulletAndLosesFiftyOfItsOwnStrengthEachHit) {
    engine::GameObject& jet = Box({0, kEyeHeight, 20}, {4, 1, 4});
    jet.tag = "Jet";
    auto& strength = jet.AddComponent<FlyingJetControllerScript>();
    auto& damage = jet.AddComponent<DamageCounter>();
    test.Step();
    // Eight hits of 50 use up 400 of strength: the jet must still stand after the seventh and fall
    // on the eighth.
    for (int hit = 1; hit <= 8; ++hit) {
        firer->fire();
        EXPECT_EQ(strength.isDestroyed(), hit == 8) << "hit " << hit;
    }
    EXPECT_FLOAT_EQ(strength._Damage, 0);
    EXPECT_FLOAT_EQ(damage.taken, 8 * 50) << "the bullet's own damage reaches it as well";
}

TEST_F(RayFirerTest, ACompanionIsNeverHurtNorMarked) {
    engine::HealthScript& companion = Bot(6, true, engine::kCompanionHitLayer);
    firer->lineprefab = engine::Prefab("Tracer", [](engine::GameObject&) {});
    firer->impactblood = engine::Prefab("Blood", [](engine::GameObject&) {});
    test.Step();
    // Counted just before the shot, so a tracer or blood clone left by it would raise the number.
    const std::size_t objects = engine::World::Current().objects().size();
    firer->fire();
    EXPECT_FLOAT_EQ(Taken(companion), 0);
    EXPECT_EQ(StoredHeadshots(), 0);
    EXPECT_EQ(engine::World::Current().objects().size(), objects) << "no tracer, no impact";
}

TEST_F(RayFirerTest, AutomaticFireKeepsItsRequestOverEmptySkyUntilSomethingElseIsInSight) {
    firer->isAutoFire = true;
    engine::HealthScript& bot = Bot(10, false);
    test.Step();
    EXPECT_TRUE(firer->startFire);

    bot.gameObject().SetActive(false);  // the centre now looks at empty sky
    test.Step(3);
    EXPECT_TRUE(firer->startFire);

    // A box that is no bot withdraws the request, which the empty view alone did not do.
    Box({0, kEyeHeight, 12}, {4, 4, 0.5f});
    test.Step();
    EXPECT_FALSE(firer->startFire);
}

TEST_F(RayFirerTest, TheKnifeStrikesWithinThreeMetresOnly) {
    engine::HealthScript& near = Bot(2.5f, false);
    test.Step();
    firer->fireMelee();
    EXPECT_FLOAT_EQ(Taken(near), 1000);
    // Both bots stand in the same line, so the nearer one must go or it would be struck again.
    near.gameObject().SetActive(false);
    engine::HealthScript& far = Bot(4, false);
    test.Step();
    firer->fireMelee();
    EXPECT_FLOAT_EQ(Taken(far), 0);
}

}  // namespace
