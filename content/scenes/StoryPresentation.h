#pragma once
// Everything of a story scene that is watched rather than played: the scene dressing, the
// cutscenes, the boss arrival and the subtitles. Built after the level, the player and the HUD.
namespace engine {
struct LevelData;
}

namespace content {

void BuildStoryPresentation(const engine::LevelData& level);

}  // namespace content
