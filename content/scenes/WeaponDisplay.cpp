#include "content/scenes/WeaponDisplay.h"

#include <vector>

#include "content/ShippedLevels.h"
#include "content/scenes/MenuScenes.h"
#include "content/weapons/WeaponLooks.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/level/LevelBuilder.h"
#include "engine/render/Camera.h"
#include "game/weapons/CameraRotate.h"

namespace content {
namespace {

using engine::GameObject;
using glm::vec3;

constexpr int kCatalogueGuns = 23;             // weapon IDs 0 to 22
constexpr float kStandHeight = 1.3f;           // the guns at eye level of the camera
constexpr float kStandDistance = 3;            // ahead of the player's spawn point
const vec3 kCameraOffset{0.85f, 0.15f, 0.2f};  // level with the gun, from its right side

/// Puts one gun on the stand at a time, in turn.
class DisplayDirector : public engine::Component {
public:
    std::vector<engine::Ref<GameObject>> kinds;

    void Update() override {
        const auto shown =
            static_cast<std::size_t>(engine::Time::timeSinceLevelLoad() / kDisplaySecondsPerWeapon) %
            kinds.size();
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i]) kinds[i]->SetActive(i == shown);
    }
};

/// Every catalogue gun built on the stand, all but the first put away.
std::vector<engine::Ref<GameObject>> Stand(GameObject& root) {
    std::vector<engine::Ref<GameObject>> kinds;
    for (int id = 0; id < kCatalogueGuns; ++id) {
        GameObject& model = GameObject::Create("Gun", &root.transform());
        BuildWeaponModel(model, id);
        model.SetActive(kinds.empty());
        kinds.emplace_back(&model);
    }
    return kinds;
}

void AddOrbitCamera(GameObject& stand) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition(stand.transform().TransformPoint(kCameraOffset));
    camera.transform().LookAt(stand.transform().position());
    auto& view = camera.AddComponent<engine::Camera>();
    view.nearClipPlane = 0.05f;
    view.fieldOfView = 45;
    auto& orbit = camera.AddComponent<CameraRotate>();
    orbit.vehicleRoot = &stand;
    orbit.ToSetCanRotate(true);
}

}  // namespace

void BuildWeaponDisplay(engine::Scene&) {
    AddPersistence();
    const engine::LevelData level = LoadShippedLevel("episode1_yard.json");
    engine::BuildLevel(level, NavCacheDirectory());
    const engine::SpawnPoint& spawn = level.playerSpawns.front();
    GameObject& stand = GameObject::Create("WeaponStand");
    stand.transform().SetEulerAngles({0, spawn.yaw, 0});
    stand.transform().SetPosition(spawn.position + vec3(0, kStandHeight, 0) +
                                  stand.transform().forward() * kStandDistance);
    GameObject::Create("DisplayDirector").AddComponent<DisplayDirector>().kinds = Stand(stand);
    AddOrbitCamera(stand);
}

}  // namespace content
