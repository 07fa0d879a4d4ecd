#include "content/Scenes.h"

#include "content/scenes/MenuScenes.h"
#include "content/scenes/UIShowcase.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneRegistry& scenes) {
    scenes.Register("Splash", BuildSplash);
    scenes.Register("MainMenu", BuildMainMenu);
    scenes.Register("MM", BuildMainMenu);
    scenes.Register("UIShowcase", BuildUIShowcase);
}

std::string OutcomeSummary() { return "result=running"; }

}  // namespace content
