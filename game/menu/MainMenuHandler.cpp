#include "game/menu/MainMenuHandler.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/menu/ButtonSound.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/PrefKeys.h"

MainMenuHandler* MainMenuHandler::instance = nullptr;

void MainMenuHandler::Awake() {
    if (!instance) instance = this;
}

void MainMenuHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainMenuHandler::OnBtnPlayClick() {
    TriggerSoloGP(false, 0);
    PlayButtonSound(0);
}

void MainMenuHandler::TriggerSoloGP(bool forStoryMode, int env) {
    const MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (!holder) return;
    const int episode = forStoryMode ? env : holder->selectedEpisode;
    if (episode < 0 || episode >= static_cast<int>(holder->episodeSceneName.size())) {
        engine::Log::ErrorF("no scene for episode ", episode);
        return;
    }
    // An episode entered for the first time opens with its intro, which goes on to the episode
    // scene by itself.
    const std::string intro = "Episode_" + std::to_string(episode + 1);
    const bool firstVisit =
        engine::PlayerPrefs::GetInt(std::string(keys::Episode_) + std::to_string(episode)) == 0;
    if (holder->selectedMode == 0 && holder->selectedMission == 0 && firstVisit &&
        engine::Engine::Current().scenes().IsRegistered(intro))
        return engine::SceneManager::LoadScene(intro);
    // A name no scene is registered under is refused with an error; the menu stays.
    engine::SceneManager::LoadScene(holder->episodeSceneName[static_cast<std::size_t>(episode)]);
}
