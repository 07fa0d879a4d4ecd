/*
 * Assembles the splash and main menu scenes and supplies the mission list that goes with them.
 * Both scenes first put the persistent objects in place, then ask for consent, and only then add
 * their own screen. The campaign is read from disk on first use and kept for the rest of the run.
 */
#include "content/scenes/MenuScenes.h"

#include <filesystem>

#include "content/Scenes.h"
#include "content/ShippedLevels.h"
#include "content/SoundSet.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/MainMenuHub.h"
#include "content/services/ConsentPanel.h"
#include "content/services/ServicesObject.h"
#include "engine/core/Engine.h"
#include "game/menu/Splash.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PlayerPrefsManager.h"
#include "game/story/CampaignLoader.h"

namespace content {

const std::vector<std::string>& EpisodeSceneNames() {
    // The order is the episode index, and the number of names is what the campaign loader is
    // given, so adding a scene here also changes that call.
    static const std::vector<std::string> names{"Episode1Yard", "Episode2Docks", "Episode3Town",
                                                "Episode4Base", "Episode5Peak"};
    return names;
}

const std::vector<storyModeAlt::Story_Lvldata>& Campaign() {
    // The initialiser runs once, at the first call; later calls return the same list without
    // touching the file.
    static const std::vector<storyModeAlt::Story_Lvldata> missions = [] {
        const auto path = std::filesystem::path(AssetsDirectory()) / "data" / "campaign.json";
        CampaignLoadResult result =
            CampaignLoader::Load(path.string(), static_cast<int>(EpisodeSceneNames().size()));
        if (!result) StopForBadData(result.error);
        // The move is needed because a member of a local is not moved out implicitly; without it
        // the whole list would be copied.
        return std::move(result.missions);
    }();
    return missions;
}

void AddPersistence() {
    auto& holder = engine::GameObject::Create("MMDataPersistenceHolder");
    auto& data = holder.AddComponent<MMDataPersistenceHolderScript>();
    data.episodeSceneName = EpisodeSceneNames();
    data.Levels = Campaign();
    data.DesignLevel(kMissionRecords);  // every mission draws its enemy total
    engine::GameObject::Create("PlayerPrefsManager").AddComponent<PlayerPrefsManager>();
    AddSoundManager();
    AddServices();
}

void BuildSplash(engine::Scene&) {
    AddPersistence();
    AskConsent();  // before the services' first event and their ad start-up
    AddLoadingScreen();
    engine::GameObject::Create("Splash").AddComponent<Splash>();
}

void BuildMainMenu(engine::Scene&) {
    AddPersistence();
    AskConsent();
    BuildMainMenuHub();
    NoteMenuVisit();
}

}  // namespace content
