// A blast among soldiers and loose bodies: the lethal core kills and throws the body, further out
// it wounds less and less, a wall shelters, a soldier dies once however many of its parts the
// blast reaches, loose bodies are pushed, and the blast never plays the same take twice running.
#include <gtest/gtest.h>

#include <memory>

#include "WeaponWorld.h"
#include "engine/render/Renderer.h"
#include "engine/ai/BodyParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "game/mission/GameManagerScript.h"
#include "game/mission/HealthScript.h"
#include "game/weapons/CameraShake.h"
#include "game/weapons/explosionForce.h"

namespace {

using vask::test::WeaponWorld;

// Sets off blasts in a small physics yard and checks what they do to soldiers, crates, ground
// marks, sounds and the camera. Soldier builds one health record behind three colliders, Crate a
// loose body, and Blast creates the explosion, which goes off in a later step, so callers can
// still set its fields. Damage falls from a lethal core to nothing at the edge, and walls shelter
// what stands behind them. The falloff formula is also checked alone, without a world.
constexpr float kSoldierHealth = 300;

/// A soldier's health record as the missions have it, counting its deaths.
class CountedHealth : public HealthScript {
public:
    int deaths = 0;

protected:
    void OnDeath(int killerID) override {
        // Counts calls rather than looking at the final state, since a soldier that died three
        // times would look the same as one that died once.
        ++deaths;
        HealthScript::OnDeath(killerID);
    }
};

class ExplosionTest : public WeaponWorld {
protected:
    ExplosionTest() { mission = &engine::GameObject::Create("Mission").AddComponent<GameManagerScript>(); }

    /// A soldier standing at `x` along the yard: legs, torso and head on the enemy layer.
    CountedHealth& Soldier(float x) {
        auto& root = engine::GameObject::Create("Soldier");
        root.transform().SetPosition({x, 0, 0});
        auto& health = root.AddComponent<CountedHealth>();
        health.health = kSoldierHealth;
        // Starts true so that the test can see the blast turn it off in favour of the ragdoll.
        health.isAnimDie = true;
        const int layer = engine::kEnemyHitLayer;
        // The parts are stacked without overlap: legs from 0 to 0.9 m, torso from 0.9 to 1.5 m,
        // head from about 1.53 to 1.78 m. A blast that finds all three finds the same health
        // record three times.
        engine::AddBodyPart<engine::BoxCollider>(health, root.transform(), "Legs", {0, 0.45f, 0}, false,
                                                 layer)
            .SetSize({0.3f, 0.9f, 0.3f});
        engine::AddBodyPart<engine::BoxCollider>(health, root.transform(), "Torso", {0, 1.2f, 0}, false,
                                                 layer)
            .SetSize({0.4f, 0.6f, 0.3f});
        engine::AddBodyPart<engine::BoxCollider>(health, root.transform(), "Head", {0, 1.65f, 0}, true, layer)
            .SetSize({0.25f, 0.25f, 0.25f});
        return health;
    }

    engine::Rigidbody& Crate(float x) {
        auto& crate = engine::GameObject::Create("Crate");
        crate.transform().SetPosition({x, 0.25f, 0});
        crate.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        return crate.AddComponent<engine::Rigidbody>();
    }

    GameManagerScript* mission = nullptr;

