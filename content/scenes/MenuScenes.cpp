#include "content/scenes/MenuScenes.h"

#include "engine/core/Engine.h"
#include "game/menu/Splash.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PlayerPrefsManager.h"

namespace content {

void AddPersistence() {
    auto& holder = engine::GameObject::Create("MMDataPersistenceHolder");
    auto& data = holder.AddComponent<MMDataPersistenceHolderScript>();
    data.episodeSceneName = {"Episode1Yard", "Episode2Docks", "Episode3Town", "Episode4Base", "Episode5Peak"};
    engine::GameObject::Create("PlayerPrefsManager").AddComponent<PlayerPrefsManager>();
}

void BuildSplash(engine::Scene&) {
    AddPersistence();
    engine::GameObject::Create("Splash").AddComponent<Splash>();
}

void BuildMainMenu(engine::Scene&) {
    // The front page of the menus; its panels come with the main menu screens.
    AddPersistence();
    engine::GameObject::Create("MainMenuRoot");
}

}  // namespace content
