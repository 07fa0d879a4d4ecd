#include "content/scenes/ArenaScenes.h"

#include <filesystem>

#include "content/LevelBuilder.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace content {

void BuildTestArena(engine::Scene&) {
    const auto cache = std::filesystem::path(engine::Application::persistentDataPath()) / "navcache";
    BuildLevel(LoadShippedLevel("test_arena.json"), cache.string());
    auto& camera = engine::GameObject::Create("OverviewCamera");
    camera.transform().SetPosition({-22, 18, -26});
    camera.transform().LookAt({0, 0, 0});
    camera.AddComponent<engine::Camera>().fieldOfView = 55;
}

}  // namespace content
