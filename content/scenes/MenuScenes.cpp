#include "content/scenes/MenuScenes.h"

#include "content/SoundSet.h"
#include "content/scenes/Backdrops.h"
#include "content/scenes/EpisodeMenuPanels.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/PanelShortcuts.h"
#include "content/scenes/StoryMissionPanel.h"
#include "content/scenes/TDMMenuPanels.h"
#include "content/scenes/Widgets.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/menu/MainMenuHandler.h"
#include "game/menu/Splash.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PlayerPrefsManager.h"

namespace content {

const std::vector<std::string>& EpisodeSceneNames() {
    static const std::vector<std::string> names{"Episode1Yard", "Episode2Docks", "Episode3Town",
                                                "Episode4Base", "Episode5Peak"};
    return names;
}

void AddPersistence() {
    auto& holder = engine::GameObject::Create("MMDataPersistenceHolder");
    auto& data = holder.AddComponent<MMDataPersistenceHolderScript>();
    data.episodeSceneName = EpisodeSceneNames();
    data.DesignLevel(kMissionRecords);  // every mission draws its enemy total
    engine::GameObject::Create("PlayerPrefsManager").AddComponent<PlayerPrefsManager>();
    AddSoundManager();
}

void BuildSplash(engine::Scene&) {
    AddPersistence();
    AddLoadingScreen();
    engine::GameObject::Create("Splash").AddComponent<Splash>();
}

void BuildMainMenu(engine::Scene&) {
    // The front page of the menus; its panels slot in under this canvas.
    AddPersistence();
    engine::GameObject::Create("MenuCamera").AddComponent<engine::Camera>();
    engine::GameObject::Create("MainMenuHandler").AddComponent<MainMenuHandler>();
    engine::RectTransform& canvas = engine::UISystem::CreateCanvas("MainMenuRoot");
    engine::RectTransform& backdrop = engine::UISystem::CreateElement("Backdrop", canvas);
    backdrop.Stretch();
    widgets::AddPicture(backdrop, Backdrop(0));
    engine::RectTransform& shade = engine::UISystem::CreateElement("Shade", backdrop);
    shade.Stretch();
    widgets::AddPicture(shade, {}, {0.02f, 0.03f, 0.06f, 0.55f});
    AddEpisodeMenuPanels(canvas, AddStoryMissionPanel(canvas));
    AddTeamDeathmatchPanels(canvas);
    AddPanelShortcuts(canvas);
}

}  // namespace content
