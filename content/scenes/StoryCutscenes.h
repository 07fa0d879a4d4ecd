#pragma once
// The cutscenes of a story scene, made for any level from its bounds and its objective markers:
// a camera flight over the level to the objective with a few soldiers walking there on the
// navmesh, the caption typed under it with a SKIP button, and the blast over the bomb site. Also
// the subtitles of the radio voice.
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
struct LevelData;
}  // namespace engine

namespace content {

/// The cutscene manager with its canvas and the four cutscenes, for the level just built; `hud`
/// fades out while a cutscene plays.
void BuildStoryCutscenes(const engine::LevelData& level, std::vector<engine::Ref<engine::CanvasGroup>> hud);

}  // namespace content
