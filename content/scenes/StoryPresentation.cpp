#include "content/scenes/StoryPresentation.h"

#include "content/scenes/BossArrival.h"
#include "content/scenes/SceneDressing.h"
#include "content/scenes/StoryCutscenes.h"
#include "content/scenes/Subtitles.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace content {
namespace {

/// The canvas groups of the mission HUD, the objective's HUD and the touch controls, built before
/// this (the scene is still being built, so they are looked up among the objects made so far).
std::vector<engine::Ref<engine::CanvasGroup>> HudGroups() {
    std::vector<engine::Ref<engine::CanvasGroup>> groups;
    for (const auto& object : engine::World::Current().objects())
        if (object->name == "HUD" || object->name == "ObjectiveHUD" || object->name == "TouchControls")
            if (auto* group = object->GetComponent<engine::CanvasGroup>()) groups.emplace_back(group);
    return groups;
}

}  // namespace

void BuildStoryPresentation(const engine::LevelData& level) {
    const auto hud = HudGroups();
    BuildSceneDressing(level);
    BuildStoryCutscenes(level, hud);
    BuildBossArrival(hud);
    BuildSubtitles();
}

}  // namespace content
