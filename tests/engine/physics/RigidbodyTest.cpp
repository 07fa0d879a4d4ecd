/*
 * Checks how rigid bodies answer gravity, forces, explosions, impacts, a stopped clock and
 * kinematic control. Crate builds most of the bodies, without gravity unless asked, so a measured
 * velocity comes from the push under test. Velocity changes and impulses are read back at once
 * where no step is needed, while continuous forces need a frame to act.
 */
#include <glm/geometric.hpp>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::ForceMode;
using engine::Rigidbody;

namespace {

class RigidbodyTest : public PhysicsFixture {
protected:
    /// A 1 m box with a body, floating (no gravity) unless asked otherwise.
    Rigidbody& Crate(const std::string& name, const glm::vec3& position, float mass = 1,
                     bool gravity = false) {
        engine::BoxCollider& box = Box(name, position, {1, 1, 1});
        auto& body = box.gameObject().AddComponent<Rigidbody>();
        body.SetMass(mass);
        body.SetUseGravity(gravity);
        return body;
    }
};

TEST_F(RigidbodyTest, FallsUnderGravityAndComesToRestOnTheFloor) {
    Floor();
    Rigidbody& crate = Crate("crate", {0, 3, 0}, 1, true);
    Rigidbody& floating = Crate("floating", {5, 3, 0});
    Run(25);
    EXPECT_LT(crate.transform().position().y, 2.9f);
    EXPECT_LT(crate.velocity().y, -1);
    Run(200);
    // The crate's centre rests half its 1 m height above the floor.
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(floating.transform().position().y, 3, 1e-4f);
    EXPECT_TRUE(crate.IsSleeping());
    crate.WakeUp();
    EXPECT_FALSE(crate.IsSleeping());
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStep) {
    struct Case {
        ForceMode mode;
        float speed;  // after one 0.02 s step, for a 2 kg body pushed by 10
    };
    // With 2 kg and a 0.02 s step: Force gives 10 * 0.02 / 2 = 0.1, Acceleration drops the mass,
    // Impulse drops the step (10 / 2 = 5), and VelocityChange drops both.
    const Case cases[] = {{ForceMode::Force, 0.1f},
                          {ForceMode::Acceleration, 0.2f},
                          {ForceMode::Impulse, 5},
                          {ForceMode::VelocityChange, 10}};
    int i = 0;
    for (const Case& c : cases) {
        Rigidbody& body = Crate("crate", {0, 0, 3.0f * i++}, 2);
        body.AddForce({10, 0, 0}, c.mode);
        Run(1);
        EXPECT_NEAR(body.velocity().x, c.speed, 1e-3f) << static_cast<int>(c.mode);
        engine::Destroy(&body.gameObject());
    }
}

TEST_F(RigidbodyTest, RelativeForceAndTorqueUseTheBodysOwnAxes) {
    Rigidbody& body = Crate("crate", {0, 0, 0});
    body.transform().SetEulerAngles({0, 90, 0});
    body.AddRelativeForce({0, 0, 3}, ForceMode::VelocityChange);
    body.AddRelativeTorque({2, 0, 0}, ForceMode::VelocityChange);
    // The 90 degree yaw turns the body's z axis to world +X and its x axis to world -Z, hence a
    // push along x and a spin of -2 about z.
    EXPECT_NEAR(body.velocity().x, 3, 1e-4f);
    EXPECT_NEAR(body.velocity().z, 0, 1e-4f);
    const glm::vec3 spin = body.angularVelocity();
    EXPECT_NEAR(spin.z, -2, 1e-3f);
    EXPECT_NEAR(spin.x, 0, 1e-3f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithLinearFalloff) {
    Rigidbody& near = Crate("near", {1, 0, 0});
    Rigidbody& far = Crate("far", {0, 0, -3});
    Rigidbody& outside = Crate("outside", {6, 0, 0});
    for (Rigidbody* body : {&near, &far, &outside})
        body->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    // The strength is 10 * (1 - distance / 5): 8 at 1 m, 4 at 3 m, nothing at 6 m. Distance counts
    // to the crate's centre; its nearest face would give 9. At 1 kg the impulse equals the speed.
    EXPECT_NEAR(near.velocity().x, 8, 1e-3f);
    EXPECT_NEAR(far.velocity().z, -4, 1e-3f);
    EXPECT_EQ(outside.velocity(), glm::vec3(0));

    Rigidbody& lifted = Crate("lifted", {0, 0, 2});
    // The lift of 2 lowers the point the push comes from, which tilts it to 45 degrees. The
    // strength still uses the real distance of 2 m: 10 * (1 - 2 / 5) = 6.
    lifted.AddExplosionForce(10, {0, 0, 0}, 5, 2, ForceMode::Impulse);
    const glm::vec3 v = lifted.velocity();
    EXPECT_NEAR(glm::length(v), 6, 1e-3f);
    EXPECT_NEAR(v.y, v.z, 1e-3f);
}

TEST_F(RigidbodyTest, FastGrenadeBouncesOffAThinWallAndBothSidesHearIt) {
    std::vector<std::string> log;
    engine::BoxCollider& wall = Box("wall", {0, 1, 5}, {4, 4, 0.2f});
    wall.SetMaterial({0.5f, 0.6f});
    wall.gameObject().AddComponent<ContactLog>(log);
    engine::GameObject& grenade = engine::GameObject::Create("grenade");
    grenade.transform().SetPosition({0, 1, 0});
    auto& sphere = grenade.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(0.05f);
    sphere.SetMaterial({0.5f, 0.6f});
    auto& body = grenade.AddComponent<Rigidbody>();
    body.SetMass(0.4f);
    auto& grenadeLog = grenade.AddComponent<ContactLog>(log);
    // At 40 m/s the grenade covers 0.8 m a step, four times the wall's thickness, so the contact
    // must be found along its path.
    body.SetVelocity({0, 0, 40});
    for (int i = 0; i < 50; ++i) {
        Run(1);
        ASSERT_LT(grenade.transform().position().z, 4.9f) << "frame " << i;
    }
    EXPECT_LT(body.velocity().z, -5);
    // One call for each side proves a single bounce. It is asserted before the next lines read the
    // recorded collision, which stays unset without a hit.
    ASSERT_EQ(log, (std::vector<std::string>{"grenade hit wall", "wall hit grenade"}));
    EXPECT_NEAR(grenadeLog.last.normal.z, -1, 1e-3f);
    EXPECT_NEAR(grenadeLog.last.relativeVelocity.z, 40, 1);
    EXPECT_NEAR(grenadeLog.last.point.z, 4.9f, 0.05f);
}

TEST_F(RigidbodyTest, BodiesFreezeAtTimeScaleZero) {
    Rigidbody& crate = Crate("crate", {0, 5, 0}, 1, true);
    crate.SetVelocity({1, 0, 0});
    engine::Time::SetTimeScale(0);
    Run(20);
    // Exact equality is meant: with time stopped, neither gravity nor the crate's own velocity may
    // act, yet that velocity must survive for the restart.
    EXPECT_EQ(crate.transform().position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(crate.velocity(), glm::vec3(1, 0, 0));
    engine::Time::SetTimeScale(1);
    Run(1);
    EXPECT_GT(crate.transform().position().x, 0);
}

TEST_F(RigidbodyTest, KinematicBodiesFollowTheirTransformUntilReleased) {
    Rigidbody& crate = Crate("crate", {0, 5, 0}, 1, true);
    crate.SetIsKinematic(true);
    Run(10);
    EXPECT_EQ(crate.transform().position(), glm::vec3(0, 5, 0));
    crate.transform().SetPosition({2, 5, 0});
    // This impulse must leave no trace: kept until the release, it would carry the 1 kg crate off
    // at 100 m/s and fail the last check.
    crate.AddForce({100, 0, 0}, ForceMode::Impulse);
    Run(1);
    // There is no floor here, so the ray can hit nothing but the crate, whose collider must have
    // moved along with the transform.
    EXPECT_TRUE(engine::Physics::Raycast({2, 10, 0}, {0, -1, 0}, 10));
    crate.SetIsKinematic(false);
    Run(10);
    EXPECT_LT(crate.transform().position().y, 4.9f);
    EXPECT_NEAR(crate.transform().position().x, 2, 1e-3f);
}

}  // namespace