    explosionForce& Blast(glm::vec3 at = {0, 0.1f, 0}) {
        // Soldiers and crates are moved through their transforms, so physics has to take over
        // those positions before the blast searches for what is in reach.
        engine::Physics::Current().SyncTransforms();
        auto& blast = engine::GameObject::Create("Blast").AddComponent<explosionForce>();
        blast.transform().SetPosition(at);
        return blast;
    }
};

TEST_F(ExplosionTest, TheCoreKillsAndThrowsFurtherOutWoundsLessAndAWallShelters) {
    CountedHealth& close = Soldier(2);
    CountedHealth& closest = Soldier(-0.6f);
    CountedHealth& near = Soldier(-4.5f);
    CountedHealth& far = Soldier(6.3f);
    CountedHealth& sheltered = Soldier(0);
    // Stands 4.5 m away, as far as the soldier who is wounded in the open, so only the wall can
    // account for its full health.
    sheltered.transform().SetPosition({0, 0, 4.5f});
    Box({0, 1.5f, 2.5f}, {3, 3, 0.3f});  // a wall between the blast and that soldier
    CountedHealth& outOfReach = Soldier(9);
    Blast().shooterID = 0;
    test.Step();
    test.Step();

    EXPECT_TRUE(close.IsDead());
    EXPECT_EQ(close.deaths, 1) << "three parts in the blast, one death";
    EXPECT_TRUE(closest.IsDead());
    EXPECT_EQ(close.hitBy, 0) << "the thrower is credited as a shooter is";
    // Two of the six soldiers die, the ones at 2 m and 0.6 m. A count per body part would give
    // more.
    EXPECT_EQ(mission->totalKilledEnemies, 2) << "each kill counted once, as a shot's would be";
    EXPECT_FALSE(close.isAnimDie) << "a ragdoll";
    EXPECT_GT(glm::length(close.rigidbodies[0]->velocity()), 3) << "thrown";
    EXPECT_LT(near.health, kSoldierHealth);
    // Compares health lost, not health left: the soldier at 6.3 m must lose less than the one at
    // 4.5 m.
    EXPECT_LT(kSoldierHealth - far.health, kSoldierHealth - near.health) << "further out, less";
    EXPECT_GT(far.health, 0);
    EXPECT_EQ(sheltered.health, kSoldierHealth);
    EXPECT_EQ(outOfReach.health, kSoldierHealth);
}

TEST_F(ExplosionTest, TheBlastScorchesTheGroundUnderIt) {
    auto& marks = test.engine().AddKit<engine::Renderer>(std::make_unique<engine::NullRenderer>()).decals();
    Blast({0, 0.3f, 0});
    test.Step();
    EXPECT_EQ(marks.count(), 1u) << "one scorch on the yard's floor";
    // The mark of the first blast stays, so a count still at 1 means that the second, 30 m up,
    // added none.
    Blast({0, 30, 0});
    test.Step();
    EXPECT_EQ(marks.count(), 1u) << "a blast high in the air marks nothing";
}

TEST_F(ExplosionTest, LooseBodiesArePushedAwayAndUp) {
    engine::Rigidbody& crate = Crate(1.4f);
    // Would be within reach at 4 m, but the wall at 2.5 m stands between it and the blast.
    engine::Rigidbody& behind = Crate(-4);
    Box({-2.5f, 1.5f, 0}, {0.3f, 3, 3});
    Blast();
    test.Step();
    test.Step();
    EXPECT_GT(crate.velocity().x, 1);
    EXPECT_GT(crate.velocity().y, 0);
    EXPECT_LT(glm::length(behind.velocity()), 0.1f) << "sheltered by the wall";
}

TEST_F(ExplosionTest, TheSameTakeNeverPlaysTwiceInARow) {
    // All blasts share this one list, and its order is their memory: the take just played is moved
    // to the front, where the next blast knows to avoid it. The clips are equally long but
    // separate objects, and they are compared by pointer.
    auto takes =
        std::make_shared<explosionForce::Clips>(explosionForce::Clips{Clip(0.1f), Clip(0.1f), Clip(0.1f)});
    std::shared_ptr<const engine::AudioClip> last;
    for (int blast = 0; blast < 12; ++blast) {
        explosionForce& next = Blast({0, 0.1f, 40});
        next.explodeSounds = takes;
        next.myAudioSource = &next.gameObject().AddComponent<engine::AudioSource>();
        test.Step();
        ASSERT_NE(next.myAudioSource->clip(), nullptr);
        EXPECT_NE(next.myAudioSource->clip(), last);
        last = next.myAudioSource->clip();
        EXPECT_EQ((*takes)[0], last) << "the take played is kept first";
    }
}

TEST(ExplosionDamage, FullInTheCoreFallingToNothingAtTheEdge) {
    // Needs no engine or scene, because DamageAt works from the four fields set here.
    explosionForce blast;
    blast.radius = 7;
    blast.lethalRadius = 3.5f;
    blast.damage = 2500;
    blast.woundDamage = 40;
    EXPECT_EQ(blast.DamageAt(3.5f), 2500);
    // The wound damage falls in a straight line from the core's rim to the radius: at 3.6 m it is
    // 40 x (7 - 3.6) / (7 - 3.5), about 38.9, and halfway, at 5.25 m, it is 20. The rim itself,
    // 3.5 m, still counts as core and gets the full 2500.
    EXPECT_NEAR(blast.DamageAt(3.6f), 40 * 3.4f / 3.5f, 1e-3f);
    EXPECT_NEAR(blast.DamageAt(5.25f), 20, 1e-3f);
    EXPECT_EQ(blast.DamageAt(7), 0);
}

}  // namespace

namespace {

class BlastShakeTest : public vask::test::WeaponWorld {
protected:
    BlastShakeTest() {
        test.engine().AddKit<engine::Renderer>(std::make_unique<engine::NullRenderer>());
        auto& eye = engine::GameObject::Create("Eye");
        eye.tag = "MainCamera";
        eye.transform().SetPosition({0, 1.7f, 0});
        eye.AddComponent<engine::Camera>();
        shake = &eye.AddComponent<CameraShake>();
    }
    CameraShake* shake = nullptr;
};

TEST_F(BlastShakeTest, TheShakeFallsOffWithDistanceAndLeavesTheViewWhereItWas) {
    struct Case {
        float distance, least, most;
    };
    // Blasts at eye height make the distance purely z. Within 6 m the shake is full and beyond 40
    // m there is none. 23 m is halfway, where a straight fall would give 0.5; the range of 0.2 to
    // 0.3 asks for a steeper one, such as 0.5 squared = 0.25.
    for (const Case c : {Case{3, 1, 1}, Case{23, 0.2f, 0.3f}, Case{45, 0, 0}}) {
        SCOPED_TRACE(c.distance);
        // Cleared for each case, or the full shake of the first would still be there to satisfy or
        // spoil the next.
        shake->strength = 0;
        CameraShake::FromBlast({0, 1.7f, c.distance}, 6, 40);
        EXPECT_GE(shake->strength, c.least);
        EXPECT_LE(shake->strength, c.most);
    }
    shake->strength = 1;
    const glm::vec3 rest = shake->transform().localPosition();
    test.Step();
    EXPECT_GT(glm::distance(shake->transform().localPosition(), rest), 0) << "jolted";
    // One second is enough for the shake to run out completely. The offset must go with it, or the
    // view would drift a little with each blast.
    test.StepSeconds(1);
    EXPECT_EQ(shake->strength, 0);
    EXPECT_LT(glm::distance(shake->transform().localPosition(), rest), 1e-5f) << "back where it was";
}

}  // namespace
