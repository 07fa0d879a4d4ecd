// The grenade showcase as `vaskstrike --scene GrenadeShowcase` runs it: the player's grenade,
// thrown through the throw control, kills the group round it and throws them as ragdolls, wounds
// the soldier further off less than a kill, leaves the one behind a container untouched and pushes the
// crates; the knife key then brings the knife out and kills the soldier who steps up in front of
// the player.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "HeadlessGame.h"
#include "content/scenes/GrenadeShowcase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/HealthScript.h"
#include "game/weapons/weaponselector.h"

namespace {

using vask::test::HeadlessGame;
using vask::test::TestDataDir;

struct Standing {
    engine::Ref<HealthScript> health;
    glm::vec3 at;
    float before;
};

std::vector<Standing> Soldiers() {
    std::vector<Standing> soldiers;
    for (const auto& object : engine::World::Current().objects())
        if (auto* health = object->GetComponent<HealthScript>())
            soldiers.push_back({health, health->transform().position(), health->health});
    return soldiers;
}

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0;
    return v;
}

TEST(GrenadeShowcase, TheGrenadeKillsTheGroupWoundsFurtherOffAndSparesTheShelteredOne) {
    const TestDataDir dir;
    HeadlessGame game(dir, 1);
    engine::SceneManager::LoadScene("GrenadeShowcase");
    game.StepSeconds(content::kShowcaseThrowAt + 0.2);
    const std::vector<Standing> soldiers = Soldiers();
    ASSERT_EQ(soldiers.size(), 7u);
    EXPECT_EQ(engine::GameObject::FindWithTag("Player")->GetComponent<weaponselector>()->grenade, 9);
    std::vector<engine::Ref<engine::Rigidbody>> crates;
    for (const auto& object : engine::World::Current().objects())
        if (object->name == "Crate") crates.emplace_back(object->GetComponent<engine::Rigidbody>());
    const std::vector<glm::vec3> cratesAt{crates[0]->transform().position(),
                                          crates[1]->transform().position()};

    engine::GameObject* blast = nullptr;
    for (int frame = 0; frame < 400 && blast == nullptr; ++frame) {
        game.Step();
        blast = engine::GameObject::Find("Explosion(Clone)");
    }
    ASSERT_NE(blast, nullptr) << "the fuse has burnt down";
    const glm::vec3 burst = blast->transform().position();
    EXPECT_LT(glm::distance(Flat(burst), Flat(content::kShowcaseGroupAt)), 1.5f) << "among the group";
    game.StepSeconds(2);

    int killed = 0, wounded = 0, spared = 0;
    for (const Standing& s : soldiers) {
        const float distance = glm::distance(Flat(s.at), Flat(burst));
        SCOPED_TRACE(distance);
        if (distance < 3) {
            ASSERT_TRUE(s.health && s.health->IsDead());
            EXPECT_FALSE(s.health->isAnimDie) << "a ragdoll";
            const glm::vec3 legs = s.health->transform().Find("Body/Legs")->position();
            EXPECT_GT(glm::distance(Flat(legs), Flat(s.at)), 1) << "thrown by the blast";
            ++killed;
        } else if (s.at.x > burst.x + 4) {
            EXPECT_EQ(s.health->health, s.before) << "behind the container";
            ++spared;
        } else {
            EXPECT_FALSE(s.health->IsDead());
            EXPECT_LT(s.health->health, s.before) << "wounded";
            ++wounded;
        }
    }
    EXPECT_EQ(killed, 5);
    EXPECT_EQ(wounded, 1);
    EXPECT_EQ(spared, 1);
    for (std::size_t i = 0; i < crates.size(); ++i)
        EXPECT_GT(glm::distance(crates[i]->transform().position(), cratesAt[i]), 0.5f) << "crate pushed";

    game.StepSeconds(content::kShowcaseKnifeAt + 1.5 - (game.frames() * HeadlessGame::kFrame));
    const Standing knifed = Soldiers().back();  // the one who stepped up last
    EXPECT_LT(glm::distance(knifed.at, content::kShowcasePlayerAt), 2);
    EXPECT_TRUE(knifed.health->IsDead()) << "knifed";
}

}  // namespace
