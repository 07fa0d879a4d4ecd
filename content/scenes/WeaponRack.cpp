#include "content/scenes/WeaponRack.h"

#include "content/ShippedLevels.h"
#include "content/scenes/MenuScenes.h"
#include "content/weapons/WeaponLooks.h"
#include "engine/core/GameObject.h"
#include "engine/level/LevelBuilder.h"
#include "engine/render/Camera.h"

namespace content {
namespace {

using engine::GameObject;
using glm::vec3;

constexpr int kCatalogueGuns = 23;  // weapon IDs 0 to 22
constexpr int kColumns = 4;
constexpr float kCellWidth = 1.6f, kCellHeight = 0.6f;
constexpr float kRackHeight = 14;       // the bottom row, above the yard's walls: the sky behind
constexpr float kRackDistance = 12.3f;  // from the camera, far enough to flatten the view
constexpr float kCameraFov = 17;

/// The guns in rows of `kColumns`, each turned to point right, centred in its cell.
void HangGuns(GameObject& rack) {
    const int rows = (kCatalogueGuns + kColumns - 1) / kColumns;
    for (int id = 0; id < kCatalogueGuns; ++id) {
        const int column = id % kColumns, row = id / kColumns;
        GameObject& holder = GameObject::Create("Gun" + std::to_string(id), &rack.transform());
        holder.transform().SetLocalPosition(
            {(column - (kColumns - 1) / 2.0f) * kCellWidth, (rows - 1 - row) * kCellHeight, 0});
        holder.transform().SetLocalEulerAngles({0, 90, 0});
        GameObject& model = GameObject::Create("Model", &holder.transform());
        model.transform().SetLocalPosition({0, 0, -0.25f});  // the barrels reach further than the stocks
        BuildWeaponModel(model, id, Hands::Hidden);
    }
}

}  // namespace

void BuildWeaponRack(engine::Scene&) {
    AddPersistence();
    const engine::LevelData level = LoadShippedLevel("episode1_yard.json");
    engine::BuildLevel(level, NavCacheDirectory());
    const engine::SpawnPoint& spawn = level.playerSpawns.front();
    GameObject& rack = GameObject::Create("WeaponRack");
    rack.transform().SetEulerAngles({0, spawn.yaw, 0});
    rack.transform().SetPosition(spawn.position + vec3(0, kRackHeight, 0) +
                                 rack.transform().forward() * kRackDistance);
    HangGuns(rack);
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    const float middle = kCellHeight * 2.5f;  // between the third and fourth of the six rows
    camera.transform().SetPosition(spawn.position + vec3(0, kRackHeight + middle, 0));
    camera.transform().LookAt(rack.transform().TransformPoint({0, middle, 0}));
    auto& view = camera.AddComponent<engine::Camera>();
    view.fieldOfView = kCameraFov;
}

}  // namespace content
