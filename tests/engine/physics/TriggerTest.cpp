/*
 * Checks what a trigger zone reports when bodies enter, stay in and leave it, by comparing lines
 * of text. SetUp places one trigger box around z = 3, and Ball adds a body; both objects get a
 * ContactLog writing into the same `log`, so the order of its lines is the order of the callbacks
 * across the two. Tests advance the world with Run and then compare Events(), which takes out the
 * "stay" lines because their number depends on how many steps were run.
 */
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {

using Log = std::vector<std::string>;

class TriggerTest : public PhysicsFixture {
protected:
    void SetUp() override {
        engine::BoxCollider& zone = Box("zone", {0, 0, 3}, {2, 2, 2}, 5);
        zone.SetIsTrigger(true);
        zone.gameObject().AddComponent<ContactLog>(log);
    }

    /// A floating ball moving along +Z through the zone.
    engine::GameObject& Ball(float z, float speed) {
        engine::GameObject& ball = engine::GameObject::Create("ball");
        ball.transform().SetPosition({0, 0, z});
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        auto& body = ball.AddComponent<engine::Rigidbody>();
        // With gravity off, a ball given speed 0 rests where it was placed, inside the zone.
        body.SetUseGravity(false);
        body.SetVelocity({0, 0, speed});
        ball.AddComponent<ContactLog>(log);
        return ball;
    }

    /// The log without its "stay" lines, and how many of those there were.
    std::pair<Log, int> Events() const {
        Log events;
        int stays = 0;
        for (const std::string& line : log) {
            if (line.find(" stay ") != std::string::npos)
                ++stays;
            else
                events.push_back(line);
        }
        return {events, stays};
    }

    Log log;
};

TEST_F(TriggerTest, ABodyPassingThroughEntersStaysAndExitsOnBothSides) {
    Ball(0, 5);
    Run(75);
    const auto [events, stays] = Events();
    EXPECT_EQ(events, (Log{"zone enter ball", "ball enter zone", "zone exit ball", "ball exit zone"}));
    EXPECT_GT(stays, 20);
}

TEST_F(TriggerTest, DisablingOrDestroyingAnObjectInsideEndsItsStay) {
    engine::GameObject& first = Ball(3, 0);
    Run(2);
    first.SetActive(false);
    // Just the zone hears of the exit: a ball that was switched off or destroyed gets no "ball
    // exit zone".
    EXPECT_EQ(Events().first, (Log{"zone enter ball", "ball enter zone", "zone exit ball"}));
    log.clear();
    engine::GameObject& second = Ball(3, 0);
    Run(2);
    engine::Destroy(&second);
    Run(1);
    EXPECT_EQ(Events().first, (Log{"zone enter ball", "ball enter zone", "zone exit ball"}));
    log.clear();
    Run(3);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, TheCharacterControllerCountsAsABody) {
    engine::GameObject& player = engine::GameObject::Create("player");
    auto& controller = player.AddComponent<engine::CharacterController>();
    player.AddComponent<ContactLog>(log);
    player.transform().SetPosition({0, 0, -2});
    Run(2);
    EXPECT_TRUE(log.empty());
    for (int i = 0; i < 32; ++i) {
        // Thirty-two moves of 0.25 take the player from z = -2 to z = 6, right through the zone.
        controller.Move({0, 0, 0.25f});
        Run(1);
    }
    EXPECT_EQ(Events().first,
              (Log{"zone enter player", "player enter zone", "zone exit player", "player exit zone"}));
}

TEST_F(TriggerTest, StaticCollidersDoNotSetOffStaticTriggers) {
    // The crate shares the zone's centre, so the silence cannot come from a miss.
    Box("crate", {0, 0, 3}, {1, 1, 1});
    Run(3);
    EXPECT_TRUE(log.empty());
}

}  // namespace
