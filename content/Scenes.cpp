#include "content/Scenes.h"

#include "content/scenes/ArenaScenes.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/UIShowcase.h"
#include "engine/core/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneRegistry& scenes) {
    scenes.Register("Splash", BuildSplash);
    scenes.Register("MainMenu", BuildMainMenu);
    scenes.Register("MM", BuildMainMenu);
    scenes.Register("TestArena", BuildTestArena);
    scenes.Register("BotArena", BuildBotArena);
    scenes.Register("UIShowcase", BuildUIShowcase);
}

std::string OutcomeSummary() {
    const std::string arena = BotArenaSummary();
    return (arena.empty() ? "" : arena + " ") + "result=running";
}

}  // namespace content
