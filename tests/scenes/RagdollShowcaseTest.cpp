// The ragdoll showcase as `vaskstrike --scene RagdollShowcase` runs it: a blast of more than 2000
// kills every soldier of the line-up as a ragdoll and throws it, and each lands in one piece, its
// head on its neck and its torso on its legs.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "HeadlessGame.h"
#include "content/scenes/RagdollShowcase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/mission/HealthScript.h"

namespace {

using engine::Transform;
using vask::test::HeadlessGame;
using vask::test::TestDataDir;

/// A soldier's three parts and where they sat on each other while it stood.
struct Soldier {
    explicit Soldier(HealthScript& health)
        : health(&health),
          head(*health.transform().Find("Body/UpperBody/Head")),
          torso(*health.transform().Find("Body/UpperBody/Torso")),
          legs(*health.transform().Find("Body/Legs")),
          headOnTorso(torso.InverseTransformPoint(head.position())),
          torsoOnLegs(legs.InverseTransformPoint(torso.position())),
          stood(legs.position()) {}

    /// How far the head is from where the neck holds it.
    float HeadOffNeck() const { return glm::distance(head.position(), torso.TransformPoint(headOnTorso)); }
    /// How far the torso is from where the hip holds it.
    float TorsoOffLegs() const { return glm::distance(torso.position(), legs.TransformPoint(torsoOnLegs)); }
    /// How far across the ground the blast carried the legs.
    float Carried() const {
        return glm::distance(glm::vec2(legs.position().x, legs.position().z), glm::vec2(stood.x, stood.z));
    }

    engine::Ref<HealthScript> health;
    Transform& head;
    Transform& torso;
    Transform& legs;
    glm::vec3 headOnTorso, torsoOnLegs, stood;
};

std::vector<Soldier> LineUp() {
    std::vector<Soldier> soldiers;
    for (const auto& object : engine::World::Current().objects())
        if (auto* health = object->GetComponent<HealthScript>()) soldiers.emplace_back(*health);
    return soldiers;
}

TEST(RagdollShowcase, SoldiersThrownByABlastLandInOnePiece) {
    const TestDataDir dir;
    HeadlessGame game(dir, 1);
    engine::SceneManager::LoadScene("RagdollShowcase");
    game.StepSeconds(content::kBlastAt - 0.1);
    std::vector<Soldier> soldiers = LineUp();
    ASSERT_EQ(soldiers.size(), 6u) << "five kinds of enemy and the companion";

    game.StepSeconds(0.2);
    for (const Soldier& s : soldiers) {
        ASSERT_TRUE(s.health->IsDead());
        EXPECT_FALSE(s.health->isAnimDie) << "a ragdoll, not the death fall";
    }
    game.StepSeconds(3);
    for (const Soldier& s : soldiers) {
        SCOPED_TRACE(s.health->gameObject().name);
        EXPECT_GT(s.Carried(), 1.0f) << "the whole body was thrown";
        EXPECT_LT(s.torso.position().y, 0.6f) << "lying on the ground";
        EXPECT_LT(s.HeadOffNeck(), 0.5f);
        EXPECT_LT(s.TorsoOffLegs(), 0.5f);
    }
}

}  // namespace
