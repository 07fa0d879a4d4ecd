// The launcher's rocket in the yard, fired by the player through the fire control: where it
// strikes it kills the soldiers round it and throws them as ragdolls, wounds the one further off,
// spares the one behind a wall and pushes a crate, as a grenade does.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "HeadlessGame.h"
#include "content/EnemyTemplates.h"
#include "content/PlayerRig.h"
#include "content/ShippedLevels.h"
#include "engine/ai/AIBaseScript.h"
#include "game/player/camerarotate.h"
#include "engine/ai/BotArena.h"
#include "engine/ai/GunScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/mission/HealthScript.h"
#include "game/persistence/playerprefz.h"

namespace {

using engine::GameObject;
using glm::vec3;
using vask::test::HeadlessGame;
using vask::test::TestDataDir;

constexpr int kRpgCategory = 2, kRpgInCategory = 13;  // weapon ID 22
constexpr vec3 kPlayerAt{0, 0, -28};
constexpr float kLookDown = -2.7f;  ///< degrees: from the eye to the chests 12 m off

struct Placed {
    engine::Ref<HealthScript> health;
    vec3 at;
    float before = 0;  ///< once the mission rules have set it

    /// How far across the ground the legs have been carried.
    float Carried() const {
        const vec3 legs = health->transform().Find("Body/Legs")->position();
        return glm::distance(vec3(legs.x, 0, legs.z), vec3(at.x, 0, at.z));
    }
};

Placed Stand(vec3 at) {
    GameObject& soldier =
        *engine::Instantiate(content::EnemyTemplates()[0], at, engine::Transform::Euler({0, 180, 0}));
    soldier.GetComponent<engine::AIBaseScript>()->SetEnabled(false);
    soldier.GetComponent<engine::GunScript>()->SetEnabled(false);
    return {soldier.GetComponent<HealthScript>(), at};
}

class RocketBlastTest : public ::testing::Test {
protected:
    RocketBlastTest() : game(dir, 1) {
        engine::PlayerPrefs::SetInt(playerprefz::STR_CurrentWeaponType, kRpgCategory);
        engine::PlayerPrefs::SetInt(std::string(playerprefz::STR_CurrentGun) + std::to_string(kRpgCategory),
                                    kRpgInCategory);
        game.engine().scenes().Register("RocketRange", [this](engine::Scene&) { Build(); });
        engine::SceneManager::LoadScene("RocketRange");
        game.StepSeconds(0.1);
    }

    void Build() {
        engine::BotArena::PrepareLevel(content::LoadShippedLevel("episode1_yard.json"));
        inLine = Stand({0.2f, 0, -16});
        beside = {Stand({-1.3f, 0, -15.6f}), Stand({1.4f, 0, -16.8f})};
        furtherOff = Stand({-3.5f, 0, -18.5f});
        sheltered = Stand({4.2f, 0, -16});
        GameObject& wall = GameObject::Create("Wall");
        wall.transform().SetPosition({2.8f, 1.2f, -16});
        wall.AddComponent<engine::BoxCollider>().SetSize({0.3f, 2.4f, 2.5f});
        GameObject& crate = GameObject::Create("Crate");
        crate.transform().SetPosition({-1, 0.4f, -17.5f});
        crate.AddComponent<engine::BoxCollider>().SetSize(vec3(0.8f));
        crateBody = &crate.AddComponent<engine::Rigidbody>();
        crateBody->SetMass(20);
        content::BuildPlayerRig(kPlayerAt, 0).SetActive(true);
    }

    const TestDataDir dir;
    HeadlessGame game;
    Placed inLine, furtherOff, sheltered;
    std::vector<Placed> beside;
    engine::Ref<engine::Rigidbody> crateBody;
};

TEST_F(RocketBlastTest, WhereTheRocketStrikesItKillsThrowsWoundsAndSparesAsAGrenadeDoes) {
    game.StepSeconds(1);  // the launcher is in the hands
    // The crosshair on the chest of the soldier in the middle: the rocket flies where it points.
    GameObject::FindWithTag("Player")->GetComponentInChildren<camerarotate>()->rotationY = kLookDown;
    game.StepSeconds(0.5);
    for (Placed* placed : {&inLine, &beside[0], &beside[1], &furtherOff, &sheltered})
        placed->before = placed->health->health;
    const vec3 crateAt = crateBody->transform().position();
    engine::Input::Current().scripted().SetButton(engine::VirtualButton::Fire1, true);
    game.StepSeconds(0.1);
    engine::Input::Current().scripted().SetButton(engine::VirtualButton::Fire1, false);
    game.StepSeconds(2);

    for (const Placed& killed : {inLine, beside[0], beside[1]}) {
        ASSERT_TRUE(killed.health && killed.health->IsDead());
        EXPECT_FALSE(killed.health->isAnimDie) << "a ragdoll";
    }
    for (const Placed& thrown : beside) EXPECT_GT(thrown.Carried(), 1) << "thrown off their feet";
    EXPECT_FALSE(furtherOff.health->IsDead());
    EXPECT_LT(furtherOff.health->health, furtherOff.before) << "wounded";
    EXPECT_EQ(sheltered.health->health, sheltered.before) << "behind the wall";
    EXPECT_GT(glm::distance(crateBody->transform().position(), crateAt), 0.5f) << "the crate is pushed";
}

}  // namespace
