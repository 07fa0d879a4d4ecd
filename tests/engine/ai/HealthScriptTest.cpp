// The bot health record: shields, death once, ragdoll, and the hooks the game's accounting uses.
#include <string>

#include "AiFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

/// Records its hooks, as the game's kill accounting would.
class CountingHealth : public engine::HealthScript {
public:
    // Damage and death hooks write to one list, so a test can check their order and number
    // together.
    std::vector<std::string> calls;

protected:
    void OnDamaged(float amount) override { calls.push_back("damaged " + std::to_string(int(amount))); }
    void OnDeath(int killerID) override { calls.push_back("death by " + std::to_string(killerID)); }
};

class HealthScriptTest : public AiFixture {
protected:
    CountingHealth& Dummy() {
        engine::GameObject& root = engine::GameObject::Create("dummy");
        auto& health = root.AddComponent<CountingHealth>();
        health.health = 50;
        health.shields = 20;
        return health;
    }
};

TEST_F(HealthScriptTest, ShieldsSoakFirstAndDeathIsAccountedOnce) {
    CountingHealth& health = Dummy();
    // The hitter is recorded before the damage, because the death hook reports the recorded ID,
    // here 4.
    health.gameObject().SendMessage("RecordhitByEnemyID", 4);
    // The 20 shields absorb the first part of the 30 and the remaining 10 come off health, 50 to
    // 40.
    health.gameObject().SendMessage("Damage", 30.0f);
    EXPECT_FLOAT_EQ(health.shields, 0);
    EXPECT_FLOAT_EQ(health.health, 40);
    health.gameObject().SendMessage("Damage", 45.0f);
    // The previous 45 already killed at 40 health, so this one must leave no trace: the list holds
    // one "damaged 45" and one death. Its "damaged 30" is the full hit, before the shields took
    // their share.
    health.gameObject().SendMessage("Damage", 45.0f);
    EXPECT_TRUE(health.IsDead());
    EXPECT_FALSE(health.enabled());
    EXPECT_EQ(health.calls, (std::vector<std::string>{"damaged 30", "damaged 45", "death by 4"}));
}

TEST_F(HealthScriptTest, AKillingRoundTurnsTheBotIntoAFallingRagdoll) {
    Yard();
    engine::GameObject& bot = Soldier(engine::kTeamB, 1, {0, 0, 0}, 180);
    engine::GameObject& shooter = Soldier(engine::kTeamA, 2, {0, 0, -8});
    engine::HealthScript& health = Health(bot);
    auto& spare = engine::GameObject::Create("limb", &bot.transform()).AddComponent<engine::BoxCollider>();
    // Starts disabled, so finding it enabled after the death shows that the record switched on its
    // listed colliders.
    spare.SetEnabled(false);
    health.collidersToEnable.emplace_back(&spare);
    Brain(shooter).SetEnabled(false);
    test.Step();
    // With one point left, a single round is enough to kill.
    health.health = 1;
    ASSERT_TRUE(Gun(shooter).Fire(Brain(shooter).EyePosition(), Target(bot).AimPoint(), 0));
    ASSERT_TRUE(health.IsDead());
    for (const auto& body : health.rigidbodies) EXPECT_FALSE(body->isKinematic());
    EXPECT_TRUE(spare.enabled());
    EXPECT_FALSE(Brain(bot).enabled());
    EXPECT_FALSE(Gun(bot).enabled());
    EXPECT_FALSE(Target(bot).IsAlive());
    const engine::Transform& head = *bot.transform().Find("UpperBody/Head");
    // Measured after the death but before any further step, so the drop below is the ragdoll's own
    // fall.
    const float headBefore = head.position().y;
    test.StepSeconds(2);
    EXPECT_LT(head.position().y, headBefore - 0.5f);
}

}  // namespace
