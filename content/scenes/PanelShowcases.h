#pragma once
// Scenes that open one menu panel at once, to look at it (and take its picture): "MenuSettings",
// "MenuProfile" (with a long name typed), "MenuRanks", "MenuSquad", and "PauseSettings", the
// settings over the pause card of the first story mission.
namespace engine {
class SceneRegistry;
}

namespace content {

void RegisterPanelShowcases(engine::SceneRegistry& scenes);

}  // namespace content
