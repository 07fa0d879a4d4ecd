/*
 * Runs a choice in two steps, first a mode and then a level, with CurrentMode linking the two.
 * OnModeClick sets the mode, lets ResetLevels rebuild the locks and shows the mode's panel;
 * OnLevelClick records the level and loads the scene found at the mode's index. Unlock progress is
 * read afresh on each mode click and is not changed here. The data holder, ads and analytics are
 * optional, and each is skipped when absent.
 */
#include "game/story/ModeSelection.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/menu/ButtonSound.h"
#include "game/menu/LoadingScreen.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/persistence/playerprefz.h"
#include "game/services/VaskAdsManager.h"
#include "game/services/VaskAnalyticsManager.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* shown = object.get()) shown->SetActive(on);
}

// Lock and button are set together, so a level that shows its lock cannot be pressed.
void Open(const ModeSelection::LevelButton& level, bool open) {
    SetActive(level.lock, !open);
    if (engine::Button* button = level.button.get()) button->SetInteractable(open);
}

}  // namespace

void ModeSelection::OnEnable() {
    OnPanelOPen();
}

void ModeSelection::OnPanelOPen() {
    for (const ModePanel& mode : ModeLevels) SetActive(mode.panel, false);
}

void ModeSelection::OnModeClick(int m) {
    PlayButtonSound(0);
    CurrentMode = m;
    // CurrentMode has to be set before this call, which reads it. The chosen panel has to be shown
    // after it, because ResetLevels hides every panel.
    ResetLevels();
    if (openLevelScreen) openLevelScreen();
    engine::PlayerPrefs::SetInt(playerprefz::MODE_Current, m);
    if (m >= 0 && m < static_cast<int>(ModeLevels.size()))
        SetActive(ModeLevels[static_cast<std::size_t>(m)].panel, true);
    // The mode's index doubles as the episode, just as OnLevelClick uses it to pick the scene.
    if (MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance)
        holder->selectedEpisode = m;
    if (VaskAnalyticsManager* analytics = VaskAnalyticsManager::instance)
        analytics->LogEvent(VaskAnalyticsEvent::GameModeSelected, m);
}

// Closes the levels of all modes, then opens those of the current one from 0 up to the stored
// value u. With 10 levels and u = 3, levels 0 to 3 open and level 3 shines; with u = 9 all ten are
// open and no shine is lit, as 9 is not below 10 - 1.
void ModeSelection::ResetLevels() {
    for (const ModePanel& mode : ModeLevels) {
        SetActive(mode.panel, false);
        for (std::size_t l = 0; l < mode.levels.size(); ++l) {
            SetActive(mode.levels[l].shine, false);
            // Level 0 is left out of the closing, so a mode's first level is not locked here
            // whatever is stored.
            if (l > 0) Open(mode.levels[l], false);
        }
    }
    const int u = playerprefz::getUnlockedLevel(CurrentMode);
    engine::Log::InfoF("Unlocked Level is ", CurrentMode, ":", u);
    // CurrentMode is used as an index from here on. The closing above is already done, so a mode
    // without a panel opens nothing.
    if (CurrentMode < 0 || CurrentMode >= static_cast<int>(ModeLevels.size())) return;
    const std::vector<LevelButton>& levels = ModeLevels[static_cast<std::size_t>(CurrentMode)].levels;
    const int count = static_cast<int>(levels.size());
    for (int l = 0; l <= u && l < count; ++l) Open(levels[static_cast<std::size_t>(l)], true);
    if (u >= 0 && u < count - 1) SetActive(levels[static_cast<std::size_t>(u)].shine, true);
}

void ModeSelection::OnLevelClick(int l) {
    PlayButtonSound(0);
    CurrentLevel = l;
    MMDataPersistenceHolderScript* holder = MMDataPersistenceHolderScript::Instance;
    if (holder) holder->selectedMission = l;
    playerprefz::setCurrentLevel(l);
    engine::Log::Info("Open GamePlay");
    if (VaskAdsManager* ads = VaskAdsManager::instance) ads->ShowInterstitial();
    if (VaskAnalyticsManager* analytics = VaskAnalyticsManager::instance)
        analytics->LogEvent(VaskAnalyticsEvent::LevelPlay, l);
    // The mode is copied so that the callback does not depend on this component. The index is
    // checked inside, against the scene list of the holder present at that moment.
    const int mode = CurrentMode;
    LoadingScreen::ShowOrRun([mode] {
        const MMDataPersistenceHolderScript* data = MMDataPersistenceHolderScript::Instance;
        if (data && mode >= 0 && mode < static_cast<int>(data->episodeSceneName.size()))
            engine::SceneManager::LoadScene(data->episodeSceneName[static_cast<std::size_t>(mode)]);
    });
}
