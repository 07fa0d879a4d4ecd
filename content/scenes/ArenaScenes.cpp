/*
 * Builds two scenes from the same arena layout, one plain and one with bots, both seen through the
 * same fixed camera.
 */
#include "content/scenes/ArenaScenes.h"

#include "content/ShippedLevels.h"
#include "engine/ai/BotArena.h"
#include "engine/core/Engine.h"
#include "engine/level/LevelBuilder.h"
#include "engine/render/Camera.h"

namespace content {

namespace {

void AddOverviewCamera() {
    auto& camera = engine::GameObject::Create("OverviewCamera");
    camera.transform().SetPosition({-22, 18, -26});
    camera.transform().LookAt({0, 0, 0});
    camera.AddComponent<engine::Camera>().fieldOfView = 55;
}

}  // namespace

void BuildTestArena(engine::Scene&) {
    engine::BuildLevel(LoadShippedLevel("test_arena.json"), NavCacheDirectory());
    AddOverviewCamera();
}

void BuildBotArena(engine::Scene&) {
    // A failure is logged and the camera is still added, so the scene has a view either way.
    if (!engine::BotArena::Create(LoadShippedLevel("test_arena.json")))
        engine::Log::Error("The bot arena could not be set up");
    AddOverviewCamera();
}

std::string BotArenaSummary() {
    // The first arena found is reported: 3 and 5 kills give "team_a=3 team_b=5".
    for (const auto& object : engine::World::Current().objects())
        if (auto* arena = object->GetComponent<engine::BotArena>())
            return "team_a=" + std::to_string(arena->result().teamAKills) +
                   " team_b=" + std::to_string(arena->result().teamBKills);
    return {};
}

}  // namespace content
