#include "content/scenes/StoryPresentation.h"

#include "content/scenes/BossArrival.h"
#include "content/scenes/SceneDressing.h"
#include "content/scenes/StoryCutscenes.h"
#include "content/scenes/Subtitles.h"

namespace content {

void BuildStoryPresentation(const engine::LevelData& level) {
    BuildSceneDressing(level);
    BuildStoryCutscenes(level);
    BuildBossArrival();
    BuildSubtitles();
}

}  // namespace content
