// The autoplay pilot sees the way a bot does: an enemy in the open ahead draws its fire, the same
// enemy behind a wall does not (and the view does not turn to it).
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "HeadlessGame.h"
#include "content/PlayerRig.h"
#include "engine/ai/HitBox.h"
#include "engine/ai/TargetScript.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "game/player/AutoplayPilot.h"

namespace {

using engine::GameObject;

constexpr glm::vec3 kEnemyAt{5, 0, 8.66f};  // 10 m away, 30 degrees to the right

void Box(const glm::vec3& position, const glm::vec3& size, float yaw = 0, int layer = 0) {
    GameObject& box = GameObject::Create("Box");
    box.transform().SetPosition(position);
    box.transform().SetEulerAngles({0, yaw, 0});
    box.SetLayer(layer);
    box.AddComponent<engine::BoxCollider>().SetSize(size);
}

/// A player at the origin looking along +Z, a standing enemy, the pilot, and a wall if asked.
void Range(bool wall) {
    Box({0, -0.5f, 0}, {60, 1, 60});
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.transform().SetPosition(kEnemyAt);
    enemy.AddComponent<engine::TargetScript>().teamID = engine::kTeamB;
    GameObject& body = GameObject::Create("Body", &enemy.transform());
    body.transform().SetLocalPosition({0, 0.9f, 0});
    body.SetLayer(engine::kEnemyHitLayer);
    body.AddComponent<engine::BoxCollider>().SetSize({0.6f, 1.8f, 0.4f});
    if (wall) Box(kEnemyAt * 0.5f + glm::vec3(0, 1.5f, 0), {4, 3, 0.3f}, 30);
    content::BuildPlayerRig({0, 0, 0}, 0).SetActive(true);
    GameObject::Create("Autoplay").AddComponent<AutoplayPilot>();
}

struct Watch {
    bool fired = false;
    float degreesOff = 180;  ///< between the view and the enemy's chest at the end
};

Watch WatchFor(bool wall, double seconds) {
    const vask::test::TestDataDir dir;
    vask::test::HeadlessGame game(dir, 5);
    game.engine().scenes().Register("Range", [wall](engine::Scene&) { Range(wall); });
    engine::SceneManager::LoadScene("Range");
    Watch watch;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        game.Step();
        watch.fired |= engine::Input::GetButton("Fire1");
    }
    const GameObject* camera = GameObject::FindWithTag("MainCamera");
    const glm::vec3 toEnemy = kEnemyAt + glm::vec3(0, 1.3f, 0) - camera->transform().position();
    watch.degreesOff =
        glm::degrees(std::acos(glm::dot(glm::normalize(toEnemy), camera->transform().forward())));
    return watch;
}

TEST(AutoplaySight, AnEnemyInTheOpenDrawsFire) {
    const Watch watch = WatchFor(false, 2);
    EXPECT_TRUE(watch.fired);
    EXPECT_LT(watch.degreesOff, 6);
}

TEST(AutoplaySight, AnEnemyBehindAWallIsNotSeen) {
    const Watch watch = WatchFor(true, 2);
    EXPECT_FALSE(watch.fired);
    EXPECT_GT(watch.degreesOff, 25);
}

}  // namespace
